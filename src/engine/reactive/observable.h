#pragma once
// Frame-driven timers as streams. Intervals and timers advance on the Routines phase by
// the frame time of their kind (scaled time stands still while timeScale is 0);
// per-frame streams fire on the Update phase. Nothing fires in the frame in which it was
// subscribed, except the immediate first tick of an interval started with FirstTick::Now.
//
// A tick is due when its period has elapsed; after a long frame one missed tick is
// delivered on the next frame and any further backlog is dropped, so a pause or a slow
// frame never produces a burst. A subscriber that throws is logged and unsubscribed.
#include <cstddef>
#include <cstdint>

#include "engine/reactive/stream.h"
#include "engine/time/time_kind.h"

namespace ashvale::engine {

enum class FirstTick {
    AfterPeriod,  // the first tick comes one period after subscribing
    Now,          // the first tick comes at once, inside Subscribe
};

class Observable {
  public:
    // Ticks 0, 1, 2... every `periodSeconds` (> 0, else std::invalid_argument).
    static Stream<std::int64_t> Interval(double periodSeconds, TimeKind kind = TimeKind::Scaled,
                                         FirstTick first = FirstTick::AfterPeriod);
    // One tick (0) after `dueSeconds` (0 means the next frame), then completes.
    static Stream<std::int64_t> Timer(double dueSeconds, TimeKind kind = TimeKind::Scaled);
    // Tick 0 after `dueSeconds`, then one every `periodSeconds`.
    static Stream<std::int64_t> Timer(double dueSeconds, double periodSeconds,
                                      TimeKind kind = TimeKind::Scaled);
    // Every frame from the next one on; the value is Time::frameCount.
    static Stream<std::int64_t> EveryUpdate();
    // Once, on the next frame's Update phase, then completes.
    static Stream<Unit> NextFrame();

    // Number of live timer subscriptions (for diagnostics).
    static std::size_t ActiveCount();
    static void Reset();
};

}  // namespace ashvale::engine
