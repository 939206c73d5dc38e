#pragma once
// Taps on the battlefield: a touch that no UI takes (the UI routes first, so a UI hit wins) is
// turned into a world point through the stage camera and reaches the topmost collider there,
// as OnPointerDown of the first IPointerDownHandler on its object or an ancestor. Topmost: the
// collider whose sprite renderer (on its object or an ancestor) draws last, by sorting layer,
// then sorting order, then hierarchy order. Triggers (invisible areas) and the "Ignore Raycast"
// layer never take a tap.
#include "engine/core/object.h"
#include "engine/core/vector.h"

namespace ashvale::engine {

class Camera;
class Collider2D;

class BattlefieldInput {
  public:
    // The camera taps go through; the main camera while none is set (or it is gone).
    static void SetCamera(Camera* camera);
    static Camera* camera();
    // The collider a tap at this world point reaches; null when none.
    static Collider2D* TopmostAt(Vector2 worldPoint);
    // Listens to the UI's world taps (physics does it when its world is first used).
    static void Install();
    static void Reset();
};

}  // namespace ashvale::engine
