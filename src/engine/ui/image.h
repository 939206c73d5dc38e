#pragma once
// Image: a sprite, or a plain colour (optionally a rounded rectangle for panels and
// buttons), tinted by its colour. A filled image shows a fraction of itself (bars); a sliced
// one keeps its corners at their pixel size and stretches the edges and the centre
// (nine-slice), so one small frame sprite draws panels and buttons of any size.
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace ashvale::engine {

class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple, Filled, Sliced };
    // Nine-slice insets in sprite pixels.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool operator==(const Border&) const = default;
    };
    enum class FillMethod { Horizontal, Vertical };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // Loads from assets/sprites (a placeholder when missing).
    void SetSprite(const std::string& path) { sprite_ = Sprites::Load(path); }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: left / bottom, 1: right / top
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    bool preserveAspect = false;
    float cornerRadius = 0;  // for colour images
    Border border;           // for sliced images

    void Draw(Renderer& renderer, const RectF& target, float alpha) override;
    float preferredWidth() const override { return sprite_ ? sprite_->Width() : -1; }
    float preferredHeight() const override { return sprite_ ? sprite_->Height() : -1; }
    void SetNativeSize();

  private:
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1;
};

}  // namespace ashvale::engine
