/*
 * Runs the battle page's controls: the boss button and its automatic switch, the shortcuts, their
 * badges and the limited pack's countdown. Start sets what is visible from the state it finds, and
 * OnEnable connects the clicks and the stage's events that change it afterwards. A boss press
 * travels from PushBossBtn into the shared `boss` state, which the loop stage polls through
 * StageManager::isBossBtnBeTouched. Windows outside the battle are reached only through the static
 * slots, and a button whose slot is empty stays hidden. Update keeps the two countdowns moving.
 */
#include "battle/battle_page.h"

#include <algorithm>
#include <cstdio>

#include "battle/base_stage.h"
#include "battle/exception_stages.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/stage_manager.h"
#include "economy/sub_bonus.h"
#include "engine/core/resources.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/net/time_sync.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "foundation/trusted_clock.h"
#include "progression/login_bonus.h"
#include "progression/lucky_spin.h"
#include "progression/mail_page.h"

namespace ashvale {

using namespace engine;

// Static, so the slots outlast a single page. Start reads openOffer and openMail once to decide
// which buttons show, so both must be filled before it runs; the limited pack's pair is read again
// every second.
engine::Slot<void(const std::string&, const std::string&)> BattlePageUiController::openOffer;
engine::Slot<std::optional<std::string>()> BattlePageUiController::limitPackCountdown;
engine::Slot<void()> BattlePageUiController::openLimitPack;
engine::Slot<void()> BattlePageUiController::openMail;

namespace {
const StaticReset reset{"BattlePage", [] { BattlePageUiController::Reset(); }};
}  // namespace

void BattlePageUiController::Reset() {
    openOffer.Reset();
    limitPackCountdown.Reset();
    openLimitPack.Reset();
    openMail.Reset();
}

void BattlePageUiController::Start() {
    bossBtn->gameObject()->SetActive(false);
    infoArea->SetActive(false);
    // The loop stage reads the press through the host's slot while this page exists.
    Ref<BattlePageUiController> self(this);
    // The slot is static and can be called after this page is gone, so the lambda holds a Ref and
    // answers "not pressed" once the page no longer exists.
    StageManager::isBossBtnBeTouched = [self] { return self && self->boss.pressed(); };
    // The switch is set from the synced clock: at once if the time is known, otherwise when the
    // first sync arrives.
    if (TrustedClock::Synced())
        RefreshAutoBossToggle();
    else
        connections_ += TimeSync::onSynced.Connect([self] {
            if (self) self->RefreshAutoBossToggle();
        });
    // The login day's badge: lit by the synced clock, never put out by it.
    const auto lightLogin = [self] {
        // Putting the badge out is left to the click listener on LoginBonusBtn.
        if (self && LoginBonusManager::IsCanGetBonus()) self->loginBadge->SetActive(true);
    };
    if (TrustedClock::Synced()) lightLogin();
    // Connected even when the clock is already synced, so a later sync checks the bonus again.
    connections_ += TimeSync::onSynced.Connect(lightLogin);
    connections_ += ActiveManager::OnCountdownOver.Connect([self] {
        if (self) self->RefreshActiveBadge();
    });
    connections_ += ActiveManager::OnFinishRandom.Connect([self] {
        if (self) self->RefreshActiveBadge();
    });
    RefreshActiveBadge();
    // The shortcuts need the offers window.
    for (auto* b : {FirstPayBtn.Get(), LoginBonusBtn.Get(), vipBtn.Get(), spiritsGachaBtn.Get(),
                    activeBtn.Get()})
        b->gameObject()->SetActive(static_cast<bool>(openOffer));
    RefreshLimitPackButton();
    mailBtn->gameObject()->SetActive(static_cast<bool>(openMail));
    // Entered before the page existed: the current stage decides the switch.
    const std::string id = BaseStage::CurrentStageId();
    // With no stage entered, or in an ExStage, the switch keeps the visibility it had.
    if (!id.empty() && !ExStage::IsExStage(id)) {
        if (BaseStage::IsStageCleared(id))
            ShowAutoBossBtn();
        else
            HideAutoBossBtn();
    }
}

void BattlePageUiController::OnEnable() {
    // Nothing is disconnected when the page is disabled, so a second pass would double every
    // listener, and one click would then open its window twice.
    if (listenersAdded_) return;
    listenersAdded_ = true;
    Ref<BattlePageUiController> self(this);
    // Wraps a method without parameters as a listener that does nothing once the page is
    // destroyed.
    auto call = [self](void (BattlePageUiController::*f)()) {
        return [self, f] {
            if (self) (self.Get()->*f)();
        };
    };
    (void)bossBtn->onClick.AddListener(call(&BattlePageUiController::PushBossBtn));
    (void)autoBossBtn->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnAutoBossToggleClick(on);
    });
    connections_ +=
        AutoBossController::onActive.Connect(call(&BattlePageUiController::OnAutoBossActive));
    connections_ += AutoBossController::onActiveOver.Connect(
        call(&BattlePageUiController::OnAutoBossActiveOver));
    connections_ += LoopStage::OnBossReady.Connect(call(&BattlePageUiController::ShowBossBtn));
    connections_ +=
        LoopStage::OnBossGroupStart.Connect(call(&BattlePageUiController::BossGroupStart));
    connections_ += LoopStage::OnBossCleared.Connect(call(&BattlePageUiController::HideBossBtn));
    connections_ += LoopStage::OnHeroRecovered.Connect(call(&BattlePageUiController::HideBossBtn));
    connections_ +=
        StageManager::OnStageSwitched.Connect(call(&BattlePageUiController::HideBossBtn));
    connections_ +=
        LoopStage::OnClearedStageEntered.Connect(call(&BattlePageUiController::ShowAutoBossBtn));
    connections_ +=
        LoopStage::OnUnclearedStageEntered.Connect(call(&BattlePageUiController::HideAutoBossBtn));
    connections_ += LoopStage::OnHeroDie.Connect([self](Hero*) {
        if (self) self->ShowLoseWindow();
    });
    (void)limitPackBtn->onClick.AddListener([] {
        if (openLimitPack) openLimitPack();
    });
    if (auto* mail = mailBtn->GetComponent<MailBtnUiController>()) {
        mail->open = [] {
            if (openMail) openMail();
        };
        (void)mailBtn->onClick.AddListener([mail = Ref<MailBtnUiController>(mail)] {
            if (mail) mail->OnClick();
        });
    }
    (void)LoginBonusBtn->onClick.AddListener([self] {
        if (self) self->loginBadge->SetActive(false);
    });
    struct Shortcut {
        Ref<Button> button;
        const char* tab;
        const char* entrance;
    };
    for (const Shortcut& s :
         {Shortcut{FirstPayBtn, "FirstPay", "MainMenu"}, Shortcut{LoginBonusBtn, "Login", "Pack"},
          Shortcut{vipBtn, "Vip", "Pack"}, Shortcut{spiritsGachaBtn, "SpiritsGacha", "Pack"},
          Shortcut{activeBtn, "Active", "MainMenu"}}) {
        // The strings are copied into the listener, because `s` lives only for one turn of the
        // loop.
        const std::string tab = s.tab, entrance = s.entrance;
        (void)s.button->onClick.AddListener([tab, entrance] {
            if (openOffer) openOffer(tab, entrance);
        });
    }
}

void BattlePageUiController::RefreshActiveBadge() {
    activeBadge->SetActive(ActiveManager::IsCanRandom());
}

void BattlePageUiController::OnDestroy() {
    connections_.Clear();
    // The slot belongs to StageManager and is not among `connections_`, so it has to be emptied
    // separately.
    StageManager::isBossBtnBeTouched.Reset();
}

void BattlePageUiController::ShowBossBtn() {
    // The switch is offered on cleared stages; it presses for the player also while another
    // page is on top of the battle.
    const bool autoOn = autoBossBtn->isOn() && autoBossBtn->gameObject()->activeSelf();
    if (autoOn) {
        (void)boss.OnBossReady(true);
        PushBossBtn();
        return;
    }
    // A false answer keeps the button hidden for this boss.
    if (!boss.OnBossReady(false)) return;
    bossBtn->gameObject()->SetActive(true);
}

// Reached by a click and by the automatic path in ShowBossBtn, where the button was never shown
// and hiding it again changes nothing.
void BattlePageUiController::PushBossBtn() {
    boss.Press();
    bossBtn->gameObject()->SetActive(false);
    infoArea->SetActive(true);
    bossTxt->GetComponent<kit::LocalizedText>()->Bind(ui_text::BossComing);
}

void BattlePageUiController::BossGroupStart() {
    boss.OnBossGroupStart();
    bossTxt->GetComponent<kit::LocalizedText>()->Bind(ui_text::BossBattle);
}

// Shared end of a boss attempt: boss cleared, hero recovered or stage switched. Resetting `boss`
// drops the old press, which would otherwise still read as pressed for the next boss.
void BattlePageUiController::HideBossBtn() {
    bossBtn->gameObject()->SetActive(false);
    infoArea->SetActive(false);
    boss.Reset();
}

void BattlePageUiController::ShowAutoBossBtn() {
    if (autoBossBtn->gameObject()->activeSelf()) return;
    // Set without notifying, since a plain change would run OnAutoBossToggleClick as if the player
    // had tapped.
    autoBossBtn->SetIsOnWithoutNotify(AutoBossController::IsAutoBossBtnActive());
    autoBossBtn->gameObject()->SetActive(true);
    RefreshAutoBossToggle();
}

void BattlePageUiController::HideAutoBossBtn() {
    autoBossBtn->gameObject()->SetActive(false);
}

void BattlePageUiController::OnAutoBossActive() {
    autoBossBtn->SetIsOnWithoutNotify(true);
    // With IsVipR the timer stays hidden, which also makes Update skip its countdown.
    autoBossTimerTxt->gameObject()->SetActive(!SubBonus::IsVipR());
}

void BattlePageUiController::OnAutoBossActiveOver() {
    autoBossBtn->SetIsOnWithoutNotify(false);
    autoBossTimerTxt->gameObject()->SetActive(false);
}

void BattlePageUiController::RefreshAutoBossToggle() {
    if (AutoBossController::IsAutoBossBtnActive())
        OnAutoBossActive();
    else
        OnAutoBossActiveOver();
}

void BattlePageUiController::OnAutoBossToggleClick(bool on) {
    // While active the switch only turns the automatic press on and off.
    if (AutoBossController::IsAutoBossBtnActive()) return;
    if (on) AutoBossController::ShowAutoBossInfoWindow();
    // The tap has already flipped the switch, so it is put back to off; only OnAutoBossActive
    // turns it on, once the feature is really active.
    autoBossBtn->SetIsOnWithoutNotify(false);
}

void BattlePageUiController::Update() {
    // Unscaled time keeps the pack's countdown going when the game's time scale is zero or raised.
    limitPackTick_ += Time::unscaledDeltaTime;
    if (limitPackTick_ >= 1) {
        limitPackTick_ = 0;
        RefreshLimitPackButton();
    }
    if (!autoBossTimerTxt->gameObject()->activeSelf() || !TrustedClock::Synced()) return;
    // The time ran out between events: the timer is hidden here, while the switch waits for
    // OnAutoBossActiveOver.
    if (!AutoBossController::IsAutoBossBtnActive()) {
        autoBossTimerTxt->gameObject()->SetActive(false);
        return;
    }
    autoBossTimerTxt->SetText(CountdownText(AutoBossController::GetTimeLeft()));
}

void BattlePageUiController::RefreshLimitPackButton() {
    // Both slots are needed, so a pack that could not be opened is never offered. No value from
    // the countdown also hides the button.
    const std::optional<std::string> left =
        limitPackCountdown && openLimitPack ? limitPackCountdown() : std::nullopt;
    limitPackBtn->gameObject()->SetActive(left.has_value());
    if (left) limitPackTimeTxt->SetText(*left);
}

std::string BattlePageUiController::CountdownText(std::int32_t seconds) {
    // Negative time shows as 00:00. Hours are not split off: 3725 seconds give 3725 / 60 = 62 and
    // 3725 % 60 = 5, so "62:05". The largest int32 needs 11 characters, which fits the buffer.
    const std::int32_t left = std::max(0, seconds);
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
    return text;
}

void BattlePageUiController::ShowLoseWindow() {
    // The hero can die while another page is on top, and the window must not cover that page.
    if (UiManager::CurrentActivePanel() != "Battle" || !Modal::IsInitialized() ||
        ExStage::IsInExStage())
        return;
    // A missing window prefab means no window, and the fight simply goes on.
    if (!Resources::Load(kLoseWindowPath)) return;
    (void)Modal::Open(kLoseWindowPath, false, true);
}

}  // namespace ashvale
