#pragma once
// A hand-driven wall and steady clock for tests. Constructing it installs it in Clock;
// destroying it (or StaticState's reset) puts the system clocks back.
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/clock.h"
#include "engine/time/datetime.h"

namespace ashvale::engine::testing {

class FakeClock {
  public:
    explicit FakeClock(DateTime start = DateTime(2026, 1, 1, 12, 0, 0), double steadyStart = 100.0)
        : state_(std::make_shared<State>(State{start, steadyStart})) {
        auto s = state_;
        Clock::SetWallClock([s] { return s->now; });
        Clock::SetSteadyClock([s] { return s->steady; });
    }
    ~FakeClock() { Clock::UseSystemClocks(); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    DateTime Now() const { return state_->now; }
    double Steady() const { return state_->steady; }

    // Moves both clocks forward together.
    void Advance(TimeSpan span) {
        state_->now = state_->now + span;
        state_->steady += span.TotalSeconds();
    }
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
    // Moves only the wall clock, as when the player changes the device's time.
    void SetNow(DateTime now) { state_->now = now; }
    void SetSteady(double seconds) { state_->steady = seconds; }

  private:
    struct State {
        DateTime now;
        double steady;
    };
    std::shared_ptr<State> state_;
};

// Sets the process time zone (TZ, e.g. "Asia/Shanghai" or "UTC") for one scope and
// restores the previous one afterwards.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const std::string& tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", tz.c_str(), 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            ::setenv("TZ", previous_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<std::string> previous_;
};

}  // namespace ashvale::engine::testing
