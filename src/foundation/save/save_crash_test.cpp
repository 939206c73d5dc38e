// A process killed at any moment while saving leaves a save file that loads and holds one
// of the states it saved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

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

}  // namespace
}  // namespace ashvale
