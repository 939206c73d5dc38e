#pragma once
// The map page: the world picture scrolled to the chosen area, the twelve area tabs with their
// state, the stages of the chosen area with their state, a recommended stage, marks on stages
// never visited, and the exception stage of an area while it is open. A tap on a stage enters
// it (through the leaving dialog inside an exception stage); a tap on the exception stage opens
// its info window. It also offers the opening of an exception stage by force. The rules are in
// MapModel and ExStage.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "battle/map_model.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"

namespace ashvale {

class Map : public engine::Component {
  public:
    static constexpr int kStageButtons = 26;  // button 0 is the exception stage's
    static constexpr const char* kHintPointName = "UiHintPoint(Clone)";

    struct StageButton {
        engine::Ref<engine::GameObject> buttonGo;
        engine::Ref<engine::Toggle> toggle;
        engine::Ref<engine::Image> bgEx, bg;
        engine::Ref<engine::Text> stageName, status;
        engine::Ref<engine::GameObject> recommendIcon;
        // Held by handle: a mark destroyed on a stage switch reads as gone and a new one is
        // made the next time the button shows it.
        engine::Ref<engine::GameObject> hintPoint;
        void ShowHintPoint(bool show, engine::GameObject* hintTemplate);
    };

    static engine::Ref<Map> Instance;
    // Raised on a stage switch that removed exactly one never-visited mark (the bottom bar
    // assigns it).
    static engine::Slot<void()> OnTraceAllClear;

    // Scene-set references.
    engine::Ref<engine::Text> areaDesc, areaTitle;
    std::map<std::string, engine::Ref<engine::Text>> areaNames;  // labels on the picture
    engine::Ref<engine::GameObject> locations;                   // the 26 stage buttons
    engine::Ref<engine::GameObject> hintPoint;                   // the mark's template
    engine::Ref<engine::RectTransform> _map;                     // the picture that scrolls
    engine::Ref<engine::RectTransform> marker;                   // the chosen area's marker
    std::map<std::string, engine::Vector2> areaPositions, areaSpots;
    engine::Ref<engine::GameObject> areaGo, areaContent;
    engine::Ref<engine::Button> exstageOpenWndButton, exstageOpenAdBtn, exstageOpenCrystalBtn,
        exstageOpenCloseBtn;
    engine::Ref<engine::GameObject> exstageOpenWnd;
    engine::Ref<engine::Text> exstageOpenDescTxt, exstageOpenTitleTxt, exstageOpenAdBtnTxt,
        exstageOpenCrystalBtnTxt, exstageOpenCrystalCostTxt, exstageOpenWndButtonTxt;

    std::vector<StageButton> stageButtons;
    std::vector<engine::Ref<engine::Toggle>> areaToggles;
    std::string selectedArea;
    MapModel::Recommendation recommendation;
    bool started = false;

    void SelectArea(const std::string& area);
    void UpdateRecommendStage();
    void RefreshAreas();
    void RefreshStage();
    void RefreshMap();
    void RefreshExStageButton();
    void RefreshExStageOpenButton();
    void OnStageSwitched();
    void OnStageClear(const std::string& stageId);
    void OnExStageChanged(const std::string& stageKey);
    void OnExStageButtonClick();
    void OnStageButtonClick(int index);
    void Enter(const std::string& stageId);
    void OpenExstageOpenWnd();
    void CloseExstageOpenWnd();
    void OpenNewExStageByCrystal();
    void WatchAdToOpenExStage();

    static void Reset();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Refresh();
    engine::ConnectionBag connections_;
    engine::Vector2 moveFrom_, moveTo_;
    float moveTime_ = -1;
};

// The forced-open window inside the map page.
class ExStageOpenWindow : public engine::Component, public INavigationWindow {
  public:
    bool IsCanBack() const override { return true; }
    void Close() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class MapPage {
  public:
    // Builds the map page into the shell's map panel.
    static void Build(engine::GameObject* panel);
};

}  // namespace ashvale
