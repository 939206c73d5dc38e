#pragma once
// Turns laid-out text into a bitmap with SDL2_ttf, choosing the face per code point
// (language face, then fallbacks), and measures glyphs the same way for layout.
#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

namespace ashvale::engine {

// Glyph advances are kept in one table for every measure (a text laid out again, or another text
// of the same glyphs, finds them there); it starts again when the faces change.
class TtfMeasure final : public GlyphMeasure {
  public:
    explicit TtfMeasure(TextLanguage language) : language_(language) {}
    float Advance(char32_t cp, const TextStyle& style) override;
    float LineHeight(const TextStyle& style) override;
    float Ascent(const TextStyle& style) override;

  private:
    TextLanguage language_;
};

// Pixel size used for a style's float size.
int FontPixelSize(float size);

// Renders the layout into a new bitmap of the layout's box width and height (at least 1x1).
std::shared_ptr<Bitmap> RenderTextLayout(const TextLayout& layout, TextLanguage language);

// Convenience: parse, lay out (maxWidth 0 = one line per paragraph) and render.
std::shared_ptr<Bitmap> RenderTextBitmap(std::string_view text, const TextStyle& style,
                                         TextLanguage language, float maxWidth = 0,
                                         HorizontalAlign align = HorizontalAlign::Left,
                                         bool richText = true);

// Lets missing sprites draw their path as a label (Sprites::SetPlaceholderLabeler): the
// renderer's folder cannot draw text itself.
void InstallPlaceholderLabels();

}  // namespace ashvale::engine
