/*
 * Pins down the tick arithmetic, calendar fields, formatting, parsing and zone conversion of
 * TimeSpan and DateTime with fixed values, so no result hangs on the current time. Larger checks
 * loop over tables of inputs and expected results. Tests whose result depends on the process's
 * time zone hold a ScopedTimeZone built from a POSIX rule while they convert; the others work on
 * plain wall-clock values. That object has to exist before the conversion runs, because the offset
 * is looked up at that moment.
 */
#include "engine/time/datetime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/testing/fake_clock.h"

namespace ashvale::engine {
namespace {

using testing::ScopedTimeZone;

// POSIX zone rules need no zone database on the machine.
constexpr const char* kChina = "CST-8";
// In a POSIX rule the offset counts hours west of UTC, so CST-8 means UTC+8 and EST5 means UTC-5.
// Daylight time here runs from the second Sunday of March to the first Sunday of November, which
// gives the tests both a -5 and a -4 hour offset.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

// The part getters give what remains below the next larger unit, while the Total getters express
// the whole span: 179 seconds reads as 2 minutes and 59 seconds, yet as 179/60 total minutes.
TEST(TimeSpan, ComponentsAndTotals) {
    const TimeSpan s(1, 2, 3, 4, 5);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(179).TotalMinutes(), 179.0 / 60);
    EXPECT_EQ(TimeSpan::FromSeconds(179).Minutes(), 2);
    EXPECT_EQ(TimeSpan::FromSeconds(179).Seconds(), 59);
    // A millisecond is 10,000 ticks, so fractions of one survive: 1.5 ms is 15,000 ticks.
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15000);
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
}

// Integer division and remainder truncate toward zero, so the parts of a negative span are
// negative or zero, and the text needs just one leading minus. The 5 ms print as 0050000 because
// the fraction is written in ticks, seven digits wide.
TEST(TimeSpan, NegativeSpansCarryTheirSignInEveryComponent) {
    const TimeSpan s = -TimeSpan(1, 2, 3, 4, 5);
    EXPECT_EQ(s.Days(), -1);
    EXPECT_EQ(s.Hours(), -2);
    EXPECT_EQ(s.Seconds(), -4);
    EXPECT_EQ(s.Duration(), TimeSpan(1, 2, 3, 4, 5));
    EXPECT_EQ(s.ToString(), "-1.02:03:04.0050000");
    EXPECT_LT(s, TimeSpan::Zero);
}

TEST(TimeSpan, ArithmeticOverflowThrows) {
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::out_of_range);
    // A 64-bit two's complement minimum has no positive counterpart, so this negation cannot be
    // represented.
    EXPECT_THROW(-TimeSpan::MinValue, std::out_of_range);
    // The range has to be checked while the value is still a double: converting an unrepresentable
    // double to an integer is undefined behaviour.
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
    // INT32_MAX days come to about 1.9e21 ticks, while 64 bits hold about 9.2e18.
    EXPECT_THROW(TimeSpan(INT32_MAX, 0, 0, 0), std::out_of_range);
    // Unlike DateTime's fields, span parts may exceed their usual range and carry: 61 s is 1:01,
    // 61 min is 1:01:00, and with 25 h the sum is 26:02:01, or 1.02:02:01.
    EXPECT_EQ(TimeSpan(0, 25, 61, 61).ToString(), "1.02:02:01");
    EXPECT_EQ(TimeSpan(0, 0, 5).ToString(), "00:00:05");
}

TEST(DateTime, MinValueIsTheFirstMomentOfYearOne) {
    const DateTime m = DateTime::MinValue;
    EXPECT_EQ(m.Ticks(), 0);
    EXPECT_EQ(m.Year(), 1);
    EXPECT_EQ(m.Month(), 1);
    EXPECT_EQ(m.Day(), 1);
    EXPECT_EQ(m.DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(), m);
    EXPECT_EQ(DateTime(1, 1, 1), m);
    EXPECT_EQ(DateTime::MaxValue.ToString("yyyy-MM-dd HH:mm:ss.fffffff"),
              "9999-12-31 23:59:59.9999999");
    EXPECT_THROW(m.AddTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    // Moving the clock back six hours, as the game-day check in CalendarFields does, throws near
    // the start of year 1.
    EXPECT_THROW(m - TimeSpan::FromHours(6), std::out_of_range);
}

TEST(DateTime, ConstructorRejectsFieldsOutOfRange) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
    };
    // Each row breaks a single field, so a missing check cannot hide behind another one. Hour 24
    // and second 60 are refused too: there is no end-of-day 24:00 and no leap second.
    const Case bad[] = {
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},   {2026, 0, 1, 0, 0, 0, 0},
        {2026, 13, 1, 0, 0, 0, 0}, {2026, 2, 29, 0, 0, 0, 0},   {2026, 4, 31, 0, 0, 0, 0},
        {2026, 1, 0, 0, 0, 0, 0},  {2026, 1, 1, 24, 0, 0, 0},   {2026, 1, 1, 0, 60, 0, 0},
        {2026, 1, 1, 0, 0, 60, 0}, {2026, 1, 1, 0, 0, 0, 1000}, {2026, 1, 1, -1, 0, 0, 0}};
    for (const auto& c : bad) {
        EXPECT_THROW(DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), std::out_of_range)
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
    }
    // The full Gregorian rule: 2024 is divisible by 4, 2000 by 400, but 1900 by 100 and not by
    // 400, so it has no 29 February.
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
}

TEST(DateTime, ArithmeticCrossesMonthLeapDayAndYearEnds) {
    struct Case {
        DateTime start;
        TimeSpan add;
        DateTime expected;
    };
    const Case cases[] = {
        {DateTime(2026, 1, 31, 23, 0, 0), TimeSpan(2, 0, 0), DateTime(2026, 2, 1, 1, 0, 0)},
        {DateTime(2024, 2, 28, 12, 0, 0), TimeSpan::FromDays(1), DateTime(2024, 2, 29, 12, 0, 0)},
        {DateTime(2026, 2, 28, 12, 0, 0), TimeSpan::FromDays(1), DateTime(2026, 3, 1, 12, 0, 0)},
        {DateTime(2026, 12, 31, 23, 59, 59), TimeSpan(0, 0, 1), DateTime(2027, 1, 1)},
        {DateTime(2027, 1, 1, 3, 0, 0), -TimeSpan(6, 0, 0), DateTime(2026, 12, 31, 21, 0, 0)},
        {DateTime(2000, 3, 1), -TimeSpan::FromDays(1), DateTime(2000, 2, 29)},
        {DateTime(1900, 3, 1), -TimeSpan::FromDays(1), DateTime(1900, 2, 28)},
        {DateTime(2026, 1, 1), TimeSpan::FromDays(365), DateTime(2027, 1, 1)},
        {DateTime(2024, 1, 1), TimeSpan::FromDays(366), DateTime(2025, 1, 1)},
    };
    for (const auto& c : cases) {
        // Every row is checked three ways, as a sum, a difference and a subtraction, so the
        // operators must agree exactly across month and year ends.
        EXPECT_EQ(c.start + c.add, c.expected) << c.start.ToString("o");
        EXPECT_EQ(c.expected - c.start, c.add);
        EXPECT_EQ(c.expected - c.add, c.start);
    }
    EXPECT_EQ(DateTime(2026, 3, 1) - DateTime(2026, 2, 1), TimeSpan::FromDays(28));
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1.5).Millisecond(), 500);
    // January has a day 31 and February 2026 does not, so the day clamps to 28; it does not spill
    // into March.
    EXPECT_EQ(DateTime(2026, 1, 31).AddMonths(1), DateTime(2026, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Going back 13 months crosses two year ends: 12 months reach January 2025 and one more
    // reaches December 2024.
    EXPECT_EQ(DateTime(2026, 1, 15).AddMonths(-13), DateTime(2024, 12, 15));
}

TEST(DateTime, CalendarFields) {
    const DateTime t(2026, 12, 30, 18, 30, 5, 250);
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 30);
    EXPECT_EQ(t.Hour(), 18);
    EXPECT_EQ(t.Minute(), 30);
    EXPECT_EQ(t.Second(), 5);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.Date(), DateTime(2026, 12, 30));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 18, 30, 5, 250));
    EXPECT_EQ(t.DayOfYear(), 364);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2026, 1, 1).DayOfYear(), 1);
    // The game day turns at 06:00: the clock minus six hours, date part.
    EXPECT_EQ((DateTime(2027, 1, 1, 5, 59, 0) - TimeSpan(6, 0, 0)).Date(), DateTime(2026, 12, 31));
}

TEST(DateTime, DayOfWeek) {
    struct Case {
        DateTime d;
        DayOfWeek w;
    };
    const Case cases[] = {
        {DateTime(1970, 1, 1), DayOfWeek::Thursday},    {DateTime(2000, 1, 1), DayOfWeek::Saturday},
        {DateTime(2024, 2, 29), DayOfWeek::Thursday},   {DateTime(2026, 12, 27), DayOfWeek::Sunday},
        {DateTime(2026, 12, 30), DayOfWeek::Wednesday}, {DateTime(9999, 12, 31), DayOfWeek::Friday},
    };
    for (const auto& c : cases) EXPECT_EQ(c.d.DayOfWeek(), c.w) << c.d.ToString("yyyy-MM-dd");
}

TEST(DateTime, FormatsPatterns) {
    const DateTime t(2026, 3, 7, 8, 5, 9, 45);
    const DateTime pm(2026, 12, 25, 18, 30, 5);
    struct Case {
        DateTime value;
        const char* pattern;
        const char* expected;
    };
    // Fractions are cut, not rounded: 45 ms is 045 with three digits and 04 with two. Capital F
    // drops trailing zeros, and when nothing is left the point before it goes as well. A lone "d"
    // is the standard short date, so the day number by itself needs "%d". An empty pattern gives
    // the general form.
    const Case cases[] = {
        {t, "yyMMddHHmmss", "260307080509"},
        {t, "yyyy/M/d", "2026/3/7"},
        {t, "yyyy-MM-dd HH:mm:ss", "2026-03-07 08:05:09"},
        {pm, "MM/dd/yyyy HH:mm:ss", "12/25/2026 18:30:05"},
        {t, "d/M/yy H:m:s", "7/3/26 8:5:9"},
        {pm, "hh:mm tt", "06:30 PM"},
        {t, "h t", "8 A"},
        {DateTime(2026, 1, 1, 0, 15, 0), "h:mm tt", "12:15 AM"},
        {t, "HH:mm:ss.fff", "08:05:09.045"},
        {t, "ss.ff", "09.04"},
        {t, "ss.FFF", "09.045"},
        {DateTime(2026, 1, 1), "HH:mm:ss.FFF", "00:00:00"},
        {t, "yyyy'-'MM'-'dd'T'HH", "2026-03-07T08"},
        {t, "\"day\" d", "day 7"},
        {t, "\\d\\a\\y d", "day 7"},
        {t, "%d", "7"},
        {t, "%M", "3"},
        {t, "ddd, dd MMM yyyy", "Sat, 07 Mar 2026"},
        {t, "dddd MMMM", "Saturday March"},
        {DateTime(5, 1, 1), "yyyy yy y", "0005 05 5"},
        {t, "s", "2026-03-07T08:05:09"},
        {t, "d", "03/07/2026"},
        {t, "G", "03/07/2026 08:05:09"},
        {t, "o", "2026-03-07T08:05:09.0450000"},
        {t, "", "03/07/2026 08:05:09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(c.pattern), c.expected) << "pattern " << c.pattern;
    EXPECT_EQ(pm.ToString(), "12/25/2026 18:30:05");
    EXPECT_THROW(t.ToString("q"), std::invalid_argument);
    EXPECT_THROW(t.ToString("yyyy 'open"), std::invalid_argument);
}

// A DateTime stores no zone, so the z specifiers print the process's offset for that local time.
TEST(DateTime, FormatsTheLocalOffset) {
    const ScopedTimeZone tz(kChina);
    EXPECT_EQ(DateTime(2026, 7, 1).ToString("zzz"), "+08:00");
    EXPECT_EQ(DateTime(2026, 7, 1).ToString("zz"), "+08");
}

TEST(DateTime, ParsesIsoAndInvariantTextWithoutZoneAsItStands) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Digits past the seventh are dropped, since a tick is the smallest unit: .123456789 becomes
    // 1,234,567 ticks. Slash dates that don't start with the year put the month first, so 1/2/2026
    // is 2 January. On the 12-hour clock 12 am is hour 0 and 12 PM stays 12.
    const Case cases[] = {
        {"2026-12-30", DateTime(2026, 12, 30)},
        {"2026-12-30T18:30:05", DateTime(2026, 12, 30, 18, 30, 5)},
        {"2026-12-30 18:30:05", DateTime(2026, 12, 30, 18, 30, 5)},
        {"2026-12-30T18:30", DateTime(2026, 12, 30, 18, 30, 0)},
        {"2026-12-30T18:30:05.123", DateTime(2026, 12, 30, 18, 30, 5, 123)},
        {"2026-12-30T18:30:05.1234567", DateTime(2026, 12, 30, 18, 30, 5).AddTicks(1234567)},
        {"2026-12-30T18:30:05.123456789", DateTime(2026, 12, 30, 18, 30, 5).AddTicks(1234567)},
        {"12/25/2026 18:30:05", DateTime(2026, 12, 25, 18, 30, 5)},
        {"1/2/2026 8:05:09", DateTime(2026, 1, 2, 8, 5, 9)},
        {"12/25/2026", DateTime(2026, 12, 25)},
        {"12/25/2026 6:30:05 PM", DateTime(2026, 12, 25, 18, 30, 5)},
        {"12/25/2026 12:00 am", DateTime(2026, 12, 25, 0, 0, 0)},
        {"12/25/2026 12:00 PM", DateTime(2026, 12, 25, 12, 0, 0)},
        {"2026/3/7", DateTime(2026, 3, 7)},
        {"2026/03/07 08:05", DateTime(2026, 3, 7, 8, 5, 0)},
        {"  2024-02-29  ", DateTime(2024, 2, 29)},
        {"0001-01-01T00:00:00", DateTime::MinValue},
    };
    for (const auto& c : cases) {
        DateTime got;
        // ASSERT stops the test here, so a failed parse does not go on to compare a result that
        // was not filled in.
        ASSERT_TRUE(DateTime::TryParse(c.text, got)) << c.text;
        EXPECT_EQ(got, c.expected) << c.text;
    }
    // What the invariant form writes reads back.
    const DateTime t(2026, 12, 25, 18, 30, 5);
    // This round trip is exact because t has whole seconds; neither the general form nor "s"
    // writes a fraction.
    EXPECT_EQ(DateTime::Parse(t.ToString()), t);
    EXPECT_EQ(DateTime::Parse(t.ToString("s")), t);
}

TEST(DateTime, RejectsMalformedText) {
    // Several rows are valid in part but mix forms: a zone is accepted on ISO text and not on
    // slash dates, and AM/PM on slash dates and not on ISO text, where it needs a time whose hour
    // fits the 12-hour clock. A trailing "T" or "." must be followed by digits.
    const char* bad[] = {"",
                         "abc",
                         "2026-13-01",
                         "2026-02-29",
                         "2026-12-30T25:00:00",
                         "2026-12-30T18:60",
                         "2026-12-30T18:30:05.",
                         "2026-12-30X18:30",
                         "2026-12-30T18:30:05+2",
                         "2026-12-30T18:30:05+15:00",
                         "13/01/2026",
                         "12/25/26",
                         "2026-12-30 trailing",
                         "0000-01-01",
                         "12/25/2026 18:30:05Z",
                         "12/25/2026 13:00 PM",
                         "12/25/2026 PM",
                         "2026-12-30T",
                         "2026-12-30T10:00 PM"};
    for (const char* text : bad) {
        // Both entry points must reject the same text, one with an empty optional and the other by
        // throwing.
        EXPECT_FALSE(DateTime::TryParse(text).has_value()) << text;
        EXPECT_THROW(DateTime::Parse(text), std::invalid_argument) << text;
    }
}

TEST(DateTime, ParsedOffsetsConvertToTheProcessLocalTime) {
    struct Case {
        const char* tz;
        const char* text;
        DateTime expectedLocal;
    };
    // Text goes to UTC first and then to the local zone, and the date may change on the way: 20:00
    // at -05 on 31 December is 01:00 UTC on 1 January, which is 09:00 in UTC+8.
    const Case cases[] = {
        {kChina, "2026-12-30T10:00:00Z", DateTime(2026, 12, 30, 18, 0, 0)},
        {kChina, "2026-12-30T10:00:00+00:00", DateTime(2026, 12, 30, 18, 0, 0)},
        {kChina, "2026-12-30T18:00:00+08:00", DateTime(2026, 12, 30, 18, 0, 0)},
        {kChina, "2026-12-30T20:00:00.5+0900", DateTime(2026, 12, 30, 19, 0, 0, 500)},
        {kChina, "2026-12-31T20:00:00-05", DateTime(2027, 1, 1, 9, 0, 0)},
        {kNewYork, "2026-12-30T10:00:00Z", DateTime(2026, 12, 30, 5, 0, 0)},
        {kNewYork, "2026-07-01T10:00:00Z", DateTime(2026, 7, 1, 6, 0, 0)},  // summer time
        {kNewYork, "2026-01-01T02:00:00+08:00", DateTime(2025, 12, 31, 13, 0, 0)},
    };
    for (const auto& c : cases) {
        // Built inside the loop so that each row is parsed under its own zone.
        const ScopedTimeZone tz(c.tz);
        EXPECT_EQ(DateTime::Parse(c.text), c.expectedLocal) << c.tz << " " << c.text;
    }
}

TEST(DateTime, UnixMillisecondsRoundTripThroughLocalTime) {
    {
        const ScopedTimeZone tz(kChina);
        EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(0), DateTime(1970, 1, 1, 8, 0, 0));
        // This instant is 10:30:05.123 UTC on 30 December 2026, so the same number reads 18:30
        // here and 05:30 in the New York block.
        const DateTime local = DateTime::FromUnixTimeMilliseconds(1798626605123);
        EXPECT_EQ(local, DateTime(2026, 12, 30, 18, 30, 5, 123));
        EXPECT_EQ(local.ToUnixTimeMilliseconds(), 1798626605123);
        EXPECT_EQ(DateTime::LocalOffsetAt(DateTime(2026, 1, 1)), TimeSpan(8, 0, 0));
    }
    {
        const ScopedTimeZone tz(kNewYork);
        EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1798626605123),
                  DateTime(2026, 12, 30, 5, 30, 5, 123));
        EXPECT_EQ(DateTime::LocalOffsetAt(DateTime(2026, 7, 1)), -TimeSpan(4, 0, 0));
        EXPECT_EQ(DateTime::LocalOffsetAt(DateTime(2026, 1, 1)), -TimeSpan(5, 0, 0));
        EXPECT_EQ(DateTime(2026, 7, 1, 6, 0, 0).ToUniversalTime(), DateTime(2026, 7, 1, 10, 0, 0));
        // One millisecond before the epoch: 18:59:59.999 at UTC-5 is 23:59:59.999 UTC, so times
        // before 1970 must come out negative.
        EXPECT_EQ(DateTime(1969, 12, 31, 18, 59, 59, 999).ToUnixTimeMilliseconds(), -1);
    }
    // Multiplying this by 10,000 ticks per millisecond would overflow 64 bits, so the range must
    // be checked before scaling.
    EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(INT64_MAX), std::out_of_range);
    // Conversions at the ends of the range clamp rather than fail.
    const ScopedTimeZone tz(kChina);
    // At UTC+8 the shift would run past the last tick here and below tick 0 in the next check.
    // AddTicks throws in those cases; these conversions stop at the limit, so values this close to
    // the ends don't convert back.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);
}

}  // namespace
}  // namespace ashvale::engine
