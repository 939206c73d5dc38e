/*
 * Turns marked-up text into runs of one style each in a single pass from left to right.
 * ParseRichText cuts the text at each '<', lets ParseTag judge what stands between the brackets,
 * and updates the open colours, sizes and bold and italic counts; text in between is appended in
 * the style these give at that moment. A tag that changes nothing is appended as ordinary text.
 * The runs and the working stacks are reused between calls on the same thread.
 */
#include "engine/text/rich_text.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/text/spares.h"

namespace ashvale::engine {
namespace {

enum class TagKind { Color, Size, Bold, Italic };

// The colour matters only for an opening Color tag and the size only for an opening Size tag.
struct Tag {
    TagKind kind;
    bool closing;
    Color color;
    float size = 0;
};

// Tag names compare without case: <B> and <Color=...> are tags too.
struct Name {
    std::string_view text;
    // The argument must already be lower case, since only the tag's own text is folded.
    bool operator==(std::string_view lower) const {
        if (text.size() != lower.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i]) return false;
        return true;
    }
};

// Parses the inside of "<...>"; nothing when it is not a recognised tag.
std::optional<Tag> ParseTag(std::string_view inner) {
    bool closing = !inner.empty() && inner[0] == '/';
    if (closing) inner.remove_prefix(1);
    std::string_view name = inner, value;
    bool hasValue = false;
    // Splits at the first '=': "color=#FF0000" gives the name "color" and the value "#FF0000".
    if (auto eq = inner.find('='); eq != std::string_view::npos) {
        name = inner.substr(0, eq);
        value = inner.substr(eq + 1);
        hasValue = true;
    }
    const Name n{name};
    if (closing) {
        // A closing tag takes no value, so "</color=x>" stays text.
        if (hasValue) return std::nullopt;
        if (n == "color") return Tag{TagKind::Color, true, {}};
        if (n == "size") return Tag{TagKind::Size, true, {}};
        if (n == "b") return Tag{TagKind::Bold, true, {}};
        if (n == "i") return Tag{TagKind::Italic, true, {}};
        return std::nullopt;
    }
    if (n == "b" && !hasValue) return Tag{TagKind::Bold, false, {}};
    if (n == "i" && !hasValue) return Tag{TagKind::Italic, false, {}};
    if (!hasValue) return std::nullopt;
    // Quotes go only as a pair; the length check keeps a single quote character from counting as
    // both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (n == "color") {
        auto c = Color::FromHex(value);
        if (!c) return std::nullopt;
        return Tag{TagKind::Color, false, *c};
    }
    if (n == "size") {
        float size = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value: "12px" stops at 'p' and is refused. Writing !(size
        // > 0) turns away zero, negatives and NaN alike.
        if (ec != std::errc{} || end != value.data() + value.size() || !(size > 0))
            return std::nullopt;
        return Tag{TagKind::Size, false, {}, size};
    }
    return std::nullopt;
}

}  // namespace

std::vector<StyledRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText) {
    std::vector<StyledRun> runs;
    ParseRichText(text, base, richText, runs);
    return runs;
}

// The text must not point into the strings of runs, because these are overwritten while it is
// still being read.
void ParseRichText(std::string_view text, const TextStyle& base, bool richText,
                   std::vector<StyledRun>& runs) {
    thread_local detail::Spares<StyledRun> spares;
    std::size_t used = 0;  // runs[0, used) hold this text; the rest are left from an earlier one
    auto append = [&](std::string_view piece, const TextStyle& style) {
        if (piece.empty()) return;
        // Joining equal styles keeps neighbouring runs different: in "a<color=#FF0000></color>b"
        // the empty span adds nothing and "b" joins "a". The test uses used - 1 rather than the
        // vector's end, where old runs may remain.
        if (used > 0 && runs[used - 1].style == style) {
            runs[used - 1].text.append(piece);
        } else {
            StyledRun& run = spares.At(runs, used++);
            run.text.assign(piece);
            run.style = style;
        }
    };
    if (!richText) {
        append(text, base);
        spares.Trim(runs, used);
        return;
    }
    // The open tags' values, kept between calls so that parsing does not allocate once warm.
    thread_local std::vector<Color> colors;
    thread_local std::vector<float> sizes;
    // A text with unclosed tags leaves its values behind, and they must not style the next text.
    colors.clear();
    sizes.clear();
    // Counts rather than flags: in "<b><b>x</b>y</b>" the y is still bold.
    int bold = 0, italic = 0;
    // The innermost open colour and size win. Bold and italic are added to the base, so no closing
    // tag can switch off what the base style sets.
    auto current = [&] {
        TextStyle s = base;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        s.bold = base.bold || bold > 0;
        s.italic = base.italic || italic > 0;
        return s;
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            append(text.substr(i), current());
            break;
        }
        // Text before the tag is appended first, while the style is still the one from before it.
        append(text.substr(i, open - i), current());
        // A '<' without '>' (or with another '<' first) is plain text. The search stops at
        // the next '<', where the following step starts, so each byte is looked at a bounded
        // number of times however many '<' the text holds.
        size_t close = text.find_first_of("<>", open + 1);
        if (close == std::string_view::npos || text[close] == '<') {
            // Only the '<' itself is consumed. In "<<<b>" the first two go out one at a time as
            // text, and the third then opens a tag.
            append(text.substr(open, 1), current());
            i = open + 1;
            continue;
        }
        auto tag = ParseTag(text.substr(open + 1, close - open - 1));
        bool applied = false;
        if (tag) {
            // Each kind closes on its own, so tags may cross: in "<b><i>x</b>y</i>" the y is
            // italic only. A closing tag with nothing open leaves applied false.
            switch (tag->kind) {
                case TagKind::Color:
                    if (!tag->closing)
                        colors.push_back(tag->color), applied = true;
                    else if (!colors.empty())
                        colors.pop_back(), applied = true;
                    break;
                case TagKind::Size:
                    if (!tag->closing)
                        sizes.push_back(tag->size), applied = true;
                    else if (!sizes.empty())
                        sizes.pop_back(), applied = true;
                    break;
                case TagKind::Bold:
                    if (!tag->closing)
                        ++bold, applied = true;
                    else if (bold > 0)
                        --bold, applied = true;
                    break;
                case TagKind::Italic:
                    if (!tag->closing)
                        ++italic, applied = true;
                    else if (italic > 0)
                        --italic, applied = true;
                    break;
            }
        }
        if (!applied) append(text.substr(open, close - open + 1), current());
        i = close + 1;
    }
    // Runs left from a longer earlier text are cut off here and kept as spares.
    spares.Trim(runs, used);
}

// The style plays no part, only the joined text of the runs; tags that were not applied are still
// in it.
std::string StripRichText(std::string_view text) {
    std::string out;
    for (auto& run : ParseRichText(text, TextStyle{}, true)) out += run.text;
    return out;
}

}  // namespace ashvale::engine
