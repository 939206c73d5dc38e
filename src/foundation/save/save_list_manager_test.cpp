/*
 * Drives the snapshot list through real saves and checks it against the files in a test folder.
 * Init subscribes to the save event, so a test calls it before the saves whose snapshots it
 * expects. A save with the reason "auto" then adds a file, a name in the static list and a new
 * list file. Snapshot names come from the clock, so the fake clock makes them predictable,
 * starting at 261230183005.
 */
#include "foundation/save/save_list_manager.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "foundation/save/testing/save_fixture.h"

namespace ashvale {
namespace {
using engine::SaveFile;
using engine::TimeSpan;

class SaveListTest : public testing::SaveFixture {
  protected:
    // One save at the fake clock's time, then the clock moves on by the auto-save period.
    void SaveAt(const std::string& reason, int n = 1) {
        // Without the clock's step, saves in one second would share a snapshot name and be listed
        // once.
        for (int i = 0; i < n; ++i) {
            SaveManager::data().Save("n", ++count);
            // A failed ASSERT leaves only this helper; the calling test runs on.
            ASSERT_TRUE(SaveManager::Save(reason));
            clock.Advance(TimeSpan::FromSeconds(30));
        }
    }
    // Directory order is unspecified, hence the sort. The list file ManagerData.es3 is included,
    // and a missing folder throws.
    std::vector<std::string> FilesInFolder() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir / "SaveList"))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Numbers the saves of one test across SaveAt calls, so the "n" in a snapshot tells which save
    // it holds.
    int count = 0;
};

TEST_F(SaveListTest, AutoSaveTakesASnapshotNamedByTheLocalTime) {
    SaveListManager::Init();
    EXPECT_TRUE(dir.Exists("SaveList/ManagerData.es3"));
    SaveAt("auto");
    EXPECT_EQ(SaveListManager::GetSaveList(), (std::vector<std::string>{"261230183005.es3"}));
    EXPECT_EQ(Disk("SaveList/261230183005.es3").Load<std::int32_t>("n"), 1);
    EXPECT_EQ(Disk(SaveListManager::kListFile).Load<std::vector<std::string>>("SaveList"),
              SaveListManager::GetSaveList());
}

TEST_F(SaveListTest, SnapshotIsTheFileOnDiskEvenAfterAnotherWrite) {
    // Written from the bytes the save wrote, while the file on disk is still that write; once
    // something else has replaced it, from the file.
    engine::ConnectionBag listening;
    bool replace = false;
    // Connected before Init because the test needs this listener to run ahead of the snapshot's.
    // The inner += connects it, and the bag holds the connection.
    listening += SaveManager::OnSaveSucceeded += [&](const std::string&) {
        if (replace) WriteSave(SaveManager::kSaveFileName, [](SaveFile& f) { f.Save("n", 99); });
    };
    SaveListManager::Init();
    for (bool r : {false, true}) {
        replace = r;
        SaveAt("auto");
        const auto name = SaveListManager::GetSaveList().back();
        EXPECT_EQ(dir.Read("SaveList/" + name), dir.Read(SaveManager::kSaveFileName)) << r;
        // In the second round the cache holds n = 2 and the replaced file 99, so 99 shows that the
        // snapshot was copied from the disk and not from the remembered bytes.
        EXPECT_EQ(Disk("SaveList/" + name).Load<std::int32_t>("n"), r ? 99 : count) << r;
    }
}

TEST_F(SaveListTest, ComponentStartsTheListAndStaysThroughSceneLoads) {
    engine::Clock::SetSteadyClock([] { return 0.0; });
    auto* go = engine::GameObject::Create("SaveListManager");
    go->AddComponent<SaveListManager>();
    // One step runs the component's Start, which calls Init and marks the object to stay.
    engine::Engine::Step(1.0 / 60.0);
    engine::Clock::SetSteadyClock(nullptr);
    EXPECT_TRUE(go->IsDontDestroyOnLoad());
    EXPECT_TRUE(dir.Exists("SaveList/ManagerData.es3"));
    SaveAt("auto");
    EXPECT_EQ(SaveListManager::GetSaveList().size(), 1u);
}

TEST_F(SaveListTest, OtherReasonsTakeNone) {
    SaveListManager::Init();
    // "Auto" and the empty text pin the exact, case-sensitive match on "auto".
    for (const char* r : {"First Save", "On Quit/Pause", "CloudSave", "Clear stage", "", "Auto"})
        SaveAt(r);
    EXPECT_TRUE(SaveListManager::GetSaveList().empty());
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"ManagerData.es3"}));
}

TEST_F(SaveListTest, SixtyOneAutoSavesKeepTheNewestSixty) {
    SaveListManager::Init();
    // 61 saves 30 seconds apart run from 18:30:05 to 19:00:05; the last makes 61 names, so one is
    // trimmed.
    SaveAt("auto", 61);
    auto list = SaveListManager::GetSaveList();
    ASSERT_EQ(list.size(), 60u);
    EXPECT_EQ(list.front(), "261230183035.es3");  // the first one, 18:30:05, went
    EXPECT_EQ(list.back(), "261230190005.es3");
    auto files = FilesInFolder();
    EXPECT_EQ(files.size(), 61u);  // 60 snapshots and the list
    EXPECT_FALSE(dir.Exists("SaveList/261230183005.es3"));
    EXPECT_EQ(Disk("SaveList/261230190005.es3").Load<std::int32_t>("n"), 61);

    // The list survives a restart.
    SaveListManager::Reset();
    // Reset emptied the static list, so the names can only come from the list file.
    SaveListManager::Init();
    EXPECT_EQ(SaveListManager::GetSaveList(), list);
}

TEST_F(SaveListTest, ListedNamesBecomePathsOnlyInSnapshotForm) {
    // "../keep.es3" taken from SaveList/ would lead to this file. As the oldest entry it would be
    // the first one trimmed and deleted.
    dir.Write("keep.es3", "precious");
    WriteSave(SaveListManager::kListFile, [](SaveFile& f) {
        std::vector<std::string> names{"../keep.es3", "260101000000.es3", "/etc/passwd"};
        // Seven fixed digits and five padded ones give the twelve a snapshot name needs, from
        // 260101000001 to 260101000060.
        for (int i = 1; i <= 60; ++i) names.push_back(fmt::format("2601010{:05}.es3", i));
        f.Save("SaveList", names);
    });
    SaveListManager::Init();
    // Of 63 names two are refused. Init does not trim, so 61 stay until the next snapshot makes 62
    // and the two oldest go.
    EXPECT_EQ(SaveListManager::GetSaveList().size(), 61u);
    EXPECT_EQ(SaveListManager::GetSaveList().front(), "260101000000.es3");
    SaveAt("auto");
    EXPECT_EQ(SaveListManager::GetSaveList().size(), 60u);
    EXPECT_EQ(dir.Read("keep.es3"), "precious");
}

TEST_F(SaveListTest, UnreadableListIsRebuiltFromTheFolder) {
    // Written newest first, so the expected order comes from sorting. The rebuild looks at names
    // only, never at the content.
    dir.Write("SaveList/261230170000.es3", "{}");
    dir.Write("SaveList/261230160000.es3", "{}");
    dir.Write("SaveList/notes.txt", "x");
    dir.Write(SaveListManager::kListFile, "broken");
    SaveListManager::Init();
    EXPECT_EQ(SaveListManager::GetSaveList(),
              (std::vector<std::string>{"261230160000.es3", "261230170000.es3"}));
}

TEST_F(SaveListTest, FailedListWriteDeletesNoSnapshot) {
    SaveListManager::Init();
    SaveAt("auto", 60);
    // Only the list file is blocked: the 61st snapshot is still written, then the trim fails and
    // puts the dropped name back.
    BlockWritesOf(SaveListManager::kListFile);
    SaveAt("auto");
    // The list on disk still names the oldest snapshot, so its file stays.
    EXPECT_TRUE(dir.Exists("SaveList/261230183005.es3"));
    EXPECT_EQ(SaveListManager::GetSaveList().size(), 61u);
    UnblockWritesOf(SaveListManager::kListFile);
    // The list reaches 62 names here, so this trim drops two, 18:30:05 and 18:30:35.
    SaveAt("auto");
    EXPECT_EQ(SaveListManager::GetSaveList().size(), 60u);
    EXPECT_FALSE(dir.Exists("SaveList/261230183005.es3"));
    EXPECT_FALSE(dir.Exists("SaveList/261230183035.es3"));
}

TEST_F(SaveListTest, FailedCopyLogsAndLeavesTheListButNotTheSave) {
    SaveListManager::Init();
    BlockWritesOf("SaveList/261230183005.es3");
    // SaveAt is not used because it would move the clock, and the direct call below must meet the
    // same blocked name.
    SaveManager::data().Save("n", 1);
    // The listener from Init swallows the snapshot's error, so the save still succeeds; calling
    // SnapshotSaveFile directly lets it out.
    EXPECT_TRUE(SaveManager::Save("auto"));
    EXPECT_TRUE(LoggedPrefix("SLM拷贝存档失败："));
    EXPECT_TRUE(SaveListManager::GetSaveList().empty());
    EXPECT_THROW(SaveListManager::SnapshotSaveFile(), engine::SaveIoError);
}

TEST_F(SaveListTest, RowsShowEveryTenthNewestFirst) {
    struct Case {
        int snapshots;
        std::vector<int> rows;  // indexes into the list, oldest = 0
    } cases[] = {{0, {}},
                 {1, {0}},
                 {10, {9}},
                 {11, {10, 0}},
                 {20, {19, 9}},
                 {41, {40, 30, 20, 10, 0}},
                 {60, {59, 49, 39, 29, 19}}};
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (int i = 0; i < c.snapshots; ++i) names.push_back(fmt::format("2612301{:05}.es3", i));
        WriteSave(SaveListManager::kListFile, [&](SaveFile& f) { f.Save("SaveList", names); });
        SaveListManager::Reset();
        SaveListManager::Init();
        std::vector<std::string> want;
        for (int i : c.rows) want.push_back(names[static_cast<std::size_t>(i)]);
        EXPECT_EQ(SaveListManager::RowNames(), want) << c.snapshots;
    }
}

TEST_F(SaveListTest, RowInfoOfASnapshotAndOfAMissingOne) {
    WriteSave("SaveList/261230183005.es3", [](SaveFile& f) {
        f.Save("Time/SaveTime", std::string("12/30/2026 18:30:05"));
        f.Save("Hero/Lv", 12);
        // Stored as a float but read as an integer, which must still give 30.
        f.Save("LevelLimit", 30.0f);
    });
    auto info = SaveListManager::ReadSnapshotInfo("261230183005.es3");
    EXPECT_EQ(info.saveTime, "12/30/2026 18:30:05");
    EXPECT_EQ(info.level, 12);
    EXPECT_EQ(info.levelLimit, 30);
    // The name has the right form, so the empty result comes from the absent file and not from the
    // name check.
    auto missing = SaveListManager::ReadSnapshotInfo("261230183035.es3");
    EXPECT_EQ(missing.saveTime, "");
    EXPECT_EQ(missing.level, 0);
}

TEST_F(SaveListTest, LoadingASnapshotMakesItTheSave) {
    SaveListManager::Init();
    SaveAt("auto");
    SaveManager::data().Save("n", 100);
    // The reason "x" takes no snapshot. Cache and disk both hold 100 now, so reading 1 from each
    // shows that both were replaced.
    ASSERT_TRUE(SaveManager::Save("x"));
    EXPECT_TRUE(SaveListManager::LoadSaveData(SaveFile("SaveList/261230183005.es3")));
    EXPECT_EQ(Disk().Load<std::int32_t>("n"), 1);
    EXPECT_EQ(SaveManager::data().Load<std::int32_t>("n"), 1);
}

TEST_F(SaveListTest, LoadingASnapshotKeepsTheCurrentSaveFirstSoItCanBeUndone) {
    SaveListManager::Init();
    SaveAt("auto");                    // snapshot with n = 1
    // The file on disk still has n = 1, so finding 7 in the kept copy proves it was made from the
    // cached object.
    SaveManager::data().Save("n", 7);  // the game's state, not yet on disk
    ASSERT_TRUE(SaveListManager::LoadSaveData(SaveFile("SaveList/261230183005.es3")));
    EXPECT_EQ(SaveManager::data().Load<std::int32_t>("n"), 1);
    const auto list = SaveListManager::GetSaveList();
    ASSERT_EQ(list.size(), 2u);
    // The newest snapshot holds what was replaced; loading it goes back.
    EXPECT_EQ(SaveFile("SaveList/" + list.back()).Load<std::int32_t>("n"), 7);
    EXPECT_EQ(SaveListManager::RowNames().front(), list.back());
}

}  // namespace
}  // namespace ashvale
