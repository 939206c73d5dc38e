#pragma once
// Switching a canvas together with its raycaster, destroying children by index or all, and the
// placement helpers the code-built templates share.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "engine/ui/canvas.h"

namespace ashvale {

class CanvasUtils {
  public:
    // The canvas and raycaster on that object; a missing one is skipped.
    static void SetCanvasActive(engine::GameObject* obj, bool active);
    static void SetCanvasActive(engine::Component* component, bool active);
    static void SetCanvasEnabled(engine::Canvas* canvas, engine::GraphicRaycaster* raycaster,
                                 bool enabled);
};

class TransformExtensions {
  public:
    // Destroys (deferred) the object of the child at `index`; throws std::out_of_range naming
    // the object and the child count when there is no such child.
    static void DestroyChild(engine::Transform* transform, int index);
    // Collects every child first, then destroys each, so the destroys cannot disturb the walk.
    static void DestroyChilds(engine::Transform* transform);
};

class ObjectExtensions {
  public:
    static void DestroyChild(engine::GameObject* obj, int index);
    static void DestroyChilds(engine::GameObject* obj);
};

// Placing the parts of a template built in code.
namespace ui_place {
// A new UI child between two anchors, inset from them (left, bottom, right, top), pivot centred.
engine::GameObject* Child(const std::string& name, engine::GameObject* parent,
                          engine::Vector2 anchorMin, engine::Vector2 anchorMax, float left,
                          float bottom, float right, float top);
// A new UI child filling its parent, inset on every side.
engine::GameObject* Fill(const std::string& name, engine::GameObject* parent, float inset = 0);
// A new UI child of a size with its centre at (x, y) from one anchor point of its parent.
engine::GameObject* At(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                       float x, float y, float w, float h);
// A template's root: a rect of the size, centred on its parent.
engine::GameObject* Root(const std::string& name, float width, float height);
}  // namespace ui_place

}  // namespace ashvale
