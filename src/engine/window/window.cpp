/*
 * Owns the SDL window and turns SDL events into engine input, pause changes and quit requests.
 * PumpEvents drains the SDL queue through HandleEvent, then looks at the flag set by the signal
 * handler. Mouse and touch both end up as pointer events in canvas pixels with y pointing up, the
 * mouse as id 0 and fingers from 1. Window state is kept in flags from which the pause state is
 * worked out, and listeners hear only of changes. ConnectToApplication links those signals to the
 * application and the audio.
 */
#include "engine/window/window.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
// This type can be written from a signal handler and read by the main flow without a torn value.
volatile std::sig_atomic_t g_signal = 0;
// Almost nothing may be called inside a signal handler, so it only sets the flag; PumpEvents does
// the real work later.
extern "C" void OnQuitSignal(int) {
    g_signal = 1;
}
// The flag stays raised until cleared, so the reset keeps an old quit signal from ending a later
// run.
const StaticReset reset{"QuitSignals", [] { QuitSignals::Clear(); }};
}  // namespace

void QuitSignals::Install() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}
bool QuitSignals::Raised() {
    return g_signal != 0;
}
void QuitSignals::Clear() {
    g_signal = 0;
}

// Maps by position within runs of consecutive codes, so KeyCode must keep its letters, digits and
// function keys in the same unbroken order. SDLK_c, two after SDLK_a, becomes KeyCode::A plus 2.
// Keys without a match give None.
KeyCode KeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        // The Android back button acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        default:
            return KeyCode::None;
    }
}

// The bag holds the connections, and `window` must be alive when this is called. Focus follows the
// pause state, so a minimised window also counts as unfocused.
void ConnectToApplication(Window& window, ConnectionBag& bag) {
    bag += window.pauseChanged.Connect([](bool paused) {
        Application::SetFocused(!paused);
        Application::SetPaused(paused);
        Audio::Backend().SetPaused(paused);
    });
    bag += window.quitRequested.Connect([] { Application::Quit(); });
}

Window::Window(const WindowSettings& settings) : settings_(settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Window: SDL video: ") + SDL_GetError());
    // Touches already arrive as touches; do not also see them as mouse clicks.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // With high DPI allowed, the drawable can have more pixels than the window size asked for.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window_) {
        // The message is copied first because the clean-up call may replace SDL's error text. The
        // clean-up is done by hand since the destructor does not run when a constructor throws.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Window: " + error);
    }
    // An idle game is watched, not touched: the screen stays awake while it runs.
    SDL_DisableScreenSaver();
    QuitSignals::Install();
}

Window::~Window() {
    // Undoes the constructor in reverse: the window has to go before the video subsystem that it
    // belongs to.
    SDL_EnableScreenSaver();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    // The signal flag stays set after it is seen, so `quit_` is what keeps the request from firing
    // again on each pump.
    if (QuitSignals::Raised() && !quit_) {
        quit_ = true;
        quitRequested.Invoke();
    }
}

// Flips y: on a canvas 720 high, a mouse y of 100 from the top becomes 620 from the bottom.
ScreenPoint Window::FromLogical(float x, float y) const {
    // The renderer's logical size already mapped mouse coordinates onto the canvas (y down).
    return {x, static_cast<float>(settings_.canvasHeight) - y};
}

// Gives each finger a small id that stays the same until it lifts. Returns 0, the mouse's id, for
// a finger with no recorded press; the caller must drop such events.
int Window::FingerId(SDL_FingerID finger, bool down) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!down) return 0;
    auto taken = [this](int id) {
        return std::ranges::any_of(fingers_, [id](const auto& f) { return f.second == id; });
    };
    // Freed ids are used again: with fingers 1 and 2 down, lifting the first lets the next touch
    // take 1.
    int id = 1;  // the lowest id no finger holds
    while (taken(id)) ++id;
    fingers_[finger] = id;
    return id;
}

// Called after each window event, so the early return is what limits listeners to real changes.
void Window::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    pauseChanged.Invoke(paused);
}

void Window::HandleEvent(const SDL_Event& e) {
    namespace ie = input_events;
    const float cw = static_cast<float>(settings_.canvasWidth);
    const float ch = static_cast<float>(settings_.canvasHeight);
    switch (e.type) {
        case SDL_QUIT:
            // Closing the last window makes SDL send both a close event and a quit event. The
            // shared `quit_` check lets only the first of them through.
            if (!quit_) {
                quit_ = true;
                quitRequested.Invoke();
            }
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    minimised_ = false;
                    // The window's contents may have been lost while it was minimised, so a redraw
                    // is asked for.
                    redraw_ = true;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    minimised_ = false;
                    hidden_ = false;
                    redraw_ = true;
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    // Hiding is only recorded; by itself it does not pause.
                    hidden_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    redraw_ = true;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    if (!quit_) {
                        quit_ = true;
                        quitRequested.Invoke();
                    }
                    break;
                default:
                    break;
            }
            // Worked out from both flags, so regaining focus does not resume a window still marked
            // as minimised.
            SetPaused(!focused_ || minimised_);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // Pauses directly, without touching the focus and minimised flags.
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes up from touches are skipped, or one tap would arrive
            // both as a finger and as pointer 0. Only the left button counts as a pointer.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::Feed(ie::PointerDown{0, FromLogical(static_cast<float>(e.button.x),
                                                           static_cast<float>(e.button.y))});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::Feed(ie::PointerUp{0, FromLogical(static_cast<float>(e.button.x),
                                                         static_cast<float>(e.button.y))});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::Feed(ie::PointerMove{0, FromLogical(static_cast<float>(e.motion.x),
                                                           static_cast<float>(e.motion.y))});
            break;
        case SDL_MOUSEWHEEL: {
            // The precise value keeps the fractions of smooth scrolling; the whole-step value is
            // used when the precise one is zero.
            float dy = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            // A flipped wheel reports the opposite sign, so negating it gives one meaning for up
            // and down.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
            Input::Feed(ie::Wheel{dy, (SDL_GetModState() & KMOD_CTRL) != 0});
            break;
        }
        // Finger positions are normalised to the logical viewport by the renderer.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Scales from 0..1 to canvas pixels and flips y. On a canvas of 400 by 800, a finger
            // at (0.25, 0.25) lands at (100, 600).
            const ScreenPoint at{e.tfinger.x * cw, ch - e.tfinger.y * ch};
            // Only a press may hand out a new id. On release the finger is forgotten after its
            // PointerUp is fed, which frees the id for the next touch.
            const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id == 0) break;  // a finger we never saw go down
            if (e.type == SDL_FINGERDOWN)
                Input::Feed(ie::PointerDown{id, at});
            else if (e.type == SDL_FINGERMOTION)
                Input::Feed(ie::PointerMove{id, at});
            else
                Input::Feed(ie::PointerUp{id, at}), fingers_.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
            // Holding a key makes SDL repeat the key-down event; only the first is fed, so a held
            // key counts as one press.
            if (!e.key.repeat) Input::Feed(ie::KeyDown{KeyFromSdl(e.key.keysym.sym)});
            break;
        case SDL_KEYUP:
            Input::Feed(ie::KeyUp{KeyFromSdl(e.key.keysym.sym)});
            break;
        case SDL_TEXTINPUT:
            // Typed text comes separately from key presses, as SDL has already applied the
            // keyboard layout and modifiers to it.
            Input::Feed(ie::TextTyped{e.text.text});
            break;
        default:
            break;
    }
}

}  // namespace ashvale::engine
