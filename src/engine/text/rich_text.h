#pragma once
// Rich-text markup: <color=#RRGGBB> / <color=#RRGGBBAA> ... </color>, <size=N> ... </size>,
// <b> ... </b>, <i> ... </i>, nested. A tag that is unknown or malformed, and a closing
// tag with nothing open, is kept as written; a tag left open runs to the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace ashvale::engine {

struct TextStyle {
    float size = 36;
    Color color = Color::White();
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
    std::string text;  // UTF-8
    TextStyle style;
    bool operator==(const StyledRun&) const = default;
};

// Splits text into runs of one style each (adjacent runs always differ in style).
// With richText false the whole text is one run in the base style.
std::vector<StyledRun> ParseRichText(std::string_view text, const TextStyle& base,
                                     bool richText = true);
// The same into `runs`, whose runs (and their strings' capacity) are reused: a text parsed
// again into the runs of an earlier one of the same shape allocates nothing.
void ParseRichText(std::string_view text, const TextStyle& base, bool richText,
                   std::vector<StyledRun>& runs);

// The text with every recognised tag removed (what the player reads).
std::string StripRichText(std::string_view text);

}  // namespace ashvale::engine
