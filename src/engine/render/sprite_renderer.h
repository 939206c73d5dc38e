#pragma once
// The battlefield: a Camera component (orthographic, at its object's position) and sprite
// renderers drawn through the main camera, ordered by sorting layer, then sorting order,
// then hierarchy order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace ashvale::engine {

class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Black();
    int depth = 0;

    // The enabled camera with the lowest depth (first in hierarchy order on a tie); null if none.
    static Camera* main();

    // Screen points: canvas pixels, y up.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Camera2D View() const;  // the camera as a value at its current position

  protected:
    void OnActiveStateChanged(bool active) override;
};

// Drawn by the battlefield camera among the sprite renderers, by sorting layer, sorting order,
// then hierarchy order: the base of what a folder above this one draws in the world (the
// effects' world texts), so the renderer draws it without knowing it.
class WorldGraphic : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Whether there is anything to draw now.
    virtual bool HasContent() const = 0;
    // Draws through the battlefield camera's view (DrawWorld calls it).
    virtual void Draw(Renderer& renderer, const Camera2D& view) = 0;

  protected:
    void OnActiveStateChanged(bool active) override;
};

class SortingLayers {
  public:
    // Layer names in drawing order (the first is drawn first). The project's list until set (and
    // when set empty): "Background", "Default", "Characters", "Coins", "Effects", "Texts",
    // "Overlay".
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    static int IndexOf(const std::string& name);  // unknown: the index of "Default" (or 0)
};

class SpriteRenderer : public Component {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    // The point of the sprite at the object's position, and that rotation turns around:
    // fractions of its size from the lower left (cut-out parts turn at their joints).
    Vector2 pivot{0.5f, 0.5f};

    void SetSprite(const std::string& path) { sprite = Sprites::Load(path); }
    // World-space size of the drawn sprite (units).
    Vector2 WorldSize() const;

  protected:
    void OnActiveStateChanged(bool active) override;
};

// Draws every active sprite renderer and world graphic through the main camera (nothing without
// a camera).
void DrawWorld(Renderer& renderer);

// The angle a transform is drawn at (degrees, counter-clockwise): its rotations through the
// parents, each turned the other way under a mirroring (negative) scale, as positions are.
float DrawAngle(const Transform& t);

}  // namespace ashvale::engine
