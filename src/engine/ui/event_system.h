#pragma once
// Pointer routing. Each touch goes to the topmost raycast target in drawing order; the
// object hit and its ancestors are searched for a handler of each kind (down, up, click,
// enter, exit, drag). A target without handlers still stops the touch (a modal background,
// an input shield). A touch no UI takes goes to the battlefield as a world tap.
#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "engine/event.h"

namespace ashvale::engine {

class Graphic;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    GameObject* pointerCurrentRaycast = nullptr;  // object hit now
    GameObject* pointerPress = nullptr;           // object that took the press
    bool dragging = false;
    bool used = false;
    void Use() { used = true; }
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

struct WorldTap {
    int pointerId = 0;
    Vector2 screenPosition;
};

class EventSystem {
  public:
    // Pixels a pointer moves before a press turns into a drag (and its click is dropped).
    static constexpr float kDragThreshold = 10;

    // The topmost raycast target at a screen point, in drawing order; null when none.
    static Graphic* RaycastTopmost(Vector2 screenPoint);
    // Whether a pointer is over a raycast target (the battlefield code asks before acting).
    static bool IsPointerOverUi(Vector2 screenPoint) {
        return RaycastTopmost(screenPoint) != nullptr;
    }

    // Routes this frame's touches (run in the Input phase after Input::BeginFrame).
    static void Process();

    // Touches that began where no UI took them.
    static Event<const WorldTap&>& worldTap();
    // Touches that began where no UI took them, with their later phases: the first id of a
    // world touch stays in this set until it ends.
    static bool IsWorldTouch(int pointerId);

    // The object with the keyboard focus (input fields); null when none.
    static GameObject* currentSelected();
    static void SetSelected(GameObject* go);

    // The first component at or above `go` implementing handler H.
    template <typename H>
    static H* FindHandler(GameObject* go) {
        for (GameObject* o = go; o; o = o->parentObject()) {
            for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
                Component* c = o->ComponentAt(i);
                if (!c->isActiveAndEnabled()) continue;
                if (auto* h = dynamic_cast<H*>(c)) return h;
            }
        }
        return nullptr;
    }
    static GameObject* HandlerObject(Component* c) { return c ? c->gameObject() : nullptr; }

    static void Reset();
};

}  // namespace ashvale::engine
