#pragma once
// An invisible graphic that takes every touch over its rectangle's area and beyond: it draws
// nothing, hits at every point, and stays a raycast target whatever code asks.
#include "engine/ui/graphic.h"

namespace ashvale {

class InputShield : public engine::Graphic {
  public:
    InputShield() { raycastTarget_ = true; }
    void SetRaycastTarget(bool /*value*/) override { raycastTarget_ = true; }
    void Draw(engine::Renderer& /*renderer*/, const engine::RectF& /*target*/,
              float /*alpha*/) override {}
    bool Raycast(engine::Vector2 /*screenPoint*/) const override { return true; }
};

}  // namespace ashvale
