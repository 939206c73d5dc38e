/*
 * Turns a string into a laid-out block, the block into a bitmap, and draws that bitmap where the
 * transform puts it. The setters only store values; nothing is marked as changed. Layout compares
 * the current values with those of the last layout and works only on a difference, and measuring
 * and drawing both go through it. Draw renders new pixels when the layout count has moved since
 * its bitmap was made, so whatever changes the pixels has to be part of the text or the key.
 */
#include "engine/effects/world_text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_render.h"

namespace ashvale::engine {

namespace {

// The lines' alignment inside the block: the anchor's column.
HorizontalAlign ColumnOf(TextAnchor a) {
    // Relies on the anchors being numbered row by row, three to a row: value 5 is row 1, column 2,
    // so Right.
    const int col = static_cast<int>(a) % 3;
    return col == 0   ? HorizontalAlign::Left
           : col == 1 ? HorizontalAlign::Center
                      : HorizontalAlign::Right;
}

// Rounded up so that a fractional rim fits: 1.5 pixels need 2 on each side. LocalSize uses the
// same number, which keeps the measured block equal to the bitmap.
int OutlinePad(float width) {
    return width > 0 ? static_cast<int>(std::ceil(width)) : 0;
}

// The letters over a rim: every pixel within `width` of a letter takes the outline colour at
// the strongest letter alpha around it, and the letters are laid over that.
std::shared_ptr<Bitmap> WithOutline(const Bitmap& letters, Color outline, float width) {
    const int pad = OutlinePad(width);
    const int w = letters.Width(), h = letters.Height();
    // Letters of 10 by 8 with a rim of 1.5 give 14 by 12.
    const int ow = w + 2 * pad, oh = h + 2 * pad;
    auto out = Bitmap::Create(ow, oh);
    SDL_Surface* src = letters.Surface();
    SDL_Surface* dst = out->Surface();
    // Rim pixels look past the letters' edges, where everything counts as clear. Pixels are four
    // bytes with alpha last, and rows are stepped by pitch because a surface may pad them.
    auto alphaAt = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        const auto* row = static_cast<const std::uint8_t*>(src->pixels) + y * src->pitch;
        return row[x * 4 + 3];
    };
    // The disc of offsets a rim pixel looks through, made once per render.
    std::vector<std::pair<int, int>> disc;
    // Compared as squares to avoid a root. Width 1 keeps 5 offsets, since a diagonal has 2 > 1;
    // width 1.5 (2.25) keeps all 9 neighbours and the centre's own pixel among them.
    const float r2 = width * width;
    for (int dy = -pad; dy <= pad; ++dy)
        for (int dx = -pad; dx <= pad; ++dx)
            if (static_cast<float>(dx * dx + dy * dy) <= r2) disc.emplace_back(dx, dy);
    const float oa = std::clamp(outline.a, 0.0f, 1.0f);
    for (int y = 0; y < oh; ++y) {
        auto* drow = static_cast<std::uint8_t*>(dst->pixels) + y * dst->pitch;
        for (int x = 0; x < ow; ++x) {
            const int sx = x - pad, sy = y - pad;
            int rim = 0;
            for (auto [dx, dy] : disc) {
                rim = std::max(rim, alphaAt(sx + dx, sy + dy));
                // Nothing can be stronger than 255, so the search ends early inside and close to
                // solid letters.
                if (rim == 255) break;
            }
            // Letter over rim, straight alpha.
            float ra = static_cast<float>(rim) / 255.0f * oa;
            float la = 0;
            float lr = 0, lg = 0, lb = 0;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) {
                const auto* p =
                    static_cast<const std::uint8_t*>(src->pixels) + sy * src->pitch + sx * 4;
                la = static_cast<float>(p[3]) / 255.0f;
                lr = static_cast<float>(p[0]) / 255.0f;
                lg = static_cast<float>(p[1]) / 255.0f;
                lb = static_cast<float>(p[2]) / 255.0f;
            }
            float a = la + ra * (1 - la);
            // The stored colour is not multiplied by alpha, so the blend is divided by the total
            // alpha, with 0 standing in where that would be 0 / 0. A white letter pixel at half
            // alpha over an opaque black rim gives a = 1 and v = 0.5, stored as 128.
            auto mix = [&](float letter, float rimc) {
                float v = a > 0 ? (letter * la + rimc * ra * (1 - la)) / a : 0;
                return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
            };
            std::uint8_t* d = drow + x * 4;
            d[0] = mix(lr, outline.r);
            d[1] = mix(lg, outline.g);
            d[2] = mix(lb, outline.b);
            d[3] = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    out->Touch();
    return out;
}

}  // namespace

void WorldText::SetText(std::string_view value) {
    text_.assign(value);
}
void WorldText::SetFontSize(float pixels) {
    fontSize_ = pixels;
}
void WorldText::SetColor(Color c) {
    color_ = c;
}
void WorldText::SetAlignment(TextAnchor a) {
    alignment_ = a;
}
void WorldText::SetRichText(bool on) {
    richText_ = on;
}
void WorldText::SetBold(bool b) {
    bold_ = b;
}
void WorldText::SetPixelsPerUnit(float ppu) {
    // Written as a negation so that NaN is refused as well; pixelsPerUnit_ is a divisor in
    // LocalSize.
    if (!(ppu > 0)) throw std::invalid_argument("WorldText::SetPixelsPerUnit: must be above 0");
    pixelsPerUnit_ = ppu;
}
void WorldText::SetOutline(Color c, float widthPixels) {
    outlineColor_ = c;
    // Negative widths become 0, and so does NaN, because the comparison inside max is then false
    // and its first argument is returned.
    outlineWidth_ = std::max(0.0f, widthPixels);
}
void WorldText::SetLanguage(std::optional<TextLanguage> l) {
    language_ = l;
}

// Values that make no difference are evened out here to spare layouts: alpha is set to 1 since
// Draw applies it, only the anchor's column is kept, and the outline colour is cleared while there
// is no rim. The outline does not move the letters, but it must be in the key for the bitmap to be
// made again. The language version counts only while no fixed language is set.
WorldText::Key WorldText::MakeKey() const {
    TextLanguage lang = language_ ? *language_ : Fonts::CurrentLanguage();
    return Key{fontSize_,
               Color{color_.r, color_.g, color_.b, 1},
               richText_,
               bold_,
               ColumnOf(alignment_),
               outlineWidth_ > 0 ? outlineColor_ : Color::Clear(),
               outlineWidth_,
               lang,
               language_ ? 0 : Fonts::LanguageVersion()};
}

const TextLayout& WorldText::Layout() {
    const Key key = MakeKey();
    if (!layoutKey_ || !(*layoutKey_ == key) || layoutText_ != text_) {
        TextStyle base;
        base.size = key.size;
        base.color = key.rgb;
        base.bold = key.bold;
        LayoutSettings s;
        s.maxWidth = 0;  // one line per paragraph
        s.align = key.align;
        s.baseStyle = base;
        TtfMeasure measure(key.lang);
        ParseRichText(text_, base, key.rich, runs_);
        LayoutText(runs_, s, measure, layout_);
        layoutKey_ = key;
        layoutText_.assign(text_);
        // Also serves as the layout's version number, which Draw compares with bitmapLayout_.
        ++layoutCount_;
    }
    return layout_;
}

void WorldText::ForceMeshUpdate() {
    Layout();
}

Vector2 WorldText::LocalSize() {
    if (text_.empty()) return {0, 0};
    const TextLayout& l = Layout();
    // The pixels as rendered: whole pixels, the rim on every side.
    float w = std::max(1.0f, std::ceil(std::max(l.boxWidth, l.width)));
    float h = std::max(1.0f, std::ceil(l.height));
    float pad = static_cast<float>(2 * OutlinePad(outlineWidth_));
    return {(w + pad) / pixelsPerUnit_, (h + pad) / pixelsPerUnit_};
}

void WorldText::LocalBox(Vector2& lowerLeft, Vector2& size) {
    size = LocalSize();
    int row = static_cast<int>(alignment_) / 3;  // 0 upper, 1 middle, 2 lower
    int col = static_cast<int>(alignment_) % 3;  // 0 left, 1 centre, 2 right
    // With y upwards, a block of 2 by 1 starts at (0, -1) for the upper left anchor, (-1, -0.5)
    // for the middle centre and (-2, 0) for the lower right.
    lowerLeft = {-size.x * static_cast<float>(col) * 0.5f,
                 -size.y * (1 - static_cast<float>(row) * 0.5f)};
}

Bounds WorldText::bounds() {
    Vector2 lo, size;
    LocalBox(lo, size);
    const Transform* t = transform();
    Vector3 p = t->TransformPoint({lo.x, lo.y, 0});
    // Starts as a point on the first corner, not at the origin, which would otherwise be included.
    // All four corners are needed because under rotation any of them can be the outermost.
    Bounds b(p, {0, 0, 0});
    for (Vector2 c : {Vector2{lo.x + size.x, lo.y}, Vector2{lo.x, lo.y + size.y},
                      Vector2{lo.x + size.x, lo.y + size.y}})
        b.Encapsulate(t->TransformPoint({c.x, c.y, 0}));
    return b;
}

void WorldText::Draw(Renderer& renderer, const Camera2D& view) {
    // A fully faded text costs neither a layout nor a render; changes made meanwhile are picked up
    // when it shows again.
    if (text_.empty() || !(color_.a > 0)) return;
    const TextLayout& layout = Layout();
    // Layout has just run, so layoutKey_ is set and the count is at least 1, which never matches
    // the initial 0 of bitmapLayout_.
    if (!bitmap_ || bitmapLayout_ != layoutCount_) {
        TextLanguage lang = layoutKey_->lang;
        bitmap_ = RenderTextLayout(layout, lang);
        if (outlineWidth_ > 0) bitmap_ = WithOutline(*bitmap_, outlineColor_, outlineWidth_);
        bitmapLayout_ = layoutCount_;
        ++renderCount_;
    }
    Vector2 lo, size;
    LocalBox(lo, size);
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    Vector3 centre = t->TransformPoint({lo.x + size.x * 0.5f, lo.y + size.y * 0.5f, 0});
    // Letters stay readable under a mirroring scale: the block moves, the letters do not flip.
    float w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
    // A scale of 0 on either axis leaves nothing to draw.
    if (!(w > 0) || !(h > 0)) return;
    DrawOptions o;
    // White keeps the colours already in the bitmap, so fading changes only this alpha and the rim
    // fades with the letters.
    o.tint = Color{1, 1, 1, color_.a};
    o.angleDegrees = -DrawAngle(*t);
    renderer.DrawBitmap(*bitmap_, nullptr, view.WorldRectToTarget(centre.x, centre.y, w, h), o);
}

}  // namespace ashvale::engine
