/*
 * Keeps integer counters directly in SaveManager's save data and holds no state of its own. A
 * daily counter is a pair of keys, the count and the time of its last write. The change of day is
 * noticed only in GetTodayCount, so the plain GetCount can still return an earlier day's number.
 */
#include "foundation/save/counter_store.h"

#include <limits>

#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/trusted_clock.h"

namespace ashvale {
using engine::DateTime;
using engine::TimeSpan;

namespace {
engine::SaveFile& D() {
    return SaveManager::data();
}
}  // namespace

// The sum is formed in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 is cut
// back to 2147483647.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

std::int32_t CounterStore::Count(const std::string& name, std::int32_t amount) {
    auto value = SaturatingAdd(GetCount(name), amount);
    SetCount(name, value);
    return value;
}
void CounterStore::SetCount(const std::string& name, std::int32_t value) {
    D().Save(Key(name), value);
}
std::int32_t CounterStore::GetCount(const std::string& name) {
    return StoreReadCount(Key(name));
}

// Shifting by six hours turns the 06:00 boundary into midnight: 05:59 on 2 March counts as 1
// March, 06:00 as 2 March.
DateTime DailyCounterStore::GameDay(DateTime t) {
    const auto shift = TimeSpan::TicksPerHour * kDayStartHour;
    // Times in the first hours of year 1 (an unsynced clock) all fall on the first day.
    if (t.Ticks() < shift) return DateTime::MinValue;
    return t.AddTicks(-shift).Date();
}

std::int32_t DailyCounterStore::GetTodayCount(const std::string& key) {
    auto last = GetLastActiveTime(key);
    // Without a recorded write the count is left alone, and a clock set back to an earlier day
    // does not clear it. The reset leaves the last time as it was.
    if (last != DateTime::MinValue && GameDay(TrustedClock::UtcNow()) > GameDay(last))
        SetCount(key, 0);
    return GetCount(key);
}

void DailyCounterStore::SetTodayCount(const std::string& key, std::int32_t count) {
    SetLastActiveTime(key, TrustedClock::UtcNow());
    SetCount(key, count);
}

std::int32_t DailyCounterStore::GetCount(const std::string& key) {
    return StoreRead(CountKey(key), 0);
}
void DailyCounterStore::SetCount(const std::string& key, std::int32_t count) {
    D().Save(CountKey(key), count);
}
DateTime DailyCounterStore::GetLastActiveTime(const std::string& key) {
    return StoreRead(LastActiveTimeKey(key), DateTime::MinValue);
}
void DailyCounterStore::SetLastActiveTime(const std::string& key, DateTime t) {
    D().Save(LastActiveTimeKey(key), t);
}

}  // namespace ashvale
