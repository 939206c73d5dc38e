#pragma once
// The device's clocks, injectable so tests never depend on the real time. The wall clock
// gives local time; the steady clock gives monotonic seconds for measuring durations and is
// the one real clock of the program: the frame loop (Time::realtimeSinceStartup, real-time
// waits), HTTP time-outs and the trusted clock all read it, so one injection serves them all.
// StaticState's reset puts the system clocks back.
#include <functional>

#include "engine/time/datetime.h"

namespace ashvale::engine {

class Clock {
  public:
    // The device's local wall-clock time.
    static DateTime Now();
    // The device's wall-clock time in UTC (not the trusted game clock).
    static DateTime UtcNowDevice();
    // Monotonic seconds; the system clock counts from the program's start (its first use).
    static double SteadySeconds();

    // The function must give local time. An empty function restores the system clock.
    static void SetWallClock(std::function<DateTime()> now);
    static void SetSteadyClock(std::function<double()> seconds);
    static void UseSystemClocks();

    static DateTime SystemNow();
    static double SystemSteadySeconds();
};

}  // namespace ashvale::engine
