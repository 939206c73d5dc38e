/*
 * Reads the answers of three time services and gives each one's instant as device-local time. Each
 * parser takes its text field out of the JSON object, turns it into a wall time with an offset or
 * a count of milliseconds, and passes that to one shared conversion to local time. A failure at
 * any step ends in an empty result, which lets the caller try another source. Nothing is kept
 * between calls, and ParseTimeAnswer picks the parser for a source.
 */
#include "foundation/net/time_sources.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/log.h"

namespace ashvale {
namespace {

using engine::DateTime;
using engine::Log;
using engine::TimeSpan;

// A wall-clock reading and, when the text carried one, its offset from UTC.
struct WallTime {
    DateTime wall;
    // Empty means the text named no offset, which differs from a zero offset: the caller then
    // supplies its own source's zone.
    std::optional<TimeSpan> offset;
};

// A cursor that moves forward over text it doesn't own, so the text must outlive it. Number and
// ShortNumber leave the position unchanged when they fail.
class Reader {
  public:
    explicit Reader(std::string_view s) : s_(s) {}
    bool AtEnd() const { return i_ >= s_.size(); }
    // The '\0' at the end is neither a digit nor a separator, so the digit loops stop there
    // without a length check of their own.
    char Peek() const { return AtEnd() ? '\0' : s_[i_]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++i_;
        return true;
    }
    // Exactly `digits` decimal digits.
    bool Number(int digits, int& out) {
        // The length is checked before any character is read, and the position moves only after
        // all digits have passed.
        if (i_ + digits > s_.size()) return false;
        int v = 0;
        for (int k = 0; k < digits; ++k) {
            const char c = s_[i_ + k];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        i_ += digits;
        out = v;
        return true;
    }
    // One or two digits (the slash forms write "2026/1/5 8:03:00").
    bool ShortNumber(int& out) {
        // Takes a second digit only if one follows: "8:" gives 8 and "12:" gives 12.
        if (!Number(1, out)) return false;
        int second = 0;
        if (Peek() >= '0' && Peek() <= '9' && Number(1, second)) out = out * 10 + second;
        return true;
    }
    // Fraction digits after the dot, as ticks (beyond 7 digits they are dropped).
    bool Fraction(std::int64_t& ticks) {
        std::int64_t v = 0;
        int n = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            // Digits past the seventh are still consumed, since an offset may follow them and
            // would otherwise not be found.
            if (n < 7) {
                v = v * 10 + (Peek() - '0');
                ++n;
            }
            ++i_;
        }
        if (n == 0) return false;
        // Pads to seven digits, because a second has ten million ticks: ".123456" becomes 1234560
        // and ".5" becomes 5000000.
        for (; n < 7; ++n) v *= 10;
        ticks = v;
        return true;
    }

  private:
    std::string_view s_;
    std::size_t i_ = 0;
};

// "yyyy-MM-dd[T| ]HH:mm[:ss[.f...]][Z|+hh:mm|+hhmm|+hh]" or "yyyy/M/d H:mm[:ss]".
std::optional<WallTime> ParseDateTimeText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    Reader r(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!r.Number(4, year)) return std::nullopt;
    const char sep = r.Peek();
    if (sep != '-' && sep != '/') return std::nullopt;
    r.Take(sep);
    // The second separator must match the first, so "2026-1/5" is refused.
    if (!r.ShortNumber(month) || !r.Take(sep) || !r.ShortNumber(day)) return std::nullopt;
    if (!r.Take('T') && !r.Take(' ')) return std::nullopt;
    if (!r.ShortNumber(hour) || !r.Take(':') || !r.Number(2, minute)) return std::nullopt;
    if (r.Take(':')) {
        if (!r.Number(2, second)) return std::nullopt;
        if (r.Take('.') && !r.Fraction(fraction)) return std::nullopt;
    }
    std::optional<TimeSpan> offset;
    if (r.Take('Z') || r.Take('z')) {
        offset = TimeSpan::Zero;
    } else if (r.Peek() == '+' || r.Peek() == '-') {
        // The sign applies to hours and minutes together: "-0330" is minus three and a half hours,
        // not minus three hours plus thirty minutes.
        const int sign = r.Peek() == '-' ? -1 : 1;
        r.Take(r.Peek());
        int oh = 0, om = 0;
        if (!r.Number(2, oh)) return std::nullopt;
        if (r.Take(':')) {
            if (!r.Number(2, om)) return std::nullopt;
        } else if (!r.AtEnd() && !r.Number(2, om)) {
            return std::nullopt;
        }
        if (oh > 14 || om > 59) return std::nullopt;
        offset = TimeSpan(sign * (oh * TimeSpan::TicksPerHour + om * TimeSpan::TicksPerMinute));
    }
    // Trailing characters refuse the whole text instead of being ignored.
    if (!r.AtEnd()) return std::nullopt;
    try {
        // The digits so far were checked for form only. Values such as month 13 are left to the
        // date type, whose out_of_range becomes an empty result.
        DateTime wall(year, month, day, hour, minute, second);
        return WallTime{wall.AddTicks(fraction), offset};
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// Local wall time is UTC plus offset, so UTC is found by subtracting: 18:00 at +08:00 is 10:00
// UTC. Near the first or last representable year this can leave the range, hence the catch.
std::optional<DateTime> InstantToLocal(DateTime wall, TimeSpan offset) {
    try {
        return (wall - offset).ToLocalTime();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::optional<nlohmann::json> ParseObject(std::string_view json, const char* source) {
    auto doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Errorf("[TimeSync](FetchTime) {}: the answer is not a JSON object", source);
        return std::nullopt;
    }
    return doc;
}

// Returns a copy, so the text doesn't depend on the document's lifetime. A number in place of text
// is refused.
std::optional<std::string> TextField(const nlohmann::json& obj, const char* field,
                                     const char* source) {
    auto it = obj.find(field);
    if (it == obj.end() || !it->is_string()) {
        Log::Errorf("[TimeSync](FetchTime) {}: no text field \"{}\"", source, field);
        return std::nullopt;
    }
    return it->get<std::string>();
}

}  // namespace

const char* ToString(TimeSource source) {
    switch (source) {
        case TimeSource::UtcIso:
            return "UtcIso";
        case TimeSource::EpochMillis:
            return "EpochMillis";
        case TimeSource::ChinaTime:
            return "ChinaTime";
    }
    return "Unknown";
}

std::optional<DateTime> UtcTimeSource::GetDateTime(std::string_view json) {
    auto doc = ParseObject(json, "UtcIso");
    if (!doc) return std::nullopt;
    auto text = TextField(*doc, "utc_datetime", "UtcIso");
    if (!text) return std::nullopt;
    auto parsed = ParseDateTimeText(*text);
    if (!parsed) {
        Log::Errorf("[TimeSync](FetchTime) UtcIso: cannot read the date-time \"{}\"", *text);
        return std::nullopt;
    }
    // The field is UTC by name; an offset written with it says so exactly.
    return InstantToLocal(parsed->wall, parsed->offset.value_or(TimeSpan::Zero));
}

std::optional<DateTime> MillisTimeSource::GetDateTime(std::string_view json) {
    auto doc = ParseObject(json, "EpochMillis");
    if (!doc) return std::nullopt;
    auto data = doc->find("data");
    if (data == doc->end() || !data->is_object()) {
        Log::Error("[TimeSync](FetchTime) EpochMillis: no object \"data\"");
        return std::nullopt;
    }
    auto t = TextField(*data, "t", "EpochMillis");
    if (!t) return std::nullopt;
    std::int64_t ms = 0;
    const char* end = t->data() + t->size();
    // from_chars skips no blanks and accepts no plus sign, and it reports overflow through `ec`.
    // Comparing `ptr` with the end refuses a number with text behind it, such as "123abc".
    auto [ptr, ec] = std::from_chars(t->data(), end, ms);
    if (ec != std::errc() || ptr != end || t->empty()) {
        Log::Errorf("[TimeSync](FetchTime) EpochMillis: \"{}\" is not a number of milliseconds",
                    *t);
        return std::nullopt;
    }
    // Millisecond counts that leave years 1..9999 are refused, not wrapped.
    constexpr std::int64_t maxMs =
        (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t minMs = -DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    // This check must come before the multiplication below, which could otherwise overflow 64
    // bits.
    if (ms < minMs || ms > maxMs) {
        Log::Errorf("[TimeSync](FetchTime) EpochMillis: {} ms is out of range", ms);
        return std::nullopt;
    }
    // For example, "1798192800000" gives 2026-12-25 10:00:00 UTC.
    const DateTime utc(DateTime::UnixEpochTicks + ms * TimeSpan::TicksPerMillisecond);
    return InstantToLocal(utc, TimeSpan::Zero);
}

std::optional<DateTime> ChinaTimeSource::GetDateTime(std::string_view json) {
    auto doc = ParseObject(json, "ChinaTime");
    if (!doc) return std::nullopt;
    auto text = TextField(*doc, "sysTime2", "ChinaTime");
    if (!text) return std::nullopt;
    auto parsed = ParseDateTimeText(*text);
    if (!parsed) {
        Log::Errorf("[TimeSync](FetchTime) ChinaTime: cannot read the date-time \"{}\"", *text);
        return std::nullopt;
    }
    // China Standard Time is UTC+08:00 all year; the offset is fixed here rather than
    // looked up, since the device may not know the zone's name.
    return InstantToLocal(parsed->wall, parsed->offset.value_or(TimeSpan(8, 0, 0)));
}

std::optional<DateTime> ParseTimeAnswer(TimeSource source, std::string_view json) {
    switch (source) {
        case TimeSource::UtcIso:
            return UtcTimeSource::GetDateTime(json);
        case TimeSource::EpochMillis:
            return MillisTimeSource::GetDateTime(json);
        case TimeSource::ChinaTime:
            return ChinaTimeSource::GetDateTime(json);
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn when a new source is not handled.
    return std::nullopt;
}

}  // namespace ashvale
