/*
 * Turns a queue of raw input events into one stable picture of the frame. Feed only appends to the
 * queue; BeginFrame clears the per-frame results, applies the queued events in order and then
 * derives the pinch, and the getters read what it left. All of it lives in one static State
 * without a lock. BeginFrame has to run once per frame: a second run would clear the key presses
 * and turn Began touches into Stationary before anyone had read them.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/frame_hooks.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

// Held keys, live touches, the last pointer position and the pinch distance carry over between
// frames; down, up, pointerDown, wheel, pinch and typed are cleared by each BeginFrame.
struct State {
    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    std::array<bool, kKeys> held{}, down{}, up{};
    bool pointerDown = false;
    float wheel = 0;
    float pinch = 0;
    // Negative means there is no earlier distance to compare with; a real distance is never below
    // 0.
    float lastPinchDistance = -1;
    std::string typed;
    ScreenPoint lastPointer;
    ScopedConnection hook;
};

State& S() {
    // Created on first use, so it is ready even for code that runs during static initialisation.
    static State s;
    return s;
}
const StaticReset reset{"Input", [] { Input::Reset(); }};

size_t K(KeyCode k) {
    return static_cast<size_t>(k);
}

Touch* Find(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

float Distance(const Touch& a, const Touch& b) {
    return std::hypot(a.position.x - b.position.x, a.position.y - b.position.y);
}

// Moves a touch, adding the step to the frame's delta (several moves in one frame add up).
void MoveTo(Touch& t, ScreenPoint position) {
    // The step is taken from the old position, so position must be updated last. Moves from x 10
    // to 15 and then to 18 give a delta of 5 + 3 = 8.
    t.deltaPosition.x += position.x - t.position.x;
    t.deltaPosition.y += position.y - t.position.y;
    t.position = position;
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
const std::vector<Touch>& Input::touches() {
    // A reference to the live list: the next BeginFrame or Reset changes it.
    return S().touches;
}
Touch Input::GetTouch(int index) {
    // The index is a place in the list, not a fingerId, and it shifts when an earlier touch is
    // removed.
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("Input::GetTouch: no such touch");
    return S().touches[static_cast<size_t>(index)];
}

bool Input::GetKey(KeyCode key) {
    // Count is one past the last slot of the arrays, so it must be refused before indexing.
    return key != KeyCode::Count && S().held[K(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return key != KeyCode::Count && S().down[K(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return key != KeyCode::Count && S().up[K(key)];
}
bool Input::pointerWentDown() {
    return S().pointerDown;
}

bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    // Any live touch counts as button 0, whatever its fingerId.
    for (auto& t : S().touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    return false;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().pointerDown;
}
bool Input::GetMouseButtonUp(int button) {
    if (button != 0) return false;
    for (auto& t : S().touches)
        if (t.phase == TouchPhase::Ended) return true;
    return false;
}
ScreenPoint Input::mousePosition() {
    return S().lastPointer;
}
float Input::mouseScrollDelta() {
    return S().wheel;
}
float Input::pinchDelta() {
    return S().pinch;
}
const std::string& Input::inputString() {
    return S().typed;
}

void Input::Feed(const InputEvent& event) {
    S().queue.push_back(event);
}

void Input::BeginFrame() {
    State& s = S();
    // Touches that ended last frame are gone; the others stand still until they move.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.down.fill(false);
    s.up.fill(false);
    s.pointerDown = false;
    s.wheel = 0;
    s.pinch = 0;
    s.typed.clear();

    // The events are taken out first because a PointerUp below may push itself back into s.queue
    // for the next frame. The clear() is needed since a moved-from vector has no guaranteed
    // content.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (const auto& ev : queue) {
        std::visit(
            [&](const auto& e) {
                using T = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<T, input_events::PointerDown>) {
                    // An id already in the list is restarted in place, so no id appears twice.
                    if (Touch* t = Find(e.id)) {
                        // A second down without an up: the first one ended unseen.
                        t->position = e.position;
                        t->phase = TouchPhase::Began;
                    } else {
                        s.touches.push_back(Touch{e.id, e.position, {}, TouchPhase::Began});
                    }
                    s.pointerDown = true;
                    s.lastPointer = e.position;
                } else if constexpr (std::is_same_v<T, input_events::PointerMove>) {
                    if (Touch* t = Find(e.id)) {
                        MoveTo(*t, e.position);
                        // A touch that began this frame stays Began even if it also moved, so its
                        // start is not hidden.
                        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                    }
                    // Updated even without a touch, so mousePosition also follows a hovering
                    // mouse.
                    s.lastPointer = e.position;
                } else if constexpr (std::is_same_v<T, input_events::PointerUp>) {
                    if (Touch* t = Find(e.id)) {
                        MoveTo(*t, e.position);
                        // A tap inside one frame is still seen as began, then ended next frame.
                        if (t->phase == TouchPhase::Began) {
                            // Goes ahead of events fed later. In the next frame the touch is
                            // Stationary by the time this event is applied, so it ends with a zero
                            // step.
                            s.queue.push_back(ev);
                        } else {
                            t->phase = TouchPhase::Ended;
                        }
                    }
                    s.lastPointer = e.position;
                } else if constexpr (std::is_same_v<T, input_events::PointerCancel>) {
                    if (Touch* t = Find(e.id)) t->phase = TouchPhase::Canceled;
                } else if constexpr (std::is_same_v<T, input_events::KeyDown>) {
                    // Leaves only this visitor call; the remaining events are still applied.
                    if (e.key == KeyCode::None || e.key == KeyCode::Count) return;
                    // A repeated KeyDown for a held key is not a new press. Down and up within one
                    // frame set both flags and leave the key not held.
                    if (!s.held[K(e.key)]) s.down[K(e.key)] = true;
                    s.held[K(e.key)] = true;
                } else if constexpr (std::is_same_v<T, input_events::KeyUp>) {
                    if (e.key == KeyCode::None || e.key == KeyCode::Count) return;
                    if (s.held[K(e.key)]) s.up[K(e.key)] = true;
                    s.held[K(e.key)] = false;
                } else if constexpr (std::is_same_v<T, input_events::Wheel>) {
                    // With Ctrl, 2 notches add 2 * 40 = 80 pixels of pinch and leave the wheel
                    // value alone.
                    if (e.ctrl)
                        s.pinch += e.dy * kWheelPinchPixels;
                    else
                        s.wheel += e.dy;
                } else if constexpr (std::is_same_v<T, input_events::TextTyped>) {
                    s.typed += e.utf8;
                }
            },
            ev);
    }
    // Two-finger pinch: the change of distance between the first two touches.
    if (s.touches.size() >= 2) {
        float d = Distance(s.touches[0], s.touches[1]);
        // When either touch has just begun, the distance is only recorded, since comparing it with
        // an older one would show a jump. Going from 100 to 150 pixels in a later frame gives a
        // pinch of 50.
        bool fresh =
            s.touches[0].phase == TouchPhase::Began || s.touches[1].phase == TouchPhase::Began;
        if (!fresh && s.lastPinchDistance >= 0) s.pinch += d - s.lastPinchDistance;
        s.lastPinchDistance = d;
    } else {
        s.lastPinchDistance = -1;
    }
}

void Input::InstallHook() {
    if (S().hook.Connected()) return;
    S().hook = FrameHooks::Add(FramePhase::Input, HookPriority::kInputDevices,
                               [] { Input::BeginFrame(); });
}

void Input::Reset() {
    // Drops queued events and held keys as well as the hook, so InstallHook has to be called again
    // afterwards.
    S() = State{};
}

}  // namespace ashvale::engine
