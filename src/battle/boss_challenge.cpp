/*
 * Tracks the boss button through a stage visit and runs the auto-boss activations. Every way to
 * activate ends in Activate, which saves the time, raises onActive and starts the end timer;
 * Update raises onActiveOver when that timer is due. Saved times come from the trusted clock and
 * decide what is active or used up, while the timer counts on the engine's real time. The timer,
 * the pending-ad flag and the events are static, shared by all callers, and Start rebuilds the
 * timer from the save file.
 */
#include "battle/boss_challenge.h"

#include <cmath>

#include "battle/hero.h"
#include "economy/ads_manager.h"
#include "economy/sub_bonus.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/config/table_registry.h"
#include "foundation/net/time_sync.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/shell/modal.h"
#include "foundation/trusted_clock.h"

namespace ashvale {

using engine::DateTime;

engine::Event<> AutoBossController::onActive;
engine::Event<> AutoBossController::onActiveOver;

namespace {
// The one end timer: the real time at which the running activation ends.
std::optional<double> timerEnd;
// Set by ShowAd and cleared by the first matching reward, so one request gives at most one
// activation.
bool adPending = false;

const engine::StaticReset reset{"AutoBossController", [] { AutoBossController::Reset(); }};

template <typename... Args>
void Raise(engine::Event<Args...>& event) {
    if (event.HasListeners()) event.Invoke();
}

DateTime Stored(const char* key) {
    return StoreRead(key, DateTime::MinValue);
}

double SecondsSinceLastActive() {
    // The huge value lies beyond the 180 s, so IsAutoBossBtnActive is false without VIP and
    // StartActiveTimer does nothing.
    if (!TrustedClock::Synced()) return 1e18;  // nothing is active before the clock is trusted
    return (TrustedClock::UtcNow() - Stored(AutoBossController::kLastActiveKey)).TotalSeconds();
}

bool CanActiveToday(const char* key) {
    const DateTime last = Stored(key);
    // The fallback of Stored stands for "never used" and is answered before any game day is
    // computed.
    if (last == DateTime::MinValue) return true;
    // Compares game days, not hours passed: a use at 05:59 is open again at 06:00. With "less
    // than", a clock set back to an earlier day opens nothing.
    return DailyCounterStore::GameDay(last) < DailyCounterStore::GameDay(TrustedClock::UtcNow());
}

std::string WithoutExtension(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    // A dot before the last slash belongs to a folder: "a.b/Wnd" stays whole, while "a/Wnd.prefab"
    // becomes "a/Wnd".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}
}  // namespace

// ---- the boss button ----

bool BossChallenge::OnBossReady(bool autoBossOn) {
    // An offer repeated after the press or during the fight must not put the state back to Ready.
    if (state_ != State::Searching && state_ != State::Ready) return false;
    if (autoBossOn) {
        Press();
        return false;
    }
    state_ = State::Ready;
    return true;
}

void BossChallenge::Press() {
    pressed_ = true;
    state_ = State::Pressed;
}

void BossChallenge::OnBossGroupStart() {
    // pressed_ stays true through the fight; only Reset clears it.
    state_ = State::BossFight;
}

void BossChallenge::Reset() {
    pressed_ = false;
    state_ = State::Searching;
}

// ---- the auto-boss ----

void AutoBossController::Reset() {
    // The saved times are left alone, so an activation still running can be picked up by the next
    // Start.
    timerEnd.reset();
    adPending = false;
    onActive.Clear();
    onActiveOver.Clear();
}

bool AutoBossController::IsAutoBossBtnActive() {
    if (SubBonus::IsVipR()) return true;
    return SecondsSinceLastActive() <= kActiveSeconds;
}

std::int32_t AutoBossController::GetTimeLeft() {
    const double left = kActiveSeconds - SecondsSinceLastActive();
    // Converting a double outside the int range is undefined, and the 1e18 of an untrusted clock
    // would be. Within the range the fraction is cut: 59.5 s after an activation 120.5 becomes
    // 120.
    if (left >= 2147483647.0) return 2147483647;
    if (left <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(left);
}

bool AutoBossController::CanFreeActiveToday() {
    return CanActiveToday(kLastFreeKey);
}

bool AutoBossController::CanAdActiveToday() {
    return CanActiveToday(kLastAdKey);
}

void AutoBossController::SetFreeActive() {
    // Saved before Activate, so listeners of onActive already see the free use as spent.
    SaveManager::data().Save(kLastFreeKey, TrustedClock::UtcNow());
    Activate();
}

void AutoBossController::ShowAd() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // Set before the call because the reward may arrive while ShowAds is still running.
    adPending = true;
    ads->ShowAds(kAdPlacement);
}

bool AutoBossController::ActiveByCrystal() {
    Hero* hero = Hero::Instance.Get();
    // The balance is checked when the price is paid, not when the window was drawn.
    if (!hero || !hero->SpendCrystal(kCrystalPrice, "激活自动挑战")) {
        engine::Log::Error("AutoBossButtonController: 次元碎片不足");
        return false;
    }
    Activate();
    return true;
}

void AutoBossController::Activate() {
    // The time must be saved first: StartActiveTimer reads it back, and listeners that ask
    // IsAutoBossBtnActive need the new value.
    SaveManager::data().Save(kLastActiveKey, TrustedClock::UtcNow());
    Raise(onActive);
    StartActiveTimer();
}

void AutoBossController::StartActiveTimer() {
    if (SubBonus::IsVipR()) return;
    // Measured from the saved time, so a restart 100 s into an activation sets the timer to the
    // remaining 80 s.
    const double passed = SecondsSinceLastActive();
    if (passed > kActiveSeconds) return;
    // One timer, whatever the number of activations: a new one replaces the old end.
    timerEnd = engine::Time::realtimeSinceStartup + std::max(0.0, kActiveSeconds - passed);
}

std::optional<double> AutoBossController::TimerRemaining() {
    if (!timerEnd) return std::nullopt;
    // Stays at zero between the moment the timer is due and the Update that clears it.
    return std::max(0.0, *timerEnd - engine::Time::realtimeSinceStartup);
}

std::string AutoBossController::OfferWindowPath() {
    return TableRegistry::IsPublished()
               ? WithoutExtension(TableRegistry::Current().GetConfig().autoBossPopup)
               : std::string();
}

void AutoBossController::ShowAutoBossInfoWindow() {
    const std::string path = OfferWindowPath();
    if (path.empty() || !Modal::IsInitialized()) {
        engine::Log::Warning("[AutoBossController](ShowAutoBossInfoWindow) no window to open");
        return;
    }
    (void)Modal::Open(path, false, true);
}

void AutoBossController::Start() {
    if (AdsManager* ads = AdsManager::Instance())
        connections_ += ads->onAdsFinish.Connect([](const std::string& placement) {
            if (placement != kAdPlacement || !adPending) return;
            adPending = false;
            SaveManager::data().Save(kLastAdKey, TrustedClock::UtcNow());
            Activate();
        });
    // Without a trusted time the saved activation cannot be judged, so resuming it waits for the
    // first sync.
    if (TrustedClock::Synced())
        StartActiveTimer();
    else
        connections_ += TimeSync::onSynced.Connect([] { StartActiveTimer(); });
}

void AutoBossController::Update() {
    if (!timerEnd || engine::Time::realtimeSinceStartup < *timerEnd) return;
    // Cleared before the event, so it fires once and a listener that activates again keeps its new
    // timer.
    timerEnd.reset();
    Raise(onActiveOver);
}

void AutoBossController::OnDestroy() {
    connections_.Clear();
}

}  // namespace ashvale
