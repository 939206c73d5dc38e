#pragma once
// Calendar time as the game uses it: DateTime is a wall-clock time (by convention the
// device's local time) counted in 100-ns ticks from 0001-01-01 00:00, and TimeSpan is a
// signed duration in the same ticks. Arithmetic that leaves 0001..9999 throws
// std::out_of_range; malformed text given to Parse throws std::invalid_argument.
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace ashvale::engine {

class TimeSpan {
  public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // hours:minutes:seconds, and days.hours:minutes:seconds[.milliseconds].
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Fractional values round to the nearest tick; results outside the range throw.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Whole components, each carrying the sign of the span (as in -1.02:03:04).
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const {
        return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
    }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Duration() const;  // absolute value
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan o) const;
    TimeSpan operator-(TimeSpan o) const;
    TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]", the constant format of common runtimes.
    std::string ToString() const;

  private:
    std::int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
  public:
    static constexpr std::int64_t MaxTicks =
        3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;  // MinValue
    // Throws std::out_of_range when ticks are outside MinValue..MaxValue.
    explicit DateTime(std::int64_t ticks);
    // Throws std::out_of_range for a field out of its range (month 13, 30 February...).
    DateTime(int year, int month, int day);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);

    static DateTime FromTicks(std::int64_t ticks) { return DateTime(ticks); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    DateTime Date() const;       // midnight of the same day
    TimeSpan TimeOfDay() const;  // time since midnight

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the day of month where it exists, else clamps to the month's last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime Subtract(TimeSpan span) const;

    TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Subtract(s); }
    DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) { return *this = Subtract(s); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // The invariant culture's general form "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // A custom pattern (yyyy yy M MM MMM MMMM d dd ddd dddd H HH h hh m mm s ss f..fffffff
    // F..FFFFFFF t tt z zz zzz, 'quoted' and "quoted" literals, \ escapes, % before a single
    // letter) or a standard one-letter format (d D f F g G M o s t T u Y), in the
    // invariant culture. An unknown one-letter format throws std::invalid_argument.
    std::string ToString(std::string_view pattern) const;

    // ISO 8601 ("2026-12-30", "2026-12-30T18:30:05.123", with "T" or a space, with an
    // optional "Z" or +hh:mm / +hhmm / +hh offset) and the slash forms "MM/dd/yyyy[ HH:mm[:ss]]"
    // and "yyyy/M/d[ H:mm[:ss]]". A text with a zone is converted to the process's local
    // time; a text without one is taken as it stands.
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);
    static std::optional<DateTime> TryParse(std::string_view text);

    // Unix time (milliseconds since 1970-01-01 00:00 UTC) to and from local time.
    static DateTime FromUnixTimeMilliseconds(std::int64_t ms);
    std::int64_t ToUnixTimeMilliseconds() const;
    // The process time zone's offset from UTC at a UTC instant (TZ, through localtime_r).
    static TimeSpan LocalOffsetAt(DateTime utc);
    // This value taken as UTC, to local time; and taken as local time, to UTC. A local time
    // that falls in a daylight-saving gap or overlap resolves to the offset in force just
    // before it.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

  private:
    std::int64_t ticks_ = 0;
};

// Readable values in test failures and logs.
std::ostream& operator<<(std::ostream& os, TimeSpan s);
std::ostream& operator<<(std::ostream& os, DateTime t);

}  // namespace ashvale::engine
