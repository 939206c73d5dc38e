#pragma once
// The login calendar: once per game day (turning at 06:00 of the trusted clock) the player
// claims the next login day's row of the login-bonus table; the 2nd, 5th and 7th day of each
// week add an extra row, and after day 28 the fourth week repeats. An ad doubles a claim's
// currencies. A claim pays, spirits included, and is saved with the day it marks before any
// popup shows it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/datetime.h"

namespace ashvale {

class LoginBonusManager {
  public:
    static constexpr const char* kLastTimeKey = "LastTimeGotBonus";
    static constexpr const char* kLastDayKey = "LastDayGotBonus";
    static constexpr const char* kSaveReason = "GotResByLoginBonus";
    static constexpr const char* kGrantReason = "登录奖励";
    static constexpr const char* kAdPlacement = "doublesupply";
    static constexpr const char* kRefusedWarning = "无法获得登录奖励";
    static constexpr std::int32_t kCalendarDays = 28;
    static constexpr std::int32_t kWeek = 7;

    // The table row of login day `day` (1 ..): the day itself up to 28, then the fourth week
    // again.
    static std::int32_t LoginRow(std::int32_t day);
    // The extra row (-1, -2, -3) that comes with a row on the 2nd, 5th and 7th week day.
    static std::optional<std::int32_t> ExtraRow(std::int32_t row);

    // The time of the last claim (MinValue before the first) and the days claimed so far.
    static engine::DateTime LastTimeGotBonus();
    static std::int32_t WhichDayGot();
    // No claim yet, or the last one on an earlier game day.
    static bool IsCanGetBonus();

    enum class Claim { Claimed, NotClaimable, NoReceiver };
    // Claims the next login day, doubled or not: spirits, the extra row, the day row, the two
    // keys and one save, then the reward notices. Nothing changes unless it answers Claimed.
    // A missing table row is a data fault and throws before anything is paid.
    static Claim GetBonus(bool doubled);

    // The login day today belongs to: the next one while a claim is open.
    static std::int32_t GetDayCount();
    // The days claimed in the week shown ("{1}" of the day-count text).
    static std::int32_t ClaimedInShownWeek();
    // The day before the shown week's first day (0, 7, 14 ...).
    static std::int32_t ShownWeekStart();
};

}  // namespace ashvale
