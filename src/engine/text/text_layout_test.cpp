#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace ashvale::engine {
namespace {

// Every glyph is size/3 wide; lines are size tall. At size 30: 10 px per glyph.
class FixedMeasure : public GlyphMeasure {
  public:
    float Advance(char32_t, const TextStyle& s) override { return s.size / 3; }
    float LineHeight(const TextStyle& s) override { return s.size; }
    float Ascent(const TextStyle& s) override { return s.size * 0.8f; }
};

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> out;
    for (auto& l : layout.lines) {
        std::u32string t;
        for (auto& r : l.runs) t += r.text;
        out.push_back(EncodeUtf8(t));
    }
    return out;
}

TextLayout Lay(const std::string& text, float width,
               HorizontalAlign align = HorizontalAlign::Left) {
    FixedMeasure m;
    TextStyle base;
    base.size = 30;
    LayoutSettings s;
    s.maxWidth = width;
    s.align = align;
    s.baseStyle = base;
    return LayoutText(ParseRichText(text, base), s, m);
}

struct WrapCase {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

class WrapCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapCases, BreaksLines) {
    auto layout = Lay(GetParam().text, GetParam().width);
    EXPECT_EQ(Lines(layout), GetParam().lines) << GetParam().name;
    EXPECT_FLOAT_EQ(layout.height, 30.0f * static_cast<float>(GetParam().lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Layout, WrapCases,
    ::testing::Values(
        WrapCase{"fits", "hello world", 200, {"hello world"}},
        WrapCase{"wraps at the space", "hello world", 80, {"hello", "world"}},
        WrapCase{"exact fit stays", "abcde", 50, {"abcde"}},
        WrapCase{"long word broken by characters", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        WrapCase{"no-break space holds words together", "ab\u00A0cd ef", 55, {"ab\u00A0cd", "ef"}},
        WrapCase{"newline forces a break and keeps empty lines", "a\n\nb", 100, {"a", "", "b"}},
        WrapCase{"ideographs break anywhere", "一二三四五六", 40, {"一二三四", "五六"}},
        WrapCase{
            "closing punctuation stays on the line before", "一二三。四", 30, {"一二", "三。四"}},
        WrapCase{"no wrap without a width", "hello world", 0, {"hello world"}},
        WrapCase{
            "tags take no width", "<color=#FF0000>hello</color> world", 80, {"hello", "world"}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (auto& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST(TextLayout, AlignsLinesInTheBox) {
    auto centre = Lay("ab", 100, HorizontalAlign::Center);
    EXPECT_FLOAT_EQ(centre.lines[0].runs[0].x, 40);
    auto right = Lay("ab", 100, HorizontalAlign::Right);
    EXPECT_FLOAT_EQ(right.lines[0].runs[0].x, 80);
    // Trailing spaces do not push a right-aligned line left.
    auto trailing = Lay("ab ", 100, HorizontalAlign::Right);
    EXPECT_FLOAT_EQ(trailing.lines[0].runs[0].x, 80);
}

TEST(TextLayout, PreferredHeightFollowsTheTallestStyleOfEachLine) {
    auto layout = Lay("a<size=60>B</size>\nc", 0);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].height, 60);
    EXPECT_FLOAT_EQ(layout.lines[1].height, 30);
    EXPECT_FLOAT_EQ(layout.lines[1].y, 60);
    EXPECT_FLOAT_EQ(layout.height, 90);
    EXPECT_FLOAT_EQ(layout.width, 10 + 20);
}

}  // namespace
}  // namespace ashvale::engine
