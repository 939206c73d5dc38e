/*
 * Runs the atomic write against real files in a temporary folder. The failure cases put folders in
 * the way, one blocking the temporary file and one blocking the target, to make different steps
 * fail. Each then checks which step the message names and what is left on disk.
 */
#include "engine/io/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/savefile/testing/temp_folder.h"

namespace ashvale::engine {
namespace {

using testing::TempFolder;

TEST(AtomicFile, ReplacesTheContentAndLeavesNoTemporary) {
    TempFolder dir;
    // Both settings must give the same visible result, since flushing only affects what survives a
    // power loss.
    for (const bool flush : {true, false}) {
        dir.Write("a.json", "old");
        AtomicWriteOptions options;
        options.flush = flush;
        ASSERT_TRUE(WriteFileAtomic(dir / "a.json", std::string_view("new"), options).Ok());
        EXPECT_EQ(dir.Read("a.json"), "new");
        EXPECT_FALSE(dir.Exists("a.json.tmp"));
    }
}

TEST(AtomicFile, MissingFolderIsMadeOnlyWhenAsked) {
    TempFolder dir;
    // With the default options the first step to fail is opening the temporary file, so the
    // message names that and not the target.
    const auto result = WriteFileAtomic(dir / "sub/a.bin", std::string_view("x"));
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("a.bin.tmp"), std::string::npos) << result.error;

    AtomicWriteOptions options;
    options.createFolders = true;
    ASSERT_TRUE(WriteFileAtomic(dir / "sub/a.bin", std::string_view("x"), options).Ok());
    EXPECT_EQ(dir.Read("sub/a.bin"), "x");
}

TEST(AtomicFile, FailedWriteKeepsTheOldFile) {
    TempFolder dir;
    dir.Write("a.json", "old");
    // A folder in the way of the temporary file fails the write, even for root.
    std::filesystem::create_directories(dir / "a.json.tmp/x");
    // Opening a folder for writing fails, so the target is never touched.
    const auto result = WriteFileAtomic(dir / "a.json", std::string_view("new"));
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("cannot create"), std::string::npos) << result.error;
    EXPECT_EQ(dir.Read("a.json"), "old");
}

TEST(AtomicFile, FailedRenameRemovesTheTemporary) {
    TempFolder dir;
    // A non-empty folder as the target: the rename over it fails.
    std::filesystem::create_directories(dir / "a.json/x");
    // Here the temporary file is written in full and only the rename fails, so this covers the
    // clean-up after it.
    const auto result = WriteFileAtomic(dir / "a.json", std::string_view("new"));
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("cannot replace"), std::string::npos) << result.error;
    EXPECT_FALSE(dir.Exists("a.json.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a.json"));
}

TEST(AtomicFile, NewFileGetsTheAskedMode) {
    TempFolder dir;
    // The umask would remove bits from the requested mode, so it is cleared for both writes. It is
    // restored before the first ASSERT, which could otherwise leave the test early with the umask
    // still changed.
    const mode_t old = ::umask(0);
    AtomicWriteOptions options;
    options.mode = 0644;
    const bool ok = WriteFileAtomic(dir / "p.json", std::string_view("{}"), options).Ok();
    // Written with default options to check the default mode of 0600.
    const bool okDefault = WriteFileAtomic(dir / "s.bin", std::string_view("{}")).Ok();
    ::umask(old);
    ASSERT_TRUE(ok && okDefault);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "p.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(::stat((dir / "s.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(AtomicFile, SyncFolderReportsAMissingFolder) {
    TempFolder dir;
    EXPECT_TRUE(SyncFolder(dir.Path()).Ok());
    EXPECT_FALSE(SyncFolder(dir / "missing").Ok());
}

}  // namespace
}  // namespace ashvale::engine
