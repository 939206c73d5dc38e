#pragma once
// What the registry's grants record for offers whose windows are separate: the daily packs'
// buy times and the first top-up's claimed days.
#include <cstdint>
#include <string>

#include "engine/event.h"
#include "engine/time/datetime.h"

namespace ashvale {

class DailyPack {
  public:
    // "LastTimeTimeBuyP1" to "LastTimeTimeBuyP3", by pack index 0 to 2.
    static std::string BuyTimeKey(int pack);
    // The last purchase time of a pack (0 to 2); the minimum date when never bought.
    static engine::DateTime GetLastBuyTime(int pack);
    static void SetLastBuyTime(int pack, engine::DateTime time);
    // A delivered daily pack: stores the trusted now as its buy time and saves with
    // "GotResByDailyP1" to "...P3". Any other product changes nothing.
    static void SetBuyTime(const std::string& productId);
};

class FirstPay {
  public:
    // "IsFirstPayGotSaveKey__1" to "...__3": the first top-up's claimed days.
    static std::string DayKey(int day);
    // Skill points kept at every rebirth: one per claimed day (0 to 3).
    static std::int32_t GetStaySkp();
};

}  // namespace ashvale
