#pragma once
// The battle page over the running stage: the boss button with its info area, the auto-boss
// switch with its countdown and the offer shortcuts (BattlePageUiController), the stage status
// panel (StageStatusUi: stage title, search progress, income, level, power, experience and hit
// points) and the window after a lost fight (BattleLoseWnd). They read the stage, the hero and
// the auto-boss and follow their events; the rules are in the models (BossChallenge,
// AutoBossController, the stages).
#include <cstdint>
#include <functional>
#include <string>

#include "battle/boss_challenge.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {

class BattlePageUiController : public engine::Component {
  public:
    static constexpr const char* kLoseWindowPath = "Prefabs/UI/Battle Lose Wnd";

    engine::Ref<engine::Button> bossBtn;
    engine::Ref<engine::Toggle> autoBossBtn;
    engine::Ref<engine::Text> autoBossTimerTxt, autoBossLabel, bossTxt;
    engine::Ref<engine::GameObject> infoArea;
    engine::Ref<engine::Button> FirstPayBtn, LoginBonusBtn, vipBtn, spiritsGachaBtn;

    // The boss button's state through the visit; its press is what the loop stage reads.
    BossChallenge boss;

    // The offers window on a tab ("FirstPay", "Login", "Vip", "SpiritsGacha") with an entrance
    // name for its analytics (the offers fill it). Without it the shortcuts are hidden.
    static engine::Slot<void(const std::string& tab, const std::string& entrance)> openOffer;

    void ShowBossBtn();
    void PushBossBtn();
    void BossGroupStart();
    void HideBossBtn();
    void ShowAutoBossBtn();
    void HideAutoBossBtn();
    void OnAutoBossActive();
    void OnAutoBossActiveOver();
    void RefreshAutoBossToggle();
    void OnAutoBossToggleClick(bool on);
    void UpdateUi();
    // The lose window, when the hero dies on a loop stage while the battle page is shown.
    void ShowLoseWindow();

    // The auto-boss countdown: minutes and seconds, "02:59" for 179 s.
    static std::string CountdownText(std::int32_t seconds);

    static void Reset();

  protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool listenersAdded_ = false;
    engine::ConnectionBag connections_;
};

class StageStatusUi : public engine::Component {
  public:
    engine::Ref<engine::Text> stageTitle, searchPoint, earnGold, earnExp, lvTitle, lvValue,
        maxLvValue, powerTitle, powerValue, expTitle, expValue, hpTitle, hpValue;
    engine::Ref<UiKit::ProgressBar> searchBar, expSlider, hpSlider;
    engine::Ref<engine::Button> mapButton;

    void RefreshStageTitle();
    void RefreshLevel();
    void RefreshExp();
    void UpdateSearchPoint();
    void RefreshHp();
    void RefreshIncome();
    void UpdateUi();

    // The search text's number: the progress as a whole percent.
    static std::string SearchText(float progress);

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::ConnectionBag connections_;
    float shownProgress_ = -1;
    bool heroShown_ = false;
};

class BattleLoseWnd : public engine::Component, public INavigationWindow {
  public:
    engine::Ref<engine::Text> titleTxt, skillTxt, shopTxt, mapTxt, stayTxt, descTxt, hintTxt,
        packTxt;
    engine::Ref<engine::Button> skillBtn, shopBtn, mapBtn, stayBtn, packBtn;

    void UpdateUi();
    // The back key never closes it; the player picks an action.
    bool IsCanBack() const override { return false; }
    void Close() override {}

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Hide();
    engine::Connection languageChanged_;
};

// The auto-boss offer: free once a game day, then by ad once a game day, for 50 crystals, or
// for good with the VIP card. Any activation closes it.
class AutoBossPopup : public engine::Component {
  public:
    engine::Ref<engine::Text> titleTxt, descTxt, leftTimesTxt, freeDescTxt, freeCostTxt, adDescTxt,
        adCostTxt, crystalDescTxt, crystalCostTxt, vipDescTxt, vipCostTxt, cancelTxt;
    engine::Ref<engine::Button> freeBtn, adBtn, crystalBtn, vipBtn, cancelBtn;

    void Refresh();
    void Close();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Connection activated_;
};

class BattlePage {
  public:
    // Builds the battle page into the shell's battle panel.
    static void Build(engine::GameObject* panel);
    // Registers the lose window's and the auto-boss offer window's templates.
    static void RegisterTemplates();
};

}  // namespace ashvale
