/*
 * Works out which login day is open and which table rows it pays, and carries out the claim. The
 * saved time of the last claim and the saved number of days claimed are the state; the open day
 * and the shown week are derived from them at each call. GetBonus writes both, and runs in a fixed
 * order: check, pay, save, notify.
 */
#include "progression/login_bonus.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/log.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/trusted_clock.h"
#include "progression/online_links.h"
#include "progression/quest_links.h"

namespace ashvale {
using engine::DateTime;

namespace {
// Multiplies in 64 bits and clamps, so doubling 1,500,000,000 gives 2,147,483,647 instead of
// overflowing.
std::int32_t Times(std::int32_t amount, std::int32_t m) {
    const std::int64_t x = static_cast<std::int64_t>(amount) * m;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        x, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Zero or negative amounts become 0, which Pay and Any skip. Spirits are not carried here; they
// have their own grant.
Notice::Reward RewardOf(const LoginBonusData& row, std::int32_t m) {
    Notice::Reward r;
    r.gold = row.Gold() > 0 ? Times(row.Gold(), m) : 0;
    r.soul = row.Soul() > 0 ? Times(row.Soul(), m) : 0;
    r.crystal = row.Crystal() > 0 ? Times(row.Crystal(), m) : 0;
    r.leaf = row.Leaf() > 0 ? Times(row.Leaf(), m) : 0;
    return r;
}

bool Any(const Notice::Reward& r) {
    return r.gold > 0 || r.soul > 0 || r.crystal > 0 || r.leaf > 0;
}

void Pay(const Notice::Reward& r) {
    const char* why = LoginBonusManager::kGrantReason;
    if (r.gold > 0) (void)ProgressLinks::Pay(QuestRewardType::Gold, r.gold, why);
    if (r.soul > 0) (void)ProgressLinks::Pay(QuestRewardType::Soul, r.soul, why);
    if (r.crystal > 0) (void)ProgressLinks::Pay(QuestRewardType::Crystal, r.crystal, why);
    if (r.leaf > 0) (void)ProgressLinks::Pay(QuestRewardType::Leaf, r.leaf, why);
}
}  // namespace

// Day 29 gives 22 + 28 % 7 = 22, day 35 gives 22 + 34 % 7 = 28, and day 36 is back at 22.
std::int32_t LoginBonusManager::LoginRow(std::int32_t day) {
    if (day <= kCalendarDays) return day;
    return kCalendarDays - kWeek + 1 + (day - 1) % kWeek;
}

std::optional<std::int32_t> LoginBonusManager::ExtraRow(std::int32_t row) {
    switch (row % kWeek) {
        case 2:
            return -1;
        case 5:
            return -2;
        case 0:
            return -3;
        default:
            return std::nullopt;
    }
}

DateTime LoginBonusManager::LastTimeGotBonus() {
    return StoreRead(SaveManager::data(), kLastTimeKey, DateTime::MinValue);
}

// Counts claims, not consecutive dates, so a missed day resets nothing. A negative saved value
// reads as 0.
std::int32_t LoginBonusManager::WhichDayGot() {
    return std::max(0, StoreRead(SaveManager::data(), kLastDayKey, std::int32_t{0}));
}

// The comparison is strict, so a clock that reads earlier than the last claim keeps the claim
// closed.
bool LoginBonusManager::IsCanGetBonus() {
    const DateTime last = LastTimeGotBonus();
    if (last == DateTime::MinValue) return true;
    return DailyCounterStore::GameDay(last) < DailyCounterStore::GameDay(TrustedClock::UtcNow());
}

LoginBonusManager::Claim LoginBonusManager::GetBonus(bool doubled) {
    if (!IsCanGetBonus()) {
        engine::Log::Warning(kRefusedWarning);
        return Claim::NotClaimable;
    }
    const std::int32_t day = WhichDayGot() + 1;
    const std::int32_t row = LoginRow(day);
    const auto& byDay = TableRegistry::Current().LoginBonusDataByDay();
    const LoginBonusData& dayRow = byDay.At(row);
    // Stays null on days without an extra. Day 30 maps to row 23, and 23 % 7 = 2 adds row -1.
    const LoginBonusData* extraRow = nullptr;
    if (const auto extra = ExtraRow(row)) extraRow = &byDay.At(*extra);
    const bool spirits = dayRow.Spirit() > 0;
    // The claim pays all of it or nothing: a claim marked without its pay would be lost.
    if (!BonusLinks::WalletReady() || (spirits && !BonusLinks::grantSpirits)) {
        engine::Log::Warningf("[LoginBonus] day {} waits: nothing to pay it into", day);
        return Claim::NoReceiver;
    }
    const std::int32_t m = doubled ? 2 : 1;
    // The spirits first: their grant can still refuse (an unknown rarity) before any pay.
    if (spirits) BonusLinks::grantSpirits(dayRow.Spirit(), dayRow.Spiritrare());
    // One list feeds both the pay and the notices, so the popups show the amounts after doubling.
    std::vector<Notice::Reward> shown;
    if (extraRow) shown.push_back(RewardOf(*extraRow, m));
    shown.push_back(RewardOf(dayRow, m));
    for (const auto& r : shown) Pay(r);
    // Both keys go in before SaveNow, so the pay and the day it marks reach the disk in one save.
    SaveManager::data().Save(kLastTimeKey, TrustedClock::UtcNow());
    SaveManager::data().Save(kLastDayKey, day);
    ProgressLinks::SaveNow(kSaveReason);
    if (ProgressLinks::notice)
        for (const auto& r : shown)
            if (Any(r)) ProgressLinks::notice->ShowReward(r);
    return Claim::Claimed;
}

std::int32_t LoginBonusManager::GetDayCount() {
    return WhichDayGot() + (IsCanGetBonus() ? 1 : 0);
}

// After 14 claims the remainder 0 is ambiguous: it means 7 while today's claim is done, and 0 once
// day 15 is open.
std::int32_t LoginBonusManager::ClaimedInShownWeek() {
    const std::int32_t got = WhichDayGot();
    const std::int32_t n = got % kWeek;
    return n == 0 && got > 0 && !IsCanGetBonus() ? kWeek : n;
}

// Integer division drops to whole weeks: day count 14 gives 13 / 7 * 7 = 7, and 15 gives 14.
std::int32_t LoginBonusManager::ShownWeekStart() {
    return (std::max(1, GetDayCount()) - 1) / kWeek * kWeek;
}

}  // namespace ashvale
