#pragma once
// Text: a string drawn inside its rectangle with a font size, colour, alignment, wrapping
// and rich-text spans. The face follows the current language (Fonts::SetCurrentLanguage)
// unless the text fixes one. Layout and pixels are cached until something changes.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace ashvale::engine {

class Text : public Graphic, public ILayoutElement {
  public:
    enum class Overflow { Wrap, Overflow };

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    Overflow horizontalOverflow() const { return overflow_; }
    void SetHorizontalOverflow(Overflow o);
    bool richText() const { return richText_; }
    void SetRichText(bool on);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    bool bold() const { return bold_; }
    void SetBold(bool b);
    bool italic() const { return italic_; }
    void SetItalic(bool i);
    // A fixed language for this text (a language list shows each name in its own script).
    std::optional<TextLanguage> language() const { return language_; }
    void SetLanguage(std::optional<TextLanguage> l);
    void SetColor(Color c) override;

    // Size the text needs: preferred width on one line per paragraph, preferred height at
    // the current rect width (wrapped when wrapping).
    float preferredWidth() const override;
    float preferredHeight() const override;
    // The laid-out lines at the current width (for tests and bounds).
    const TextLayout& Layout() const;
    // Where the laid-out text sits, in the rect transform's local space (as drawn).
    Rect TextBounds() const;

    void Draw(Renderer& renderer, const RectF& target, float alpha) override;

    // Counts renders of the pixels (cache checks).
    int renderCount() const { return renderCount_; }

  private:
    struct Key {
        std::string text;
        float size, lineSpacing, width;
        Color color;
        TextAnchor alignment;
        Overflow overflow;
        bool rich, bold, italic;
        TextLanguage lang;
        int langVersion;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey(float width) const;
    TextLayout MakeLayout(const Key& key) const;
    TextLanguage EffectiveLanguage() const;
    float CurrentWidth() const;

    std::string text_;
    float fontSize_ = 36;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    Overflow overflow_ = Overflow::Wrap;
    bool richText_ = true;
    float lineSpacing_ = 1;
    bool bold_ = false;
    bool italic_ = false;
    std::optional<TextLanguage> language_;

    mutable std::optional<Key> layoutKey_;
    mutable TextLayout layout_;
    // Layout groups ask for the preferred width several times a frame.
    mutable std::optional<Key> preferredWidthKey_;
    mutable float preferredWidth_ = 0;
    std::optional<Key> bitmapKey_;
    std::shared_ptr<Bitmap> bitmap_;
    int renderCount_ = 0;
};

}  // namespace ashvale::engine
