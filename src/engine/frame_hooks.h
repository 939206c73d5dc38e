#pragma once
// The frame's phases, in the order the loop runs them, and hooks that engine services
// (tweens, timers, HTTP polling, platform message delivery...) register into a phase.
// The loop runs the components' own callbacks (update, late update...) itself and the
// hooks of each phase right after them, lowest priority first. Every service hook names its
// own place (HookPriority), so the order within a phase never depends on which service was
// used first; hooks of equal priority (one-off hooks, tests) run in the order they were added.
#include <cstddef>
#include <functional>

#include "engine/event.h"

namespace ashvale::engine {

enum class FramePhase {
    Input,            // input events, HTTP completions, platform messages
    FixedUpdate,      // fixed-step physics and its callbacks
    Update,           // components' Update
    Routines,         // coroutines and timers (intervals)
    AnimationEvents,  // animator events
    LateUpdate,       // components' LateUpdate
    Tweens,           // tween scheduler
    Render,           // drawing
    EndOfFrame,       // deferred destroys
    Count
};

// Places of the engine's hooks within their phase (lower runs first). The game's hooks stand
// after the engine's, from kGameHooks on.
namespace HookPriority {
// Input: the devices' state first, then the touches routed to what was drawn last frame, then
// what arrived from outside (which may change the pages only after the touches saw them).
inline constexpr int kInputDevices = 0;
inline constexpr int kUiPointerEvents = 100;
inline constexpr int kHttpCompletions = 200;
inline constexpr int kPlatformMessages = 300;
// FixedUpdate: the physics step and its contact callbacks.
inline constexpr int kPhysicsStep = 0;
// Update and Routines: the reactive layer's per-frame and timed observers.
inline constexpr int kPerFrameObservers = 0;
inline constexpr int kTimedObservers = 0;
// AnimationEvents: the animators.
inline constexpr int kAnimators = 0;
// Tweens: the tweens, then the camera fade (which may read a tweened value).
inline constexpr int kTweens = 0;
inline constexpr int kCameraFade = 100;
// Render: the frame's drawing.
inline constexpr int kDrawFrame = 0;
// The game's own hooks.
inline constexpr int kGameHooks = 1000;
}  // namespace HookPriority

class FrameHooks {
  public:
    [[nodiscard]] static Connection Add(FramePhase phase, int priority, std::function<void()> hook);
    // Runs the hooks of one phase; a hook that throws is logged and the others still run. A
    // hook added while the phase runs waits for the phase's next run.
    static void Run(FramePhase phase);
    // Connected hooks of one phase (diagnostics and tests).
    static std::size_t Count(FramePhase phase);
    // Drops every hook. Each owner also drops its own in its reset; this keeps a hook that a
    // forgotten owner (or a test) left behind from running in the next test.
    static void Reset();
};

}  // namespace ashvale::engine
