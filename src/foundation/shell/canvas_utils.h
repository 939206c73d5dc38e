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

}  // namespace ashvale
