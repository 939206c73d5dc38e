/*
 * Checks merging, typed reads, writes and error reports of the settings by putting real JSON files
 * into a temporary folder and loading them through the two-folder Load. Results are judged both by
 * the values read back and by the entries the reads leave in Log::Recent(). Fallbacks are mostly
 * chosen to differ from the stored values, so a result tells which of the two was returned. The
 * last two tests use no fixture: one reads before any Load, the other covers the folder lookup in
 * Paths.
 */
#include "engine/settings/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "engine/log_base.h"
#include "engine/settings/paths.h"
#include "engine/testing/temp_data_dir.h"

namespace ashvale::engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::TempDataDir;

// Makes the parent folders first, because an ofstream does not create them. The temporary stream
// closes at the end of its statement, so the text is on disk before a following Load reads it.
// Writing again replaces the old text.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Counts over the whole recent log, earlier entries included, so the warning checks compare a
// count taken before with one taken after.
int Count(LogType type) {
    int n = 0;
    for (auto& l : Log::Recent()) n += l.type == type ? 1 : 0;
    return n;
}

class SettingsTest : public ::testing::Test {
  protected:
    // Must stay the first member: `assets` and `data` are built from it, and members are
    // initialised in declaration order.
    TempDataDir dir;
    fs::path assets = dir / "assets";
    fs::path data = dir / "data";
    void Defaults(const std::string& text) { Write(assets / "config" / "settings.json", text); }
    void User(const std::string& text) { Write(data / "settings.json", text); }
};

TEST_F(SettingsTest, UserFileDeepMergesOverTheDefaults) {
    Defaults(R"({"time":{"endpoints":["a","b","c"],"timeoutSec":10},
                 "save":{"encrypt":false,"backup":{"keep":3,"name":"bak"}},"audio":{"bgm":0.5}})");
    // Covers each merge case: `endpoints` shrinks from three items to one, `backup.keep` changes
    // while its sibling `name` stays, and `extra` exists only here.
    User(R"({"time":{"endpoints":["x"]},"save":{"backup":{"keep":5}},"extra":1})");
    EXPECT_TRUE(Settings::Load(assets, data));
    EXPECT_EQ(Settings::GetString("time.endpoints.0"), "x");
    EXPECT_EQ(Settings::GetString("time.endpoints.1", "none"), "none");  // arrays are replaced
    EXPECT_EQ(Settings::GetInt("time.timeoutSec"), 10);
    EXPECT_EQ(Settings::GetInt("save.backup.keep"), 5);
    EXPECT_EQ(Settings::GetString("save.backup.name"), "bak");
    EXPECT_FALSE(Settings::GetBool("save.encrypt", true));
    EXPECT_DOUBLE_EQ(Settings::GetDouble("audio.bgm"), 0.5);
    EXPECT_EQ(Settings::GetInt("extra"), 1);
    EXPECT_EQ(Settings::GetJson("time.endpoints"), json::array({"x"}));
}

TEST_F(SettingsTest, AWrongTypeIsOneWarningNamingItsFileAndKey) {
    Defaults(R"({"time":{"offline":"no"},"servers":{"mailIntervalSec":5}})");
    // The bad text hides a valid shipped 5. Reading with fallback 9 must give 9, so a wrong type
    // in the override does not fall back to the shipped value.
    User(R"({"servers":{"mailIntervalSec":"often"}})");
    ASSERT_TRUE(Settings::Load(assets, data));
    const struct {
        const char* key;
        std::function<bool()> readsDefault;
        fs::path file;
    } cases[] = {
        {"time.offline", [] { return !Settings::GetBool("time.offline", false); },
         assets / "config" / "settings.json"},
        {"servers.mailIntervalSec",
         [] { return Settings::GetInt("servers.mailIntervalSec", 9) == 9; },
         data / "settings.json"},
    };
    // Each key is read twice before the log is searched, so a warning on every read would count 2.
    // The quotes around the key keep it from matching inside a longer path.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.readsDefault()) << c.key;
        EXPECT_TRUE(c.readsDefault()) << c.key;
        int warnings = 0;
        for (const auto& l : Log::Recent())
            if (l.message.find(std::string("\"") + c.key + "\"") != std::string::npos) {
                ++warnings;
                EXPECT_NE(l.message.find(c.file.string()), std::string::npos) << l.message;
            }
        EXPECT_EQ(warnings, 1) << c.key;
    }
    // Code that reads a whole section warns through the same door.
    Settings::WarnWrongType("sdk.pangleAppId", "a text");
    // Neither file holds this path, so the shipped defaults are named.
    EXPECT_EQ(Settings::FileOf("sdk.pangleAppId"), assets / "config" / "settings.json");
}

TEST_F(SettingsTest, AWrongShapedSectionIsOneWarningLikeAWrongType) {
    Defaults(R"({"audio":{"bgm":0.5},"time":{"endpoints":["a"]},"a":{"n":7}})");
    // The text replaces the whole `audio` object, so the shipped `bgm` of 0.5 is gone and both
    // reads below it give 0.25.
    User(R"({"audio":"loud","save":[]})");
    ASSERT_TRUE(Settings::Load(assets, data));
    const struct {
        const char* section;                 // the value that cannot hold the keys below it
        std::function<bool()> readsDefault;  // reads a key below it twice
        fs::path file;
    } cases[] = {
        {"audio",
         [] {
             // Two different keys under one section: the single warning expected below is counted
             // for the section, not for the key asked for.
             return Settings::GetDouble("audio.bgm", 0.25) == 0.25 &&
                    Settings::GetDouble("audio.sfx", 0.25) == 0.25;
         },
         data / "settings.json"},
        {"save",
         [] {
             return Settings::GetString("save.encryption", "none") == "none" &&
                    Settings::GetJson("save.keyFile").is_null();
         },
         data / "settings.json"},
        {"time.endpoints", [] { return Settings::GetString("time.endpoints.first", "d") == "d"; },
         assets / "config" / "settings.json"},
        {"a.n", [] { return Settings::GetInt("a.n.deeper", -1) == -1; },
         assets / "config" / "settings.json"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.readsDefault()) << c.section;
        int warnings = 0;
        for (const auto& l : Log::Recent())
            if (l.message.find(std::string("\"") + c.section + "\" is not an object") !=
                std::string::npos) {
                ++warnings;
                EXPECT_NE(l.message.find(c.file.string()), std::string::npos) << l.message;
            }
        EXPECT_EQ(warnings, 1) << c.section;
    }
    // A missing section or index is no mistake: nothing is said.
    const int before = Count(LogType::Warning);
    EXPECT_EQ(Settings::GetInt("none.deeper", -1), -1);
    EXPECT_EQ(Settings::GetString("audio2.x.y", "d"), "d");
    EXPECT_EQ(Count(LogType::Warning), before);
}

TEST_F(SettingsTest, MissingValuesAndWrongTypesGiveTheDefault) {
    Defaults(R"({"a":{"text":"hi","n":7,"half":2.5,"whole":3.0,"big":99999999999,"flag":true}})");
    ASSERT_TRUE(Settings::Load(assets, data));
    struct Case {
        const char* path;
        int expected;
    };
    // -1 marks the fallback. 3.0 reads as 3 because it has no fraction, while 2.5 is refused
    // rather than rounded, and 99999999999 is above the 2147483647 a 32-bit int can hold. The
    // empty path gives the fallback too.
    const Case ints[] = {{"a.n", 7},         {"a.whole", 3}, {"a.half", -1}, {"a.big", -1},
                         {"a.text", -1},     {"a.flag", -1}, {"a.none", -1}, {"none.deeper", -1},
                         {"a.n.deeper", -1}, {"", -1}};
    for (const auto& c : ints) EXPECT_EQ(Settings::GetInt(c.path, -1), c.expected) << c.path;
    // A number is not turned into text: the result is the fallback, not "7".
    EXPECT_EQ(Settings::GetString("a.n", "d"), "d");
    EXPECT_TRUE(Settings::GetBool("a.text", true));
    EXPECT_DOUBLE_EQ(Settings::GetDouble("a.n"), 7.0);
    EXPECT_DOUBLE_EQ(Settings::GetDouble("a.text", 1.5), 1.5);
    EXPECT_FALSE(Settings::Has("a.none"));
    EXPECT_TRUE(Settings::Has("a.flag"));
    // A wrong type is logged once per path, not on every read.
    const int before = Count(LogType::Warning);
    // The table above already read this path as an int, so its one warning is part of `before` and
    // two more reads must add none.
    Settings::GetInt("a.text", 0);
    Settings::GetInt("a.text", 0);
    EXPECT_EQ(Count(LogType::Warning), before);
}

TEST_F(SettingsTest, BrokenFilesAreLoggedAndSkipped) {
    Defaults(R"({"k":1})");
    User("{not json");
    EXPECT_FALSE(Settings::Load(assets, data));
    EXPECT_EQ(Settings::GetInt("k"), 1);
    EXPECT_GE(Count(LogType::Error), 1);

    // Valid JSON, but the root is an array and not an object, so the file is skipped. The override
    // still loads and gives 2.
    Defaults("[1,2]");
    User(R"({"k":2})");
    EXPECT_FALSE(Settings::Load(assets, data));
    EXPECT_EQ(Settings::GetInt("k"), 2);

    // A number past the double range is a broken file too, not a crash.
    Defaults(R"({"k":3})");
    // The largest double is about 1.8e308. The JSON library reports this overflow as an
    // out-of-range error, not as a parse error, so handling parse errors alone would let it escape
    // from Load.
    User(R"({"k":1e400})");
    EXPECT_FALSE(Settings::Load(assets, data));
    EXPECT_EQ(Settings::GetInt("k"), 3);

    fs::remove(assets / "config" / "settings.json");
    // With the override gone as well, which is normal by itself, the false result can only come
    // from the missing defaults.
    fs::remove(data / "settings.json");
    EXPECT_FALSE(Settings::Load(assets, data));  // the shipped file must be there
    EXPECT_TRUE(Settings::All().is_object());
}

TEST_F(SettingsTest, SetMakesPathsAndOverridesLoadedValues) {
    Defaults(R"({"servers":{"base":"http://a"},"list":[1]})");
    ASSERT_TRUE(Settings::Load(assets, data));
    Settings::Set("servers.base", "http://127.0.0.1:8080");
    Settings::Set("new.deep.value", 3);
    // The list holds one item, so index 1 is just past its end and appends. Index 5 below would
    // leave a gap and throws.
    Settings::Set("list.1", 2);
    EXPECT_EQ(Settings::GetString("servers.base"), "http://127.0.0.1:8080");
    EXPECT_EQ(Settings::GetInt("new.deep.value"), 3);
    EXPECT_EQ(Settings::GetJson("list"), json::array({1, 2}));
    EXPECT_THROW(Settings::Set("list.5", 1), std::invalid_argument);
}

// Holds only while no earlier Load in the process has left its values behind. The override is
// written to the folder installed in Paths, where Load() without arguments would find it.
TEST(SettingsDefaults, FirstReadLoadsTheShippedFileOnly) {
    TempDataDir dir;
    Write(dir / "settings.json", R"({"servers":{"fromUser":true}})");
    // Without Load(), the shipped defaults of the source tree are read and the data
    // folder's override is not.
    EXPECT_TRUE(Settings::All().contains("servers"));
    EXPECT_FALSE(Settings::Has("servers.fromUser"));
}

TEST(Paths, DataFolderFollowsXdgAndOverrides) {
    // Empty means the variable was unset, which the restore must tell apart from an empty value.
    // The text is copied because setenv may invalidate the pointer from getenv.
    std::optional<std::string> old;
    if (const char* v = std::getenv("XDG_DATA_HOME")) old = v;
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-example", 1);
    EXPECT_EQ(Paths::DefaultDataDir(), fs::path("/tmp/xdg-example/ashvale"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // The XDG rules require absolute paths, so a relative one is ignored.
    EXPECT_NE(Paths::DefaultDataDir(), fs::path("relative/ignored/ashvale"));
    if (old)
        ::setenv("XDG_DATA_HOME", old->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");

    TempDataDir dir;
    const fs::path nested = dir / "a" / "b";
    Paths::SetDataDir(nested);
    // This call has to come before the next check, as it is what creates both missing levels of
    // `nested`.
    EXPECT_EQ(Paths::DataFile("x.json"), nested / "x.json");
    EXPECT_TRUE(fs::is_directory(nested));  // made on first use
    Paths::SetAssetsDir(dir.Path());
    EXPECT_EQ(Paths::AssetFile("config/settings.json"), dir.Path() / "config/settings.json");
    Paths::Reset();
    EXPECT_TRUE(fs::exists(Paths::AssetFile("config/settings.json")));  // the source tree's
}

}  // namespace
}  // namespace ashvale::engine
