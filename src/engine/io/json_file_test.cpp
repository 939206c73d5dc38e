/*
 * Runs the reader over a table of file contents and checks the status of each row, then the
 * message of a refusal or the object root of a success.
 */
#include "engine/io/json_file.h"

#include <gtest/gtest.h>

#include "engine/savefile/testing/temp_folder.h"

namespace ashvale::engine {
namespace {

TEST(JsonFile, ReadsOnlyAFileHoldingAnObject) {
    struct Case {
        const char* content;  // nullptr: no file
        JsonFileStatus status;
        // Looked for when the status is Bad. A fragment is enough, because the full message also
        // carries the path and, for a parse error, the parser's own text.
        const char* errorPart;
    };
    const Case cases[] = {
        {nullptr, JsonFileStatus::Missing, ""},
        {R"({"a": 1})", JsonFileStatus::Ok, ""},
        {"{}", JsonFileStatus::Ok, ""},
        {R"({"a": )", JsonFileStatus::Bad, "is not valid JSON"},
        {"", JsonFileStatus::Bad, "is not valid JSON"},
        {"[1, 2]", JsonFileStatus::Bad, "must hold a JSON object"},
        {"\"text\"", JsonFileStatus::Bad, "must hold a JSON object"},
    };
    for (const auto& c : cases) {
        testing::TempFolder dir;
        if (c.content) dir.Write("f.json", c.content);
        const auto read = ReadJsonObjectFile(dir / "f.json");
        // All rows share the expectations below, so the trace tells which content a failure
        // belongs to.
        SCOPED_TRACE(c.content ? c.content : "(no file)");
        EXPECT_EQ(read.status, c.status);
        if (c.status == JsonFileStatus::Bad) {
            EXPECT_NE(read.error.find(c.errorPart), std::string::npos) << read.error;
            EXPECT_NE(read.error.find("f.json"), std::string::npos) << read.error;
        }
        if (c.status == JsonFileStatus::Ok) {
            EXPECT_TRUE(read.value.is_object());
        }
    }
}

}  // namespace
}  // namespace ashvale::engine
