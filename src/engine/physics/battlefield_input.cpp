/*
 * Connects the event system's world taps to colliders. Install hooks OnWorldTap up; a tap then
 * goes through the camera to a world point, TopmostAt picks one collider there, and the handler
 * found from its object gets the pointer-down. The shared State holds the chosen camera and the
 * connection; Reset drops both, so Install has to run again before taps arrive.
 */
#include "engine/physics/battlefield_input.h"

#include <array>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/static_state.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

namespace ashvale::engine {

namespace {
constexpr int kIgnoreRaycastLayer = 2;

struct State {
    Ref<Camera> camera;
    ScopedConnection tap;
};
State& S() {
    static State s;
    return s;
}
const StaticReset reset{"BattlefieldInput", [] { BattlefieldInput::Reset(); }};

// Sibling indices from the root down, the scene's roots first: compares as drawing order.
std::vector<int> TreeOrder(const GameObject* go) {
    // Vectors compare element by element: {0, 2, 1} is above its parent {0, 2}, and both are above
    // {0, 1, 5}.
    std::vector<int> path;
    for (const GameObject* o = go; o; o = o->parentObject())
        path.insert(path.begin(), o->transform()->GetSiblingIndex());
    // This leading element outranks the sibling indices, so a persistent object compares above one
    // in the scene.
    if (go->IsDontDestroyOnLoad())
        path.insert(path.begin(), 1);
    else
        path.insert(path.begin(), 0);
    return path;
}

std::tuple<int, int> SortKey(const Collider2D* c) {
    auto* r = c->gameObject()->GetComponentInParent<SpriteRenderer>();
    // With no renderer the collider gets the lowest key: it loses to a drawn one, and two such
    // colliders are decided by TreeOrder.
    if (!r) return {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    return {SortingLayers::IndexOf(r->sortingLayerName), r->sortingOrder};
}

void OnWorldTap(const WorldTap& tap) {
    Camera* cam = BattlefieldInput::camera();
    if (!cam) return;
    Vector3 w = cam->ScreenToWorldPoint({tap.screenPosition.x, tap.screenPosition.y, 0});
    Collider2D* hit = BattlefieldInput::TopmostAt({w.x, w.y});
    if (!hit) return;
    auto* handler = EventSystem::FindHandler<IPointerDownHandler>(hit->gameObject());
    // The tap ends here; colliders beneath the topmost one are not tried.
    if (!handler) return;
    auto* comp = dynamic_cast<Component*>(handler);
    PointerEventData data;
    data.pointerId = tap.pointerId;
    data.position = data.pressPosition = tap.screenPosition;
    data.pointerCurrentRaycast = hit->gameObject();
    // The handler may sit on an ancestor, so the pressed object can differ from the object that
    // was hit.
    data.pointerPress = comp ? comp->gameObject() : nullptr;
    detail::DepthGuard depth;
    // An exception from the handler is logged here, so it does not travel back into the code that
    // raised the tap.
    try {
        handler->OnPointerDown(data);
    } catch (const std::exception& e) {
        detail::World::LogCallbackFailure(comp, "OnPointerDown", e.what());
    } catch (...) {
        detail::World::LogCallbackFailure(comp, "OnPointerDown", "unknown exception");
    }
}
}  // namespace

void BattlefieldInput::SetCamera(Camera* camera) {
    S().camera = camera;
}

Camera* BattlefieldInput::camera() {
    // A disabled camera also gives way to the main one, but its reference is kept, so it takes
    // over again once enabled.
    if (Camera* c = S().camera.Get(); c && c->isActiveAndEnabled()) return c;
    return Camera::main();
}

Collider2D* BattlefieldInput::TopmostAt(Vector2 p) {
    std::array<Collider2D*, 32> found{};
    ContactFilter2D filter;
    // The mask ~(1 << 2) clears bit 2 and keeps the other layers. Triggers drop out because the
    // filter's useTriggers stays false.
    filter.SetLayerMask(~(1 << kIgnoreRaycastLayer));
    int n = Physics2D::OverlapPoint(p, filter, found);
    Collider2D* best = nullptr;
    std::tuple<int, int> bestKey;
    for (int i = 0; i < n; ++i) {
        Collider2D* c = found[static_cast<std::size_t>(i)];
        auto key = SortKey(c);
        // TreeOrder walks the ancestors and allocates, so it runs only when the keys are equal.
        if (!best || key > bestKey ||
            (key == bestKey && TreeOrder(c->gameObject()) > TreeOrder(best->gameObject()))) {
            best = c;
            bestKey = key;
        }
    }
    return best;
}

void BattlefieldInput::Install() {
    State& s = S();
    // A second connection would deliver each tap twice.
    if (s.tap.Connected()) return;
    UiSystem::Install();  // the pointer routing that raises world taps
    s.tap = EventSystem::worldTap().Connect(&OnWorldTap);
}

void BattlefieldInput::Reset() {
    S().tap.Disconnect();
    S().camera.Reset();
}

}  // namespace ashvale::engine
