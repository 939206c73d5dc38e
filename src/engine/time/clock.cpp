/*
 * Serves wall-clock and steady time from replaceable functions, and from the system clocks while
 * none is set. Both functions sit in one shared static object that is looked up at each reading,
 * so a replacement takes effect at the next one.
 */
#include "engine/time/clock.h"

#include <chrono>

#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
struct Clocks {
    std::function<DateTime()> wall;
    std::function<double()> steady;
};
// Built on first use, so it exists even when another static initializer asks for it.
Clocks& C() {
    static Clocks c;
    return c;
}
const StaticReset reset{"Clock", [] { Clock::UseSystemClocks(); }};
}  // namespace

DateTime Clock::SystemNow() {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // A tick is 100 ns, hence the division. The sum is UTC and is then shifted to local time.
    return DateTime(DateTime::UnixEpochTicks + ns / 100).ToLocalTime();
}

double Clock::SystemSteadySeconds() {
    // Counted from the first reading, so real time "since start" needs no origin of its own.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

DateTime Clock::Now() {
    return C().wall ? C().wall() : SystemNow();
}
DateTime Clock::UtcNowDevice() {
    return Now().ToUniversalTime();
}
double Clock::SteadySeconds() {
    return C().steady ? C().steady() : SystemSteadySeconds();
}

void Clock::SetWallClock(std::function<DateTime()> now) {
    C().wall = std::move(now);
}
void Clock::SetSteadyClock(std::function<double()> seconds) {
    C().steady = std::move(seconds);
}
void Clock::UseSystemClocks() {
    // An empty std::function tests false, which sends Now back to SystemNow.
    C().wall = nullptr;
    C().steady = nullptr;
}

}  // namespace ashvale::engine
