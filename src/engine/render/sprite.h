#pragma once
// Sprites load from "assets/sprites/" by path without extension (PNG first, then SVG).
// A missing or unreadable sprite is a placeholder: it draws as a labelled box, is logged
// once per path, and never throws.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

namespace ashvale::engine {

class Sprite {
  public:
    const std::string& Path() const { return path_; }
    bool IsPlaceholder() const { return Image() == nullptr; }
    // The pixels; an SVG is rasterised here, when first needed (a run that never draws never
    // pays for it, and a picture shown late, an effect or a clip's frame, is paid for then).
    const std::shared_ptr<Bitmap>& Image() const {
        if (pending_) Resolve();
        return bitmap_;
    }
    // Whether the pixels are made (or the picture turned out unreadable) already.
    bool IsRasterised() const { return !pending_; }
    // Makes the pixels of a picture not rasterised yet at most `pixelWidth` x `pixelHeight`
    // (the size it shows on screen), keeping the aspect; no larger than its own size. Width()
    // and Height() stay the sprite's size, so layouts do not move; the pixels are scaled to
    // it where drawn. Does nothing once the pixels exist.
    void Prepare(int pixelWidth, int pixelHeight) const;
    // Size in pixels (a placeholder reports 100 x 100).
    float Width() const { return width_; }
    float Height() const { return height_; }
    // World units per pixel on the battlefield: pixels / pixelsPerUnit.
    float pixelsPerUnit = 100;

    // A sprite made in code (rendered effects, tests).
    static std::shared_ptr<Sprite> FromBitmap(std::string name, std::shared_ptr<Bitmap> bitmap);
    static std::shared_ptr<Sprite> Placeholder(std::string name);

  private:
    void Resolve() const;
    void Resolve(int width, int height, bool adoptSize) const;

    std::string path_;
    mutable std::shared_ptr<Bitmap> bitmap_;
    // Makes the pixels of a deferred picture at a size (0 x 0: as loaded); empty once done.
    mutable std::function<std::shared_ptr<Bitmap>(int width, int height)> pending_;
    int rasterWidth_ = 0, rasterHeight_ = 0;  // the size asked when loading (0: its own)
    mutable float width_ = 100, height_ = 100;
    friend class Sprites;
};

class Sprites {
  public:
    // Never null. Cached by path; a missing sprite logs "[Sprites](Load)" once. An SVG is
    // rasterised once, at the size its file gives, when its pixels are first asked for (its
    // size is read from the file's root element; a file that does not state it in pixels is
    // rasterised at once).
    static std::shared_ptr<Sprite> Load(const std::string& path);
    // The same picture rasterised at width x height pixels (an SVG drawn sharp at the size a
    // page shows it), once per size, when its pixels are first asked for; a PNG is not
    // resampled and comes at its own size.
    static std::shared_ptr<Sprite> Load(const std::string& path, int width, int height);
    static void Clear();

    // Renders a placeholder's label (its sprite's path) as a picture. The text folder stands
    // above this one and installs the real one (InstallPlaceholderLabels, done when a renderer
    // is set); until then a placeholder draws without a label. Not reset with static state:
    // it is wiring, not state.
    using Labeler = std::shared_ptr<Bitmap> (*)(const std::string& text);
    static void SetPlaceholderLabeler(Labeler labeler);
};

// Draws a sprite into dst; a placeholder draws a grey box with a magenta frame and its name.
void DrawSprite(Renderer& renderer, const Sprite& sprite, const RectF& dst,
                const DrawOptions& options = {});

}  // namespace ashvale::engine
