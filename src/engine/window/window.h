#pragma once
// The desktop window: portrait 540x960 by default, resizable, showing the fixed logical
// canvas letterboxed. It turns SDL events into input events, application pause (focus lost,
// minimised, sent to background) and an orderly quit request (window closed, SIGINT/SIGTERM).
#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/event.h"
#include "engine/input/input.h"

namespace ashvale::engine {

struct WindowSettings {
    std::string title = "Ashvale";
    int width = 540;
    int height = 960;
    int canvasWidth = 1080;
    int canvasHeight = 1920;
    bool hidden = false;  // offscreen runs
};

class Window {
  public:
    explicit Window(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Native() const { return window_; }
    const WindowSettings& Settings() const { return settings_; }

    // Drains SDL's queue: feeds Input, raises pauseChanged / quitRequested.
    void PumpEvents();
    bool QuitRequested() const { return quit_; }
    // On screen for the player: mapped, not minimised, focused and in the foreground. The
    // loop draws only then.
    bool Shown() const { return !hidden_ && !paused_; }
    // True once after the window was exposed, resized or shown again: what it showed may be
    // gone, so the next frame is drawn whatever changed.
    bool TakeRedraw() { return std::exchange(redraw_, false); }

    Event<bool> pauseChanged;  // true: paused (focus lost or minimised)
    Event<> quitRequested;

    // Translates one SDL event (tests feed synthetic ones).
    void HandleEvent(const SDL_Event& e);

  private:
    void SetPaused(bool paused);
    ScreenPoint FromLogical(float x, float y) const;
    // Our touch id for an SDL finger (from 1, so never the mouse's 0): SDL's ids are
    // arbitrary 64-bit values and must not be cut down to int.
    int FingerId(SDL_FingerID finger, bool down);
    std::map<SDL_FingerID, int> fingers_;

    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    bool paused_ = false;
    bool minimised_ = false;
    bool focused_ = true;
    bool hidden_ = false;
    bool redraw_ = false;
    bool quit_ = false;
};

// Hands the window's state to the application: losing focus or minimising pauses it (and
// the audio), getting it back resumes; closing the window or SIGINT / SIGTERM asks for an
// orderly quit. The connections last as long as the returned bag.
void ConnectToApplication(Window& window, ConnectionBag& bag);

// Maps an SDL key to ours (KeyCode::None when we do not track it).
KeyCode KeyFromSdl(SDL_Keycode key);

// SIGINT / SIGTERM set a flag that windows and headless loops turn into an orderly quit.
class QuitSignals {
  public:
    static void Install();
    static bool Raised();
    static void Clear();
};

}  // namespace ashvale::engine
