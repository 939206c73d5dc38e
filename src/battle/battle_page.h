#pragma once
// The battle page over the running stage: the boss button with its info area, the auto-boss
// switch with its countdown and the offer shortcuts (BattlePageUiController), the stage status
// panel (stage_status.h) and the windows it opens (battle_windows.h). They read the stage, the
// hero and the auto-boss and follow their events; the rules are in the models (BossChallenge,
// AutoBossController, the stages). The layout is in battle_page_view.cpp.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "battle/battle_windows.h"
#include "battle/boss_challenge.h"
#include "battle/stage_status.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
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
    // The limited pack's shortcut and its countdown, shown while an offer runs.
    engine::Ref<engine::Button> limitPackBtn;
    engine::Ref<engine::Text> limitPackTimeTxt;
    // Lit when the clock syncs with a login day open; a tap on the button puts it out.
    engine::Ref<engine::GameObject> loginBadge;
    // The online activity's shortcut; its badge shows while a spin may start.
    engine::Ref<engine::Button> activeBtn;
    engine::Ref<engine::GameObject> activeBadge;
    // The mail button (its badge is MailBtnUiController's).
    engine::Ref<engine::Button> mailBtn;

    // The boss button's state through the visit; its press is what the loop stage reads.
    BossChallenge boss;

    // The offers window on a tab ("FirstPay", "Login", "Vip", "SpiritsGacha") with an entrance
    // name for its analytics (the offers fill it). Without it the shortcuts are hidden.
    static engine::Slot<void(const std::string& tab, const std::string& entrance)> openOffer;
    // The running limited offer's countdown text, or nothing while none runs; and what its
    // shortcut opens (the offers fill both). Without them the shortcut stays hidden.
    static engine::Slot<std::optional<std::string>()> limitPackCountdown;
    static engine::Slot<void()> openLimitPack;
    // The game's mail page. Without it the mail button is hidden.
    static engine::Slot<void()> openMail;

    void ShowBossBtn();
    void PushBossBtn();
    void BossGroupStart();
    void HideBossBtn();
    void ShowAutoBossBtn();
    void HideAutoBossBtn();
    void OnAutoBossActive();
    void OnAutoBossActiveOver();
    void RefreshAutoBossToggle();
    void RefreshActiveBadge();
    void OnAutoBossToggleClick(bool on);
    // Every second: the limited pack's shortcut shows its countdown while an offer runs.
    void RefreshLimitPackButton();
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
    double limitPackTick_ = 0;
    engine::ConnectionBag connections_;
};

class BattlePage {
  public:
    // Builds the battle page into the shell's battle panel.
    static void Build(engine::GameObject* panel);
    // Registers the lose window's and the auto-boss offer window's templates
    // (battle_windows_view.cpp).
    static void RegisterTemplates();
};

}  // namespace ashvale
