#pragma once
// The limited pack: a real-money offer that opens at most once a game day and runs for 1800
// seconds, kind 0 the soul pack and kind 1 the crystal pack. The model keeps the day's kind
// and when it opened ("todayPack", "LastTimeActiveLimitPack"), so a restart resumes the
// countdown and a bought pack does not come back the same day.
#include <cstdint>
#include <string>

#include "data/records.h"
#include "engine/time/datetime.h"

namespace ashvale {

class LimitPack {
  public:
    static constexpr const char* kTodayPackKey = "todayPack";
    static constexpr const char* kActiveTimeKey = "LastTimeActiveLimitPack";
    static constexpr std::int32_t kOfferSeconds = 1800;
    static constexpr const char* kSaveReason = "GotResByLimitPack";

    // Reads the stored offer; a stored kind other than -1, 0 and 1 counts as none (logged).
    static void Init();
    // The kind on offer, 0 or 1; -1 when none.
    static std::int32_t TodayPack();
    static engine::DateTime ActiveTime();
    // The offer's row, or null when none runs.
    static const PayPackData* Row();

    // Seconds left: -1 before the clock is synced or without an offer; at most 1800 (a clock
    // turned back lengthens nothing); below 1 once the offer is over.
    static std::int32_t CountDownSecond();
    // "29:59" for 1799, "1:0" for 60, "0:9" for 9.
    static std::string CountDownStr(std::int32_t seconds);
    static std::string CountDownStr() { return CountDownStr(CountDownSecond()); }
    // No offer running and none opened yet on the current game day.
    static bool IsCanActive();
    // Opens an offer of the kind now and saves it.
    static void InitPackToday(std::int32_t kind);

    // Starts the purchase of the offer on show; false while none runs (the countdown is over).
    static bool Pay();
    // A delivered limited pack ends the day's offer (called by the registry's grant; a late
    // delivery is granted all the same).
    static void OnDelivered();
    static bool IsLimitPackProduct(const std::string& productId);

    static void Reset();
};

}  // namespace ashvale
