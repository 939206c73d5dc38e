// A process killed at any moment while saving leaves a save file that loads and holds one
// of the states it saved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <thread>

#include "engine/savefile/disk_io.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/save/testing/save_fixture.h"

namespace ashvale {
namespace {
using engine::SaveFile;

// The payload of state n: big enough that a write takes a while, and checkable.
std::vector<std::string> Payload(int n) {
    return std::vector<std::string>(200, "state-" + std::to_string(n) + std::string(40, 'x'));
}

[[noreturn]] void SaveForever(int notify) {
    for (int n = 1;; ++n) {
        auto& d = SaveManager::data();
        d.Save("n", n);
        d.Save("payload", Payload(n));
        if (!SaveManager::Save("auto")) _exit(3);
        char c = 1;
        if (::write(notify, &c, 1) != 1) _exit(4);
    }
}

// Checks a file left by a killed saver; returns the state it holds.
int CheckFile(const std::string& name) {
    SaveFile f(name);  // throws when unreadable
    int n = f.Load<std::int32_t>("n");
    EXPECT_EQ(f.Load<std::vector<std::string>>("payload"), Payload(n)) << name;
    return n;
}

using SaveCrashTest = testing::SaveFixture;

TEST_F(SaveCrashTest, KilledSaverAlwaysLeavesALoadableSavedState) {
    std::mt19937 random(20261230);
    for (int run = 0; run < 30; ++run) {
        auto folder = dir / ("run" + std::to_string(run));
        std::filesystem::create_directories(folder);
        auto settings = SaveFile::DefaultSettings();
        settings.folder = folder;
        settings.flushToDisk = true;  // the real write path, with every fsync
        SaveFile::SetDefaultSettings(settings);
        SaveManager::Reset();

        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Wait for a random number of finished saves, then a random bit more, and kill.
        int finished = std::uniform_int_distribution<int>(1, 5)(random);
        for (int i = 0; i < finished; ++i) {
            char c;
            ASSERT_EQ(::read(pipeFds[0], &c, 1), 1) << "run " << run;
        }
        for (int spin = std::uniform_int_distribution<int>(0, 3000)(random); spin > 0; --spin)
            std::this_thread::yield();
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Saves the child reported before it died, beyond those already read.
        int completed = finished;
        for (char c; ::read(pipeFds[0], &c, 1) == 1;) ++completed;
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << " exited " << status;

        // The last reported save, or the one in flight when its write had already landed.
        int n = 0;
        ASSERT_NO_THROW(n = CheckFile(SaveManager::kSaveFileName)) << "run " << run;
        EXPECT_TRUE(n == completed || n == completed + 1)
            << "run " << run << ": holds state " << n << " after " << completed << " saves";
        if (SaveFile::FileExists(SaveFile::BackupPath(SaveManager::kSaveFileName))) {
            int b = 0;
            ASSERT_NO_THROW(b = CheckFile(SaveFile::BackupPath(SaveManager::kSaveFileName)));
            EXPECT_LE(b, n);
        }
        // And the manager opens it without any recovery.
        SaveManager::Reset();
        EXPECT_EQ(SaveManager::data().Load<std::int32_t>("n"), n);
        EXPECT_TRUE(events.empty()) << "run " << run;
    }
}

using engine::savefile_detail::DiskStep;
using engine::savefile_detail::SetDiskFault;

// The steps of the package's disk access that f takes, each with its file relative to the
// data folder ("." for the folder itself).
struct Step {
    DiskStep step;
    std::string file;
    bool operator==(const Step&) const = default;
    friend void PrintTo(const Step& s, std::ostream* os) {
        *os << "step " << static_cast<int>(s.step) << " of " << s.file;
    }
};
std::vector<Step> StepsOf(const std::filesystem::path& folder, const std::function<void()>& f) {
    std::vector<Step> steps;
    SetDiskFault([&](DiskStep step, const std::filesystem::path& target) {
        steps.push_back({step, std::filesystem::relative(target, folder).string()});
        return 0;
    });
    f();
    SetDiskFault(nullptr);
    return steps;
}

class AutoSaveStepsTest : public testing::SaveFixture {
  protected:
    // A game in `folder` on the real write path (every fsync on), with its snapshots, after
    // `saves` auto-saves of states 1, 2, ...; the cache then holds the next state.
    void Play(const std::filesystem::path& folder, int saves) {
        std::filesystem::create_directories(folder);
        auto settings = SaveFile::DefaultSettings();
        settings.folder = folder;
        settings.flushToDisk = true;
        SaveFile::SetDefaultSettings(settings);
        SaveManager::Reset();
        SaveListManager::Reset();
        SaveListManager::Init();
        for (int n = 1; n <= saves + 1; ++n) {
            SaveManager::data().Save("n", n);
            SaveManager::data().Save("payload", Payload(n));
            if (n <= saves) {
                ASSERT_TRUE(SaveManager::Save("auto"));
            }
            clock.Advance(engine::TimeSpan::FromSeconds(30));
        }
    }
};

TEST_F(AutoSaveStepsTest, AnAutoSaveWithItsSnapshotFlushesTheSaveAloneAndReadsNothing) {
    // Sixty snapshots already, so this auto-save also drops the oldest.
    Play(dir.Path(), 60);
    const auto steps = StepsOf(dir.Path(), [] { ASSERT_TRUE(SaveManager::Save("auto")); });
    std::vector<Step> flushesAndReads;
    for (const auto& s : steps)
        if (s.step == DiskStep::FlushTemporary || s.step == DiskStep::FlushFolder ||
            s.step == DiskStep::Read)
            flushesAndReads.push_back(s);
    EXPECT_EQ(flushesAndReads, (std::vector<Step>{{DiskStep::FlushTemporary, "SaveFile.es3"},
                                                  {DiskStep::FlushFolder, "."}}));
    // And the snapshot is the file as saved.
    const auto names = SaveListManager::GetSaveList();
    ASSERT_EQ(names.size(), 60u);
    EXPECT_EQ(dir.Read("SaveList/" + names.back()), dir.Read(SaveManager::kSaveFileName));
    EXPECT_EQ(SaveListManager::SnapshotsOnDisk(), names);
}

TEST_F(AutoSaveStepsTest, EveryStepOfAnAutoSaveCanBeCutShortOrFail) {
    // The steps of the third auto-save: write test, backup, the save, its snapshot, the list.
    Play(dir / "record", 2);
    const auto steps = StepsOf(dir / "record", [] { ASSERT_TRUE(SaveManager::Save("auto")); });
    ASSERT_GE(steps.size(), 10u);
    for (const bool crash : {true, false}) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const auto folder = dir / ((crash ? "crash" : "fail") + std::to_string(k));
            const std::string at =
                (crash ? "killed before step " : "failed step ") + std::to_string(k) + " (" +
                std::to_string(static_cast<int>(steps[k].step)) + " of " + steps[k].file + ")";
            Play(folder, 2);
            std::size_t calls = 0;
            bool saved = false;
            if (crash) {
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    SetDiskFault([&](DiskStep, const std::filesystem::path&) {
                        if (calls++ == k) _exit(0);
                        return 0;
                    });
                    (void)SaveManager::Save("auto");
                    _exit(1);  // the step never came
                }
                int status = 0;
                ::waitpid(child, &status, 0);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << at;
            } else {
                SetDiskFault(
                    [&](DiskStep, const std::filesystem::path&) { return calls++ == k ? EIO : 0; });
                saved = SaveManager::Save("auto");
                SetDiskFault(nullptr);
            }
            // The save file holds the last save or this one, whole; so does its backup.
            int n = 0;
            ASSERT_NO_THROW(n = CheckFile(SaveManager::kSaveFileName)) << at;
            EXPECT_TRUE(n == 2 || n == 3) << at << ": state " << n;
            if (!crash) {
                EXPECT_EQ(n, saved ? 3 : 2) << at;
            }
            int b = 0;
            ASSERT_NO_THROW(b = CheckFile(SaveFile::BackupPath(SaveManager::kSaveFileName))) << at;
            EXPECT_TRUE(b == n - 1 || b == n) << at << ": backup " << b << " of " << n;
            for (const auto& name : SaveListManager::SnapshotsOnDisk())
                EXPECT_NO_THROW(CheckFile(SaveListManager::SLMSaveFolder + name)) << at << name;
            EXPECT_NO_THROW(SaveFile{SaveListManager::kListFile}) << at;
            // A failed save leaves the game able to save again.
            if (!crash) {
                EXPECT_TRUE(SaveManager::Save("auto")) << at;
                EXPECT_EQ(CheckFile(SaveManager::kSaveFileName), 3) << at;
            }
            // The next start opens the file as it is, without any recovery.
            SaveManager::Reset();
            EXPECT_EQ(SaveManager::data().Load<std::int32_t>("n"), crash ? n : 3) << at;
            EXPECT_EQ(SaveManager::LastRecovery(), SaveManager::Recovery::None) << at;
        }
    }
    for (const auto& e : events) EXPECT_NE(e.name, "SaveData_Corrupted");
}

}  // namespace
}  // namespace ashvale
