#pragma once
// Named counters ("Counter_" + name) and daily counters that read as 0 once a game day has
// passed. A game day runs from 06:00 to 06:00 of the trusted clock.
#include <cstdint>
#include <string>

#include "engine/time/datetime.h"

namespace ashvale {

// Adds with saturation at the 32-bit limits instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);

class CounterStore {
  public:
    static std::string Key(const std::string& name) { return "Counter_" + name; }
    // Adds amount (saturating) and returns the new value.
    static std::int32_t Count(const std::string& name, std::int32_t amount);
    static void SetCount(const std::string& name, std::int32_t value);
    static std::int32_t GetCount(const std::string& name);  // 0 when absent
};

class DailyCounterStore {
  public:
    static constexpr int kDayStartHour = 6;

    static std::string CountKey(const std::string& key) { return "DayCounter_Count_" + key; }
    static std::string LastActiveTimeKey(const std::string& key) {
        return "DayCounter_LastActiveTime_" + key;
    }
    // The game day a trusted-clock time falls on (the date of t - 6 h).
    static engine::DateTime GameDay(engine::DateTime t);

    // Today's count: 0 (and stored) when the last write lies on an earlier game day.
    static std::int32_t GetTodayCount(const std::string& key);
    // Stores count with the trusted clock's now as the last write.
    static void SetTodayCount(const std::string& key, std::int32_t count);

    static std::int32_t GetCount(const std::string& key);
    static void SetCount(const std::string& key, std::int32_t count);
    static engine::DateTime GetLastActiveTime(const std::string& key);  // MinValue when absent
    static void SetLastActiveTime(const std::string& key, engine::DateTime t);
};

}  // namespace ashvale
