#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace ashvale::engine {
namespace {

TEST(Utf8, StrictCheckRefusesWhatIsNotUtf8) {
    struct Case {
        std::string_view text;
        bool valid;
        std::size_t firstLength;  // of the sequence at 0; 0 when it is not well formed
    };
    const Case cases[] = {
        {"a", true, 1},
        {"\xC3\xA9", true, 2},           // é
        {"\xE4\xB8\xAD", true, 3},       // 中
        {"\xF0\x9F\x98\x80", true, 4},   // U+1F600
        {"\xC3", false, 0},              // cut short
        {"\xE4\xB8", false, 0},          // cut short
        {"\xC0\xAF", false, 0},          // overlong '/'
        {"\xE0\x80\xAF", false, 0},      // overlong '/'
        {"\xED\xA0\x80", false, 0},      // surrogate
        {"\xF4\x90\x80\x80", false, 0},  // past U+10FFFF
        {"\x80", false, 0},              // lone continuation byte
        {"\xC3\x28", false, 0},          // continuation missing
        {"\xFF", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(IsValidUtf8(c.text), c.valid);
        EXPECT_EQ(Utf8SequenceLength(c.text, 0), c.firstLength);
    }
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("a\xC3\xA9\xE4\xB8\xAD"));
    EXPECT_FALSE(IsValidUtf8("ok\xC3"));
}

}  // namespace
}  // namespace ashvale::engine
