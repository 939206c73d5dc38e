#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace ashvale::engine {
namespace {

struct Item {
    char32_t cp;
    const TextStyle* style;
    float advance;
};

bool IsSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == U'\u3000';
}

// Closing punctuation never starts a line; opening punctuation never ends one.
bool NoBreakBefore(char32_t cp) {
    static constexpr std::u32string_view set =
        U"、。，．：；？！）」』】〉》〕〗〙〛’”…‥ー々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ"
        U"ヵヶ"
        U"！），．：；？］｝～,.!?:;)]}%";
    return set.find(cp) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t cp) {
    static constexpr std::u32string_view set = U"（「『【〈《〔〖〘〚‘“（［｛([{";
    return set.find(cp) != std::u32string_view::npos;
}

}  // namespace

bool IsWideBreakable(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x303F) ||  // CJK radicals, symbols and punctuation
           (cp >= 0x3040 && cp <= 0x30FF) ||  // kana
           (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFF60) ||  // full-width forms
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

TextLayout LayoutText(const std::vector<StyledRun>& runs, const LayoutSettings& settings,
                      GlyphMeasure& measure) {
    // Flatten into items, one per code point, each pointing at its run's style.
    std::vector<std::u32string> decoded;
    decoded.reserve(runs.size());
    std::vector<Item> items;
    for (const auto& run : runs) {
        decoded.push_back(DecodeUtf8(run.text));
        for (char32_t cp : decoded.back()) {
            float adv = (cp == U'\n' || cp == U'\r') ? 0.0f : measure.Advance(cp, run.style);
            items.push_back(Item{cp, &run.style, adv});
        }
    }

    TextLayout layout;
    const bool wrap = settings.maxWidth > 0;
    std::vector<std::vector<Item>> lines;
    std::vector<Item> line;
    float width = 0;
    // Break allowed before index `breakAt` of the current line (0: none yet).
    size_t breakAt = 0;

    auto canBreakBetween = [](const Item& a, const Item& b) {
        if (b.cp == U'\u00A0' || a.cp == U'\u00A0') return false;
        if (IsSpace(a.cp) && !IsSpace(b.cp)) return true;
        if (NoBreakBefore(b.cp) || NoBreakAfter(a.cp)) return false;
        return IsWideBreakable(a.cp) || IsWideBreakable(b.cp);
    };
    auto lineWidth = [](const std::vector<Item>& l, size_t n) {
        float w = 0;
        for (size_t k = 0; k < n; ++k) w += l[k].advance;
        return w;
    };

    for (size_t idx = 0; idx < items.size(); ++idx) {
        const Item& it = items[idx];
        if (it.cp == U'\r') continue;
        if (it.cp == U'\n') {
            lines.push_back(std::move(line));
            line.clear();
            width = 0;
            breakAt = 0;
            continue;
        }
        if (!line.empty() && canBreakBetween(line.back(), it)) breakAt = line.size();
        if (wrap && !line.empty() && !IsSpace(it.cp) && width + it.advance > settings.maxWidth) {
            size_t cut = breakAt > 0 ? breakAt : line.size();
            std::vector<Item> rest(line.begin() + static_cast<long>(cut), line.end());
            line.resize(cut);
            lines.push_back(std::move(line));
            // Spaces at the start of the carried-over part vanish with the break.
            auto firstNonSpace = std::find_if(rest.begin(), rest.end(),
                                              [](const Item& x) { return !IsSpace(x.cp); });
            line.assign(firstNonSpace, rest.end());
            width = lineWidth(line, line.size());
            breakAt = 0;
            for (size_t k = 1; k < line.size(); ++k)
                if (canBreakBetween(line[k - 1], line[k])) breakAt = k;
            // Still too wide (one very long word): keep breaking by characters.
            while (line.size() > 1 && width + it.advance > settings.maxWidth) {
                size_t keep = breakAt > 0 ? breakAt : line.size();
                std::vector<Item> tail(line.begin() + static_cast<long>(keep), line.end());
                line.resize(keep);
                lines.push_back(std::move(line));
                line = std::move(tail);
                width = lineWidth(line, line.size());
                breakAt = 0;
            }
        }
        line.push_back(it);
        width += it.advance;
    }
    lines.push_back(std::move(line));

    layout.boxWidth = settings.maxWidth;
    float y = 0;
    for (auto& l : lines) {
        LaidOutLine out;
        size_t end = l.size();
        while (end > 0 && IsSpace(l[end - 1].cp)) --end;
        float lineHeight = 0, ascent = 0;
        for (const auto& it : l) {
            lineHeight = std::max(lineHeight, measure.LineHeight(*it.style));
            ascent = std::max(ascent, measure.Ascent(*it.style));
        }
        if (l.empty()) {
            lineHeight = measure.LineHeight(settings.baseStyle);
            ascent = measure.Ascent(settings.baseStyle);
        }
        out.height = lineHeight * settings.lineSpacing;
        out.ascent = ascent;
        out.y = y;
        y += out.height;
        float x = 0;
        for (size_t k = 0; k < end; ++k) {
            const auto& it = l[k];
            if (out.runs.empty() || !(out.runs.back().style == *it.style)) {
                out.runs.push_back(LaidOutRun{{}, *it.style, x, 0});
            }
            out.runs.back().text.push_back(it.cp);
            out.runs.back().width += it.advance;
            x += it.advance;
        }
        out.width = x;
        layout.width = std::max(layout.width, x);
        layout.lines.push_back(std::move(out));
    }
    layout.height = y;
    if (!wrap) layout.boxWidth = layout.width;
    for (auto& l : layout.lines) {
        float offset = 0;
        if (settings.align == HorizontalAlign::Center) offset = (layout.boxWidth - l.width) * 0.5f;
        if (settings.align == HorizontalAlign::Right) offset = layout.boxWidth - l.width;
        for (auto& r : l.runs) r.x += offset;
    }
    return layout;
}

}  // namespace ashvale::engine
