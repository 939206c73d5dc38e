/*
 * Tests the parsing of time answers on its own, then the whole clock against a local HTTP server
 * on fake time. The parser tests feed one body to ParseTimeAnswer in a chosen zone and compare the
 * local result. The clock tests script an answer for each path, hold a path to keep its request in
 * flight, and pump until the awaited state is reached. Time-outs, retry pauses and day boundaries
 * are crossed by moving the fake clock, so no test waits for them. A test that holds a path
 * releases it again before it ends.
 */
#include "foundation/net/time_sync.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/analytics/engine_analytics.h"
#include "engine/frame_hooks.h"
#include "engine/http/http_client.h"
#include "engine/http/testing/local_http_server.h"
#include "engine/log_base.h"
#include "engine/settings/settings.h"
#include "engine/testing/fake_clock.h"
#include "engine/testing/temp_data_dir.h"
#include "engine/time/clock.h"
#include "foundation/save/counter_store.h"
#include "foundation/trusted_clock.h"

namespace ashvale {
namespace {

using engine::DateTime;
using engine::FrameHooks;
using engine::FramePhase;
using engine::testing::FakeClock;
using engine::testing::LocalHttpServer;
using engine::testing::PumpUntil;
using engine::testing::ScopedTimeZone;
using engine::testing::TempDataDir;

// POSIX zone texts, so the tests need no zone database.
constexpr const char* kUtc = "UTC0";
// POSIX writes the offset as what is added to local time to get UTC, so the minus sign puts this
// zone two hours ahead: 10:00 UTC reads 12:00.
constexpr const char* kPlus2 = "XST-2";
// One hour ahead of UTC in winter and two in summer, from the last Sunday of March to the last
// Sunday of October, so a conversion with the wrong season's offset is off by an hour.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// The datetime field is a decoy that is no date, so a parser reading it instead of utc_datetime
// fails the test.
std::string UtcAnswer(const std::string& iso) {
    return R"({"datetime":"ignored","utc_datetime":")" + iso + R"("})";
}
// The milliseconds sit as a quoted string under data.t, so the number has to be read from text;
// passing a non-number builds the malformed cases.
std::string MillisAnswer(const std::string& ms) {
    return R"({"API":"time","v":"1.0","ret":["SUCCESS"],"data":{"t":")" + ms + R"("}})";
}
// The wall time in sysTime2 is China's, eight hours ahead of UTC; sysTime1 holds text that cannot
// pass for a time.
std::string ChinaAnswer(const std::string& text) {
    return R"({"sysTime2":")" + text + R"(","sysTime1":"ignored"})";
}

// One answer and the local time it must become in the given zone. The name becomes the end of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct AnswerCase {
    const char* name;
    TimeSource source;
    std::string body;
    const char* zone;
    DateTime expected;
};

class TimeAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// The zone has to be set before the parse, because the conversion to local time happens inside
// ParseTimeAnswer.
TEST_P(TimeAnswerTest, ConvertsToTheDevicesLocalTime) {
    const auto& c = GetParam();
    ScopedTimeZone zone(c.zone);
    auto t = ParseTimeAnswer(c.source, c.body);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(*t, c.expected);
}

// Several rows describe one instant, 10:00 UTC on 25 December 2026: 12:00 in the +2 zone, 11:00 in
// Central European winter. An offset in the answer is taken off first, so 10:00 at +01:00 is 09:00
// UTC. The fraction .123456 is 123,456 microseconds, or 1,234,560 ticks of 100 nanoseconds.
// China's 18:00 less eight hours is 10:00 UTC, and 7:05:09 on 1 January becomes 23:05:09 on 31
// December; that row also has a one-digit month, day and hour.
INSTANTIATE_TEST_SUITE_P(
    Formats, TimeAnswerTest,
    ::testing::Values(
        AnswerCase{"IsoInPlus2", TimeSource::UtcIso, UtcAnswer("2026-12-25T10:00:00+00:00"), kPlus2,
                   DateTime(2026, 12, 25, 12, 0, 0)},
        AnswerCase{"IsoInUtc", TimeSource::UtcIso, UtcAnswer("2026-12-25T10:00:00+00:00"), kUtc,
                   DateTime(2026, 12, 25, 10, 0, 0)},
        AnswerCase{"IsoMicrosecondsAndOffset", TimeSource::UtcIso,
                   UtcAnswer("2026-12-25T10:00:00.123456+01:00"), kUtc,
                   DateTime(2026, 12, 25, 9, 0, 0).AddTicks(1'234'560)},
        AnswerCase{"IsoZulu", TimeSource::UtcIso, UtcAnswer("2026-12-31T23:30:00Z"), kPlus2,
                   DateTime(2027, 1, 1, 1, 30, 0)},
        AnswerCase{"MillisInPlus2", TimeSource::EpochMillis, MillisAnswer("1798192800000"), kPlus2,
                   DateTime(2026, 12, 25, 12, 0, 0)},
        AnswerCase{"MillisInUtc", TimeSource::EpochMillis, MillisAnswer("1798192800123"), kUtc,
                   DateTime(2026, 12, 25, 10, 0, 0, 123)},
        // The offset in force at the answer's instant (summer time), not the one of 1970.
        AnswerCase{"MillisInSummerTime", TimeSource::EpochMillis, MillisAnswer("1782907200000"),
                   kCentralEurope, DateTime(2026, 7, 1, 14, 0, 0)},
        AnswerCase{"MillisInWinterTime", TimeSource::EpochMillis, MillisAnswer("1798192800000"),
                   kCentralEurope, DateTime(2026, 12, 25, 11, 0, 0)},
        AnswerCase{"ChinaInPlus2", TimeSource::ChinaTime, ChinaAnswer("2026-12-25 18:00:00"),
                   kPlus2, DateTime(2026, 12, 25, 12, 0, 0)},
        AnswerCase{"ChinaInUtc", TimeSource::ChinaTime, ChinaAnswer("2026-12-25 18:00:00"), kUtc,
                   DateTime(2026, 12, 25, 10, 0, 0)},
        AnswerCase{"ChinaSlashesAcrossMidnight", TimeSource::ChinaTime,
                   ChinaAnswer("2026/1/1 7:05:09"), kUtc, DateTime(2025, 12, 31, 23, 5, 9)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeAnswerTest, MalformedAnswersGiveNothing) {
    ScopedTimeZone zone(kUtc);
    // The rows cover text that is not JSON, JSON of the wrong shape, a missing field, a field of
    // the wrong type, impossible dates such as month 13 or 30 February, trailing text, and empty
    // strings. The 17-digit millisecond value is a valid integer but lies some three million years
    // after 1970. A valid time in a neighbouring field, such as datetime or sysTime1, must not be
    // used as a substitute.
    const std::vector<std::pair<TimeSource, std::string>> bad = {
        {TimeSource::UtcIso, "<html>busy</html>"},
        {TimeSource::UtcIso, "[]"},
        {TimeSource::UtcIso, R"({"datetime":"2026-12-25T10:00:00+00:00"})"},
        {TimeSource::UtcIso, R"({"utc_datetime":12345})"},
        {TimeSource::UtcIso, UtcAnswer("2026-13-01T00:00:00+00:00")},
        {TimeSource::UtcIso, UtcAnswer("2026-02-30T00:00:00+00:00")},
        {TimeSource::UtcIso, UtcAnswer("2026-12-25T10:00:00+00:00 trailing")},
        {TimeSource::UtcIso, UtcAnswer("")},
        {TimeSource::EpochMillis, R"({"data":{}})"},
        {TimeSource::EpochMillis, R"({"data":"1798192800000"})"},
        {TimeSource::EpochMillis, MillisAnswer("17981928x0000")},
        {TimeSource::EpochMillis, MillisAnswer("")},
        {TimeSource::EpochMillis, MillisAnswer("99999999999999999")},
        {TimeSource::ChinaTime, R"({"sysTime1":"20261225180000"})"},
        {TimeSource::ChinaTime, ChinaAnswer("20261225180000")},
        {TimeSource::ChinaTime, ChinaAnswer("2026-12-25")},
    };
    // All rows share one test, so the message prints the source and the body to show which row was
    // accepted.
    for (const auto& [source, body] : bad) {
        EXPECT_FALSE(ParseTimeAnswer(source, body).has_value()) << ToString(source) << ": " << body;
    }
}

// The clock against three real endpoints on 127.0.0.1, on fake time.
class TimeSyncTest : public ::testing::Test {
  protected:
    engine::ConnectionBag listening;
    // Three paths of one server play the three services. The addresses must be set before Sync():
    // the default settings name none, and the clock would then sync from the device at once
    // without any request.
    void SetUp() override {
        TimeSync::SetEndpointUrl(TimeSource::UtcIso, server.Url("/utc"));
        TimeSync::SetEndpointUrl(TimeSource::EpochMillis, server.Url("/millis"));
        TimeSync::SetEndpointUrl(TimeSource::ChinaTime, server.Url("/china"));
        listening += TimeSync::onSynced += [this] { ++syncedEvents; };
        logId = engine::Log::AddListener([this](const engine::LogLine& l) {
            if (l.type == engine::LogType::Error) errors.push_back(l.message);
            if (l.type == engine::LogType::Warning) warnings.push_back(l.message);
        });
    }
    // The listener writes into this fixture's vectors, so it has to be gone before the fixture is
    // destroyed.
    void TearDown() override { engine::Log::RemoveListener(logId); }

    // The empty object holds none of the fields that carry a time, so even status 200 would give
    // no usable answer.
    void ServeAll(int status) {
        for (const char* p : {"/utc", "/millis", "/china"}) server.Serve(p, status, "{}");
    }
    // Pumps until nothing is in flight any more (or the clock synced).
    bool Settle() {
        return PumpUntil([] { return TimeSync::Synced() || TimeSync::PendingRequests() == 0; });
    }
    // The clock moves before the hooks run, so that time-outs and retry pauses are judged against
    // the new time. The hooks run once however large the step is, and Tick(0) runs them without
    // moving time.
    void Tick(double seconds) {
        clock.AdvanceSeconds(seconds);
        FrameHooks::Run(FramePhase::Input);
        FrameHooks::Run(FramePhase::Routines);
    }

    // Time-server errors go to the analytics journal in the data folder.
    static int TimeServerErrors() {
        // The MSG text has to match the journal entry letter for letter, so the spelling here must
        // follow the code that writes it.
        int n = 0;
        for (const auto& line : engine::EngineAnalytics::ReadJournal()) {
            if (line.value("event", "") == "Error" &&
                line["values"].value("MSG", "") == "TimeSeverError")
                ++n;
        }
        return n;
    }

    TempDataDir dataDir;
    ScopedTimeZone zone{kPlus2};
    // The device date lies years away from the dates the server gives, so a time taken from the
    // device instead of an answer shows up at once.
    FakeClock clock{DateTime(2030, 5, 5, 5, 5, 5), 500.0};
    LocalHttpServer server;
    int syncedEvents = 0;
    int logId = 0;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

TEST_F(TimeSyncTest, TheFirstAnswerWinsAndTheOthersAreIgnored) {
    // The two held answers carry other years, 2020 and 2021, so if a late one replaced the first
    // answer the comparison after the release would fail.
    server.Hold("/utc");
    server.Hold("/china");
    server.Serve("/utc", 200, UtcAnswer("2020-01-01T00:00:00+00:00"));
    server.Serve("/china", 200, ChinaAnswer("2021-01-01 00:00:00"));
    server.Serve("/millis", 200, MillisAnswer("1798192800000"));

    TimeSync::Sync();
    EXPECT_EQ(TimeSync::PendingRequests(), 3);
    ASSERT_TRUE(PumpUntil([] { return TimeSync::Synced(); }));
    EXPECT_EQ(TimeSync::UtcNow(), DateTime(2026, 12, 25, 12, 0, 0));
    EXPECT_EQ(syncedEvents, 1);
    EXPECT_EQ(TimeSync::PendingRequests(), 0) << "the slower requests are dropped";

    server.Release("/utc");
    server.Release("/china");
    // Gives the released answers five rounds of hooks to arrive. The step is zero because the
    // expected time must still match exactly.
    for (int i = 0; i < 5; ++i) Tick(0);
    EXPECT_EQ(TimeSync::UtcNow(), DateTime(2026, 12, 25, 12, 0, 0));
    EXPECT_EQ(syncedEvents, 1);

    // Synced once per process: a later Sync asks nobody.
    TimeSync::Sync();
    EXPECT_EQ(TimeSync::PendingRequests(), 0);
}

TEST_F(TimeSyncTest, AFailingFirstSourceAsksTheNextAgain) {
    server.Serve("/utc", 404, "");
    server.Hold("/millis");
    server.Hold("/china");
    server.Serve("/millis", 200, MillisAnswer("1798192800000"));

    TimeSync::Sync();
    // One hit comes from the opening round and one from the turn that the 404 passed on. Both are
    // held, so the clock cannot be synced yet.
    ASSERT_TRUE(PumpUntil([&] { return server.Hits("/millis") == 2; }))
        << "the failure of the first source starts a second request to the next";
    EXPECT_FALSE(TimeSync::Synced());
    server.Release("/millis");
    ASSERT_TRUE(PumpUntil([] { return TimeSync::Synced(); }));
    EXPECT_EQ(TimeSync::UtcNow(), DateTime(2026, 12, 25, 12, 0, 0));
    EXPECT_EQ(syncedEvents, 1);
    server.Release("/china");
}

TEST_F(TimeSyncTest, ASlowFirstSourceTimesOutAndFallsThrough) {
    server.Hold("/utc");
    server.Serve("/millis", 500, "");
    server.Serve("/china", 500, "");

    TimeSync::Sync();
    // The second and third sources fail quickly and use up their own chains, which leaves just the
    // held first request. No retry is planned while one request could still answer.
    ASSERT_TRUE(PumpUntil([] { return TimeSync::PendingRequests() == 1; }));
    EXPECT_EQ(TimeSync::RetryInSeconds(), 0) << "the first source is still out";

    // The second source now works, but nobody asks it until the first one gives up. At 9.5 seconds
    // the request is still out; one more second makes 10.5, past the limit of 10.
    server.Serve("/millis", 200, MillisAnswer("1798192800000"));
    Tick(TimeSync::kRequestTimeoutSeconds - 0.5);
    EXPECT_EQ(TimeSync::PendingRequests(), 1);
    Tick(1);  // the first source's time-out passes its turn to the next
    ASSERT_TRUE(PumpUntil([] { return TimeSync::Synced(); }));
    EXPECT_EQ(TimeSync::UtcNow(), DateTime(2026, 12, 25, 12, 0, 0));
    server.Release("/utc");
}

TEST_F(TimeSyncTest, AnAnswerThatDoesNotParseIsAFailureOfItsSource) {
    // Both answers have status 200, so it is the parser that has to turn them into failures.
    server.Serve("/utc", 200, "<html>maintenance</html>");
    server.Serve("/millis", 200, MillisAnswer("soon"));
    server.Hold("/china");
    server.Serve("/china", 200, ChinaAnswer("2026-12-25 18:00:00"));

    TimeSync::Sync();
    // The third source is asked once by the opening round and again for each failure of the
    // second. The second is itself asked twice, so the count may already be 3 when it is read;
    // hence at least 2 and not exactly 2.
    ASSERT_TRUE(PumpUntil([&] { return server.Hits("/china") >= 2; }));
    EXPECT_FALSE(TimeSync::Synced());
    EXPECT_EQ(syncedEvents, 0);
    server.Release("/china");
    ASSERT_TRUE(PumpUntil([] { return TimeSync::Synced(); }));
    EXPECT_EQ(TimeSync::UtcNow(), DateTime(2026, 12, 25, 12, 0, 0));
}

TEST_F(TimeSyncTest, AllSourcesFailingRetriesWithAGrowingPause) {
    ServeAll(503);
    TimeSync::Sync();
    // A full round is six requests: three at the start, two more after the first source fails
    // (second, then third), and one more after the second source's own first failure. The pause is
    // planned when the last of them has failed.
    ASSERT_TRUE(Settle());
    // Each failure passes the turn on, so the later sources are asked more than once.
    EXPECT_EQ(server.Hits("/utc"), 1);
    // Its own request plus the turn passed on by the first source.
    EXPECT_EQ(server.Hits("/millis"), 2);
    // Its own request plus one for each of the second source's two failures.
    EXPECT_EQ(server.Hits("/china"), 3);
    EXPECT_FALSE(TimeSync::Synced());
    EXPECT_EQ(TimeServerErrors(), 3) << "one per failed request to the third source";

    int rounds = 1;
    // The pause doubles from 5 up to 40; the next doubling would give 80 and is held at the cap of
    // 60, where it stays.
    for (double pause : {5.0, 10.0, 20.0, 40.0, 60.0, 60.0}) {
        EXPECT_DOUBLE_EQ(TimeSync::RetryInSeconds(), pause) << "after round " << rounds;
        // Stopping a quarter second short and then adding it pins the retry to the pause itself.
        // The first source is asked once per round, so its hits count the rounds.
        Tick(pause - 0.25);
        EXPECT_EQ(server.Hits("/utc"), rounds) << "not before the pause is over";
        Tick(0.25);
        ++rounds;
        ASSERT_TRUE(Settle());
        EXPECT_EQ(server.Hits("/utc"), rounds);
    }
    EXPECT_EQ(syncedEvents, 0);

    // The next round that gets an answer syncs, and no round follows it.
    server.Serve("/china", 200, ChinaAnswer("2026-12-25 18:00:00"));
    Tick(60);
    ASSERT_TRUE(PumpUntil([] { return TimeSync::Synced(); }));
    EXPECT_EQ(syncedEvents, 1);
    EXPECT_EQ(TimeSync::RetryInSeconds(), 0);
    const int hits = server.Hits("/utc");
    // An hour is far longer than the largest pause, so any retry left over from the failed rounds
    // would show as a new hit.
    Tick(3600);
    EXPECT_EQ(server.Hits("/utc"), hits);
}

TEST_F(TimeSyncTest, NowAdvancesWithTheSteadyClockAndTheCheatOffset) {
    EXPECT_EQ(TimeSync::UtcNow().Year(), 1) << "before the sync";
    EXPECT_FALSE(TrustedClock::Synced());
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "[TimeSync](UtcNow) Not synced yet!");

    server.Serve("/utc", 200, UtcAnswer("2026-12-25T10:00:00+00:00"));
    server.Hold("/millis");
    server.Hold("/china");
    TimeSync::Sync();
    ASSERT_TRUE(PumpUntil([] { return TimeSync::Synced(); }));
    // The reading before the sync has logged an error; the count is kept to show that no reading
    // after the sync logs another.
    const auto errorsAtSync = errors.size();

    clock.AdvanceSeconds(90.25);
    // 12:00:00 local plus 90.25 seconds is 12:01:30.250.
    EXPECT_EQ(TimeSync::UtcNow(), DateTime(2026, 12, 25, 12, 1, 30, 250));
    // The daily rules read the same clock through the trusted-clock seam.
    EXPECT_TRUE(TrustedClock::Synced());
    EXPECT_EQ(TrustedClock::UtcNow(), DateTime(2026, 12, 25, 12, 1, 30, 250));
    // Changing the device's time changes nothing.
    clock.SetNow(DateTime(2001, 1, 1));
    EXPECT_EQ(TimeSync::UtcNow(), DateTime(2026, 12, 25, 12, 1, 30, 250));
    // One day in seconds. The shift is added when the clock is read, so it works at once and
    // setting it back to 0 undoes it.
    TimeSync::cheatTime = 86400;
    EXPECT_EQ(TimeSync::UtcNow(), DateTime(2026, 12, 26, 12, 1, 30, 250));
    TimeSync::cheatTime = 0;
    // A long run keeps sub-second precision.
    clock.AdvanceSeconds(400.0 * 24 * 3600 + 0.5);
    // From 25 December 2026, 365 days lead to the same date in 2027 and the remaining 35 to 29
    // January 2028; the extra half second turns .250 into .750.
    EXPECT_EQ(TimeSync::UtcNow(), DateTime(2028, 1, 29, 12, 1, 30, 750));
    EXPECT_EQ(errors.size(), errorsAtSync);
    server.Release("/millis");
    server.Release("/china");
}

TEST_F(TimeSyncTest, DailyCountersTurnAtSixOfTheSyncedClock) {
    server.Serve("/utc", 200, UtcAnswer("2026-12-25T10:00:00+00:00"));  // 12:00 local
    server.Hold("/millis");
    server.Hold("/china");
    TimeSync::Sync();
    ASSERT_TRUE(PumpUntil([] { return TimeSync::Synced(); }));

    DailyCounterStore::SetTodayCount("ExStageOpen", 2);
    // 12:00 plus 17 hours 59 minutes. Midnight has passed but the count must still stand, since
    // the game day turns at six.
    clock.AdvanceSeconds(17 * 3600 + 59 * 60);  // 05:59 of the next day
    EXPECT_EQ(DailyCounterStore::GetTodayCount("ExStageOpen"), 2);
    clock.AdvanceSeconds(60);  // 06:00
    EXPECT_EQ(DailyCounterStore::GetTodayCount("ExStageOpen"), 0);

    // The developer's clock shift moves the game day at once.
    DailyCounterStore::SetTodayCount("ExStageOpen", 3);
    // A whole day's shift always lands in another game day, whatever the hour, so the new count no
    // longer belongs to today.
    TimeSync::cheatTime = 86400;
    EXPECT_EQ(DailyCounterStore::GetTodayCount("ExStageOpen"), 0);
    server.Release("/millis");
    server.Release("/china");
}

TEST_F(TimeSyncTest, OfflineModeTrustsTheDeviceClockAtOnce) {
    ServeAll(200);
    TimeSync::SetOfflineMode(true);
    TimeSync::Sync();
    EXPECT_TRUE(TimeSync::Synced());
    EXPECT_EQ(syncedEvents, 1);
    EXPECT_EQ(TimeSync::UtcNow(), DateTime(2030, 5, 5, 5, 5, 5));
    EXPECT_EQ(TimeSync::PendingRequests(), 0);
    // The paths would answer, so zero hits shows that offline mode asks no server, not that the
    // requests failed.
    EXPECT_EQ(server.Hits("/utc") + server.Hits("/millis") + server.Hits("/china"), 0);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("offline"), std::string::npos);
}

TEST_F(TimeSyncTest, OfflineSettingAndDefaultAddresses) {
    // The shipped defaults name no time server: the game has none yet.
    for (auto source : {TimeSource::UtcIso, TimeSource::EpochMillis, TimeSource::ChinaTime}) {
        // Drops the addresses given in SetUp, so that the next lookup falls back to the settings.
        TimeSync::Reset();
        EXPECT_TRUE(TimeSync::EndpointUrl(source).empty()) << ToString(source);
    }
    TimeSync::Reset();
    EXPECT_FALSE(TimeSync::AnyEndpointConfigured());
    TimeSync::Reset();
    EXPECT_FALSE(TimeSync::OfflineMode()) << "off by default";
    TimeSync::Reset();
    engine::Settings::Set("time.offline", true);
    TimeSync::Sync();
    EXPECT_TRUE(TimeSync::Synced());
    EXPECT_EQ(TimeSync::UtcNow(), DateTime(2030, 5, 5, 5, 5, 5));
}

// With no endpoint the clock is the device's, exactly as offline: one warning, synced at once,
// no request out.
TEST_F(TimeSyncTest, NoEndpointConfiguredSyncsFromTheDeviceWithOneWarning) {
    // Starts from the unsynced state; the empty addresses are then set explicitly, so the test
    // does not depend on what the settings hold.
    TimeSync::Reset();
    for (auto source : {TimeSource::UtcIso, TimeSource::EpochMillis, TimeSource::ChinaTime})
        TimeSync::SetEndpointUrl(source, "");
    TimeSync::Sync();
    EXPECT_TRUE(TimeSync::Synced());
    EXPECT_EQ(TimeSync::PendingRequests(), 0);
    EXPECT_EQ(TimeSync::UtcNow(), DateTime(2030, 5, 5, 5, 5, 5));
    // A local count that hides the fixture's list of the same name; it is taken from the log's
    // recent lines and matches just this one message.
    int warnings = 0;
    for (const auto& l : engine::Log::Recent())
        warnings += l.type == engine::LogType::Warning &&
                    l.message.find("device clock is the trusted clock") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // One endpoint is enough to ask the servers.
    TimeSync::Reset();
    TimeSync::SetEndpointUrl(TimeSource::UtcIso, "");
    TimeSync::SetEndpointUrl(TimeSource::EpochMillis, "");
    // Sync() is not called after this, so the address is never contacted; it just has to be
    // non-empty.
    TimeSync::SetEndpointUrl(TimeSource::ChinaTime, "http://127.0.0.1:9/china");
    EXPECT_TRUE(TimeSync::AnyEndpointConfigured());
}

TEST_F(TimeSyncTest, OfflineModeEndsAWaitingSync) {
    server.Hold("/utc");
    server.Hold("/millis");
    server.Hold("/china");
    TimeSync::Sync();
    TimeSync::Sync();  // requests already out: no second round
    EXPECT_EQ(TimeSync::PendingRequests(), 3);
    // Switching while requests are out must both sync and drop all three, or a late server answer
    // could still compete with the device clock.
    TimeSync::SetOfflineMode(true);
    EXPECT_TRUE(TimeSync::Synced());
    EXPECT_EQ(TimeSync::PendingRequests(), 0);
    EXPECT_EQ(syncedEvents, 1);
    for (const char* p : {"/utc", "/millis", "/china"}) server.Release(p);
}

}  // namespace
}  // namespace ashvale
