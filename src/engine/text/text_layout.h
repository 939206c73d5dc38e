#pragma once
// Line layout of styled runs as a pure function: wrapping inside a width, alignment of each
// line, the height the text needs. Glyph sizes come from a measure so tests can use a fake.
#include <string>
#include <vector>

#include "engine/text/rich_text.h"

namespace ashvale::engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class GlyphMeasure {
  public:
    virtual ~GlyphMeasure() = default;
    virtual float Advance(char32_t cp, const TextStyle& style) = 0;
    virtual float LineHeight(const TextStyle& style) = 0;  // distance between baselines
    virtual float Ascent(const TextStyle& style) = 0;      // top of line to baseline
};

struct LaidOutRun {
    std::u32string text;
    TextStyle style;
    float x = 0;  // from the left of the layout box
    float width = 0;
};

struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    float width = 0;   // without trailing spaces
    float y = 0;       // top of the line from the top of the text
    float height = 0;  // line height (largest style on the line, times line spacing)
    float ascent = 0;  // baseline below y
};

struct TextLayout {
    std::vector<LaidOutLine> lines;
    float boxWidth = 0;  // the width alignment was done in
    float width = 0;     // widest line
    float height = 0;    // preferred height: sum of line heights
};

struct LayoutSettings {
    float maxWidth = 0;  // wrap inside this width; 0 or less: no wrapping
    float lineSpacing = 1;
    HorizontalAlign align = HorizontalAlign::Left;
    TextStyle baseStyle;  // height of empty lines
};

TextLayout LayoutText(const std::vector<StyledRun>& runs, const LayoutSettings& settings,
                      GlyphMeasure& measure);
// The same into `layout`, whose lines and runs (and their texts' capacity) are reused: a text
// laid out again into the layout of an earlier one of the same shape allocates nothing.
void LayoutText(const std::vector<StyledRun>& runs, const LayoutSettings& settings,
                GlyphMeasure& measure, TextLayout& layout);

// Whether a line may break before / after this code point (CJK rules, no-break space).
bool IsWideBreakable(char32_t cp);

}  // namespace ashvale::engine
