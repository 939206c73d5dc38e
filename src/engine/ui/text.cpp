/*
 * Lays out a string, renders it to a bitmap and draws that bitmap in a target rectangle. Each
 * stage is cached under a Key holding the inputs it depends on, so setters drop no cache
 * themselves: the next request builds a fresh key and compares. Setters that can affect size also
 * mark the UI layout dirty. Draw relies on Layout having refreshed layoutKey_ before it checks the
 * bitmap.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_render.h"
#include "engine/ui/ui_system.h"

namespace ashvale::engine {

// Every setter that can change the text's preferred size asks for a layout pass.
void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    UiSystem::SetLayoutDirty();
}
void Text::SetFontSize(float size) {
    fontSize_ = size;
    UiSystem::SetLayoutDirty();
}
void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    UiSystem::SetLayoutDirty();
}
void Text::SetHorizontalOverflow(Overflow o) {
    overflow_ = o;
    UiSystem::SetLayoutDirty();
}
void Text::SetRichText(bool on) {
    richText_ = on;
    UiSystem::SetLayoutDirty();
}
void Text::SetLineSpacing(float s) {
    lineSpacing_ = s;
    UiSystem::SetLayoutDirty();
}
void Text::SetBold(bool b) {
    bold_ = b;
    UiSystem::SetLayoutDirty();
}
void Text::SetItalic(bool i) {
    italic_ = i;
    UiSystem::SetLayoutDirty();
}
void Text::SetLanguage(std::optional<TextLanguage> l) {
    language_ = l;
    UiSystem::SetLayoutDirty();
}
void Text::SetColor(Color c) {
    // Colour does not affect size, so no layout pass is needed; it is part of the key, so the
    // pixels are still renewed at the next draw.
    color_ = c;
}

TextLanguage Text::EffectiveLanguage() const {
    return language_ ? *language_ : Fonts::CurrentLanguage();
}

float Text::CurrentWidth() const {
    auto* rt = rectTransform();
    return rt ? rt->rect().width : 0;
}

Text::Key Text::MakeKey(float width) const {
    // Width counts only when wrapping, so resizing a box with overflowing text keeps its layout. A
    // text with its own language stores 0 as the version, so changes of the current language leave
    // its caches alone.
    return Key{text_,  fontSize_,  lineSpacing_,        overflow_ == Overflow::Wrap ? width : 0,
               color_, alignment_, overflow_,           richText_,
               bold_,  italic_,    EffectiveLanguage(), language_ ? 0 : Fonts::LanguageVersion()};
}

// Reads only the key, never the members, so equal keys can share one result.
TextLayout Text::MakeLayout(const Key& key) const {
    TextStyle base;
    base.size = key.size;
    base.color = key.color;
    base.bold = key.bold;
    base.italic = key.italic;
    LayoutSettings s;
    // A wrap width below one glyph still lays out (one glyph per line) instead of not wrapping.
    s.maxWidth = key.overflow == Overflow::Wrap ? std::max(key.width, 1.0f) : 0;
    s.lineSpacing = key.lineSpacing;
    // The alignment value holds the column in its remainder by 3 and the row in its quotient: 5 is
    // column 2, row 1, which is right and middle.
    int col = static_cast<int>(key.alignment) % 3;
    s.align = col == 0   ? HorizontalAlign::Left
              : col == 1 ? HorizontalAlign::Center
                         : HorizontalAlign::Right;
    s.baseStyle = base;
    TtfMeasure measure(key.lang);
    return LayoutText(ParseRichText(key.text, base, key.rich), s, measure);
}

// The reference points at the cached member, so a later call after a change overwrites what it
// shows.
const TextLayout& Text::Layout() const {
    Key key = MakeKey(CurrentWidth());
    if (!layoutKey_ || !(*layoutKey_ == key)) {
        layout_ = MakeLayout(key);
        layoutKey_ = key;
    }
    return layout_;
}

float Text::preferredWidth() const {
    Key key = MakeKey(0);
    // Measured without wrapping, so the answer does not depend on the width a layout may derive
    // from it. Its separate cache keeps this from evicting the wrapped layout.
    key.overflow = Overflow::Overflow;
    key.width = 0;
    if (!preferredWidthKey_ || !(*preferredWidthKey_ == key)) {
        preferredWidth_ = std::ceil(MakeLayout(key).width);
        preferredWidthKey_ = key;
    }
    return preferredWidth_;
}

float Text::preferredHeight() const {
    // Depends on the current width when wrapping, so the width must be settled before this is
    // asked.
    return std::ceil(Layout().height);
}

Rect Text::TextBounds() const {
    const TextLayout& layout = Layout();
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    int row = static_cast<int>(alignment_) / 3;
    int col = static_cast<int>(alignment_) % 3;
    float w = layout.width, h = layout.height;
    // Lines are aligned inside the box; the block sits by the vertical alignment.
    float x = r.x + (r.width - w) * static_cast<float>(col) * 0.5f;
    // Y points up here: in a box from -50 to 50, a block 40 high in the middle row has its top at
    // 20 and its bottom at -20.
    float top = r.yMax() - (r.height - h) * static_cast<float>(row) * 0.5f;
    return {x, top - h, w, h};
}

void Text::Draw(Renderer& renderer, const RectF& target, float alpha) {
    if (text_.empty()) return;
    const TextLayout& layout = Layout();
    if (!bitmapKey_ || !(*bitmapKey_ == *layoutKey_) || !bitmap_) {
        bitmap_ = RenderTextLayout(layout, EffectiveLanguage());
        bitmapKey_ = layoutKey_;
        ++renderCount_;
    }
    int row = static_cast<int>(alignment_) / 3;
    int col = static_cast<int>(alignment_) % 3;
    float w = static_cast<float>(bitmap_->Width()), h = static_cast<float>(bitmap_->Height());
    float x = target.x;
    // Wrapped lines were already aligned within the wrap width. Overflowing text is placed here,
    // and may stick out: 160 wide, centred on a target of 100, it starts 30 to the left.
    if (overflow_ == Overflow::Overflow) x += (target.w - w) * static_cast<float>(col) * 0.5f;
    float y = target.y + (target.h - h) * static_cast<float>(row) * 0.5f;
    DrawOptions o;
    // Tint and alpha apply at draw time, outside the key, so a fade does not render the text
    // again.
    o.tint = stateTint;
    o.tint.a *= alpha;
    renderer.DrawBitmap(*bitmap_, nullptr, {std::round(x), std::round(y), w, h}, o);
}

}  // namespace ashvale::engine
