#pragma once
// Input state for one frame: touches with phases (the mouse acts as touch 0 while a button
// is held), keys held / pressed / released this frame, the back key (Escape, Android back),
// pinch (two touches, or Ctrl + mouse wheel on desktop), typed text. The window feeds
// events; tests feed the same events. Queued events apply at the start of the next frame
// (the Input phase), so a whole frame sees one consistent state.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/event.h"

namespace ashvale::engine {

// Canvas pixels, origin bottom-left, y up (the UI's and the camera's screen space).
struct ScreenPoint {
    float x = 0, y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    ScreenPoint position;
    ScreenPoint deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    Escape,  // also the Android back key
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    LeftControl,
    RightControl,
    LeftShift,
    RightShift,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

namespace input_events {
struct PointerDown {
    int id;
    ScreenPoint position;
};
struct PointerMove {
    int id;
    ScreenPoint position;
};
struct PointerUp {
    int id;
    ScreenPoint position;
};
struct PointerCancel {
    int id;
};
struct KeyDown {
    KeyCode key;
};
struct KeyUp {
    KeyCode key;
};
struct Wheel {
    float dy;  // notches, positive away from the user
    bool ctrl;
};
struct TextTyped {
    std::string utf8;
};
}  // namespace input_events

using InputEvent =
    std::variant<input_events::PointerDown, input_events::PointerMove, input_events::PointerUp,
                 input_events::PointerCancel, input_events::KeyDown, input_events::KeyUp,
                 input_events::Wheel, input_events::TextTyped>;

class Input {
  public:
    // Pixels of pinch distance per wheel notch with Ctrl held.
    static constexpr float kWheelPinchPixels = 40;

    static int touchCount();
    static Touch GetTouch(int index);  // throws std::out_of_range
    static const std::vector<Touch>& touches();

    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);    // went up this frame
    // The back key (Escape / Android back) pressed this frame.
    static bool backKeyPressed() { return GetKeyDown(KeyCode::Escape); }

    // A pointer went down this frame (a touch began).
    static bool pointerWentDown();
    // Mouse-style access to touch 0 / the primary pointer.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static ScreenPoint mousePosition();

    static float mouseScrollDelta();  // wheel notches this frame (without Ctrl)
    // Change of pinch distance this frame in pixels: from two touches, or Ctrl+wheel.
    static float pinchDelta();
    // Text typed this frame (input fields).
    static const std::string& inputString();

    // Queues an event for the next frame.
    static void Feed(const InputEvent& event);
    // Applies the queued events: the loop's Input phase calls this (and so may tests).
    static void BeginFrame();
    // Registers BeginFrame as an Input-phase hook (idempotent until the next reset).
    static void InstallHook();

    static void Reset();
};

}  // namespace ashvale::engine
