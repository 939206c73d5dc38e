/*
 * Checks the markup parser mainly through a table of inputs and the exact runs each must give,
 * covering nesting, unclosed and stray tags and malformed values. Separate tests cover a very long
 * text of brackets, parsing with markup switched off, and stripping tags.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace ashvale::engine {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBase{1, 1, 1, 1};

// One expected run. The default size equals the base size the test sets, so a case names a size
// only where a tag changes it.
struct Piece {
    std::string text;
    Color color;
    float size = 30;
    bool bold = false;
    bool italic = false;
};

struct Case {
    const char* name;
    std::string input;
    std::vector<Piece> expected;
};

class RichTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextCases, ParsesIntoRuns) {
    TextStyle base;
    // Differs from TextStyle's default of 36, so a parser that ignored the base style would fail.
    base.size = 30;
    base.color = kBase;
    auto runs = ParseRichText(GetParam().input, base);
    // Asserts rather than expects, because the loop indexes the expected pieces by the run count
    // and must not start when the counts differ.
    ASSERT_EQ(runs.size(), GetParam().expected.size()) << GetParam().name;
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto& e = GetParam().expected[i];
        EXPECT_EQ(runs[i].text, e.text) << GetParam().name << " run " << i;
        EXPECT_EQ(runs[i].style.color, e.color) << GetParam().name << " run " << i;
        EXPECT_EQ(runs[i].style.size, e.size) << GetParam().name << " run " << i;
        EXPECT_EQ(runs[i].style.bold, e.bold) << GetParam().name << " run " << i;
        EXPECT_EQ(runs[i].style.italic, e.italic) << GetParam().name << " run " << i;
    }
}

// Pieces that end up in the same style are expected as one run. In "1 < 2 <b>3</b>" the search
// from the first '<' meets another '<' before any '>', so "1 ", "<" and " 2 " are appended
// separately and join into "1 < 2 ". In the alpha case, hex 80 is 128, hence 128/255.
INSTANTIATE_TEST_SUITE_P(
    Spans, RichTextCases,
    ::testing::Values(
        Case{"plain", "hello", {{"hello", kBase}}},
        Case{"one colour", "a<color=#FF0000>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
        Case{"with alpha", "<color=#00FF0080>g</color>", {{"g", Color{0, 1, 0, 128.0f / 255}}}},
        Case{"nested colours restore the outer one",
             "<color=#FF0000>r<color=#00FF00>g</color>r</color>",
             {{"r", kRed}, {"g", kGreen}, {"r", kRed}}},
        Case{"unclosed runs to the end", "x<color=#FF0000>rest", {{"x", kBase}, {"rest", kRed}}},
        Case{"unknown tag kept as written", "<ef>fire</ef>", {{"<ef>fire</ef>", kBase}}},
        Case{
            "named colour is not a tag", "<color=red>x</color>", {{"<color=red>x</color>", kBase}}},
        Case{"short hex is not a tag", "<color=#F00>x", {{"<color=#F00>x", kBase}}},
        Case{"stray closing tag kept", "a</color>b", {{"a</color>b", kBase}}},
        Case{"lone angle bracket", "1 < 2 <b>3</b>", {{"1 < 2 ", kBase}, {"3", kBase, 30, true}}},
        Case{"angle brackets before a tag",
             "<<<b>x</b>>",
             {{"<<", kBase}, {"x", kBase, 30, true}, {">", kBase}}},
        Case{"size, bold, italic nested",
             "<size=50><b>B<i>I</i></b></size>n",
             {{"B", kBase, 50, true}, {"I", kBase, 50, true, true}, {"n", kBase}}},
        Case{"bad size kept", "<size=abc>x</size>", {{"<size=abc>x</size>", kBase}}},
        Case{"upper-case tag names work", "<COLOR=#FF0000>r</COLOR>", {{"r", kRed}}},
        Case{"empty colour span vanishes", "a<color=#FF0000></color>b", {{"ab", kBase}}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique, so two case names may not differ in punctuation alone.
        std::string n = info.param.name;
        for (auto& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// The server files may hold up to 256 KB of anything; a text of only '<' once took a search
// to the end of the text per '<'.
TEST(RichText, TextOfOnlyOpeningBracketsIsPlainText) {
    // Makes 262144 brackets. Each is followed by another '<', the last by that of "<b>", so all
    // are plain text and join into one run, with the bold x as the second.
    const std::string text(256 * 1024, '<');
    auto runs = ParseRichText(text + "<b>x</b>", TextStyle{});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, text);
    EXPECT_TRUE(runs[1].style.bold);
}

// With markup off, the tags stay in a single run. The last check turns to stripping, where the
// colour tags go but the unknown "<x>" stays.
TEST(RichText, OffKeepsTagsAsText) {
    auto runs = ParseRichText("<b>x</b>", TextStyle{}, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_EQ(StripRichText("<color=#FFAF93>Fire</color> <x>"), "Fire <x>");
}

}  // namespace
}  // namespace ashvale::engine
