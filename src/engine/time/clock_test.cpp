#include "engine/time/clock.h"

#include <gtest/gtest.h>

#include "engine/static_state.h"
#include "engine/testing/fake_clock.h"

namespace ashvale::engine {
namespace {

using testing::FakeClock;
using testing::ScopedTimeZone;

TEST(Clock, FakeClockDrivesWallAndSteadyClocksTogether) {
    FakeClock fake(DateTime(2026, 12, 31, 23, 59, 0), 10.0);
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 31, 23, 59, 0));
    EXPECT_DOUBLE_EQ(Clock::SteadySeconds(), 10.0);
    fake.AdvanceSeconds(90);
    EXPECT_EQ(Clock::Now(), DateTime(2027, 1, 1, 0, 0, 30));
    EXPECT_DOUBLE_EQ(Clock::SteadySeconds(), 100.0);
    // A device-time change moves the wall clock only.
    fake.SetNow(DateTime(2020, 1, 1));
    EXPECT_EQ(Clock::Now(), DateTime(2020, 1, 1));
    EXPECT_DOUBLE_EQ(Clock::SteadySeconds(), 100.0);
}

TEST(Clock, UtcNowDeviceUsesTheProcessTimeZone) {
    const ScopedTimeZone tz("CST-8");
    FakeClock fake(DateTime(2026, 12, 30, 18, 0, 0));
    EXPECT_EQ(Clock::UtcNowDevice(), DateTime(2026, 12, 30, 10, 0, 0));
}

TEST(Clock, ResetRestoresTheSystemClocks) {
    Clock::SetWallClock([] { return DateTime(2001, 1, 1); });
    Clock::SetSteadyClock([] { return -5.0; });
    StaticState::ResetAll();
    EXPECT_GT(Clock::Now().Year(), 2020);
    EXPECT_GE(Clock::SteadySeconds(), 0.0);
    const double a = Clock::SteadySeconds();
    EXPECT_GE(Clock::SteadySeconds(), a);
}

TEST(Clock, SystemWallClockMatchesTheUnixClock) {
    // std::time reads a coarse clock that can lag the precise one by up to a tick near a second
    // boundary, so a reading just past the boundary may be a second ahead of it: one second of
    // slack either way (a time-zone or epoch fault is off by hours or years).
    const auto before = std::time(nullptr);
    const auto ms = Clock::Now().ToUnixTimeMilliseconds();
    const auto after = std::time(nullptr);
    EXPECT_GE(ms / 1000, before - 1);
    EXPECT_LE(ms / 1000, after + 1);
}

}  // namespace
}  // namespace ashvale::engine
