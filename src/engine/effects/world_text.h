#pragma once
// WorldText: rich text standing in the world (the battle's floating numbers), drawn by the
// battlefield camera among the sprites, by sorting layer, then sorting order, then hierarchy
// order. Its size is the laid-out text at `fontSize` pixels over `pixelsPerUnit`, times the
// transform's scale; the object's position sits on the block where `alignment` says (the centre
// by default). `bounds()` is that block in world space and follows SetText at once, so code can
// test overlaps right after setting a text, even on a hidden object. The layout is made again
// only when something it reads changes (ForceMeshUpdate makes it now); the pixels when the text
// is next drawn. The colour's alpha fades the drawn text without rendering it again.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"

namespace ashvale::engine {

class WorldText : public WorldGraphic {
  public:
    const std::string& text() const { return text_; }
    // Copied into the text's own string, whose capacity is kept.
    void SetText(std::string_view value);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float pixels);
    // Colour of the text outside <color> spans; its alpha applies to the whole text.
    Color color() const { return color_; }
    void SetColor(Color c);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool richText() const { return richText_; }
    void SetRichText(bool on);
    bool bold() const { return bold_; }
    void SetBold(bool b);
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Must be above 0; otherwise throws std::invalid_argument.
    void SetPixelsPerUnit(float ppu);
    // A rim of `widthPixels` around the letters (0: none), part of the size and the bounds.
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutline(Color c, float widthPixels);
    // A fixed language for the faces; the current language while unset.
    std::optional<TextLanguage> language() const { return language_; }
    void SetLanguage(std::optional<TextLanguage> l);

    // Lays the text out now if anything changed since the last layout.
    void ForceMeshUpdate();
    // The block's size in the object's space (units before the transform's scale).
    Vector2 LocalSize();
    // The block in world space (its rotation and scale included); empty at the position for an
    // empty text.
    Bounds bounds();

    bool HasContent() const override { return !text_.empty(); }
    // Draws through the battlefield camera's view (DrawWorld calls it).
    void Draw(Renderer& renderer, const Camera2D& view) override;

    // Layouts and renders made so far (tests of the caches).
    int layoutCount() const { return layoutCount_; }
    int renderCount() const { return renderCount_; }

  private:
    // What the layout reads besides the text (kept apart, so that checking the layout is current
    // copies no string).
    struct Key {
        float size;
        Color rgb;  // the colour without its alpha
        bool rich, bold;
        HorizontalAlign align;
        Color outline;
        float outlineWidth;
        TextLanguage lang;
        int langVersion;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey() const;
    const TextLayout& Layout();
    // The block's corner below-left of the position, and its size, in the object's space.
    void LocalBox(Vector2& lowerLeft, Vector2& size);

    std::string text_;
    float fontSize_ = 36;
    Color color_ = Color::White();
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool richText_ = true;
    bool bold_ = false;
    float pixelsPerUnit_ = 100;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0;
    std::optional<TextLanguage> language_;

    // The last layout, what it was made from, and the parsed runs it was made of: a new text is
    // parsed and laid out into these, so once they have held a text of its shape, showing
    // another allocates nothing.
    std::optional<Key> layoutKey_;
    std::string layoutText_;
    std::vector<StyledRun> runs_;
    TextLayout layout_;
    int bitmapLayout_ = 0;  // the layoutCount_ the bitmap was drawn from
    std::shared_ptr<Bitmap> bitmap_;
    int layoutCount_ = 0;
    int renderCount_ = 0;
};

}  // namespace ashvale::engine
