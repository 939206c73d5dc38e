#pragma once
// A short text drawn on the battlefield: the floating numbers' face. It renders its text (with
// an outline) into a sprite on its object's sprite renderer when the text or look changes, and
// reports the world box it covers, which the floating texts test for overlap.
#include <memory>
#include <string>

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

namespace ashvale::engine {
class SpriteRenderer;
}

namespace ashvale {

struct WorldLabelLook {
    float size = 48;  // font pixels
    engine::Color color = engine::Color::White();
    bool bold = true;
    engine::Color outlineColor = engine::Color::Black();
    int outlineWidth = 0;  // pixels
    float pixelsPerUnit = 100;
};

class WorldLabel : public engine::Component {
  public:
    WorldLabel() = default;
    WorldLabel(const WorldLabel& o) : Component(o), look(o.look), text_(o.text_) {}
    WorldLabel& operator=(const WorldLabel&) = delete;

    WorldLabelLook look;

    const std::string& text() const { return text_; }
    // Renders again only when the text differs from the one shown.
    void SetText(const std::string& text);
    // Renders the current text now (after a change of the look, or for a copy).
    void ForceMeshUpdate();
    // The world box of the rendered text (centred on the object; empty before rendering).
    engine::Bounds bounds() const;

  protected:
    void Awake() override;

  private:
    engine::SpriteRenderer* Renderer();
    std::string text_;
    std::string rendered_;
    bool hasRendered_ = false;
};

}  // namespace ashvale
