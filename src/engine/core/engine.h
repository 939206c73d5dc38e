#pragma once
// The frame loop. One Step() runs a frame in this order: input hooks; fixed steps (components'
// FixedUpdate, then FixedUpdate hooks) over an accumulator of Time::fixedDeltaTime; Start of new
// components, then Update, then Update hooks; queued task continuations, routines, Routines hooks;
// AnimationEvents hooks; LateUpdate, then LateUpdate hooks; Tweens hooks; Render hooks;
// EndOfFrame hooks, deferred destroys, scene-load progress. A window loop calls Step with the
// measured frame time; the headless loop calls it with a fixed step.
#include <cstdint>

namespace ashvale::engine {

class Engine {
  public:
    // Runs one frame of `unscaledSeconds`. Returns false once the application has quit.
    static bool Step(double unscaledSeconds);
    // Runs frames of `step` seconds until `seconds` of unscaled time have passed or the
    // application quits. Returns the number of frames run.
    static std::int64_t RunHeadless(double seconds, double step);
    static bool IsRunning();

    // The real clock behind Time::realtimeSinceStartup and real-time waits: seconds since
    // start, read from Clock::SteadySeconds() (inject a fake one with Clock::SetSteadyClock).
    static double RealClockNow();

    // Fixed steps a single frame may run at most (a long frame does not spiral).
    static int maxFixedStepsPerFrame;

    static void Reset();
};

// Application state delivered by the platform layer (window loop) and asked for by the game.
class Application {
  public:
    // Requests an orderly quit: at the end of the current frame every component receives
    // OnApplicationQuit and the loop stops.
    static void Quit();
    static bool isQuitRequested();
    static bool isQuitting();  // true once the quit callbacks ran
    static bool isFocused();
    static bool isPaused();
    // From the window loop: delivers OnApplicationPause / OnApplicationFocus to every awake
    // component of every live object when the state changes.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static void Reset();
};

}  // namespace ashvale::engine
