/*
 * Runs the version check, the upgrade and the new-game and continue paths against save files in
 * the fixture's folder. A test writes a file as an earlier run would have left it, calls
 * CheckLocal, then compares the version text, the cached save object and the files on disk. These
 * can differ for a while: an upgrade changes the text and the cached records first, and the stored
 * version follows in LoadData.
 */
#include "foundation/save/save_version.h"

#include <gtest/gtest.h>

#include "foundation/save/testing/save_fixture.h"

namespace ashvale {
namespace {
using engine::SaveFile;

// Has the shape the migration looks for, an object whose "status" is an array of strings; name
// shows that the rest of the record survives the rewrite.
struct Spirit {
    std::string name;
    std::vector<std::string> status;
    ASHVALE_SAVE_RECORD(Spirit, "SpiritModel", name, status)
};

// One row of the CheckLocal table. isCurrent and kept are separate because v1.2 stays in place
// without being the current version; asideName counts only when a file exists and is not kept.
struct VersionCase {
    const char* name;
    bool file;                          // a save file exists
    std::optional<std::string> stored;  // its "version", none when absent
    std::string read;                   // the version text after CheckLocal
    bool isCurrent;
    bool kept;              // the save stays in place
    std::string asideName;  // where it went otherwise
};

class SaveVersionTest : public testing::SaveFixture,
                        public ::testing::WithParamInterface<VersionCase> {};
using VersionFlowTest = testing::SaveFixture;

// A version whose value is not text never throws out of the title page's first step,
// whether it comes with the file on disk or with a file put in place by an import.
TEST_F(VersionFlowTest, VersionThatIsNotTextNeverThrows) {
    dir.Write(SaveManager::kSaveFileName,
              R"({"version":{"type":"string","value":[1]},"Hero/Gold":{"type":"int","value":7}})");
    SaveManager::DataCheck();
    EXPECT_NO_THROW(SaveVersion::CheckLocal());
    EXPECT_EQ(SaveVersion::Version(), SaveVersion::kCurrent);  // unreadable: a fresh start
    EXPECT_TRUE(SaveFile::FileExists(SaveManager::kCorruptedFileName));

    // Both classes hold static state, so the import half would otherwise start from the first
    // half's save and version text.
    SaveManager::Reset();
    SaveVersion::Reset();
    auto imported = SaveFile::CreateEmpty("import");
    imported.Save("Hero/Gold", 7);
    // Puts the number 3 under the type name "string": the type check in StoredVersion passes, Load
    // throws, and the catch turns the version into v0.0.
    ASSERT_TRUE(imported.SetRaw(SaveVersion::kKey, "string", engine::SaveJson(3)));
    ASSERT_TRUE(SaveManager::LoadSaveData(imported));
    EXPECT_NO_THROW(SaveVersion::CheckLocal());
    EXPECT_FALSE(SaveVersion::IsSupported(SaveVersion::Version()));
    EXPECT_FALSE(SaveManager::HasData());  // moved aside, as an unsupported version is
}

TEST_P(SaveVersionTest, CheckLocal) {
    const auto& c = GetParam();
    if (c.file) {
        auto fill = [&](SaveFile& f) {
            f.Save("Hero/Gold", 7);
            if (c.stored) f.Save("version", *c.stored);
        };
        WriteSave(SaveManager::kSaveFileName, fill);
        WriteSave(SaveFile::BackupPath(SaveManager::kSaveFileName), fill);
    }
    SaveManager::DataCheck();
    SaveVersion::CheckLocal();
    EXPECT_EQ(SaveVersion::Version(), c.read);
    EXPECT_EQ(SaveVersion::IsCurVersion(), c.isCurrent);
    // The NoFile row has kept set but nothing to keep, hence the extra c.file.
    EXPECT_EQ(SaveManager::HasData(), c.file && c.kept);
    if (!c.file) return;
    if (c.kept) {
        EXPECT_EQ(SaveManager::data().Load<std::int32_t>("Hero/Gold"), 7);
        return;
    }
    // Moved aside with its backup, never deleted; the title page sees no save.
    EXPECT_EQ(SaveManager::data().Size(), 0u);
    EXPECT_EQ(Disk(c.asideName).Load<std::int32_t>("Hero/Gold"), 7);
    EXPECT_TRUE(SaveFile::FileExists(SaveFile::BackupPath(c.asideName)));
    EXPECT_FALSE(SaveFile::FileExists(SaveFile::BackupPath(SaveManager::kSaveFileName)));
    // The next start has nothing to restore, and still no save.
    SaveManager::Reset();
    SaveManager::DataCheck();
    SaveVersion::CheckLocal();
    EXPECT_FALSE(SaveManager::HasData());
    EXPECT_EQ(SaveVersion::Version(), "v1.1");
}

// v1.0 has minor 0, below the current 1, so it is migrated and reads v1.1; v1.2 skips the
// migration and its text is rebuilt unchanged. NoKey has no string under the key, which gives
// v0.0. In "../../x/y" each slash becomes "_" while the dots stay, leaving ".._.._x_y" between
// "SaveFile_" and ".es3".
INSTANTIATE_TEST_SUITE_P(
    Versions, SaveVersionTest,
    ::testing::Values(VersionCase{"NoFile", false, std::nullopt, "v1.1", true, true, ""},
                      VersionCase{"NoKey", true, std::nullopt, "v0.0", false, false,
                                  "SaveFile_v0.0.es3"},
                      VersionCase{"V10Migrated", true, "v1.0", "v1.1", true, true, ""},
                      VersionCase{"V11", true, "v1.1", "v1.1", true, true, ""},
                      VersionCase{"NewerMinorKept", true, "v1.2", "v1.2", false, true, ""},
                      VersionCase{"V20", true, "v2.0", "v2.0", false, false, "SaveFile_v2.0.es3"},
                      VersionCase{"UnsafeText", true, "../../x/y", "../../x/y", false, false,
                                  "SaveFile_.._.._x_y.es3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Round 0 takes SaveFile_v2.0.es3. In round 1 that name is occupied, so MoveAside cuts the four
// characters ".es3" and appends "_2.es3"; the value of "n" tells which save landed where.
TEST_F(VersionFlowTest, VersionAsideNeverReplacesAnEarlierOne) {
    for (int i = 0; i < 2; ++i) {
        WriteSave(SaveManager::kSaveFileName, [&](SaveFile& f) {
            f.Save("version", std::string("v2.0"));
            f.Save("n", i);
        });
        SaveManager::Reset();
        SaveVersion::CheckLocal();
    }
    EXPECT_EQ(Disk("SaveFile_v2.0.es3").Load<std::int32_t>("n"), 0);
    EXPECT_EQ(Disk("SaveFile_v2.0_2.es3").Load<std::int32_t>("n"), 1);
}

TEST_F(VersionFlowTest, VersionThatCannotBeMovedAsideIsNotDeleted) {
    WriteSave(SaveManager::kSaveFileName, [](SaveFile& f) {
        f.Save("version", std::string("v2.0"));
        f.Save("Hero/Gold", 7);
    });
    // A folder where the moved file would go makes the move fail.
    std::filesystem::create_directories(dir / "SaveFile_v2.0.es3" / "x");
    // The failed rename is caught and logged, MoveAside returns false because the save is still
    // there, and CheckLocal returns before DestroyData with the text still v2.0.
    SaveVersion::CheckLocal();
    EXPECT_FALSE(SaveVersion::IsCurVersion());
    ASSERT_TRUE(SaveManager::HasData());
    EXPECT_EQ(Disk().Load<std::int32_t>("Hero/Gold"), 7);
}

TEST_F(VersionFlowTest, Version10SpiritLinesAreLowerCased) {
    WriteSave(SaveManager::kSaveFileName, [](SaveFile& f) {
        f.Save("version", std::string("v1.0"));
        // The prefix match is case-sensitive: "ItemSKILL_KK" departs from "ItemSKill" at its
        // seventh character and keeps every K, while "ItemSKill_K2" has both of its own lowered.
        f.Save("Spirit/1", Spirit{"fox", {"ItemSKill_K2", "Atk_K", "ItemSKILL_KK"}});
        f.Save("Spirit/2", Spirit{"owl", {"Hp_1"}});
        f.Save("NotSpirit", Spirit{"cat", {"ItemSKill_K"}});
    });
    SaveVersion::CheckLocal();
    EXPECT_EQ(SaveVersion::Version(), "v1.1");
    EXPECT_TRUE(Logged("更新后版本v1.1"));
    auto& d = SaveManager::data();
    // Every "K" of a line that begins "ItemSKill"; other lines and other keys stay.
    EXPECT_EQ(d.Load<Spirit>("Spirit/1").status,
              (std::vector<std::string>{"ItemSkill_k2", "Atk_K", "ItemSKILL_KK"}));
    EXPECT_EQ(d.Load<Spirit>("Spirit/1").name, "fox");
    EXPECT_EQ(d.Load<Spirit>("Spirit/2").status, (std::vector<std::string>{"Hp_1"}));
    EXPECT_EQ(d.Load<Spirit>("NotSpirit").status, (std::vector<std::string>{"ItemSKill_K"}));
    // The key order of the file is kept; the version key itself waits for LoadData.
    EXPECT_EQ(d.GetKeys(),
              (std::vector<std::string>{"version", "Spirit/1", "Spirit/2", "NotSpirit"}));
    EXPECT_EQ(d.Load<std::string>("version"), "v1.0");
    // The text is already v1.1, so nothing is migrated a second time; this call only stores the
    // version and starts the auto-save.
    SaveVersion::LoadData();
    EXPECT_EQ(d.Load<std::string>("version"), "v1.1");
    EXPECT_TRUE(SaveManager::AutoSaveStarted());
}

TEST_F(VersionFlowTest, NewDataStartsAnEmptySaveOfTheCurrentVersion) {
    WriteSave(SaveManager::kSaveFileName, [](SaveFile& f) {
        f.Save("version", std::string("v1.2"));
        f.Save("Hero/Gold", 3);
    });
    SaveVersion::CheckLocal();
    EXPECT_FALSE(SaveVersion::IsCurVersion());
    SaveVersion::NewData();
    EXPECT_FALSE(SaveManager::HasData());
    EXPECT_EQ(SaveManager::data().GetKeys(), (std::vector<std::string>{"version"}));
    EXPECT_EQ(SaveManager::data().Load<std::string>("version"), "v1.1");
    EXPECT_TRUE(SaveManager::AutoSaveStarted());
}

// SetVersion plants the text without a file. LoadData has to return before Save and AutoSave, or
// the unsupported version would be written into the cached save.
TEST_F(VersionFlowTest, ContinueOnAnUnsupportedVersionOnlyLogs) {
    SaveVersion::SetVersion("v2.0");
    SaveVersion::LoadData();
    EXPECT_TRUE(Logged("不支持该版本的存档 v2.0，需要清档后重新开始"));
    EXPECT_FALSE(SaveManager::AutoSaveStarted());
    EXPECT_FALSE(SaveManager::data().KeyExists("version"));
}

// Support and minor are judged apart: v2.0 has minor 0 yet is refused, v1x is accepted yet has
// none. v10.0 passes because only the leading "v1" and a length of at least three count.
TEST(SaveVersionTextTest, SupportAndMinor) {
    struct Case {
        const char* text;
        bool supported;
        std::optional<int> minor;
    } cases[] = {{"v1.1", true, 1},           {"v1.0", true, 0},        {"v1.12", true, 12},
                 {"v10.0", true, 0},          {"v2.0", false, 0},       {"v1", false, std::nullopt},
                 {"v1x", true, std::nullopt}, {"", false, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(SaveVersion::IsSupported(c.text), c.supported) << c.text;
        EXPECT_EQ(SaveVersion::Minor(c.text), c.minor) << c.text;
    }
}

}  // namespace
}  // namespace ashvale
