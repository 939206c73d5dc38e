/*
 * Implements TimeSpan and DateTime on 64-bit counts of 100 ns ticks, a DateTime counting from
 * 0001-01-01. Calendar dates become ticks through DaysFromCivil and are worked out again by
 * CivilFromDays whenever a field is read. Arithmetic that overflows or leaves the range throws
 * std::out_of_range, while time-zone conversions clamp. Parsing has two stages: ParseText fills a
 * Parsed through a Scanner, then Build checks the ranges and makes the value. Nothing here marks a
 * value as local or UTC, so callers must know which one they hold before they convert it.
 */
#include "engine/time/datetime.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cmath>
#include <ctime>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace ashvale::engine {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kMaxTicks = DateTime::MaxTicks;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day comes last and the month lengths follow one
    // formula. January and February belong to the year before.
    y -= m <= 2;
    // Floors for negative years too. Plain division rounds toward zero and would leave year -1 in
    // era 0 with a negative year of era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // (153 * k + 2) / 5 is the number of days before month k, with March as 0: April gives 31 and
    // May 61.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. The last constant moves day 0 from 0000-03-01 to
    // 1970-01-01.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil: the same March-based year is taken apart, and January and February
// are moved back to the next calendar year at the end.
constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the corrections it would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Day number 0 is 0001-01-01.
constexpr std::int64_t kDayOffset = DaysFromCivil(1, 1, 1);

// DateTime ticks are never negative, so the truncating division is a floor.
std::int64_t DayNumber(std::int64_t ticks) {
    return ticks / kTicksPerDay;
}
Civil CivilOf(std::int64_t ticks) {
    return CivilFromDays(DayNumber(ticks) + kDayOffset);
}

// Every DateTime made from raw ticks passes this check, so results of arithmetic that leave the
// calendar throw here.
std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks)
        throw std::out_of_range("DateTime: ticks outside 0001-01-01..9999-12-31");
    return ticks;
}

std::int64_t AddChecked(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    // Signed overflow is undefined behaviour, so the sum cannot be tested afterwards; the builtin
    // reports it instead.
    if (__builtin_add_overflow(a, b, &r)) throw std::out_of_range("TimeSpan: overflow");
    return r;
}

// Rounds value * scale to whole ticks, throwing when it does not fit.
std::int64_t ScaledTicks(double value, double scale) {
    const double t = value * scale;
    // The limit is 2^63, which a double holds exactly, unlike the largest int64, so equality has
    // to be refused as well. NaN and infinity fail isfinite. The check must come before llround,
    // whose result is unspecified when it does not fit.
    if (!std::isfinite(t) || t >= 9.2233720368547758e18 || t <= -9.2233720368547758e18)
        throw std::out_of_range("TimeSpan: value too large");
    return static_cast<std::int64_t>(std::llround(t));
}

std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month))
        throw std::out_of_range(fmt::format("DateTime: invalid date {}-{}-{}", year, month, day));
    // DaysFromCivil counts from 1970, and subtracting kDayOffset moves day 0 to 0001-01-01, which
    // makes every valid date non-negative.
    return (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
            kDayOffset) *
           kTicksPerDay;
}

std::int64_t ClampTicks(std::int64_t t) {
    return t < 0 ? 0 : (t > kMaxTicks ? kMaxTicks : t);
}

// Sunday comes first because ToString indexes this with DayOfWeek(), which yields 1 for a Monday.
constexpr std::array<const char*, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

// The width is a minimum and nothing is cut off: Pad(7, 2) gives 07, Pad(2026, 3) gives 2026.
std::string Pad(std::int64_t v, int width) {
    return fmt::format("{:0{}}", v, width);
}

std::string OffsetText(TimeSpan off, int letters) {
    // The sign is taken before the magnitude, so an offset of minus 30 minutes keeps its minus
    // although its hour is 0. Minus 5:30 prints as -5, -05 or -05:30 for one, two or three
    // letters.
    const char sign = off.Ticks() < 0 ? '-' : '+';
    const auto total = std::abs(off.Ticks()) / TimeSpan::TicksPerMinute;
    const auto h = total / 60, m = total % 60;
    if (letters == 1) return fmt::format("{}{}", sign, h);
    if (letters == 2) return fmt::format("{}{:02}", sign, h);
    return fmt::format("{}{:02}:{:02}", sign, h, m);
}

// Expands a pattern of one character. A custom letter on its own, such as H, is refused here;
// written as %H it has two characters and skips this step.
std::string_view StandardPattern(char c) {
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            throw std::invalid_argument(std::string("DateTime: unknown format \"") + c + "\"");
    }
}

// ---- parsing -------------------------------------------------------------------------

class Scanner {
  public:
    // Keeps a view of the text and not a copy, so the text must outlive the scanner.
    explicit Scanner(std::string_view s) : s_(s) {}
    bool AtEnd() const { return i_ >= s_.size(); }
    // Returning NUL at the end lets callers compare or classify the next character without testing
    // AtEnd first.
    char Peek() const { return AtEnd() ? '\0' : s_[i_]; }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++i_;
        return true;
    }
    // Reads minDigits..maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& out, int* count = nullptr) {
        // On failure the digits read so far stay consumed and out is left alone, so a caller has
        // to give up rather than try another form. Callers ask for at most 4 digits, which keeps v
        // well inside an int.
        int n = 0;
        std::int64_t v = 0;
        while (n < maxDigits && !AtEnd() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            v = v * 10 + (s_[i_] - '0');
            ++i_;
            ++n;
        }
        if (count) *count = n;
        if (n < minDigits) return false;
        out = static_cast<int>(v);
        return true;
    }
    void SkipSpaces() {
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }

  private:
    std::string_view s_;
    std::size_t i_ = 0;
};

// Holds the fields as read, before Build checks the date and time ranges. The defaults make a date
// without a time mean midnight.
struct Parsed {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    bool hasOffset = false;
    std::int64_t offsetTicks = 0;
};

bool ParseTime(Scanner& sc, Parsed& p, bool allowZone) {
    // The hour may have one digit, but the minutes are required and need two.
    if (!sc.Number(1, 2, p.hour) || !sc.Eat(':') || !sc.Number(2, 2, p.minute)) return false;
    if (sc.Eat(':')) {
        if (!sc.Number(2, 2, p.second)) return false;
        if (sc.Eat('.') || sc.Eat(',')) {
            int digits = 0;
            std::int64_t frac = 0;
            while (std::isdigit(static_cast<unsigned char>(sc.Peek()))) {
                // Digits past the seventh are read but dropped, because a tick is the smallest
                // unit: .12345678 gives 1,234,567. The loop further down scales short fractions
                // up, so .5 gives 5,000,000.
                if (digits < 7) frac = frac * 10 + (sc.Peek() - '0');
                ++digits;
                sc.Eat(sc.Peek());
            }
            if (digits == 0) return false;
            for (int d = digits; d < 7; ++d) frac *= 10;
            p.fractionTicks = frac;
        }
    }
    if (!allowZone) return true;
    // The offset stays 0, but hasOffset still has to be set: it is what makes Build treat the time
    // as UTC and convert it.
    if (sc.Eat('Z') || sc.Eat('z')) {
        p.hasOffset = true;
        return true;
    }
    const char sign = sc.Peek();
    if (sign == '+' || sign == '-') {
        sc.Eat(sign);
        int oh = 0, om = 0, n = 0;
        if (!sc.Number(2, 2, oh)) return false;
        if (sc.Eat(':')) {
            if (!sc.Number(2, 2, om)) return false;
        } else if (sc.Number(0, 2, om, &n) && n == 1) {
            return false;
        }
        // The offset is checked here because Build looks only at the date and time fields.
        if (oh > 14 || om > 59) return false;
        p.hasOffset = true;
        p.offsetTicks =
            (oh * TimeSpan::TicksPerHour + om * TimeSpan::TicksPerMinute) * (sign == '-' ? -1 : 1);
    }
    return true;
}

// The separator after the first number picks the form, and digit counts settle the rest. Success
// requires the whole text to be used up, apart from spaces at either end.
bool ParseText(std::string_view text, Parsed& p) {
    Scanner sc(text);
    sc.SkipSpaces();
    int a = 0, digitsA = 0;
    if (!sc.Number(1, 4, a, &digitsA)) return false;
    bool zoneAllowed = true;
    if (sc.Eat('-')) {  // ISO yyyy-MM-dd
        // The dashed form needs exact widths, so 2026-1-5 is refused.
        if (digitsA != 4 || !sc.Number(2, 2, p.month) || !sc.Eat('-') || !sc.Number(2, 2, p.day))
            return false;
        p.year = a;
    } else if (sc.Eat('/')) {
        int b = 0, c = 0, digitsC = 0;
        if (!sc.Number(1, 2, b) || !sc.Eat('/') || !sc.Number(1, 4, c, &digitsC)) return false;
        // Four leading digits mean the year comes first: 2026/1/5 and 1/5/2026 are the same day.
        // 1/5/26 is refused, since the year needs four digits.
        if (digitsA == 4) {  // yyyy/M/d
            if (digitsC > 2) return false;
            p.year = a, p.month = b, p.day = c;
        } else {  // M/d/yyyy, the invariant culture's order
            if (digitsA > 2 || digitsC != 4) return false;
            p.month = a, p.day = b, p.year = c;
        }
        // Also marks the text as a slash form, which the AM/PM step below relies on.
        zoneAllowed = false;
    } else {
        return false;
    }
    if (!sc.AtEnd()) {
        // After a T a time must follow. After spaces it is optional, so a date with trailing
        // spaces still parses.
        if (sc.Peek() == 'T' && zoneAllowed) {
            sc.Eat('T');
            if (!ParseTime(sc, p, true)) return false;
        } else if (std::isspace(static_cast<unsigned char>(sc.Peek()))) {
            sc.SkipSpaces();
            if (!sc.AtEnd() && !ParseTime(sc, p, zoneAllowed)) return false;
        } else {
            return false;
        }
    }
    sc.SkipSpaces();
    // The slash forms may carry a 12-hour clock's designator, as some cultures write them.
    if (!zoneAllowed && !sc.AtEnd()) {
        const char c0 = static_cast<char>(std::toupper(static_cast<unsigned char>(sc.Peek())));
        if (c0 != 'A' && c0 != 'P') return false;
        sc.Eat(sc.Peek());
        // Peek gives NUL at the end of the text, so a lone A or P fails here.
        if (std::toupper(static_cast<unsigned char>(sc.Peek())) != 'M') return false;
        sc.Eat(sc.Peek());
        // Checked before the conversion, as 0 and 13 to 23 do not exist on a 12-hour clock. The
        // remainder turns 12 AM into 0 and 12 PM into 12, while 3 PM becomes 15.
        if (p.hour < 1 || p.hour > 12) return false;
        p.hour = p.hour % 12 + (c0 == 'P' ? 12 : 0);
        sc.SkipSpaces();
    }
    return sc.AtEnd();
}

bool Build(const Parsed& p, DateTime& out) {
    // The order matters: DaysInMonth throws for a bad month, and for a bad year in February, so
    // both are tested before it. That keeps TryParse returning false instead of throwing.
    if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1 ||
        p.day > DateTime::DaysInMonth(p.year, p.month) || p.hour > 23 || p.minute > 59 ||
        p.second > 59)
        return false;
    std::int64_t t = DateToTicks(p.year, p.month, p.day) + p.hour * TimeSpan::TicksPerHour +
                     p.minute * TimeSpan::TicksPerMinute + p.second * TimeSpan::TicksPerSecond +
                     p.fractionTicks;
    if (p.hasOffset) {
        // An offset is local time minus UTC, so 08:00 at +08:00 becomes 00:00 UTC. The range is
        // tested next because the DateTime constructor would throw on a value outside it.
        t -= p.offsetTicks;  // to UTC
        if (t < 0 || t > kMaxTicks) return false;
        out = DateTime(t).ToLocalTime();
        return true;
    }
    out = DateTime(t);
    return true;
}

}  // namespace

// ---- TimeSpan ------------------------------------------------------------------------

const TimeSpan TimeSpan::Zero{0};
const TimeSpan TimeSpan::MinValue{std::numeric_limits<std::int64_t>::min()};
const TimeSpan TimeSpan::MaxValue{std::numeric_limits<std::int64_t>::max()};

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Whole components can add up past the range: every step is checked.
    const std::pair<int, std::int64_t> parts[] = {{days, TicksPerDay},
                                                  {hours, TicksPerHour},
                                                  {minutes, TicksPerMinute},
                                                  {seconds, TicksPerSecond},
                                                  {milliseconds, TicksPerMillisecond}};
    // Parts may have mixed signs: 1 hour and -30 minutes make 30 minutes. A total that overflows
    // partway throws even if a later part would bring it back. Days alone overflow beyond about
    // 10.7 million.
    std::int64_t total = 0;
    for (const auto& [count, unit] : parts) {
        std::int64_t t = 0;
        if (__builtin_mul_overflow(static_cast<std::int64_t>(count), unit, &t) ||
            __builtin_add_overflow(total, t, &total))
            throw std::out_of_range("TimeSpan: components too large");
    }
    ticks_ = total;
}

// The scale in each of these factories is the ticks in one unit, and the result is rounded to the
// nearest tick: FromSeconds(1.5) gives 15,000,000.
TimeSpan TimeSpan::FromMilliseconds(double v) {
    return TimeSpan(ScaledTicks(v, 1e4));
}
TimeSpan TimeSpan::FromSeconds(double v) {
    return TimeSpan(ScaledTicks(v, 1e7));
}
TimeSpan TimeSpan::FromMinutes(double v) {
    return TimeSpan(ScaledTicks(v, 6e8));
}
TimeSpan TimeSpan::FromHours(double v) {
    return TimeSpan(ScaledTicks(v, 3.6e10));
}
TimeSpan TimeSpan::FromDays(double v) {
    return TimeSpan(ScaledTicks(v, 8.64e11));
}

// Throws for MinValue, through the unary minus.
TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}
TimeSpan TimeSpan::operator-() const {
    // The minimum has no positive counterpart in 64 bits.
    if (ticks_ == std::numeric_limits<std::int64_t>::min())
        throw std::out_of_range("TimeSpan: negating the minimum value");
    return TimeSpan(-ticks_);
}
TimeSpan TimeSpan::operator+(TimeSpan o) const {
    return TimeSpan(AddChecked(ticks_, o.ticks_));
}
TimeSpan TimeSpan::operator-(TimeSpan o) const {
    std::int64_t r = 0;
    // Subtracts directly instead of adding -o, which would throw for MinValue even where the
    // result fits, as in -1 tick minus MinValue.
    if (__builtin_sub_overflow(ticks_, o.ticks_, &r)) throw std::out_of_range("TimeSpan: overflow");
    return TimeSpan(r);
}

std::string TimeSpan::ToString() const {
    std::string out = ticks_ < 0 ? "-" : "";
    // Work on the magnitude in unsigned form so the minimum value prints too.
    const std::uint64_t mag =
        ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = mag / TicksPerDay;
    const std::uint64_t rest = mag % TicksPerDay;
    // Days appear only when there are any: 26 hours print as 1.02:00:00.
    if (days) out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", rest / TicksPerHour, rest / TicksPerMinute % 60,
                       rest / TicksPerSecond % 60);
    // A fraction always has seven digits and is left out when zero: 90.5 seconds print as
    // 00:01:30.5000000.
    if (const auto frac = rest % TicksPerSecond) out += fmt::format(".{:07}", frac);
    return out;
}

// ---- DateTime ------------------------------------------------------------------------

const DateTime DateTime::MinValue{};
const DateTime DateTime::MaxValue{DateTime::MaxTicks};
const DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks};

DateTime::DateTime(std::int64_t ticks) : ticks_(CheckedTicks(ticks)) {}

DateTime::DateTime(int year, int month, int day) : ticks_(DateToTicks(year, month, day)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond) {
    // 24:00 and a leap second of 60 are refused, not carried over.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        throw std::out_of_range(
            fmt::format("DateTime: invalid time {}:{}:{}.{}", hour, minute, second, millisecond));
    ticks_ = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int y) {
    if (y < 1 || y > 9999) throw std::out_of_range("DateTime: year outside 1..9999");
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: month outside 1..12");
    // The leap test runs only for February, so a year outside 1..9999 throws for that month and
    // goes unnoticed for the others.
    return month == 2 && IsLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}
// Day 0 starts at midnight, so the total number of hours modulo 24 is the hour of the day. The
// smaller units work the same way.
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}
int DateTime::DayOfYear() const {
    const auto c = CivilOf(ticks_);
    // Both day numbers count from 0001-01-01; the added 1 makes 1 January day 1.
    return static_cast<int>(DayNumber(ticks_) - DayNumber(DateToTicks(c.year, 1, 1))) + 1;
}
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((DayNumber(ticks_) + 1) % 7);
}
DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % kTicksPerDay);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % kTicksPerDay);
}

DateTime DateTime::AddTicks(std::int64_t t) const {
    // Two checks apply: AddChecked catches 64-bit overflow, and the constructor catches a sum
    // outside the calendar.
    return DateTime(AddChecked(ticks_, t));
}
DateTime DateTime::AddMilliseconds(double v) const {
    return Add(TimeSpan::FromMilliseconds(v));
}
DateTime DateTime::AddSeconds(double v) const {
    return Add(TimeSpan::FromSeconds(v));
}
DateTime DateTime::AddMinutes(double v) const {
    return Add(TimeSpan::FromMinutes(v));
}
DateTime DateTime::AddHours(double v) const {
    return Add(TimeSpan::FromHours(v));
}
DateTime DateTime::AddDays(double v) const {
    return Add(TimeSpan::FromDays(v));
}
DateTime DateTime::Subtract(TimeSpan s) const {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(ticks_, s.Ticks(), &r))
        throw std::out_of_range("DateTime: overflow");
    return DateTime(r);
}

DateTime DateTime::AddMonths(int months) const {
    // Keeps the int arithmetic below from overflowing, yet is wide enough to span years 1 to 9999.
    // AddYears uses the matching limit of 10000 years.
    if (months < -120000 || months > 120000) throw std::out_of_range("DateTime: months");
    const auto c = CivilOf(ticks_);
    // Counts months from January of year 0. 2026-01-31 plus one month gives 24313, so y is 2026, m
    // is 2 and the day is cut to 28.
    const int index = c.year * 12 + (c.month - 1) + months;
    const int y = index / 12, m = index % 12 + 1;
    // A negative index can leave m below 1, so it is refused before DaysInMonth sees it.
    if (index < 0 || y < 1 || y > 9999) throw std::out_of_range("DateTime: month outside range");
    // The cut is not undone by going back: 31 January plus one month, minus one month, is 28
    // January.
    const int d = std::min(c.day, DaysInMonth(y, m));
    return DateTime(DateToTicks(y, m, d) + ticks_ % kTicksPerDay);
}
DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw std::out_of_range("DateTime: years");
    return AddMonths(years * 12);
}

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = "G";
    // The expanded pattern goes through the same loop as a custom one.
    if (pattern.size() == 1) pattern = StandardPattern(pattern[0]);
    const auto c = CivilOf(ticks_);
    const int hour = Hour();
    const std::int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char ch = pattern[i];
        // The length of a run of equal letters picks the form: in January, M gives 1, MM 01, MMM
        // Jan and MMMM January.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == ch) ++run;
        const int n = static_cast<int>(run);
        switch (ch) {
            case 'y':
                // In 2026, yy gives 26 and yyyy gives 2026.
                if (n <= 2)
                    out += Pad(c.year % 100, n);
                else
                    out += Pad(c.year, n);
                break;
            case 'M':
                if (n <= 2)
                    out += Pad(c.month, n);
                else if (n == 3)
                    out += std::string(kMonthNames[static_cast<std::size_t>(c.month - 1)], 3);
                else
                    out += kMonthNames[static_cast<std::size_t>(c.month - 1)];
                break;
            case 'd':
                if (n <= 2)
                    out += Pad(c.day, n);
                else if (n == 3)
                    out += std::string(kDayNames[static_cast<std::size_t>(DayOfWeek())], 3);
                else
                    out += kDayNames[static_cast<std::size_t>(DayOfWeek())];
                break;
            case 'H':
                out += Pad(hour, std::min(n, 2));
                break;
            case 'h':
                // Hours 0 and 12 both show as 12 on a 12-hour clock.
                out += Pad(hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2));
                break;
            case 'm':
                out += Pad(Minute(), std::min(n, 2));
                break;
            case 's':
                out += Pad(Second(), std::min(n, 2));
                break;
            case 'f':
            case 'F': {
                if (n > 7) throw std::invalid_argument("DateTime: more than 7 fraction digits");
                std::int64_t v = fraction;
                // Cuts digits and does not round, so a fraction of 9,999,999 with ff gives 99 and
                // never carries into the seconds.
                for (int k = n; k < 7; ++k) v /= 10;
                std::string digits = Pad(v, n);
                // F drops trailing zeros: half a second with FFF is 500 first and then 5.
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // An empty fraction takes its separating dot with it.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't':
                out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            case 'z':
                // The value is taken as local time, while LocalOffsetAt wants UTC, hence the
                // conversion first.
                out += OffsetText(LocalOffsetAt(ToUniversalTime()), std::min(n, 3));
                break;
            case 'g':
                out += "A.D.";
                break;
            case '\'':
            case '"': {
                // The search starts just after the opening quote, so two quotes in a row yield
                // nothing. i is set past the closing quote, and continue skips the step by run,
                // which would count from the wrong place.
                const std::size_t end = pattern.find(ch, i + 1);
                if (end == std::string_view::npos)
                    throw std::invalid_argument("DateTime: unterminated quote in pattern");
                out += pattern.substr(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= pattern.size())
                    throw std::invalid_argument("DateTime: pattern ends with an escape");
                out += pattern[i + 1];
                i += 2;
                continue;
            case '%':  // marks a lone letter as a custom pattern
                i += 1;
                continue;
            default:  // '/', ':', '-', spaces and any other character stand as written
                out.append(run, ch);
                break;
        }
        i += run;
    }
    return out;
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime r;
    if (!TryParse(text, r))
        throw std::invalid_argument("DateTime: cannot parse \"" + std::string(text) + "\"");
    return r;
}

// result is written only on success, so the caller's value survives a failed parse.
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    Parsed p;
    if (!ParseText(text, p)) return false;
    return Build(p, result);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    DateTime r;
    if (!TryParse(text, r)) return std::nullopt;
    return r;
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t ms) {
    // Both divisions round toward zero, which keeps the limits inside the calendar. Testing ms
    // against them first means the product below cannot overflow.
    constexpr std::int64_t minMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t maxMs = (kMaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (ms < minMs || ms > maxMs)
        throw std::out_of_range("DateTime: unix milliseconds out of range");
    return DateTime(UnixEpochTicks + ms * TimeSpan::TicksPerMillisecond).ToLocalTime();
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    // One tick before 1970 gives -((1 + 9,999) / 10,000) = -1 ms, where plain division would give
    // 0.
    const std::int64_t d = ToUniversalTime().ticks_ - UnixEpochTicks;
    // Floor, so times before 1970 round toward the past as Unix times do.
    return d >= 0 ? d / TimeSpan::TicksPerMillisecond
                  : -((-d + TimeSpan::TicksPerMillisecond - 1) / TimeSpan::TicksPerMillisecond);
}

// Takes a UTC value and returns local time minus UTC at that instant, daylight saving included,
// positive east of Greenwich.
TimeSpan DateTime::LocalOffsetAt(DateTime utc) {
    const std::int64_t d = utc.ticks_ - UnixEpochTicks;
    // Floored to whole seconds, so an instant just before a zone change in a year before 1970 is
    // not moved onto the change.
    const auto seconds = static_cast<std::time_t>(
        d >= 0 ? d / TimeSpan::TicksPerSecond
               : -((-d + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond));
    std::tm tm{};
    // When the system cannot convert the time, local time is treated as equal to UTC.
    if (!localtime_r(&seconds, &tm)) return TimeSpan::Zero;
    return TimeSpan::FromTicks(static_cast<std::int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

DateTime DateTime::ToLocalTime() const {
    // Conversions clamp at the ends of the range instead of failing.
    return DateTime(ClampTicks(ticks_ + LocalOffsetAt(*this).Ticks()));
}

DateTime DateTime::ToUniversalTime() const {
    // The offset depends on the UTC time, which is not known yet, so the local value stands in for
    // it. This first offset can be wrong only near a zone change.
    const TimeSpan first = LocalOffsetAt(*this);
    const std::int64_t guess = ClampTicks(ticks_ - first.Ticks());
    const TimeSpan second = LocalOffsetAt(DateTime(guess));
    if (second == first) return DateTime(guess);
    // Suppose the offset goes from -5 to -4 hours at 07:00 UTC. Local 03:30 first gets -5 and the
    // guess 08:30 UTC; the offset there is -4, and the retry gives 07:30, which agrees. Local
    // 02:30 does not exist: its retry, 06:30, is back at -5, so the guess of 07:30 UTC stands.
    const std::int64_t retry = ClampTicks(ticks_ - second.Ticks());
    if (LocalOffsetAt(DateTime(retry)) == second) return DateTime(retry);
    return DateTime(guess);  // in a gap: keep the first guess
}

std::ostream& operator<<(std::ostream& os, TimeSpan s) {
    return os << s.ToString();
}
std::ostream& operator<<(std::ostream& os, DateTime t) {
    // Writes all seven fraction digits, so values one tick apart differ in a test message, which
    // the default pattern would hide.
    return os << t.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
}

}  // namespace ashvale::engine
