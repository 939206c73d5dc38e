#pragma once
// The frame's phases, in the order the loop runs them, and hooks that engine services
// (tweens, timers, HTTP polling, platform message delivery...) register into a phase.
// The loop runs the components' own callbacks (update, late update...) itself and the
// hooks of each phase right after them, in registration order.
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

class FrameHooks {
  public:
    static Connection Add(FramePhase phase, std::function<void()> hook);
    // Runs the hooks of one phase; a hook that throws is logged and the others still run.
    static void Run(FramePhase phase);
    // Connected hooks of one phase (diagnostics and tests).
    static std::size_t Count(FramePhase phase);
    // Drops every hook. Each owner also drops its own in its reset; this keeps a hook that a
    // forgotten owner (or a test) left behind from running in the next test.
    static void Reset();
};

}  // namespace ashvale::engine
