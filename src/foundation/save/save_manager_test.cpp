/*
 * Exercises the whole life of the save file through SaveManager's static interface: first open,
 * the save protocol, the cleared-stage check, recovery of unreadable files, auto-save, and
 * encryption settings. Each test arranges files in the fixture's folder, or blocks writes to them,
 * drives SaveManager, and then compares three views: the cached object from data(), the file read
 * back from disk, and the events and log lines produced. Because the manager's state and slots are
 * static, a test that needs a fresh open in the middle calls Reset() first. Parameterized suites
 * cover the write failures, stage sets and recovery sources, with the expected outcome stored in
 * each case.
 */
#include "foundation/save/save_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/settings/paths.h"
#include "engine/settings/settings.h"
#include "engine/testing/service_frames.h"
#include "engine/time.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/save/testing/save_fixture.h"

namespace ashvale {
namespace {
using engine::OrderedSet;
using engine::SaveFile;
using Set = OrderedSet<std::string>;

// Adds a record of announced saves to the shared fixture. Tests that must prove a failed save
// stays silent call ListenToSaves() first and then check that `saved` did not grow.
class SaveManagerTest : public testing::SaveFixture {
  protected:
    // The handlers kept here capture the fixture or a test's locals, while the events they are
    // attached to are static, so a connection must not be left to fire after its test.
    engine::ConnectionBag listening;
    std::vector<std::string> saved;  // reasons announced
    void ListenToSaves() {
        // Reads from right to left: the inner += subscribes the handler to the event, and its
        // result is what the bag stores.
        listening += SaveManager::OnSaveSucceeded +=
            [this](const std::string& r) { saved.push_back(r); };
    }
};

// Opening with no save file is an ordinary first start, so it must not be reported as a corruption
// or a restore.
TEST_F(SaveManagerTest, FirstStartGivesAnEmptyObjectAndNoEvent) {
    EXPECT_EQ(SaveManager::data().Size(), 0u);
    EXPECT_FALSE(SaveManager::HasData());
    EXPECT_TRUE(events.empty());
}

TEST_F(SaveManagerTest, SaveRunsTheProtocolInOrder) {
    ListenToSaves();
    std::vector<std::string> steps;
    // Runs inside Save(). The value it puts into data() has to be part of the same write, which
    // the handler below checks by reading the file.
    SaveManager::collectGameState = [&] {
        // The write test has already run when the game state is collected.
        steps.push_back(dir.Exists("Temp") ? "collect after write test" : "collect first");
        SaveManager::data().Save("Hero/Gold", 10);
    };
    // Reading the file with -1 as the default makes the order visible: an announcement made before
    // the write would be recorded as "announce gold -1" instead of "announce gold 10".
    listening += SaveManager::OnSaveSucceeded += [&](const std::string&) {
        // Announced only once the file on disk holds the collected state.
        steps.push_back("announce gold " + std::to_string(Disk().Load("Hero/Gold", -1)));
    };
    ASSERT_TRUE(SaveManager::Save("First Save"));
    EXPECT_EQ(steps, (std::vector<std::string>{"collect after write test", "announce gold 10"}));
    EXPECT_TRUE(Disk("Temp").Load<bool>("temp"));
    EXPECT_EQ(saved, (std::vector<std::string>{"First Save"}));
    EXPECT_TRUE(events.empty());

    // The backup holds what was on disk before each write.
    SaveManager::collectGameState = [] { SaveManager::data().Save("Hero/Gold", 20); };
    // The second save copies the file holding 10 to the backup and then writes 20, so the two
    // files end one save apart.
    ASSERT_TRUE(SaveManager::Save("Clear stage"));
    EXPECT_EQ(Disk().Load<std::int32_t>("Hero/Gold"), 20);
    EXPECT_EQ(
        Disk(SaveFile::BackupPath(SaveManager::kSaveFileName)).Load<std::int32_t>("Hero/Gold"), 10);
}

TEST_F(SaveManagerTest, StageCheckSeesTheCollectedState) {
    // The stage host writes its cleared set during the collection; the check must come after
    // it, or a save that loses nothing would be refused.
    WriteSave(SaveManager::kSaveFileName, [](SaveFile& f) {
        f.Save(SaveManager::kClearedStagesKey, Set{"Forest_1", "Forest_2"});
    });
    // The cache starts without Forest_2, which the disk has. A check made at this point would
    // refuse the save; only the collection below brings the cache up to all three stages.
    StageSaveStore::SaveClearedStages(Set{"Forest_1"});
    SaveManager::collectGameState = [] {
        StageSaveStore::SaveClearedStages(Set{"Forest_1", "Forest_2", "Forest_3"});
    };
    EXPECT_TRUE(SaveManager::Save("Clear stage"));
    EXPECT_EQ(Disk().Load<Set>(SaveManager::kClearedStagesKey),
              (Set{"Forest_1", "Forest_2", "Forest_3"}));
}

TEST_F(SaveManagerTest, FailedWriteTestSavesNothing) {
    ListenToSaves();
    bool collected = false;
    SaveManager::collectGameState = [&] { collected = true; };
    // With "Temp" blocked the write test fails, and Save must stop there. The flag staying false
    // shows that the game was not even asked for its state.
    BlockWritesOf("Temp");
    EXPECT_FALSE(SaveManager::Save("auto"));
    EXPECT_TRUE(LoggedPrefix("SaveError: "));
    EXPECT_FALSE(collected);
    EXPECT_FALSE(SaveManager::HasData());
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(events.empty());
}

// One cause of a failed write, with what the player's files and the event should show afterwards.
struct WriteFailureCase {
    const char* name;
    // Used twice: Break() picks the kind of damage from it, and the test expects it as the event's
    // "error_type".
    const char* errorType;
    bool backupRestored;  // whether restoring the backup works in that situation
};

// Runs the same save, failure and retry sequence for each cause. Break() and Mend() bracket the
// failure so that the retry meets working conditions again.
class WriteFailureTest : public SaveManagerTest,
                         public ::testing::WithParamInterface<WriteFailureCase> {
  protected:
    // Produces the failure either at the file, by blocking its path, or before it, by giving the
    // cached object a key file whose content cannot be used. In the second case the save path
    // itself stays writable.
    void Break() {
        if (std::string(GetParam().errorType) == "SaveIoError") {
            BlockWritesOf(SaveManager::kSaveFileName);
        } else {
            // A damaged key file makes the sealed write fail before it touches the disk.
            dir.Write("bad.key", "short");
            // Starts from the defaults and changes only the encryption, and sets it on the cached
            // object alone, so the package's defaults stay as they were for Mend() to put back.
            auto s = SaveFile::DefaultSettings();
            s.encryption = engine::SaveEncryption::Aes;
            s.keyFile = "bad.key";
            SaveManager::data().SetSettings(s);
        }
    }
    // Undoes both kinds of damage whichever one was made, so the test needs no branch of its own.
    void Mend() {
        UnblockWritesOf(SaveManager::kSaveFileName);
        SaveManager::data().SetSettings(SaveFile::DefaultSettings());
    }
};

// Gold goes 1 on disk, 2 in the cache, then the write fails. The disk must still say 1, one event
// must name the cause, and no second success may be announced.
TEST_P(WriteFailureTest, KeepsThePreviousFileAndAnnouncesNothing) {
    ListenToSaves();
    SaveManager::data().Save("Hero/Gold", 1);
    ASSERT_TRUE(SaveManager::Save("First Save"));
    SaveManager::data().Save("Hero/Gold", 2);
    Break();
    EXPECT_FALSE(SaveManager::Save("auto"));
    EXPECT_TRUE(Logged("[SAVE] 写入存档文件失败"));
    // Compares the log with the case's flag so both outcomes are pinned. Restoring writes to the
    // save path too, so it cannot work while that path is blocked, but it does work after a key
    // failure.
    EXPECT_EQ(Logged("[SAVE] 已恢复备份存档"), GetParam().backupRestored);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "SaveData_WriteFailure");
    EXPECT_EQ(events[0].values, (SaveEventValues{{"error_type", GetParam().errorType}}));
    EXPECT_EQ(saved, (std::vector<std::string>{"First Save"}));
    EXPECT_EQ(Disk().Load<std::int32_t>("Hero/Gold"), 1);

    // Gold is not set again after the failure. Finding 2 on disk after the retry therefore proves
    // that the failed save left the cached object's unsaved change in place.
    Mend();
    EXPECT_TRUE(SaveManager::Save("auto"));
    EXPECT_EQ(Disk().Load<std::int32_t>("Hero/Gold"), 2);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Causes, WriteFailureTest,
                         ::testing::Values(WriteFailureCase{"Disk", "SaveIoError", false},
                                           WriteFailureCase{"Key", "SaveCryptoError", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, BackupThatCannotBeRefreshedIsNeverCopiedBack) {
    ListenToSaves();
    // The first pass leaves 1 in the file, and the second moves that 1 to the backup and writes 2.
    for (int gold : {1, 2}) {
        SaveManager::data().Save("Hero/Gold", gold);
        ASSERT_TRUE(SaveManager::Save("auto"));
    }
    // The backup now holds 1, the file 2. Refreshing the backup fails.
    const auto backup = SaveFile::BackupPath(SaveManager::kSaveFileName).string();
    // The backup is refreshed before the file is written, so this failure leaves the file at 2 and
    // the backup at 1. Copying the backup back, as after a failed write, would roll the player
    // back from 2 to 1.
    BlockWritesOf(backup);
    SaveManager::data().Save("Hero/Gold", 3);
    EXPECT_FALSE(SaveManager::Save("auto"));
    EXPECT_TRUE(Logged("[SAVE] 写入存档文件失败"));
    EXPECT_FALSE(Logged("[SAVE] 已恢复备份存档"));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"SaveData_WriteFailure"}));
    EXPECT_EQ(Disk().Load<std::int32_t>("Hero/Gold"), 2) << "the older backup replaced the file";
    EXPECT_EQ(saved.size(), 2u);

    UnblockWritesOf(backup);
    // With the backup writable again the protocol catches up in one save: the file's 2 becomes the
    // backup and the cached 3 becomes the file.
    EXPECT_TRUE(SaveManager::Save("auto"));
    EXPECT_EQ(Disk().Load<std::int32_t>("Hero/Gold"), 3);
    EXPECT_EQ(Disk(backup).Load<std::int32_t>("Hero/Gold"), 2);
}

TEST_F(SaveManagerTest, FailedCollectionRefusesTheSave) {
    // The exception must end inside Save() and come out as false. Writing after a half-finished
    // collection could store an incomplete game state, so no file may appear.
    SaveManager::collectGameState = [] { throw std::runtime_error("hero missing"); };
    EXPECT_FALSE(SaveManager::Save("auto"));
    EXPECT_FALSE(SaveManager::HasData());
}

// The cleared stages on each side before a save, and what the check must make of them.
struct StageCheckCase {
    const char* name;
    std::vector<std::string> disk;
    std::vector<std::string> cache;
    bool allowed;
    // The id expected in the refusal's reason, empty when the save is allowed. When several are
    // missing it is the first one in the disk's order.
    std::string missing;
    // Listed as the cache's own ids followed by those only the disk had.
    std::vector<std::string> repaired;  // the cache after the check
};

class StageCheckTest : public SaveManagerTest,
                       public ::testing::WithParamInterface<StageCheckCase> {};

// A refused save must repair the cache but leave the disk alone, so the next save can succeed
// without the game doing anything.
TEST_P(StageCheckTest, RefusesALostClearAndRepairsWithTheUnion) {
    const auto& c = GetParam();
    WriteSave(SaveManager::kSaveFileName, [&](SaveFile& f) {
        f.Save(SaveManager::kClearedStagesKey, Set(c.disk.begin(), c.disk.end()));
    });
    StageSaveStore::SaveClearedStages(Set(c.cache.begin(), c.cache.end()));
    // Being optional, it tells a writer that was never called from one that was called with an
    // empty set.
    std::optional<Set> written;
    // Plays the stage host's part: it notes the repaired set and puts it into the cache itself,
    // which the slot's owner is responsible for.
    SaveManager::clearedStagesWriter = [&](const Set& s) {
        written = s;
        StageSaveStore::SaveClearedStages(s);
    };

    EXPECT_EQ(SaveManager::Save("Clear stage"), c.allowed);
    EXPECT_EQ(StageSaveStore::LoadClearedStages(), Set(c.repaired.begin(), c.repaired.end()));
    // An allowed save has nothing to repair, so calling the writer would already be an error and
    // the remaining checks do not apply.
    if (c.allowed) {
        EXPECT_FALSE(written);
        return;
    }
    EXPECT_TRUE(Logged("缺失通关信息 " + c.missing));
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, Set(c.repaired.begin(), c.repaired.end()));
    // The disk is untouched by the refusal; the save after it goes through with the union.
    EXPECT_EQ(Disk().Load<Set>(SaveManager::kClearedStagesKey), Set(c.disk.begin(), c.disk.end()));
    // The cache now contains everything the disk has, so the same check that refused before finds
    // nothing missing.
    EXPECT_TRUE(SaveManager::Save("auto"));
    EXPECT_EQ(Disk().Load<Set>(SaveManager::kClearedStagesKey),
              Set(c.repaired.begin(), c.repaired.end()));
}

// In "BothHaveTheirOwn" the disk has Forest_2 and Relic_1 that the cache lacks, and the cache has
// Forest_3 that the disk lacks. The reason names Forest_2 only, but the repair brings in both,
// giving four stages with Forest_3 kept.
INSTANTIATE_TEST_SUITE_P(Sets, StageCheckTest,
                         ::testing::Values(StageCheckCase{"CacheHoldsAll",
                                                          {"Forest_1"},
                                                          {"Forest_1", "Forest_2"},
                                                          true,
                                                          "",
                                                          {"Forest_1", "Forest_2"}},
                                           StageCheckCase{"CacheLacksOne",
                                                          {"Forest_1", "Forest_2"},
                                                          {"Forest_1"},
                                                          false,
                                                          "Forest_2",
                                                          {"Forest_1", "Forest_2"}},
                                           StageCheckCase{
                                               "BothHaveTheirOwn",
                                               {"Forest_1", "Forest_2", "Relic_1"},
                                               {"Forest_1", "Forest_3"},
                                               false,
                                               "Forest_2",
                                               {"Forest_1", "Forest_3", "Forest_2", "Relic_1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, StageCheckWithoutTheStageHostWritesTheCache) {
    WriteSave(SaveManager::kSaveFileName, [](SaveFile& f) {
        f.Save(SaveManager::kClearedStagesKey, Set{"A_1", "A_2"});
    });
    StageSaveStore::SaveClearedStages(Set{"A_1"});
    // No clearedStagesWriter is set here, so the refused save has to put the union into the cache
    // by itself.
    EXPECT_FALSE(SaveManager::Save("auto"));
    EXPECT_EQ(StageSaveStore::LoadClearedStages(), (Set{"A_1", "A_2"}));
}

// The stage check keeps what the manager last wrote instead of reading the file again; a
// file replaced under it (another writer, an editor, a restored copy) is read again.
TEST_F(SaveManagerTest, StageCheckReadsAFileReplacedUnderIt) {
    StageSaveStore::SaveClearedStages(Set{"A_1"});
    ASSERT_TRUE(SaveManager::Save("auto"));
    ASSERT_TRUE(SaveManager::Save("auto"));  // the file is as the manager left it
    // Changes the disk behind the manager's back while the cache still has only A_1. The refusal
    // that follows is possible only if the check really looks at the new file and not at what it
    // remembers.
    WriteSave(SaveManager::kSaveFileName, [](SaveFile& f) {
        f.Save(SaveManager::kClearedStagesKey, Set{"A_1", "A_2"});
    });
    EXPECT_FALSE(SaveManager::Save("auto"));
    EXPECT_TRUE(Logged("缺失通关信息 A_2"));
    EXPECT_EQ(StageSaveStore::LoadClearedStages(), (Set{"A_1", "A_2"}));
    EXPECT_TRUE(SaveManager::Save("auto"));
    EXPECT_EQ(Disk().Load<Set>(SaveManager::kClearedStagesKey), (Set{"A_1", "A_2"}));

    // Written in place with another length, the file is read again too.
    auto text = dir.Read(SaveManager::kSaveFileName);
    const auto at = text.find("\"A_2\"");
    ASSERT_NE(at, std::string::npos);
    // Five characters cover A_2 with its two quotes. The replacement is eleven characters long, so
    // the file grows by six bytes and stays valid JSON.
    text.replace(at, 5, "\"A_2\",\"A_3\"");
    // Opening with `in` as well as the stream's own `out` keeps the existing file instead of
    // truncating it, so this overwrites in place. The new text is longer than the old, so no old
    // bytes remain at the end.
    std::ofstream(dir / SaveManager::kSaveFileName, std::ios::binary | std::ios::in) << text;
    EXPECT_FALSE(SaveManager::Save("auto"));
    EXPECT_TRUE(Logged("缺失通关信息 A_3"));
}

// Here the disk file has gold but no cleared set, so there is nothing that a save could lose. The
// check is called directly, which shows the reason it gives when it allows.
TEST_F(SaveManagerTest, StageCheckAllowsWhenEitherSideHasNoSet) {
    WriteSave(SaveManager::kSaveFileName, [](SaveFile& f) { f.Save("Hero/Gold", 1); });
    StageSaveStore::SaveClearedStages(Set{"A_1"});
    std::string reason;
    EXPECT_TRUE(SaveManager::AllowSaveInLocal(reason));
    EXPECT_EQ(reason, "normal");
}

// Values of another type or shape under the cleared-stage key are damaged data: the save
// protocol handles them and never throws (an exception would stop the auto-save for good).
TEST_F(SaveManagerTest, DamagedClearedSetOnDiskLosesNothingAndIsReplaced) {
    // In order: another type altogether, a set holding numbers, a set whose value is a bare
    // string, and a dictionary whose entry has a key but no value.
    const char* damaged[] = {
        R"({"type":"int","value":3})",
        R"({"type":"HashSet<string>","value":[1,2]})",
        R"({"type":"HashSet<string>","value":"Forest_1"})",
        R"({"type":"Dictionary<string,int>","value":[["a"]]})",
    };
    for (const char* value : damaged) {
        SCOPED_TRACE(value);
        SaveManager::Reset();
        // Fill the cache before the damaged text goes to disk. The damage is then met by the stage
        // check while saving, not by data() while opening the file.
        StageSaveStore::SaveClearedStages(Set{"Forest_1"});
        dir.Write(SaveManager::kSaveFileName,
                  std::string(R"({")") + SaveManager::kClearedStagesKey + "\":" + value + "}");
        // A set that cannot be read counts as holding no stages, so the save is allowed and
        // replaces it with the cache's good one.
        EXPECT_TRUE(SaveManager::Save("auto"));
        EXPECT_EQ(Disk().Load<Set>(SaveManager::kClearedStagesKey), (Set{"Forest_1"}));
    }
}

TEST_F(SaveManagerTest, DamagedClearedSetInTheCacheIsRepairedFromTheDisk) {
    WriteSave(SaveManager::kSaveFileName, [](SaveFile& f) {
        f.Save(SaveManager::kClearedStagesKey, Set{"Forest_1", "Forest_2"});
    });
    // Stores a number under the type name of a string set, bypassing the typed Save. Reading it
    // back gives an empty set, so both disk stages count as missing, and the reason names the
    // first, Forest_1.
    ASSERT_TRUE(SaveManager::data().SetRaw(SaveManager::kClearedStagesKey, "HashSet<string>",
                                           engine::SaveJson::array({7})));
    EXPECT_EQ(StageSaveStore::LoadClearedStages(), Set{});
    EXPECT_FALSE(SaveManager::Save("auto"));
    EXPECT_TRUE(Logged("缺失通关信息 Forest_1"));
    EXPECT_EQ(StageSaveStore::LoadClearedStages(), (Set{"Forest_1", "Forest_2"}));
    EXPECT_TRUE(SaveManager::Save("auto"));
}

// The version decides the migrations; one that claims to be text and is not makes the file
// unreadable, so it goes the way of any unreadable file: aside, and the backup is tried.
TEST_F(SaveManagerTest, VersionThatIsNotTextMakesTheFileUnreadable) {
    // The JSON itself is well formed and its gold is readable; only the version's value
    // contradicts its type. Gold is 1 here and 77 in the backup, so the loaded number shows which
    // file was used.
    const std::string damaged =
        R"({"version":{"type":"string","value":5},"Hero/Gold":{"type":"int","value":1}})";
    dir.Write(SaveManager::kSaveFileName, damaged);
    dir.Write(
        SaveFile::BackupPath(SaveManager::kSaveFileName),
        R"({"version":{"type":"string","value":"v1.1"},"Hero/Gold":{"type":"int","value":77}})");
    EXPECT_EQ(SaveManager::data().Load<std::int32_t>("Hero/Gold"), 77);
    EXPECT_EQ(dir.Read(SaveManager::kCorruptedFileName), damaged);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].values, (SaveEventValues{{"error_type", "SaveFormatError"},
                                                 {"result", "restored_from_backup"}}));

    // A backup as damaged is refused the same way, leaving an empty object.
    SaveManager::Reset();
    // The damaged file has to be written again, because the recovery above moved it aside.
    dir.Write(SaveManager::kSaveFileName, damaged);
    dir.Write(SaveFile::BackupPath(SaveManager::kSaveFileName), damaged);
    EXPECT_EQ(SaveManager::data().Size(), 0u);
    EXPECT_TRUE(SaveManager::Save("auto"));
}

// What lies on disk beside an unreadable save, and what opening it must report and load.
struct RecoveryCase {
    const char* name;
    std::optional<std::string> backup;  // raw content of the backup, none when absent
    bool olderCorrupted;                // an older "CorruptedBackup.es3" exists (it is kept)
    // Compared as a whole with the event's values. The test also reads entry 1 as the "result", so
    // that pair has to stay second.
    SaveEventValues record;
    // Doubles as the outcome: a negative value means that no copy could be read, so the test
    // expects StartedEmpty and no save file on disk.
    std::int32_t gold;  // "Hero/Gold" in data() afterwards, -1 when absent
    // Snapshot files (name, content) beside the save.
    std::vector<std::pair<std::string, std::string>> snapshots = {};
};

class RecoveryTest : public SaveManagerTest, public ::testing::WithParamInterface<RecoveryCase> {};

// Follows one broken file through opening, the title page's check and a later save, and makes sure
// that each file that existed beforehand can still be found with its content.
TEST_P(RecoveryTest, UnreadableFileIsKeptAsideAndTheBackupTried) {
    const auto& c = GetParam();
    // Valid JSON up to the point where the value should follow, as in a file whose writing was cut
    // off.
    const std::string broken = R"({"Hero/Gold":{"type":"int","value":)";
    dir.Write(SaveManager::kSaveFileName, broken);
    if (c.backup) dir.Write(SaveFile::BackupPath(SaveManager::kSaveFileName), *c.backup);
    if (c.olderCorrupted) dir.Write(SaveManager::kCorruptedFileName, "older");
    for (const auto& [name, content] : c.snapshots) dir.Write("SaveList/" + name, content);

    EXPECT_EQ(SaveManager::data().Load("Hero/Gold", -1), c.gold);
    EXPECT_EQ(SaveManager::LastRecovery(), c.gold < 0 ? SaveManager::Recovery::StartedEmpty
                                                      : SaveManager::Recovery::RestoredFromBackup);
    EXPECT_TRUE(Logged("[SAVE] 存档加载失败，尝试读取备份存档"));
    // The title page's first step then finds the copy in place, or no save: it neither claims
    // to restore a backup that cannot be read nor sets the same junk aside a second time.
    SaveManager::DataCheck();
    EXPECT_EQ(SaveManager::data().Load("Hero/Gold", -1), c.gold);
    // Only a recovery from the backup itself logs this. One from a snapshot keeps the backup's
    // failure as its "result" and adds a "snapshot" entry, although LastRecovery() reports
    // RestoredFromBackup for both.
    EXPECT_EQ(Logged("[SAVE] 成功从备份恢复"), c.record[1].second == "restored_from_backup");
    EXPECT_FALSE(Logged("Backup restored."));
    // The numbered name is used only when the plain one is already taken, so its presence must
    // match the case's flag.
    EXPECT_EQ(dir.Exists("CorruptedBackup_2.es3"), c.olderCorrupted);
    EXPECT_EQ(SaveManager::HasData(), c.gold >= 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "SaveData_Corrupted");
    EXPECT_EQ(events[0].values, c.record);
    // The unreadable original is never lost, nor is an earlier damaged copy.
    if (c.olderCorrupted) {
        EXPECT_EQ(dir.Read(SaveManager::kCorruptedFileName), "older");
        EXPECT_EQ(dir.Read("CorruptedBackup_2.es3"), broken);
    } else {
        EXPECT_EQ(dir.Read(SaveManager::kCorruptedFileName), broken);
    }
    if (c.backup) {
        EXPECT_EQ(dir.Read(SaveFile::BackupPath(SaveManager::kSaveFileName)), *c.backup);
    }
    // A later save writes a readable file again.
    EXPECT_TRUE(SaveManager::Save("auto"));
    EXPECT_EQ(Disk().Load("Hero/Gold", -1), c.gold);
}

// Each copy holds a different amount of gold, so the loaded number alone identifies the copy that
// was used.
const std::string kGoodBackup = R"({"Hero/Gold":{"type":"int","value":77}})";
const std::string kSnapshot44 = R"({"Hero/Gold":{"type":"int","value":44}})";
const std::string kSnapshot55 = R"({"Hero/Gold":{"type":"int","value":55}})";

// In "BrokenBackupNewestReadableSnapshot" the backup fails, the snapshot with the highest name is
// cut short, and the next one down, 261230170000.es3, is taken. That gives 55, not the 44 of the
// older file.
INSTANTIATE_TEST_SUITE_P(Files, RecoveryTest,
                         ::testing::Values(RecoveryCase{"GoodBackup",
                                                        kGoodBackup,
                                                        false,
                                                        {{"error_type", "SaveFormatError"},
                                                         {"result", "restored_from_backup"}},
                                                        77},
                                           RecoveryCase{"BrokenBackup",
                                                        std::string("not json"),
                                                        false,
                                                        {{"error_type", "SaveFormatError"},
                                                         {"result", "backup_restore_failed"},
                                                         {"backup_error_type", "SaveFormatError"}},
                                                        -1},
                                           RecoveryCase{"NoBackupOlderCorruptedKept",
                                                        std::nullopt,
                                                        true,
                                                        {{"error_type", "SaveFormatError"},
                                                         {"result", "backup_not_exists"}},
                                                        -1},
                                           RecoveryCase{"BrokenBackupNewestReadableSnapshot",
                                                        std::string("not json"),
                                                        false,
                                                        {{"error_type", "SaveFormatError"},
                                                         {"result", "backup_restore_failed"},
                                                         {"backup_error_type", "SaveFormatError"},
                                                         {"snapshot", "261230170000.es3"}},
                                                        55,
                                                        {{"261230160000.es3", kSnapshot44},
                                                         {"261230170000.es3", kSnapshot55},
                                                         {"261230180000.es3", "cut short"}}},
                                           RecoveryCase{"NoBackupSnapshot",
                                                        std::nullopt,
                                                        false,
                                                        {{"error_type", "SaveFormatError"},
                                                         {"result", "backup_not_exists"},
                                                         {"snapshot", "261230160000.es3"}},
                                                        44,
                                                        {{"261230160000.es3", kSnapshot44}}},
                                           RecoveryCase{"BrokenBackupNoReadableSnapshot",
                                                        std::string("not json"),
                                                        false,
                                                        {{"error_type", "SaveFormatError"},
                                                         {"result", "backup_restore_failed"},
                                                         {"backup_error_type", "SaveFormatError"}},
                                                        -1,
                                                        {{"261230180000.es3", "cut short"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, BrokenFileThatCannotBeMovedIsNeverCopiedOver) {
    dir.Write(SaveManager::kSaveFileName, "broken");
    dir.Write(SaveFile::BackupPath(SaveManager::kSaveFileName), kGoodBackup);
    // Puts a directory with something in it where the damaged file should go, so a file cannot be
    // moved onto that name.
    std::filesystem::create_directories(dir / SaveManager::kCorruptedFileName / "x");
    // The backup's content is loaded even though the broken file still holds its place. It must
    // not be overwritten, because no other copy of it was made.
    EXPECT_EQ(SaveManager::data().Load<std::int32_t>("Hero/Gold"), 77);
    EXPECT_EQ(dir.Read(SaveManager::kSaveFileName), "broken");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].values[1],
              (std::pair<std::string, std::string>{"result", "restored_from_backup"}));
    // Saving over the unreadable file keeps the good backup instead of copying junk into it.
    ASSERT_TRUE(SaveManager::Save("auto"));
    EXPECT_EQ(Disk().Load<std::int32_t>("Hero/Gold"), 77);
    EXPECT_EQ(dir.Read(SaveFile::BackupPath(SaveManager::kSaveFileName)), kGoodBackup);
}

TEST_F(SaveManagerTest, GoodBackupThatCannotBeCopiedIsStillUsed) {
    dir.Write(SaveManager::kSaveFileName, "broken");
    dir.Write(SaveFile::BackupPath(SaveManager::kSaveFileName), kGoodBackup);
    // The block comes after the broken file is written. Moving that file aside still succeeds, as
    // the check of the damaged copy below shows.
    BlockWritesOf(SaveManager::kSaveFileName);  // the copy over the moved file fails
    EXPECT_EQ(SaveManager::data().Load<std::int32_t>("Hero/Gold"), 77);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].values[1],
              (std::pair<std::string, std::string>{"result", "restored_from_backup"}));
    EXPECT_EQ(dir.Read(SaveManager::kCorruptedFileName), "broken");

    // The next saves write the backup's content, and the backup never gets an empty game.
    UnblockWritesOf(SaveManager::kSaveFileName);
    // Two saves are needed. The first writes the file, and the second copies that file to the
    // backup. Had the cache started empty, the second save would have replaced the last good copy
    // with an empty game.
    ASSERT_TRUE(SaveManager::Save("auto"));
    ASSERT_TRUE(SaveManager::Save("auto"));
    EXPECT_EQ(Disk().Load<std::int32_t>("Hero/Gold"), 77);
    EXPECT_EQ(
        Disk(SaveFile::BackupPath(SaveManager::kSaveFileName)).Load<std::int32_t>("Hero/Gold"), 77);
}

TEST_F(SaveManagerTest, BrokenBackupLeavesNoSaveBehind) {
    dir.Write(SaveManager::kSaveFileName, "broken");
    dir.Write(SaveFile::BackupPath(SaveManager::kSaveFileName), "also broken");
    // Opening is what triggers the recovery; the returned object is not needed.
    SaveManager::data();
    EXPECT_TRUE(Logged("[SAVE] 从备份恢复时失败"));
    EXPECT_FALSE(SaveManager::HasData());
}

TEST_F(SaveManagerTest, MissingFileIsRestoredFromItsBackupAtTheTitlePage) {
    // With neither a file nor a backup there is nothing to restore, so the check only logs and
    // raises no event.
    SaveManager::DataCheck();
    EXPECT_TRUE(Logged("Backup could not be restored as no backup exists."));
    EXPECT_TRUE(events.empty());

    dir.Write(SaveFile::BackupPath(SaveManager::kSaveFileName), kGoodBackup);
    SaveManager::DataCheck();
    EXPECT_TRUE(Logged("Backup restored."));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"SaveData_Restored"}));
    EXPECT_TRUE(events[0].values.empty());
    EXPECT_TRUE(SaveManager::HasData());
    EXPECT_EQ(SaveManager::data().Load<std::int32_t>("Hero/Gold"), 77);

    // With the file present the check does nothing.
    events.clear();
    SaveManager::DataCheck();
    EXPECT_TRUE(events.empty());
}

TEST_F(SaveManagerTest, AutoSaveEveryThirtySecondsOfGameTimeOnceStarted) {
    ListenToSaves();
    auto frames = [](int n, double dt) { engine::testing::RunServiceFrames(n, dt); };
    SaveManager::AutoSave();
    SaveManager::AutoSave();  // a second call starts no second loop
    EXPECT_TRUE(SaveManager::AutoSaveStarted());
    // The tick at 30 s falls in these 31 frames. It is spent without a save and does not carry
    // over to the moment canStart is set.
    frames(31, 1.0);  // canStart not set: the tick passes without saving
    EXPECT_TRUE(saved.empty());
    EXPECT_FALSE(SaveManager::HasData());

    SaveManager::canStart = true;
    frames(28, 1.0);  // 59 s in total
    EXPECT_TRUE(saved.empty());
    // Exactly one reason is expected. A second loop started by the repeated AutoSave() call would
    // have added another "auto".
    frames(1, 1.0);  // 60 s: the second tick
    EXPECT_EQ(saved, (std::vector<std::string>{"auto"}));
    engine::Time::timeScale = 0;  // paused game time
    frames(100, 1.0);
    EXPECT_EQ(saved.size(), 1u);
    engine::Time::timeScale = 1;
    // Sixty frames of half a second make 30 s of game time, taking the total from 60 to 90 s and
    // so to the third tick. The 100 paused frames contributed nothing.
    frames(60, 0.5);
    EXPECT_EQ(saved.size(), 2u);
    // Other reasons do not wait for canStart.
    SaveManager::canStart = false;
    EXPECT_TRUE(SaveManager::Save("CloudSave"));
}

TEST_F(SaveManagerTest, LoadSaveDataReplacesWritesAndAnnounces) {
    int reloaded = 0;
    listening += SaveManager::onReloaded += [&] { ++reloaded; };
    SaveManager::data().Save("Hero/Gold", 1);
    // The object carries a snapshot's path, so the test can show that loading it moves it to the
    // save file's path and writes nothing under the snapshot's name.
    auto snapshot = SaveFile::CreateEmpty("SaveList/261230183005.es3");
    snapshot.Save("Hero/Gold", 42);
    EXPECT_TRUE(SaveManager::LoadSaveData(snapshot));
    EXPECT_EQ(reloaded, 1);
    EXPECT_EQ(SaveManager::data().Path(), SaveManager::kSaveFileName);
    EXPECT_EQ(Disk().Load<std::int32_t>("Hero/Gold"), 42);
    EXPECT_FALSE(dir.Exists("SaveList/261230183005.es3"));
}

TEST_F(SaveManagerTest, ClearAndDestroyKeepTheBackup) {
    SaveManager::data().Save("Hero/Gold", 5);
    // The first save has no earlier file to copy, so it takes the second one to create the backup
    // that must survive Clear().
    ASSERT_TRUE(SaveManager::Save("a"));
    ASSERT_TRUE(SaveManager::Save("b"));
    SaveManager::Clear();
    EXPECT_FALSE(SaveManager::HasData());
    // Opening after a clear gives an empty object even though a backup exists. Bringing the backup
    // back for a missing file is left to DataCheck().
    EXPECT_EQ(SaveManager::data().Size(), 0u);
    EXPECT_TRUE(dir.Exists(SaveFile::BackupPath(SaveManager::kSaveFileName)));
}

TEST_F(SaveManagerTest, EncryptionWritesSealedThenPlain) {
    SaveManager::data().Save("Hero/Gold", 9);
    ASSERT_TRUE(SaveManager::Encryption());
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(dir.Read(SaveManager::kSaveFileName).rfind("AVS1", 0), 0u);
    EXPECT_EQ(Disk().Load<std::int32_t>("Hero/Gold"), 9);
    ASSERT_TRUE(SaveManager::UnEncryption());
    EXPECT_EQ(dir.Read(SaveManager::kSaveFileName).front(), '{');
}

TEST_F(SaveManagerTest, SettingsChooseTheFolderAndTheEncryption) {
    engine::Paths::SetDataDir(dir / "data");
    engine::Settings::Set("save.encryption", "aes");
    SaveManager::ConfigureFromSettings();
    SaveManager::data().Save("Hero/Gold", 3);
    ASSERT_TRUE(SaveManager::Save("First Save"));
    EXPECT_EQ(dir.Read("data/SaveFile.es3").rfind("AVS1", 0), 0u);
    // No key text is set, so the key comes from a key file, which must lie in the configured data
    // folder next to the save.
    EXPECT_TRUE(dir.Exists("data/save.key"));
    // Drops the cached object, so the 3 below has to come from reading the encrypted file again.
    SaveManager::Reset();
    EXPECT_EQ(SaveManager::data().Load<std::int32_t>("Hero/Gold"), 3);
}

TEST_F(SaveManagerTest, EveryDamagedCopyIsKeptUnderItsOwnNumber) {
    dir.Write(SaveManager::kCorruptedFileName, "first");
    dir.Write("CorruptedBackup_2.es3", "second");
    // Asking for the name takes no number: the recovery below still uses _3 for the file it sets
    // aside.
    EXPECT_EQ(SaveManager::CorruptedCopyName(), "CorruptedBackup_3.es3");
    dir.Write(SaveManager::kSaveFileName, "third, not json");
    (void)SaveManager::data();
    EXPECT_EQ(dir.Read(SaveManager::kCorruptedFileName), "first");
    EXPECT_EQ(dir.Read("CorruptedBackup_2.es3"), "second");
    EXPECT_EQ(dir.Read("CorruptedBackup_3.es3"), "third, not json");
    EXPECT_EQ(SaveManager::LastRecovery(), SaveManager::Recovery::StartedEmpty);
}

// The encryption setting is matched exactly. Anything else, including another letter case, must
// stop the start-up with a message the player can act on.
TEST_F(SaveManagerTest, AnUnknownEncryptionSettingRefusesToStart) {
    // Each would otherwise write the save in plain text after, at most, a warning.
    const struct {
        const char* save;   // the "save" section as the player wrote it
        // Text values are quoted as they are, other values as JSON. When "save" is no section at
        // all, the whole of it is quoted, such as [] for an empty list.
        const char* named;  // what the message quotes
    } refused[] = {
        {R"({"encryption": "AES"})", "AES"},
        {R"({"encryption": "aes256"})", "aes256"},
        {R"({"encryption": "yes"})", "yes"},
        {R"({"encryption": true})", "true"},
        {R"({"encryption": ["aes"]})", "[\"aes\"]"},
        {R"({"encryption": null})", "null"},
        {R"([])", "[]"},
        {R"("aes")", "\"aes\""},
    };
    for (const auto& c : refused) {
        engine::Settings::Set("save", nlohmann::json::parse(c.save));
        try {
            SaveManager::ConfigureFromSettings();
            // Records the failure without leaving the loop, so one accepted value does not hide
            // the results for the others.
            ADD_FAILURE() << c.save << " was accepted";
        } catch (const std::invalid_argument& e) {
            // The message has to contain three things: the value that was found, a value that
            // would be accepted, and the file to edit.
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("\"aes\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("settings.json"), std::string::npos) << e.what();
        }
    }
    // An absent setting is accepted, unlike the explicit null refused above.
    for (const char* save : {R"({"encryption": "none"})", R"({"encryption": "aes"})", R"({})"}) {
        engine::Settings::Set("save", nlohmann::json::parse(save));
        EXPECT_NO_THROW(SaveManager::ConfigureFromSettings()) << save;
    }
}

}  // namespace
}  // namespace ashvale
