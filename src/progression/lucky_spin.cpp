/*
 * Runs the wait, the wheel and the payout over one process-wide State, reached through S().
 * LoadState fills it from the save file, Tick adds frame time until canRandom is set, StartRandom
 * fixes the prizes and the stopping slot, and later Ticks move the light until FinishSpin pays,
 * saves and opens the popup. OnAdsFinish can then pay the second share from pendingBonus.
 * LuckyPrizes holds the arithmetic from talents to slot amounts.
 */
#include "progression/lucky_spin.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/game/game_manager.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/text/math_helper.h"
#include "foundation/trusted_clock.h"
#include "progression/online_links.h"
#include "progression/quest_links.h"
#include "progression/stats_manager.h"

namespace ashvale {
using engine::DateTime;

engine::Event<> ActiveManager::OnCountdownOver;
engine::Event<> ActiveManager::OnFinishRandom;
engine::Event<> ActiveManager::OnSpinStep;

namespace {
// The light rests on slot i mod 8; left counts down to the next step, and wait is the length given
// to each new one.
struct Spin {
    int steps = 0;  // n: the wheel stops on slot n mod 8
    int i = 0;
    float wait = ActiveManager::kFirstStep;
    float left = ActiveManager::kFirstStep;
};
struct State {
    std::uint64_t fileId = 0;  // the save file the state was read from
    bool loaded = false;
    DateTime lastRandom = DateTime::MinValue;
    // Spins finished this game day, kept within 0 to 5; a running spin is not counted yet.
    std::int32_t today = 0;
    float waited = 0;
    float countdown = 0;
    // Set by Tick once waited reaches countdown; while it is set, waited stops growing.
    bool canRandom = false;
    std::optional<Spin> spin;
    std::optional<int> lit;
    std::array<std::int32_t, LuckyPrizes::kSlots> prizes{};
    // Held in memory only, so a restart drops the second share.
    std::optional<Notice::Reward> pendingBonus;
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"ActiveManager", [] { ActiveManager::Reset(); }};

void Raise(engine::Event<>& e) {
    if (e.HasListeners()) e.Invoke();
}

// Float to int without an out-of-range cast, which would be undefined: NaN and anything at or
// below the int minimum give 0, and values from 2147483520 up, the largest float under 2^31, give
// the int maximum.
std::int32_t Trunc(float x) {
    if (!(x > static_cast<float>(std::numeric_limits<std::int32_t>::min()))) return 0;
    if (x >= 2147483520.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(x));
}

void SetCountdown() {
    S().countdown = ActiveManager::WaitFor(S().today);
}

// RewardOf fills one field, so a spin pays one currency. The save is left to the callers, which
// run SaveNow afterwards.
void PayOnce(const Notice::Reward& r) {
    const char* why = ActiveManager::kGrantReason;
    if (r.soul > 0) (void)ProgressLinks::Pay(QuestRewardType::Soul, r.soul, why);
    if (r.gold > 0) (void)ProgressLinks::Pay(QuestRewardType::Gold, r.gold, why);
    if (r.crystal > 0) (void)ProgressLinks::Pay(QuestRewardType::Crystal, r.crystal, why);
    if (r.leaf > 0) (void)ProgressLinks::Pay(QuestRewardType::Leaf, r.leaf, why);
}
}  // namespace

LuckyPrizes::Currency LuckyPrizes::SlotCurrency(int slot) {
    static constexpr Currency kSlotsPay[kSlots] = {
        Currency::Gold, Currency::Soul, Currency::Crystal, Currency::Gold,
        Currency::Leaf, Currency::Soul, Currency::Gold,    Currency::Crystal};
    return kSlotsPay[static_cast<std::size_t>(slot) % kSlots];
}

float LuckyPrizes::TalentScore(float level, float grow, float str, float intel, float com,
                               float dex) {
    // Only the level part is truncated: grow 3 and level 6.9 with the rest at 0 give 90 +
    // int(10.35) = 100.
    return 30.0f * grow + static_cast<float>(Trunc(1.5f * level)) +
           0.5f * (str + intel + com + dex);
}

float LuckyPrizes::HeroTalentScore() {
    const auto t = [](const char* key) { return BonusLinks::TalentValue(key); };
    return TalentScore(t("tl-level"), t("tl-grow"), t("tl-basic-str"), t("tl-basic-int"),
                       t("tl-basic-com"), t("tl-basic-dex"));
}

float LuckyPrizes::Base(float x) {
    // A score just above 100 drops below the 700 of 100 itself: the curve as the game has it.
    float b = x <= 100.0f ? 700.0f : 1.5f * (x - 100.0f) * std::sqrt(x - 100.0f) + 300.0f;
    // The extra term is 0 at 200, so the curve has no jump there: 200 gives 1800, and 300 gives
    // about 4543 + 3000 = 7543.
    if (x > 200.0f) b += 3.0f * (x - 200.0f) * std::sqrt(x - 200.0f);
    return b;
}

std::array<std::int32_t, LuckyPrizes::kSlots> LuckyPrizes::Compute(float score) {
    const float b = Base(score);
    // d is the gold unit, h the crystal unit and s the soul unit. At b = 700 they truncate to 420,
    // 43 and 75, and rounding makes the 43 a 40.
    const std::int32_t d = MathHelper::NumberRounding(Trunc(0.6f * b));
    const std::int32_t h =
        MathHelper::NumberRounding(Trunc(0.7f * b / (std::sqrt(b) + 100.0f) + 40.0f));
    const std::int32_t s =
        MathHelper::NumberRounding(Trunc(0.7f * b / (std::sqrt(b) + 50.0f) * 4.0f + 50.0f));
    // Doubling stops at the int maximum, since Trunc can already return that value.
    const auto twice = [](std::int32_t v) {
        return v > std::numeric_limits<std::int32_t>::max() / 2
                   ? std::numeric_limits<std::int32_t>::max()
                   : 2 * v;
    };
    // The order must match the table in SlotCurrency: gold in 0, 3 and 6, soul in 1 and 5, crystal
    // in 2 and 7, leaf in 4. Leaf uses integer division, so d = 420 pays 1 and d from 28000 up
    // pays the cap of 5.
    return {twice(d), s, twice(h), d, std::min(d / 7000 + 1, 5), twice(s), d, h};
}

Notice::Reward LuckyPrizes::RewardOf(int slot, std::int32_t amount) {
    Notice::Reward r;
    switch (SlotCurrency(slot)) {
        case Currency::Gold:
            r.gold = amount;
            break;
        case Currency::Soul:
            r.soul = amount;
            break;
        case Currency::Crystal:
            r.crystal = amount;
            break;
        case Currency::Leaf:
            r.leaf = amount;
            break;
    }
    return r;
}

float ActiveManager::WaitFor(std::int32_t spinsTaken) {
    static constexpr float kWaits[kSpinsPerDay] = {0, 120, 300, 300, 600};
    if (spinsTaken < 0) spinsTaken = 0;
    if (spinsTaken >= kSpinsPerDay) return std::numeric_limits<float>::lowest();
    return kWaits[spinsTaken];
}

// Returns at once while the same save file is loaded. Another file id drops the whole state, a
// running spin and an open bonus included.
void ActiveManager::LoadState() {
    State& s = S();
    engine::SaveFile& data = SaveManager::data();
    if (s.loaded && s.fileId == data.Id()) return;
    s = State{};
    // Marked as loaded before CheckIsDayChange below, which calls LoadState again and would
    // otherwise recurse without end.
    s.loaded = true;
    s.fileId = data.Id();
    s.lastRandom = StoreRead(data, kLastRandomKey, DateTime::MinValue);
    s.today = std::clamp(StoreRead(data, kTodayCountKey, std::int32_t{0}), 0, kSpinsPerDay);
    const float waited = StoreRead(data, kWaitedKey, 0.0f);
    // A stored NaN would make every later comparison with countdown false, and the wait would
    // never end.
    s.waited = std::isfinite(waited) ? std::max(0.0f, waited) : 0.0f;
    SetCountdown();
    if (TrustedClock::Synced()) CheckIsDayChange();
}

bool ActiveManager::IsCanGetToday() {
    LoadState();
    return S().today < kSpinsPerDay;
}
bool ActiveManager::IsCanRandom() {
    LoadState();
    return S().canRandom;
}
std::int32_t ActiveManager::TodayRandomTime() {
    LoadState();
    return S().today;
}
float ActiveManager::WaitedTime() {
    LoadState();
    return S().waited;
}
float ActiveManager::GetCurrentCountdownTime() {
    LoadState();
    return S().countdown - S().waited;
}

// Does nothing before the first counted spin or while the clock is not synced. A spin still
// running when the day turns is counted in the new day, because FinishSpin adds to the cleared
// count.
void ActiveManager::CheckIsDayChange() {
    LoadState();
    State& s = S();
    if (s.lastRandom == DateTime::MinValue || !TrustedClock::Synced()) return;
    if (!(DailyCounterStore::GameDay(s.lastRandom) <
          DailyCounterStore::GameDay(TrustedClock::UtcNow())))
        return;
    s.waited = 0;
    s.today = 0;
    // The day is reset once: no spin yet today reads as "no last spin".
    s.lastRandom = DateTime::MinValue;
    SaveManager::data().Save(kTodayCountKey, s.today);
    SaveManager::data().Save(kLastRandomKey, s.lastRandom);
    SaveManager::data().Save(kWaitedKey, s.waited);
    SetCountdown();
    // Cleared so that the next Tick, with a countdown of 0, sets it again and raises
    // OnCountdownOver.
    s.canRandom = false;
}

void ActiveManager::Tick(float seconds) {
    LoadState();
    CheckIsDayChange();
    State& s = S();
    // The count check matters: after five spins countdown is the lowest float, which any waited
    // time would pass.
    if (!s.canRandom && s.today < kSpinsPerDay) {
        s.waited += std::max(0.0f, seconds);
        if (s.countdown <= s.waited) {
            s.canRandom = true;
            Raise(OnCountdownOver);
        }
    }
    if (!s.spin) return;
    Spin& spin = *s.spin;
    spin.left -= std::max(0.0f, seconds);
    bool moved = false;
    // A long frame may take several steps. Adding wait to left, not assigning it, carries the
    // overshoot on, and listeners get one OnSpinStep for the whole frame.
    while (spin.left <= 0) {
        if (spin.i >= spin.steps) {
            FinishSpin();
            // FinishSpin has destroyed the Spin that the reference points to, so the loop must end
            // here.
            return;
        }
        // The last six steps slow down from 0.27 s to 1.27 s. For n = 30 that is 25 rests of 0.07
        // s plus 4.62 s, about 6.4 s in all.
        if (spin.i > spin.steps - 7) spin.wait += kSlowDown;
        ++spin.i;
        s.lit = std::min(spin.i, spin.steps) % LuckyPrizes::kSlots;
        spin.left += spin.wait;
        moved = true;
    }
    if (moved) Raise(OnSpinStep);
}

bool ActiveManager::CanStartSpin() {
    CheckIsDayChange();
    return IsCanGetToday() && S().canRandom && !S().spin && BonusLinks::WalletReady();
}

bool ActiveManager::StartRandom() {
    if (!CanStartSpin()) {
        engine::Log::Warning("[Active] no spin now");
        return false;
    }
    State& s = S();
    s.prizes = LuckyPrizes::Compute(LuckyPrizes::HeroTalentScore());
    Spin spin;
    // The upper bound is left out, so n is 30 to 39; 30 and 38 both stop on slot 6, 31 and 39 on
    // slot 7.
    spin.steps = engine::Random::Range(30, 40);
    s.spin = spin;
    s.lit = 0;
    // Starting a spin gives up the last prize's second share, so a late ad cannot pay it.
    s.pendingBonus.reset();
    Raise(OnSpinStep);
    return true;
}

bool ActiveManager::IsSpinning() {
    return S().spin.has_value();
}
std::optional<int> ActiveManager::LitSlot() {
    return S().lit;
}
const std::array<std::int32_t, LuckyPrizes::kSlots>& ActiveManager::SpinPrizes() {
    return S().prizes;
}
const std::optional<Notice::Reward>& ActiveManager::PendingBonus() {
    return S().pendingBonus;
}

void ActiveManager::FinishSpin() {
    State& s = S();
    const int won = s.spin->steps % LuckyPrizes::kSlots;
    // Cleared before paying and raising events, so listeners already see the wheel as stopped.
    s.spin.reset();
    s.lit = won;
    const Notice::Reward prize = LuckyPrizes::RewardOf(won, s.prizes[won]);
    // Paid and counted in one save when the wheel stops: a quit with the popup open keeps it.
    PayOnce(prize);
    s.lastRandom = TrustedClock::UtcNow();
    s.waited = 0;
    ++s.today;
    SaveManager::data().Save(kLastRandomKey, s.lastRandom);
    SaveManager::data().Save(kTodayCountKey, s.today);
    SaveManager::data().Save(kWaitedKey, s.waited);
    ProgressLinks::SaveNow(kSaveReason);
    if (BonusLinks::trackSpin)
        BonusLinks::trackSpin("act_onlinerewards_" + std::to_string(s.today) + "_reward",
                              BonusLinks::TalentValue("tl-level"), StatsManager::Get("Stats_28"),
                              GameManager::GetGameDay());
    // Must follow the increment of today, which picks the next wait: 120 s after the first spin.
    SetCountdown();
    s.canRandom = false;
    // Set before the popup is opened, since OnAdsFinish pays only what it finds here.
    s.pendingBonus = prize;
    Raise(OnFinishRandom);
    if (BonusLinks::showAdReward)
        BonusLinks::showAdReward(prize, kAdPlacement);
    else if (ProgressLinks::notice)
        ProgressLinks::notice->ShowReward(prize);
}

void ActiveManager::OnAdsFinish(const std::string& placement, bool rewarded) {
    State& s = S();
    if (placement != kAdPlacement || !s.pendingBonus) return;
    if (!rewarded) return;  // the popup stays open; its ad may be tried again
    const Notice::Reward second = *s.pendingBonus;
    // Emptied before paying, so a repeated callback finds nothing to pay.
    s.pendingBonus.reset();
    PayOnce(second);
    ProgressLinks::SaveNow(kSaveReason);
}

void ActiveManager::OnBonusClosed() {
    S().pendingBonus.reset();
}

// Between spins and day changes the wait grows in memory only; this writes it out.
void ActiveManager::SaveWaitedTime() {
    LoadState();
    SaveManager::data().Save(kWaitedKey, S().waited);
}

void ActiveManager::Reset() {
    S() = State{};
    OnCountdownOver.Clear();
    OnFinishRandom.Clear();
    OnSpinStep.Clear();
}

void ActiveManager::Start() {
    LoadState();
    connections_ += GameManager::OnGameReturn.Connect([] { CheckIsDayChange(); });
    connections_ += GameManager::OnGameQuit.Connect([] { SaveWaitedTime(); });
    if (BonusLinks::listenAds)
        BonusLinks::listenAds(
            this, [](const std::string& p, bool rewarded) { OnAdsFinish(p, rewarded); });
}

// The state is static, so a second live component would advance the wait and the wheel twice per
// frame.
void ActiveManager::Update() {
    Tick(static_cast<float>(engine::Time::deltaTime));
}

void ActiveManager::OnDestroy() {
    connections_.Clear();
}

}  // namespace ashvale
