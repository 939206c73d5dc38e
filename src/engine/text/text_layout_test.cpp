/*
 * Checks line breaking, alignment, heights and the reuse of layouts with a fake measure, so
 * expected numbers can be worked out by hand. Text goes through ParseRichText into styled runs,
 * then through LayoutText, and the tests read the lines and runs that come out. Short cases use
 * the helper Lay, which makes a new layout per call; the reuse tests call parser and layout
 * directly, because they must keep one set of runs and one layout across texts. The texts in
 * kShapes serve several tests, so changing one means changing the written-out numbers too.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/testing/allocation_counter.h"
#include "engine/text/utf8.h"

namespace ashvale::engine {
namespace {

// Every glyph is size/3 wide; lines are size tall. At size 30: 10 px per glyph.
class FixedMeasure : public GlyphMeasure {
  public:
    float Advance(char32_t, const TextStyle& s) override { return s.size / 3; }
    float LineHeight(const TextStyle& s) override { return s.size; }
    // 24 at size 30. No test here expects a fixed ascent; it is only compared between two layouts
    // of the same text.
    float Ascent(const TextStyle& s) override { return s.size * 0.8f; }
};

// Joins the runs of a line into one UTF-8 string, so a case states its lines without regard to
// where styles split them. A line without runs gives an empty string, which is how a blank line
// appears in the expected list.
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
    // Holds because the cases stay at size 30 with line spacing 1. Blank lines count too: "a\n\nb"
    // has 3 lines and is 90 tall.
    EXPECT_FLOAT_EQ(layout.height, 30.0f * static_cast<float>(GetParam().lines.size()));
}

// Widths are easiest to read in glyphs of 10 px. "hello world" is 110 wide, so at 80 it breaks,
// and the space at the break appears in neither line. "ab", the no-break space and "cd" make 50
// and fit in 55 as one word. In the punctuation case three glyphs fit in 30, but 。 may not start a
// line, so 三 moves down with it and the first line keeps two.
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
        // gtest accepts only letters, digits and underscores in a case name, so "exact fit stays"
        // becomes "exact_fit_stays". The cast matters because isalnum is undefined for a negative
        // char.
        for (auto& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST(TextLayout, AlignsLinesInTheBox) {
    // "ab" is 20 wide and leaves 80 of the box free: half of that, 40, lies left of a centred
    // line, the whole 80 left of a right-aligned one.
    auto centre = Lay("ab", 100, HorizontalAlign::Center);
    EXPECT_FLOAT_EQ(centre.lines[0].runs[0].x, 40);
    auto right = Lay("ab", 100, HorizontalAlign::Right);
    EXPECT_FLOAT_EQ(right.lines[0].runs[0].x, 80);
    // Trailing spaces do not push a right-aligned line left.
    auto trailing = Lay("ab ", 100, HorizontalAlign::Right);
    EXPECT_FLOAT_EQ(trailing.lines[0].runs[0].x, 80);
}

TEST(TextLayout, PreferredHeightFollowsTheTallestStyleOfEachLine) {
    // At size 60 the B is 20 wide and 60 tall, so it sets the height of the first line and c
    // starts at y 60.
    auto layout = Lay("a<size=60>B</size>\nc", 0);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].height, 60);
    EXPECT_FLOAT_EQ(layout.lines[1].height, 30);
    EXPECT_FLOAT_EQ(layout.lines[1].y, 60);
    EXPECT_FLOAT_EQ(layout.height, 90);
    EXPECT_FLOAT_EQ(layout.width, 10 + 20);
}

// Texts of the shapes the game shows: several lines with spans, a number, ideographs with
// punctuation and an emoji, a wrapped paragraph, an empty text.
const char* const kShapes[] = {
    "<color=#FF0000>Lv.</color> 12\n<b>+250</b> gold\n\n<size=60>!</size>",
    "-12345",
    "漢字。😀 ok",
    "hello world, a longer line that wraps",
    "",
};

TEST(TextLayout, RepresentativeTextsLayOutRunByRun) {
    struct Run {
        std::string text;
        float x, width;
        bool bold;
        float size;
    };
    struct Line {
        float y, height;
        std::vector<Run> runs;
    };
    // In the order of kShapes, which the loop below indexes in step. An empty text and a blank
    // line both give a line without runs that still has the base height of 30. The "!" starts at y
    // 90, below three lines of 30, and is 20 wide at size 60.
    const std::vector<std::vector<Line>> expected = {
        {{0, 30, {{"Lv.", 0, 30, false, 30}, {" 12", 30, 30, false, 30}}},
         {30, 30, {{"+250", 0, 40, true, 30}, {" gold", 40, 50, false, 30}}},
         {60, 30, {}},
         {90, 60, {{"!", 0, 20, false, 60}}}},
        {{0, 30, {{"-12345", 0, 60, false, 30}}}},
        {{0, 30, {{"漢字。😀 ok", 0, 70, false, 30}}}},
        {{0, 30, {{"hello world, a longer line", 0, 260, false, 30}}},
         {30, 30, {{"that wraps", 0, 100, false, 30}}}},
        {{0, 30, {}}},
    };
    for (std::size_t i = 0; i < std::size(kShapes); ++i) {
        // Only the paragraph wraps: "hello world, a longer line" is 26 glyphs or 260 px, and "
        // that" would bring it to 310, past 300.
        const TextLayout layout = Lay(kShapes[i], i == 3 ? 300.0f : 0.0f);
        // An assertion that ends the test, since the loop below indexes expected by the line
        // numbers of the layout.
        ASSERT_EQ(layout.lines.size(), expected[i].size()) << kShapes[i];
        for (std::size_t l = 0; l < layout.lines.size(); ++l) {
            const LaidOutLine& line = layout.lines[l];
            const Line& want = expected[i][l];
            EXPECT_FLOAT_EQ(line.y, want.y) << kShapes[i] << " line " << l;
            EXPECT_FLOAT_EQ(line.height, want.height) << kShapes[i] << " line " << l;
            ASSERT_EQ(line.runs.size(), want.runs.size()) << kShapes[i] << " line " << l;
            for (std::size_t r = 0; r < line.runs.size(); ++r) {
                const LaidOutRun& run = line.runs[r];
                EXPECT_EQ(EncodeUtf8(run.text), want.runs[r].text) << kShapes[i];
                EXPECT_FLOAT_EQ(run.x, want.runs[r].x) << kShapes[i] << " " << want.runs[r].text;
                EXPECT_FLOAT_EQ(run.width, want.runs[r].width) << kShapes[i];
                EXPECT_EQ(run.style.bold, want.runs[r].bold) << kShapes[i];
                EXPECT_FLOAT_EQ(run.style.size, want.runs[r].size) << kShapes[i];
            }
        }
    }
    // The first text's spans keep their colours.
    const TextLayout rich = Lay(kShapes[0], 0);
    EXPECT_EQ(rich.lines[0].runs[0].style.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(rich.lines[0].runs[1].style.color, Color::White());
}

// The ASSERT macros return from this helper only, so a caller goes on with its next pair after a
// mismatch; `what` tells which pair failed.
void ExpectSameLayout(const TextLayout& a, const TextLayout& b, const std::string& what) {
    EXPECT_FLOAT_EQ(a.boxWidth, b.boxWidth) << what;
    EXPECT_FLOAT_EQ(a.width, b.width) << what;
    EXPECT_FLOAT_EQ(a.height, b.height) << what;
    ASSERT_EQ(a.lines.size(), b.lines.size()) << what;
    for (std::size_t l = 0; l < a.lines.size(); ++l) {
        const LaidOutLine &x = a.lines[l], &y = b.lines[l];
        EXPECT_FLOAT_EQ(x.width, y.width) << what << " line " << l;
        EXPECT_FLOAT_EQ(x.y, y.y) << what << " line " << l;
        EXPECT_FLOAT_EQ(x.height, y.height) << what << " line " << l;
        EXPECT_FLOAT_EQ(x.ascent, y.ascent) << what << " line " << l;
        ASSERT_EQ(x.runs.size(), y.runs.size()) << what << " line " << l;
        for (std::size_t r = 0; r < x.runs.size(); ++r) {
            EXPECT_EQ(x.runs[r].text, y.runs[r].text) << what << " line " << l;
            EXPECT_EQ(x.runs[r].style, y.runs[r].style) << what << " line " << l;
            EXPECT_FLOAT_EQ(x.runs[r].x, y.runs[r].x) << what << " line " << l;
            EXPECT_FLOAT_EQ(x.runs[r].width, y.runs[r].width) << what << " line " << l;
        }
    }
}

// A layout and runs reused for the next text keep nothing of the one before: more lines after
// fewer, fewer after more, other spans, an empty text, in every order.
TEST(TextLayout, ReusedForAnotherTextItEqualsAFreshLayout) {
    FixedMeasure m;
    TextStyle base;
    base.size = 30;
    LayoutSettings s;
    // Twelve glyphs at size 30, so the paragraph wraps here, and centring gives shorter lines an x
    // that a stale value would not match.
    s.maxWidth = 120;
    s.align = HorizontalAlign::Center;
    s.baseStyle = base;
    for (const char* before : kShapes) {
        for (const char* next : kShapes) {
            std::vector<StyledRun> runs;
            // New for each pair, so anything left over can only come from `before`.
            TextLayout layout;
            ParseRichText(before, base, true, runs);
            LayoutText(runs, s, m, layout);
            ParseRichText(next, base, true, runs);
            // Compares the parsed runs first, which tells a leftover in the parser's output from
            // one in the layout.
            EXPECT_EQ(runs, ParseRichText(next, base)) << before << " then " << next;
            LayoutText(runs, s, m, layout);
            ExpectSameLayout(layout, LayoutText(ParseRichText(next, base), s, m),
                             std::string(before) + " then " + next);
        }
    }
}

TEST(TextLayout, LayingOutAgainIntoTheSameLayoutAllocatesNothing) {
    if (!testing::kCountsAllocations) GTEST_SKIP() << "the sanitizer runtime owns operator new";
    FixedMeasure m;
    TextStyle base;
    base.size = 30;
    LayoutSettings s;
    s.maxWidth = 300;
    s.baseStyle = base;
    std::vector<StyledRun> runs;
    TextLayout layout;
    // Built before counting starts, so making these strings does not add to the count.
    const std::string numbers[] = {"-98765", "-12", "+7", "-40321"};
    const std::string rich = kShapes[0];
    // The rich text comes last, so the next round starts by laying a one-line number into a layout
    // that held four lines.
    auto layAll = [&] {
        for (const std::string& n : numbers) {
            ParseRichText(n, base, true, runs);
            LayoutText(runs, s, m, layout);
        }
        ParseRichText(rich, base, true, runs);
        LayoutText(runs, s, m, layout);
    };
    layAll();
    layAll();  // the rich text left lines and runs a number does not use
    testing::AllocationCount count;
    layAll();
    // Stops before the expectation, so that nothing gtest allocates is counted.
    count.Stop();
    EXPECT_EQ(count.Made(), 0);
}

}  // namespace
}  // namespace ashvale::engine
