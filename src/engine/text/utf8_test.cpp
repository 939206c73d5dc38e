/*
 * Checks the UTF-8 functions against tables of byte strings, with SCOPED_TRACE naming the row that
 * fails. The first test holds the validator and the sequence length to the same rows, the second
 * fixes how many U+FFFD each kind of damage decodes to, and the third covers encoding.
 */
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
    // Empty text is valid because the loop never runs. It cannot be a row above, since
    // Utf8SequenceLength reads the byte at 0 without a check.
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("a\xC3\xA9\xE4\xB8\xAD"));
    // The fault lies past index 0, so the walk has to reach it.
    EXPECT_FALSE(IsValidUtf8("ok\xC3"));
}

// After a refusal the decoder moves on by one byte only. ED A0 80 therefore gives three U+FFFD, as
// neither A0 nor 80 can start a sequence, and the parenthesis after C3 survives.
TEST(Utf8, DecodingReplacesEveryMalformedByte) {
    struct Case {
        std::string_view name;
        std::string_view text;
        std::u32string_view expected;
    };
    const Case cases[] = {
        {"well formed", "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"a\u00E9\u4E2D\U0001F600"},
        {"overlong NUL",
         "a\xC0\x80"
         "b",
         U"a\uFFFD\uFFFDb"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut short at the end", "ok\xE4\xB8", U"ok\uFFFD\uFFFD"},
        {"continuation missing", "\xC3(", U"\uFFFD("},
        {"lone continuation", "\x80", U"\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8(c.text), c.expected);
    }
}

TEST(Utf8, EncodingWritesReplacementForNonCodePoints) {
    EXPECT_EQ(EncodeUtf8(U"a\u00E9\U0001F600"), "a\xC3\xA9\xF0\x9F\x98\x80");
    // A surrogate and the first value past the range. The array has no terminator, so the view is
    // given its length.
    const char32_t bad[] = {0xD800, 0x110000};
    EXPECT_EQ(EncodeUtf8(std::u32string_view(bad, 2)), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace ashvale::engine
