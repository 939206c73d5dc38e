/*
 * Keeps the hero's five balances inside the 32-bit non-negative range and moves them through a few
 * shared helpers. Gold, crystal and soul go through AddTo and TakeFrom, which raise
 * OnBalanceChange with the amount that really moved; leaves and skp change without an event.
 * Crystal and soul spends also feed a daily sum, and CountSpend and IncreaseTrigger handle both
 * currencies through a DailySum of references into the wallet. The buff methods ask the bound
 * HeroTalents for a bonus and then use the ordinary add and reduce calls. The leaf timer and the
 * daily sums read TrustedClock, and the sums and triggers are written to the save store as they
 * change.
 */
#include "battle/hero_wallet.h"

#include <algorithm>
#include <cmath>

#include "battle/hero_events.h"
#include "battle/hero_math.h"
#include "battle/hero_talents.h"
#include "engine/log.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/trusted_clock.h"
#include "services/analytics_manager.h"

namespace ashvale {

using battle_math::kInt32Max;
using battle_math::Sat32;
using engine::DateTime;
using engine::Log;

namespace {

// A balance after adding a non-negative amount, or after taking one.
std::int32_t Added(std::int32_t balance, std::int32_t amount) {
    // The sum is formed in 64 bits and then saturated, so 2147483640 + 10 gives 2147483647 instead
    // of overflowing a signed int.
    return Sat32(static_cast<std::int64_t>(balance) + amount);
}
std::int32_t Clamped(std::int32_t v) {
    return std::max(0, v);
}

// Callers run this before touching a balance, because Take and AddTo rely on a non-negative
// amount. Zero passes and is treated as an ordinary move of nothing.
bool Refused(const char* operation, std::int32_t amount) {
    if (amount >= 0) return false;
    Log::Errorf("[Player]({}) amount = {}", operation, amount);
    return true;
}

// Takes up to `amount` from the balance and returns what was taken.
std::int32_t Take(std::int32_t& balance, std::int32_t amount) {
    // With a balance of 20, a request for 50 takes 20 and leaves 0. A negative amount would be the
    // smaller value here and would raise the balance, hence the check in the callers.
    const std::int32_t taken = std::min(balance, amount);
    balance -= taken;
    return taken;
}

// Adds a non-negative amount and reports what actually came in.
void AddTo(WalletBalance which, std::int32_t& balance, std::int32_t amount) {
    // The old balance is kept so that the event carries the part that fitted: adding 10 to
    // 2147483640 reports 7, and adding to a full balance reports nothing.
    const std::int32_t before = balance;
    balance = Added(balance, amount);
    if (balance != before) HeroEvents::Raise(HeroEvents::OnBalanceChange, which, balance - before);
}

// Take, reporting what actually went out.
std::int32_t TakeFrom(WalletBalance which, std::int32_t& balance, std::int32_t amount) {
    const std::int32_t taken = Take(balance, amount);
    // The balance is already lowered when listeners run, so one that reads the wallet sees the new
    // value. Outgoing amounts are negative.
    if (taken != 0) HeroEvents::Raise(HeroEvents::OnBalanceChange, which, -taken);
    return taken;
}

}  // namespace

// This setter and the four below overwrite the balance without raising an event or counting a
// spend, so listeners are not told of the change.
void HeroWallet::SetGold(std::int32_t v) {
    gold_ = Clamped(v);
}
void HeroWallet::SetCrystal(std::int32_t v) {
    crystal_ = Clamped(v);
}
void HeroWallet::SetSoul(std::int32_t v) {
    soul_ = Clamped(v);
}
void HeroWallet::SetLeaf(std::int32_t v) {
    leaf_ = Clamped(v);
}
void HeroWallet::SetSkp(std::int32_t v) {
    skp_ = Clamped(v);
}

// Gold logs its own wording, "gold =" where Refused writes "amount =", and the tests compare the
// whole message.
void HeroWallet::AddGold(std::int32_t amount) {
    if (amount < 0) {
        Log::Errorf("[Player](AddGold) gold = {}", amount);
        return;
    }
    AddTo(WalletBalance::Gold, gold_, amount);
}

std::int32_t HeroWallet::ReduceGold(std::int32_t amount) {
    if (amount < 0) {
        Log::Errorf("[Player](ReduceGold) gold = {}", amount);
        return 0;
    }
    const std::int32_t taken = TakeFrom(WalletBalance::Gold, gold_, amount);
    // Raised after OnBalanceChange, and also when taken is 0, so a listener here must accept 0. A
    // refused negative amount returns earlier and raises neither event.
    HeroEvents::Raise(HeroEvents::OnGoldReduce, taken);
    return taken;
}

void HeroWallet::AddCrystal(std::int32_t amount, const std::string& /*reason*/) {
    if (Refused("AddCrystal", amount)) return;
    AddTo(WalletBalance::Crystal, crystal_, amount);
}

// The order is balance, OnBalanceChange, OnCrystalReduce, analytics, daily sum. Listeners
// therefore run before today's crystal sum includes this spend.
std::int32_t HeroWallet::ReduceCrystal(std::int32_t amount, const std::string& reason) {
    if (Refused("ReduceCrystal", amount)) return 0;
    const std::int32_t taken = TakeFrom(WalletBalance::Crystal, crystal_, amount);
    HeroEvents::Raise(HeroEvents::OnCrystalReduce, taken);
    // Only what was really taken is tracked and counted: asking for 50 with 20 left adds 20 to the
    // sum. A spend of 0 does not touch the stored sum or its time.
    if (taken != 0) {
        AnalyticsManager::Track("act_diamond_use",
                                ServiceData{{"channel", reason}, {"quantity", taken}});
        CountSpend(CrystalSum(), taken);
    }
    return taken;
}

void HeroWallet::AddSoul(std::int32_t amount, const std::string& /*reason*/) {
    if (Refused("AddSoul", amount)) return;
    AddTo(WalletBalance::Soul, soul_, amount);
}

// The balance change is reported by TakeFrom; soul has no reduce event of its own and no analytics
// call.
std::int32_t HeroWallet::ReduceSoul(std::int32_t amount, const std::string& /*reason*/) {
    if (Refused("ReduceSoul", amount)) return 0;
    const std::int32_t taken = TakeFrom(WalletBalance::Soul, soul_, amount);
    if (taken != 0) CountSpend(SoulSum(), taken);
    return taken;
}

// Leaves, like skp below, use Added and Take directly, so code that displays them cannot rely on
// OnBalanceChange.
void HeroWallet::AddLeaf(std::int32_t amount, const std::string& /*reason*/) {
    if (Refused("AddLeaf", amount)) return;
    leaf_ = Added(leaf_, amount);
}

std::int32_t HeroWallet::ReduceLeaf(std::int32_t amount, const std::string& /*reason*/) {
    if (Refused("ReduceLeaf", amount)) return 0;
    return Take(leaf_, amount);
}

void HeroWallet::AddSkp(std::int32_t amount) {
    if (Refused("AddSkp", amount)) return;
    skp_ = Added(skp_, amount);
}

std::int32_t HeroWallet::ReduceSkp(std::int32_t amount, const std::string& /*reason*/) {
    if (Refused("ReduceSkp", amount)) return 0;
    return Take(skp_, amount);
}

// The four Spend methods share this pattern. A negative amount fails without a log line, and once
// the check has passed the reduction takes the full amount, so its return value can be dropped. An
// amount of 0 succeeds and still reaches the Reduce call.
bool HeroWallet::SpendGold(std::int32_t amount) {
    if (amount < 0 || gold_ < amount) return false;
    ReduceGold(amount);
    return true;
}
bool HeroWallet::SpendCrystal(std::int32_t amount, const std::string& reason) {
    if (amount < 0 || crystal_ < amount) return false;
    ReduceCrystal(amount, reason);
    return true;
}
bool HeroWallet::SpendSoul(std::int32_t amount, const std::string& reason) {
    if (amount < 0 || soul_ < amount) return false;
    ReduceSoul(amount, reason);
    return true;
}
bool HeroWallet::SpendLeaf(std::int32_t amount, const std::string& reason) {
    if (amount < 0 || leaf_ < amount) return false;
    ReduceLeaf(amount, reason);
    return true;
}

float HeroWallet::Talent(const char* key) const {
    return talents_->GetTalentValue(key, 1, 0);
}

// Returns the amount plus its bonus, saturated: 100 with a bonus of 15 gives 115. It changes no
// balance.
std::int32_t HeroWallet::WithBonus(const char* key, std::int32_t x) const {
    return Added(x, talents_->Bonus(key, x));
}

std::int32_t HeroWallet::GetGoldWithBuff(std::int32_t x) const {
    return WithBonus(HeroTalents::kGold, x);
}
// The base and the bonus are added separately, so listeners get two gold notices, for example 55
// and then 11. Soul and crystal below add one combined amount and give one notice.
void HeroWallet::AddGoldWithBuff(std::int32_t x) {
    AddGold(x);
    AddGold(talents_->Bonus(HeroTalents::kGold, x));
}
std::int32_t HeroWallet::GetSoulWithBuff(std::int32_t x) const {
    return WithBonus(HeroTalents::kSoul, x);
}
void HeroWallet::AddSoulWithBuff(std::int32_t x, const std::string& reason) {
    AddSoul(GetSoulWithBuff(x), reason);
}
std::int32_t HeroWallet::GetCrystalWithBuff(std::int32_t x) const {
    return WithBonus(HeroTalents::kCrystal, x);
}
void HeroWallet::AddCrystalWithBuff(std::int32_t x, const std::string& reason) {
    AddCrystal(GetCrystalWithBuff(x), reason);
}
std::int32_t HeroWallet::GetGoldWithOfflineBuff(std::int32_t x) const {
    return WithBonus(HeroTalents::kOffline, x);
}
void HeroWallet::AddGoldWithOfflineBuff(std::int32_t x) {
    AddGold(x);
    AddGold(talents_->Bonus(HeroTalents::kOffline, x));
}
// The return value includes the surcharge: 40 at 10 % takes 44. If the balance is smaller than
// that, it takes what is there.
std::int32_t HeroWallet::ReduceCrystalWithBuff(std::int32_t x, const std::string& reason) {
    return ReduceCrystal(WithBonus(HeroTalents::kSpiritCrystal, x), reason);
}

// ---- daily spend sums ----------------------------------------------------------------

HeroWallet::DailySum HeroWallet::SoulSum() {
    // The first three entries bind to wallet members, so writes through the DailySum change the
    // wallet itself, and it must not outlive the wallet. The order has to match the struct's
    // fields, since both int32 references would swap without a compile error.
    return {sumSoulToday,     sumSoulTriger, LastSoulSpendTime, kSumSoulToday, kSumSoulTriger,
            kLastTimeSumSoul, 0.75};
}
HeroWallet::DailySum HeroWallet::CrystalSum() {
    return {sumCrystalToday,
            sumCrystalTriger,
            LastCrystalSpendTime,
            kSumCrystalToday,
            kSumCrystalTriger,
            kLastTimeSumCrystal,
            0.65};
}

// Works on whichever currency the DailySum refers to. The parameter is const, but its reference
// members still allow writes to the sum, trigger and time.
void HeroWallet::CountSpend(const DailySum& d, std::int32_t amount) {
    auto& data = SaveManager::data();
    const DateTime now = TrustedClock::UtcNow();
    // The first spend of a new game day restarts the sum; a day whose sum stayed below
    // the trigger lowers the trigger. The current spend counts in the new day.
    if (d.last != DateTime::MinValue &&
        DailyCounterStore::GameDay(now) > DailyCounterStore::GameDay(d.last)) {
        // Soul with sum 150 and trigger 300 gets max(135, 225) = 225; with sum 290 it gets
        // max(261, 225) = 261. A sum that reached the trigger leaves it unchanged. The step runs
        // once per restart, however many days have passed.
        if (d.sum < d.trigger) {
            d.trigger = std::max(battle_math::Trunc32(0.9 * d.sum),
                                 battle_math::Trunc32(d.keepShare * d.trigger));
            data.Save(d.triggerKey, d.trigger);
        }
        // Must come after the trigger is computed, which needs the old day's sum. The reset is
        // stored by the save of the new sum below.
        d.sum = 0;
    }
    // The time moves on only after the day comparison above; set earlier, it would make each spend
    // look like the same day.
    d.last = now;
    data.Save(d.timeKey, now);
    d.sum = Added(d.sum, amount);
    data.Save(d.sumKey, d.sum);
}

void HeroWallet::IncreaseTrigger(const DailySum& d) {
    // Fractions are dropped: sum 400 and trigger 225 give min(440, 337) = 337. Only the trigger is
    // stored, not the sum.
    d.trigger = std::min(battle_math::Trunc32(1.1 * d.sum), battle_math::Trunc32(1.5 * d.trigger));
    SaveManager::data().Save(d.triggerKey, d.trigger);
}

void HeroWallet::IncreaseSumSoulTriger() {
    IncreaseTrigger(SoulSum());
}
void HeroWallet::IncreaseSumCrystalTriger() {
    IncreaseTrigger(CrystalSum());
}

// Replaces the sums, triggers and times held in memory. An absent time loads as MinValue, which
// CountSpend takes as no earlier spend, and negative stored numbers become 0.
void HeroWallet::LoadDailySumTimes() {
    auto& data = SaveManager::data();
    LastSoulSpendTime = StoreRead(data, kLastTimeSumSoul, DateTime::MinValue);
    LastCrystalSpendTime = StoreRead(data, kLastTimeSumCrystal, DateTime::MinValue);
    sumSoulToday = Clamped(StoreRead(data, kSumSoulToday, 0));
    sumCrystalToday = Clamped(StoreRead(data, kSumCrystalToday, 0));
    sumSoulTriger = Clamped(StoreRead(data, kSumSoulTriger, kDefaultSoulTriger));
    sumCrystalTriger = Clamped(StoreRead(data, kSumCrystalTriger, kDefaultCrystalTriger));
}

// ---- leaves --------------------------------------------------------------------------

void HeroWallet::UpdateLeafTimer() {
    // Without a synced clock nothing is changed, so the time away is credited on a later call,
    // once the clock can be read.
    if (!TrustedClock::Synced()) return;
    const float interval = Talent(HeroTalents::kLeafGet);
    // The table check refuses such an interval at load; a value that still gets here stops
    // the timer instead of dividing by it.
    if (!(interval > 0)) {
        // The flag limits the message to one per run of bad intervals, as this method is called
        // every frame. A NaN interval also ends up here, because the comparison with 0 is negated.
        if (!leafIntervalRefused_)
            Log::Errorf("[Player](UpdateLeafTimer) refill interval {} is not positive", interval);
        leafIntervalRefused_ = true;
        return;
    }
    leafIntervalRefused_ = false;
    if (LeafInterval == 0) {
        LeafInterval = interval;
    } else if (LeafInterval > 0 && interval < LeafInterval) {
        // An improved talent helps the leaf already under way: going from 60 to 40 minutes moves
        // its due time 20 minutes earlier. The unset marker must not be shifted, or it would no
        // longer equal MinValue.
        if (NextLeafTime != DateTime::MinValue)
            NextLeafTime = NextLeafTime.AddMinutes(-static_cast<double>(LeafInterval - interval));
        LeafInterval = interval;
    }
    const DateTime now = TrustedClock::UtcNow();
    // With no due time yet, the first leaf comes a full interval from now, so the check below
    // cannot pass in this call.
    if (NextLeafTime == DateTime::MinValue) NextLeafTime = now.AddMinutes(interval);
    if (now > NextLeafTime) {
        const std::int32_t cap = battle_math::Trunc32(Talent(HeroTalents::kLeafMax));
        if (leaf_ < cap) {
            const float elapsed = static_cast<float>((now - NextLeafTime).TotalMinutes());
            const double whole = std::floor(static_cast<double>(elapsed / interval));
            // The extra 1 is the leaf that was due at NextLeafTime; the quotient adds one for each
            // full interval since. At 95 minutes late with a 30-minute interval that is 3 + 1 = 4.
            const std::int64_t grown =
                static_cast<std::int64_t>(leaf_) + battle_math::Trunc32(whole) + 1;
            leaf_ = std::max<std::int32_t>(leaf_, Sat32(std::min<std::int64_t>(cap, grown)));
        }
        // The next wait starts from now, so the 5 minutes left over from 95 are not carried on.
        // This also runs at the cap, so time spent full does not build up leaves for later.
        NextLeafTime = now.AddMinutes(interval);
    }
}

// Whole minutes with the fraction dropped, so the last minute before a leaf reads 0.
std::int32_t HeroWallet::GetNextLeafTime() const {
    if (!TrustedClock::Synced()) return -1;
    return battle_math::Trunc32((NextLeafTime - TrustedClock::UtcNow()).TotalMinutes());
}

// Reading the count also performs the daily reset, so this is not a const getter.
// WatchAdLeafResetTime holds the time of the latest call, not of the latest reset.
std::int32_t HeroWallet::GetWatchAdToGetLeafTimes() {
    const DateTime now = TrustedClock::UtcNow();
    // Calendar dates, not days of the month: a month later on the same day is a new day.
    if (WatchAdLeafResetTime == DateTime::MinValue || WatchAdLeafResetTime.Date() != now.Date())
        WatchAdLeafTimes = kDailyAdLeafTimes;
    WatchAdLeafResetTime = now;
    return WatchAdLeafTimes;
}

// Makes no date check of its own; it lowers the count that the last GetWatchAdToGetLeafTimes left,
// and stops at 0.
void HeroWallet::ReduceWatchAdToGetLeafTimes() {
    WatchAdLeafTimes = std::max(0, WatchAdLeafTimes - 1);
}

}  // namespace ashvale
