/*
 * Checks that the folder lock excludes a second holder, follows moves, and vanishes with a killed
 * process. Takes probes the lock by trying to acquire it and letting go at once.
 */
#include "engine/settings/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "engine/testing/temp_data_dir.h"

namespace ashvale::engine {
namespace {

using testing::TempDataDir;

// Whether a second copy may take the folder now; on refusal the message must say why.
bool Takes(const std::filesystem::path& folder) {
    try {
        // An flock belongs to the open file description, so a second open conflicts even inside
        // one process; no second process is needed for this probe.
        DataFolderLock lock(folder);
        return lock.Held();
    } catch (const DataFolderInUse& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("another copy"), std::string::npos) << text;
        EXPECT_NE(text.find(folder.string()), std::string::npos) << text;
        return false;
    }
}

TEST(DataFolderLock, ASecondCopyIsRefusedUntilTheFirstLetsGo) {
    TempDataDir dir;
    const auto other = dir / "other";
    std::optional<DataFolderLock> first(std::in_place, dir.Path());
    EXPECT_FALSE(Takes(dir.Path()));
    EXPECT_TRUE(Takes(other));  // another folder is another game

    DataFolderLock moved = std::move(*first);
    first.reset();  // the moved-from object holds nothing to release
    EXPECT_FALSE(Takes(dir.Path()));
    // Assigning an empty lock closes the descriptor that moved held, which frees the folder.
    moved = DataFolderLock();
    EXPECT_TRUE(Takes(dir.Path()));
}

TEST(DataFolderLock, AKilledHolderLeavesNoStaleLock) {
    TempDataDir dir;
    // The child writes to ready once it has the lock, so the parent cannot probe too early.
    // Nothing is written to hold, and its write end stays open, so the child's read blocks until
    // the kill.
    int ready[2], hold[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock lock(dir.Path());
        char c = 1;
        if (::write(ready[1], &c, 1) != 1) _exit(2);
        (void)::read(hold[0], &c, 1);  // until killed
        _exit(0);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_FALSE(Takes(dir.Path()));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The wait above has to precede the next probe: the kernel closes the child's descriptors as
    // it dies, and kill alone does not wait for that.
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(Takes(dir.Path()));
    for (int fd : {ready[0], ready[1], hold[0], hold[1]}) ::close(fd);
}

}  // namespace
}  // namespace ashvale::engine
