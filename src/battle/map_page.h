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

    // An area's button: child 0 the exception background, 1 the normal one, 3 the name, 4 the
    // progress, 5 the recommended mark.
    struct AreaButton {
        engine::Ref<engine::Toggle> toggle;
        engine::Ref<engine::Image> bgEx, bg;
        engine::Ref<engine::Text> name, progress;
        engine::Ref<engine::GameObject> recommend;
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
    // The picture's position that centres each area, each area's spot on it (pixels from its
    // top left) and its size.
    std::map<std::string, engine::Vector2> areaPositions, areaSpots;
    engine::Vector2 artSize{1080, 2400};
    engine::Ref<engine::GameObject> areaGo, areaContent;
    engine::Ref<engine::Button> exstageOpenWndButton, exstageOpenAdBtn, exstageOpenCrystalBtn,
        exstageOpenCloseBtn;
    engine::Ref<engine::GameObject> exstageOpenWnd, exstageOpenCostRow;
    engine::Ref<engine::Text> exstageOpenDescTxt, exstageOpenTitleTxt, exstageOpenAdBtnTxt,
        exstageOpenCrystalBtnTxt, exstageOpenCrystalCostTxt;
    engine::Color exstageOpenCostColorNotEnough{0.878f, 0.322f, 0.310f, 1};

    std::vector<StageButton> stageButtons;
    std::vector<AreaButton> areaButtons;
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
    // The picture's place for the chosen area, kept so that the picture covers its view.
    engine::Vector2 ClampedTarget() const;
    engine::ConnectionBag connections_;
    engine::Vector2 moveFrom_, target_;
    float moveTime_ = -1;
    bool placed_ = false;  // the picture stands at its first area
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
    // Builds the map page into the shell's map panel (the layout lives in map_page_view.cpp).
    static void Build(engine::GameObject* panel);
    // The world picture's size and each area's spot and centring position, from art/map.json
    // (the picture centred, with an error logged, when it cannot be read).
    struct Art {
        engine::Vector2 size{1080, 2400};
        std::map<std::string, engine::Vector2> spots, centres;
    };
    static Art ReadArt();
};

}  // namespace ashvale
