#pragma once
// The device's clocks, injectable so tests never depend on the real time. The wall clock
// gives local time; the steady clock gives monotonic seconds for measuring durations.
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
    // Monotonic seconds from an arbitrary origin.
    static double SteadySeconds();

    // The function must give local time. An empty function restores the system clock.
    static void SetWallClock(std::function<DateTime()> now);
    static void SetSteadyClock(std::function<double()> seconds);
    static void UseSystemClocks();

    static DateTime SystemNow();
    static double SystemSteadySeconds();
};

}  // namespace ashvale::engine
