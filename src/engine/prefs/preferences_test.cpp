/*
 * Checks the preference store against its file on disk. Tests set values, save them to prefs.json
 * and drop the in-memory copy with Reset so that the next getter must read the file; others write
 * prefs.json by hand before the first lookup. The store is static and shared between tests, so
 * each one creates its TempDataDir before touching it.
 */
#include "engine/prefs/preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/static_state.h"
#include "engine/testing/temp_data_dir.h"

namespace ashvale::engine {
namespace {

namespace fs = std::filesystem;
using testing::TempDataDir;

TEST(Preferences, RoundTripThroughTheFile) {
    TempDataDir dir;
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("volume", 0.25f);
    // A float without a fraction checks that the file keeps the type. Read back as an int, it
    // would make GetFloat return the default instead of 2.
    Preferences::SetFloat("whole", 2.0f);
    Preferences::SetString("name", "Ash \"vale\" 灰谷");
    Preferences::SetString("gone", "x");
    Preferences::DeleteKey("gone");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));

    Preferences::Reset();  // as at the next start
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("whole"), 2.0f);
    EXPECT_EQ(Preferences::GetString("name"), "Ash \"vale\" 灰谷");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_TRUE(Preferences::HasKey("count"));
}

TEST(Preferences, MissingKeysAndOtherTypesGiveTheDefault) {
    TempDataDir dir;
    Preferences::SetInt("i", 3);
    Preferences::SetFloat("f", 1.5f);
    Preferences::SetString("s", "t");
    EXPECT_EQ(Preferences::GetInt("none", 9), 9);
    // Getters do not convert: the stored 1.5 gives the default 9, not a truncated 1.
    EXPECT_EQ(Preferences::GetInt("f", 9), 9);
    EXPECT_EQ(Preferences::GetInt("s", 9), 9);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("i", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetString("i", "d"), "d");
    // Setting another type replaces the value and its type.
    Preferences::SetString("i", "now text");
    EXPECT_EQ(Preferences::GetInt("i", 9), 9);
    EXPECT_EQ(Preferences::GetString("i"), "now text");
    // JSON has no form for NaN, so the setter refuses it before it can reach a save.
    EXPECT_THROW(Preferences::SetFloat("nan", NAN), std::invalid_argument);
}

TEST(Preferences, UnsavedChangesAreNotWritten) {
    TempDataDir dir;
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("a", 2);
    StaticState::ResetAll();  // dropped without saving
    // The folder is set again after the reset, so the next read finds the same prefs.json, which
    // still holds 1.
    Paths::SetDataDir(dir.Path());
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    // Without this the lookup would be answered from memory and say nothing about the saved file.
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("a"));
}

TEST(Preferences, UnreadableFileIsSetAsideNotLost) {
    TempDataDir dir;
    std::ofstream(dir / "prefs.json") << "{broken";
    // The first lookup is what loads the file; the failed parse moves it to prefs.json.bad and
    // leaves an empty store.
    EXPECT_FALSE(Preferences::HasKey("x"));
    EXPECT_TRUE(fs::exists(dir / "prefs.json.bad"));
    Preferences::SetInt("x", 1);
    ASSERT_TRUE(Preferences::Save());
    std::ifstream bad(dir / "prefs.json.bad");
    std::string text((std::istreambuf_iterator<char>(bad)), {});
    EXPECT_EQ(text, "{broken");
}

TEST(Preferences, WholeNumbersOutsideTheIntRangeGiveTheDefault) {
    TempDataDir dir;
    // The three largest values exceed the signed 64-bit range. Cast carelessly, 2^64 - 1 would
    // turn into -1 and 2^63 + 7 would be cut to 7, both plausible ints, so the range check must
    // come before any narrowing.
    std::ofstream(dir / "prefs.json") << R"({"max": 2147483647, "min": -2147483648,
        "over": 2147483648, "under": -2147483649, "u63": 9223372036854775808,
        "u64": 18446744073709551615, "u63plus": 9223372036854775815})";
    EXPECT_EQ(Preferences::GetInt("max", 5), INT32_MAX);
    EXPECT_EQ(Preferences::GetInt("min", 5), INT32_MIN);
    for (const char* key : {"over", "under", "u63", "u64", "u63plus"})
        EXPECT_EQ(Preferences::GetInt(key, 5), 5) << key;
}

// A number past the double range is a JSON error of another kind than a syntax error.
TEST(Preferences, NumberPastTheDoubleRangeIsAnUnreadableFile) {
    TempDataDir dir;
    // The largest double is about 1.8e308, so 1e400 cannot be stored.
    std::ofstream(dir / "prefs.json") << R"({"volume": 1e400})";
    EXPECT_FALSE(Preferences::HasKey("volume"));
    EXPECT_TRUE(fs::exists(dir / "prefs.json.bad"));
}

TEST(Preferences, FailedSaveKeepsThePreviousFile) {
    TempDataDir dir;
    Preferences::SetInt("v", 1);
    ASSERT_TRUE(Preferences::Save());
    // A folder where the temporary file must go makes the write fail, even for root.
    fs::create_directory(dir / "prefs.json.tmp");
    Preferences::SetInt("v", 2);
    EXPECT_FALSE(Preferences::Save());
    fs::remove(dir / "prefs.json.tmp");
    std::ifstream in(dir / "prefs.json");
    // The failed write was aimed at the temporary name, so prefs.json still holds the first value.
    EXPECT_EQ(nlohmann::json::parse(in)["v"], 1);
    EXPECT_TRUE(Preferences::Save());  // still dirty, so the retry writes
}

}  // namespace
}  // namespace ashvale::engine
