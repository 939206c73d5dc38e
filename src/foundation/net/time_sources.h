#pragma once
// The three time services the trusted clock asks, and the parsers of their answers.
// Every parser returns the answer's instant in the device's local time, or nothing
// (with the reason logged) when the answer is not of its source's form.
#include <optional>
#include <string_view>

#include "engine/time/datetime.h"

namespace ashvale {

// Fixed order: the order in which the sources are asked and fall through to each other.
enum class TimeSource { UtcIso = 0, EpochMillis = 1, ChinaTime = 2 };
inline constexpr int kTimeSourceCount = 3;

const char* ToString(TimeSource source);

// {"datetime": ..., "utc_datetime": "2026-12-25T10:00:00.123456+00:00"}
struct UtcTimeSource {
    static std::optional<engine::DateTime> GetDateTime(std::string_view json);
};

// {"API": ..., "v": ..., "ret": [...], "data": {"t": "1798192800000"}}
struct MillisTimeSource {
    static std::optional<engine::DateTime> GetDateTime(std::string_view json);
};

// {"sysTime2": "2026-12-25 18:00:00", "sysTime1": "20261225180000"}, in UTC+08:00.
struct ChinaTimeSource {
    static std::optional<engine::DateTime> GetDateTime(std::string_view json);
};

std::optional<engine::DateTime> ParseTimeAnswer(TimeSource source, std::string_view json);

}  // namespace ashvale
