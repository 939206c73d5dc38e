/*
 * Measures glyphs through SDL2_ttf and draws finished layouts into bitmaps. RenderTextBitmap runs
 * the whole path: it parses the text, lays it out with a TtfMeasure, then hands the layout to
 * RenderTextLayout, which draws piece by piece. Both halves choose faces through Fonts and take
 * advances from the same table, so glyphs land where the layout placed them; the language must
 * therefore be the same for both. The table is a static without a lock and is emptied when the
 * face version changes.
 */
#include "engine/text/text_render.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/text/utf8.h"

namespace ashvale::engine {
namespace {

// A no-break space draws and measures as a space; faces without the glyph would show a box.
char32_t Visible(char32_t cp) {
    return cp == U'\u00A0' ? U' ' : cp;
}

// Composites src onto dst keeping the stronger alpha per pixel: glyph boxes of neighbouring
// segments may overlap, and plain alpha blending onto a transparent target darkens edges.
void BlitMax(SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
    // RGBA32 puts the bytes in memory as R, G, B, A on either byte order, so a[3] below is alpha.
    // dst is written without conversion and has to use that layout already. If the conversion
    // fails, nothing is drawn.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return;
    SDL_LockSurface(s);
    SDL_LockSurface(dst);
    for (int y = 0; y < s->h; ++y) {
        int ty = y + dy;
        // Rows and columns outside dst are skipped one by one, so dx and dy may be negative or run
        // past the edge.
        if (ty < 0 || ty >= dst->h) continue;
        auto* sp = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        auto* dp = static_cast<std::uint8_t*>(dst->pixels) + ty * dst->pitch;
        for (int x = 0; x < s->w; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst->w) continue;
            std::uint8_t* a = sp + x * 4;
            std::uint8_t* b = dp + tx * 4;
            // Copies colour and alpha together, without mixing. On equal alpha the pixel drawn
            // first stays.
            if (a[3] > b[3]) std::copy(a, a + 4, b);
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

// Static, yet it needs no reset of its own: a reset of the fonts bumps their version, which
// empties it.
struct AdvanceCache {
    int faceVersion = -1;
    std::unordered_map<std::uint64_t, float> advances;  // see AdvanceKey
};

AdvanceCache& Advances() {
    static AdvanceCache cache;
    // Checked on each access, so advances measured with earlier faces are dropped before a lookup
    // can find them.
    if (cache.faceVersion != Fonts::FaceVersion()) {
        cache.advances.clear();
        cache.faceVersion = Fonts::FaceVersion();
    }
    return cache;
}

// Code point (21 bits) | language (3) | pixel size (16) | italic | bold.
std::uint64_t AdvanceKey(char32_t cp, TextLanguage language, int px, const TextStyle& style) {
    // The fields must not overlap, or two glyphs would share an advance. Bold at 40 px gives 40 <<
    // 2 | 1 = 161 in the low bits. Colour is left out because it does not change an advance.
    return (std::uint64_t{cp} << 24) | (std::uint64_t(static_cast<unsigned>(language) & 7u) << 18) |
           (std::uint64_t(px & 0xFFFF) << 2) | (style.italic ? 2u : 0u) | (style.bold ? 1u : 0u);
}

}  // namespace

int FontPixelSize(float size) {
    // Halves round away from zero: 20.5 becomes 21. A size of 0.4 or below zero becomes 1, so no
    // face is asked for at size 0.
    return std::max(1, static_cast<int>(std::lround(size)));
}

float TtfMeasure::Advance(char32_t cp, const TextStyle& style) {
    // Done before the key is made, so both kinds of space share one entry.
    cp = Visible(cp);
    const int px = FontPixelSize(style.size);
    auto& advances = Advances().advances;
    const std::uint64_t key = AdvanceKey(cp, language_, px, style);
    if (auto it = advances.find(key); it != advances.end()) return it->second;
    float advance = static_cast<float>(px) * 0.5f;
    if (TTF_Font* f = Fonts::ForCodepoint(cp, language_, px, style.bold, style.italic)) {
        int minx, maxx, miny, maxy, adv;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) == 0)
            advance = static_cast<float>(adv);
    }
    advances.emplace(key, advance);
    return advance;
}

float TtfMeasure::LineHeight(const TextStyle& style) {
    const int px = FontPixelSize(style.size);
    // Asks for the language's own face, not the one a code point may fall back to, so a fallback
    // glyph does not alter the line height.
    if (TTF_Font* f = Fonts::Get(language_, px, style.bold, style.italic))
        return static_cast<float>(TTF_FontLineSkip(f));
    return static_cast<float>(px) * 1.2f;
}

float TtfMeasure::Ascent(const TextStyle& style) {
    const int px = FontPixelSize(style.size);
    if (TTF_Font* f = Fonts::Get(language_, px, style.bold, style.italic))
        return static_cast<float>(TTF_FontAscent(f));
    return static_cast<float>(px);
}

std::shared_ptr<Bitmap> RenderTextLayout(const TextLayout& layout, TextLanguage language) {
    // The larger of the two widths, so a line wider than its box still fits. Rounding up keeps a
    // fractional last column: 30.2 becomes 31.
    int w = std::max(1, static_cast<int>(std::ceil(std::max(layout.boxWidth, layout.width))));
    int h = std::max(1, static_cast<int>(std::ceil(layout.height)));
    auto bitmap = Bitmap::Create(w, h);
    for (const auto& line : layout.lines) {
        for (const auto& run : line.runs) {
            const int px = FontPixelSize(run.style.size);
            const SDL_Color color{run.style.color.R8(), run.style.color.G8(), run.style.color.B8(),
                                  run.style.color.A8()};
            // Split the run where the face changes.
            size_t start = 0;
            float x = run.x;
            TtfMeasure measure(language);
            while (start < run.text.size()) {
                TTF_Font* font = Fonts::ForCodepoint(Visible(run.text[start]), language, px,
                                                     run.style.bold, run.style.italic);
                size_t end = start + 1;
                while (end < run.text.size() &&
                       Fonts::ForCodepoint(Visible(run.text[end]), language, px, run.style.bold,
                                           run.style.italic) == font)
                    ++end;
                std::u32string piece;
                float pieceWidth = 0;
                for (size_t k = start; k < end; ++k) {
                    piece.push_back(Visible(run.text[k]));
                    // The pen moves by the advances the layout used, not by the width of the drawn
                    // surface, which can differ. It also moves when there is no font, so later
                    // pieces keep their places.
                    pieceWidth += measure.Advance(run.text[k], run.style);
                }
                if (font) {
                    std::string utf8 = EncodeUtf8(piece);
                    SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), color);
                    if (s) {
                        // Puts each face on the line's baseline: with y 60 and ascent 24 the
                        // baseline is 84, and a face with ascent 22 starts at 62. Aligning the
                        // tops instead would make mixed faces jump.
                        int top = static_cast<int>(std::lround(line.y + line.ascent)) -
                                  TTF_FontAscent(font);
                        BlitMax(s, bitmap->Surface(), static_cast<int>(std::lround(x)), top);
                        SDL_FreeSurface(s);
                    }
                }
                x += pieceWidth;
                start = end;
            }
        }
    }
    bitmap->Touch();
    return bitmap;
}

std::shared_ptr<Bitmap> RenderTextBitmap(std::string_view text, const TextStyle& style,
                                         TextLanguage language, float maxWidth,
                                         HorizontalAlign align, bool richText) {
    TtfMeasure measure(language);
    LayoutSettings settings;
    settings.maxWidth = maxWidth;
    settings.align = align;
    // Gives an empty text and blank lines the height of this style.
    settings.baseStyle = style;
    auto layout = LayoutText(ParseRichText(text, style, richText), settings, measure);
    return RenderTextLayout(layout, language);
}

void InstallPlaceholderLabels() {
    // The lambda captures nothing, so it can be kept after this function returns. Rich text is off
    // because a path is not markup.
    Sprites::SetPlaceholderLabeler([](const std::string& text) {
        TextStyle style;
        style.size = 20;
        return RenderTextBitmap(text, style, TextLanguage::English, 0, HorizontalAlign::Left,
                                false);
    });
}

}  // namespace ashvale::engine
