#pragma once
// Graphic: the base of everything a canvas draws and a touch can hit (image, text,
// and the game's own, such as an input shield that hits everywhere and draws nothing).
#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace ashvale::engine {

class Canvas;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    virtual void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    virtual void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform* rectTransform() const;
    // The nearest canvas at or above this object (enabled or not); null outside canvases.
    Canvas* canvas() const;

    // Draws into the renderer; rect is the world rect in target pixels (y down).
    virtual void Draw(Renderer& renderer, const RectF& target, float alpha) = 0;
    // Whether a touch at a screen point hits this graphic (inside its rect by default).
    virtual bool Raycast(Vector2 screenPoint) const;

    // Colour multiplier from state transitions of selectables (pressed, disabled).
    Color stateTint = Color::White();

  protected:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace ashvale::engine
