#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/spares.h"
#include "engine/text/utf8.h"

namespace ashvale::engine {
namespace {

struct Item {
    char32_t cp;
    const TextStyle* style;
    float advance;
};

// A line: the items [begin, end).
struct Span {
    std::size_t begin, end;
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
    TextLayout layout;
    LayoutText(runs, settings, measure, layout);
    return layout;
}

void LayoutText(const std::vector<StyledRun>& runs, const LayoutSettings& settings,
                GlyphMeasure& measure, TextLayout& layout) {
    // Kept between calls, so that laying out does not allocate once warm.
    thread_local std::vector<Item> items;
    thread_local std::vector<Span> lines;
    thread_local detail::Spares<LaidOutLine> spareLines;
    thread_local detail::Spares<LaidOutRun> spareRuns;
    items.clear();
    lines.clear();

    // Flatten into items, one per code point, each pointing at its run's style. A carriage
    // return takes no part in the layout.
    for (const auto& run : runs) {
        for (std::size_t i = 0; i < run.text.size();) {
            const char32_t cp = NextUtf8(run.text, i);
            if (cp == U'\r') continue;
            const float adv = cp == U'\n' ? 0.0f : measure.Advance(cp, run.style);
            items.push_back(Item{cp, &run.style, adv});
        }
    }

    const bool wrap = settings.maxWidth > 0;
    // The line being filled is items[begin, idx): every line is a stretch of the items.
    std::size_t begin = 0;
    float width = 0;
    // Break allowed before item `begin + breakAt` (0: none yet).
    std::size_t breakAt = 0;

    auto canBreakBetween = [](const Item& a, const Item& b) {
        if (b.cp == U'\u00A0' || a.cp == U'\u00A0') return false;
        if (IsSpace(a.cp) && !IsSpace(b.cp)) return true;
        if (NoBreakBefore(b.cp) || NoBreakAfter(a.cp)) return false;
        return IsWideBreakable(a.cp) || IsWideBreakable(b.cp);
    };
    auto widthOf = [](std::size_t from, std::size_t to) {
        float w = 0;
        for (std::size_t k = from; k < to; ++k) w += items[k].advance;
        return w;
    };

    for (std::size_t idx = 0; idx < items.size(); ++idx) {
        const Item& it = items[idx];
        if (it.cp == U'\n') {
            lines.push_back(Span{begin, idx});
            begin = idx + 1;
            width = 0;
            breakAt = 0;
            continue;
        }
        if (idx > begin && canBreakBetween(items[idx - 1], it)) breakAt = idx - begin;
        if (wrap && idx > begin && !IsSpace(it.cp) && width + it.advance > settings.maxWidth) {
            const std::size_t cut = begin + (breakAt > 0 ? breakAt : idx - begin);
            lines.push_back(Span{begin, cut});
            // Spaces at the start of the carried-over part vanish with the break.
            begin = cut;
            while (begin < idx && IsSpace(items[begin].cp)) ++begin;
            width = widthOf(begin, idx);
            breakAt = 0;
            for (std::size_t k = begin + 1; k < idx; ++k)
                if (canBreakBetween(items[k - 1], items[k])) breakAt = k - begin;
            // Still too wide (one very long word): keep breaking by characters.
            while (idx - begin > 1 && width + it.advance > settings.maxWidth) {
                const std::size_t keep = begin + (breakAt > 0 ? breakAt : idx - begin);
                lines.push_back(Span{begin, keep});
                begin = keep;
                width = widthOf(begin, idx);
                breakAt = 0;
            }
        }
        width += it.advance;
    }
    lines.push_back(Span{begin, items.size()});

    // Fill the layout in place: its lines and runs, and their texts' capacity, are reused.
    layout.boxWidth = settings.maxWidth;
    layout.width = 0;
    std::size_t lineCount = 0;
    float y = 0;
    for (const Span& l : lines) {
        LaidOutLine& out = spareLines.At(layout.lines, lineCount++);
        std::size_t end = l.end;
        while (end > l.begin && IsSpace(items[end - 1].cp)) --end;
        float lineHeight = 0, ascent = 0;
        const TextStyle* measured = nullptr;  // the style of the item before measures the same
        for (std::size_t k = l.begin; k < l.end; ++k) {
            if (items[k].style == measured) continue;
            measured = items[k].style;
            lineHeight = std::max(lineHeight, measure.LineHeight(*measured));
            ascent = std::max(ascent, measure.Ascent(*measured));
        }
        if (l.begin == l.end) {
            lineHeight = measure.LineHeight(settings.baseStyle);
            ascent = measure.Ascent(settings.baseStyle);
        }
        out.height = lineHeight * settings.lineSpacing;
        out.ascent = ascent;
        out.y = y;
        y += out.height;
        float x = 0;
        std::size_t runCount = 0;
        for (std::size_t k = l.begin; k < end; ++k) {
            const Item& it = items[k];
            if (runCount == 0 || !(out.runs[runCount - 1].style == *it.style)) {
                LaidOutRun& run = spareRuns.At(out.runs, runCount++);
                run.text.clear();
                run.style = *it.style;
                run.x = x;
                run.width = 0;
            }
            LaidOutRun& run = out.runs[runCount - 1];
            run.text.push_back(it.cp);
            run.width += it.advance;
            x += it.advance;
        }
        spareRuns.Trim(out.runs, runCount);
        out.width = x;
        layout.width = std::max(layout.width, x);
    }
    spareLines.Trim(layout.lines, lineCount);
    layout.height = y;
    if (!wrap) layout.boxWidth = layout.width;
    for (auto& l : layout.lines) {
        float offset = 0;
        if (settings.align == HorizontalAlign::Center) offset = (layout.boxWidth - l.width) * 0.5f;
        if (settings.align == HorizontalAlign::Right) offset = layout.boxWidth - l.width;
        for (auto& r : l.runs) r.x += offset;
    }
    // A huge text (a whole server file) does not keep its scratch for the rest of the run.
    constexpr std::size_t kKeptItems = 16 * 1024;
    if (items.capacity() > kKeptItems) {
        std::vector<Item>().swap(items);
        std::vector<Span>().swap(lines);
    }
}

}  // namespace ashvale::engine
