#pragma once
// Image: a sprite, or a plain colour (optionally a rounded rectangle for panels and
// buttons), tinted by its colour. A filled image shows a fraction of itself (bars); a sliced
// one keeps its corners at their pixel size and stretches the edges and the centre
// (nine-slice), so one small frame sprite draws panels and buttons of any size.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/copy_as_empty.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/radial_fill.h"

namespace ashvale::engine {

class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple, Filled, Sliced };
    // Nine-slice insets in sprite pixels.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool operator==(const Border&) const = default;
    };
    // Radial360: a pie turning from fillOrigin (0 bottom, 1 right, 2 top, 3 left).
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    // A new sprite may change the preferred size: the layout runs again.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Loads from assets/sprites (a placeholder when missing).
    void SetSprite(const std::string& path) { SetSprite(Sprites::Load(path)); }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;         // 0: left / bottom, 1: right / top (radial: see FillMethod)
    bool fillClockwise = true;  // radial only
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    bool preserveAspect = false;
    float cornerRadius = 0;  // for colour images
    Border border;           // for sliced images

    void Draw(Renderer& renderer, const RectF& target, float alpha) override;
    float preferredWidth() const override { return sprite_ ? sprite_->Width() : -1; }
    float preferredHeight() const override { return sprite_ ? sprite_->Height() : -1; }
    void SetNativeSize();
    // Rasterises a sprite whose pixels are not made yet, at its size times the renderer's
    // output scale when that is below 1 (a picture is never made larger than the screen
    // shows it). A sliced sprite is made at its own size: its insets are in its pixels.
    void PrepareSprite(float outputScale) const;

  private:
    void DrawRadial(Renderer& renderer, const RectF& dst, const DrawOptions& o);

    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1;
    // The last radial picture and what it was made of; rebuilt only when one changes.
    // The pixels' angles are kept across fills, and the picture is rewritten in place.
    struct RadialCache {
        std::shared_ptr<Bitmap> bitmap;
        std::optional<RadialAngles> angles;
        const Bitmap* source = nullptr;
        RadialFill fill;
    };
    CopyAsEmpty<RadialCache> radial_;
};

}  // namespace ashvale::engine
