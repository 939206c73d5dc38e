/*
 * Runs CustomEvent against a temporary data folder and a fake clock, then checks the journal as
 * raw text and through ReadJournal. The cases cover accepted events, calls that must return false
 * and log an error, and text that is not valid UTF-8.
 */
#include "engine/analytics/engine_analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/log_base.h"
#include "engine/settings/paths.h"
#include "engine/testing/fake_clock.h"
#include "engine/testing/temp_data_dir.h"

namespace ashvale::engine {
namespace {

using testing::FakeClock;
using testing::ScopedTimeZone;
using testing::TempDataDir;

TEST(EngineAnalytics, AppendsOneJsonLinePerEvent) {
    TempDataDir dir;
    // POSIX zone strings count hours west of UTC, so CST-8 is eight hours ahead and gives the
    // +08:00 suffix expected below.
    const ScopedTimeZone tz("CST-8");
    FakeClock clock(DateTime(2026, 12, 30, 18, 30, 5, 123));
    EXPECT_TRUE(EngineAnalytics::CustomEvent("Error", {{"MSG", "TimeSeverError"}}));
    clock.AdvanceSeconds(1);
    EXPECT_TRUE(EngineAnalytics::CustomEvent(
        "SaveData_Corrupted",
        std::map<std::string, std::string>{{"error_type", "parse"}, {"result", "restored"}}));
    EXPECT_TRUE(EngineAnalytics::CustomEvent("act_loadtime",
                                             {{"GameManager", 1.5}, {"count", 3}, {"ok", true}}));

    // The raw line is compared as text because parsing would hide a change in key order or time
    // format.
    std::ifstream in(dir / "analytics.jsonl");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(
        first,
        R"({"time":"2026-12-30T18:30:05.123+08:00","event":"Error","values":{"MSG":"TimeSeverError"}})");
    const auto lines = EngineAnalytics::ReadJournal();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["event"], "SaveData_Corrupted");
    EXPECT_EQ(lines[1]["values"]["result"], "restored");
    EXPECT_EQ(lines[1]["time"], "2026-12-30T18:30:06.123+08:00");
    EXPECT_DOUBLE_EQ(lines[2]["values"]["GameManager"].get<double>(), 1.5);
    EXPECT_EQ(lines[2]["values"]["count"], 3);
}

TEST(EngineAnalytics, FailuresAreLoggedNotThrown) {
    TempDataDir dir;
    EXPECT_FALSE(EngineAnalytics::CustomEvent("", {{"a", 1}}));
    EXPECT_FALSE(EngineAnalytics::CustomEvent("bad", nlohmann::ordered_json::array({1, 2})));
    // An unwritable journal: a folder stands where the file should be.
    std::filesystem::create_directory(dir / "analytics.jsonl");
    // The name is valid and the values default to an empty object, so only the blocked path can
    // make this call fail.
    EXPECT_NO_THROW(EXPECT_FALSE(EngineAnalytics::CustomEvent("act_login_first")));
    int errors = 0;
    for (auto& l : Log::Recent()) errors += l.type == LogType::Error ? 1 : 0;
    // One error for each of the three failed calls: empty name, array values, blocked path.
    EXPECT_EQ(errors, 3);
    EXPECT_TRUE(EngineAnalytics::ReadJournal().empty());
}

TEST(EngineAnalytics, InvalidUtf8IsReplacedNotFatal) {
    TempDataDir dir;
    // The literal is split because b is a hex digit and would otherwise join the \xff escape.
    EXPECT_TRUE(EngineAnalytics::CustomEvent("text", {{"v", std::string("a\xff"
                                                                        "b")}}));
    ASSERT_EQ(EngineAnalytics::ReadJournal().size(), 1u);
}

}  // namespace
}  // namespace ashvale::engine
