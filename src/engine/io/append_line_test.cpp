/*
 * Checks the exact bytes after two appends, and the error text when opening fails.
 */
#include "engine/io/append_line.h"

#include <gtest/gtest.h>

#include "engine/savefile/testing/temp_folder.h"

namespace ashvale::engine {
namespace {

TEST(AppendLine, CreatesTheFileThenAddsLinesInOrder) {
    testing::TempFolder dir;
    EXPECT_EQ(AppendLine(dir / "j.jsonl", R"({"a":1})"), "");
    EXPECT_EQ(AppendLine(dir / "j.jsonl", R"({"b":2})"), "");
    EXPECT_EQ(dir.Read("j.jsonl"), "{\"a\":1}\n{\"b\":2}\n");
}

TEST(AppendLine, AFileThatCannotBeOpenedIsReported) {
    testing::TempFolder dir;
    // Opening can create the file but not its missing parent folder, so the call fails before
    // anything is written.
    const auto error = AppendLine(dir / "missing/j.jsonl", "x");
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    EXPECT_NE(error.find("j.jsonl"), std::string::npos) << error;
}

}  // namespace
}  // namespace ashvale::engine
