#pragma once
// The windows around an exception stage: the info window of an open stage's current level
// (time left, rewards, monsters and their boosts, the leaf price; it enters the level), the
// dialog before leaving an exception stage for a normal stage, the end popups after a win or a
// loss (rewards, an ad that doubles them) and after the last level. All are templates opened
// on the modal layer; they read ExStage and call its operations, which hold the rules.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/exception_stages.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"

namespace ashvale {

class ExStageInfo : public engine::Component, public INavigationWindow {
  public:
    static constexpr const char* kPath = "Prefabs/UI/Exception Stage/ExStageInfo";

    engine::Ref<engine::Text> remainTime, investNo, titleText, basedescText, closetimeText,
        numberText, progressText, dropsText, monsterText, monsterStatus, getText, enterText,
        enterdescText, progress, crystal, gold, soul, spirit, spiritMaxHint;
    // Child i holds monster portrait i.
    engine::Ref<engine::GameObject> monsters;
    // The property rows' container, and its rows in the order they fill: child 0 of a row is
    // the name, child 1 the value.
    engine::Ref<engine::GameObject> monsterProperties;
    std::vector<engine::Ref<engine::GameObject>> propertyRows;
    // The side of a monster's portrait in its holder.
    static constexpr float kPortrait = 150;
    engine::Ref<engine::Text> leavesNow, leavesArrow, leavesAfter, adToGetLeavesTimesTxt;
    engine::Color leavesColorNotEnough{0.878f, 0.322f, 0.310f, 1};
    engine::Ref<engine::Button> enterButton, getLeavesBtn, closeButton;

    // Opens the window of the area's slot (none: ExStage::AreaId); an open one is destroyed.
    static void Open(const std::string& area = {});
    static void StaticClose();
    static bool IsOpen();
    // Pays the level's leaves and enters (ExStage::EnterLevel); false when it did not enter.
    bool Enter();
    // The reward of a watched "freeleaf" ad (ExStage::GrantAdLeaves) in the game's popup.
    void GrantAdLeaves(std::int32_t roll);

    bool IsCanBack() const override { return true; }
    void Close() override;

    static void Reset();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Fill();
    void FillMonsters(const ExceptionLevelData& level);
    void FillProperties(const ExceptionLevelData& level);
    void RefreshLeafAd();
    engine::Color normalLeavesColor_{1, 1, 1, 1};
    std::string area_;
    bool leafAdPending_ = false;
    engine::ConnectionBag connections_;
};

class ExceptionStageCancelUi : public engine::Component, public INavigationWindow {
  public:
    static constexpr const char* kPath = "Prefabs/UI/Exception Stage/Exception Stage Cancel";
    engine::Ref<engine::Text> titleTxt, descTxt, subDescTxt, goBtnTxt, cancelBtnTxt;
    engine::Ref<engine::Button> goBtn, cancelBtn;

    // The back key cannot dismiss it.
    bool IsCanBack() const override { return false; }
    void Close() override {}

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

class ExStageEndPopupWithBonus : public engine::Component, public INavigationWindow {
  public:
    static constexpr const char* kWinPath = "Prefabs/UI/Exception Stage/Exception Stage Win";
    static constexpr const char* kLosePath = "Prefabs/UI/Exception Stage/Exception Stage Lose";
    static constexpr const char* kDoublePath =
        "Prefabs/UI/Exception Stage/Exception Stage Win Double";
    static constexpr const char* kAd = "abnormalarea";

    engine::Ref<engine::Text> crystal, soul, gold, spirit, titleTxt, descTxt, resultTxt, adsBtnTxt,
        returnTxt;
    engine::Ref<engine::GameObject> spiritRow;
    engine::Ref<engine::Button> adsBtn, returnBtn;

    void InitUi(bool isWin, bool isDouble);
    // Hides, pays and goes on: back to the loop stage after a loss, the spirits' view or the
    // next step after a win.
    void Collect(bool isWin, bool isDouble);

    bool IsCanBack() const override { return false; }
    void Close() override {}

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool adPending_ = false;
    engine::ConnectionBag connections_;
};

class ExStageEndPopupWithoutBonus : public engine::Component, public INavigationWindow {
  public:
    static constexpr const char* kPath = "Prefabs/UI/Exception Stage/Exception Stage Win Complete";
    engine::Ref<engine::Text> titleTxt, descTxt, returnTxt, nextTxt;
    engine::Ref<engine::Button> nextButton, returnBtn;

    void InitUi(bool hasNext);

    bool IsCanBack() const override { return false; }
    void Close() override {}

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class ExStageWindows {
  public:
    // The windows' templates (their layouts live in exstage_windows_view.cpp).
    static void RegisterTemplates();
    // Fills ExStage::showEndPopup with the end popups.
    static void Install();
    // Opens an end popup as the exception stage asks.
    static engine::GameObject* OpenEndPopup(ExStage::EndPopup which);
};

}  // namespace ashvale
