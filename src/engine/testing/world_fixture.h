#pragma once
// A headless world for tests: resets all static state, seeds the random generator, drives
// frames with a fixed step and a fake steady clock (Clock::SetSteadyClock, the program's one
// real clock) that advances with them (or on its own with AdvanceRealTime). A test that makes
// a testing::FakeClock afterwards hands the real clock to it and drives it itself.
//
//   class MyTest : public ashvale::engine::testing::WorldFixture {};
//   TEST_F(MyTest, Something) { auto* go = GameObject::Create("A"); Frames(3); ... }
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/runtime.h"
#include "engine/log_base.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/time/clock.h"

namespace ashvale::engine::testing {

class WorldFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        StaticState::ResetAll();
        Random::InitState(randomSeed);
        Clock::SetSteadyClock([this] { return realNow; });
    }
    void TearDown() override { Clock::SetSteadyClock(nullptr); }

    // Runs n frames of `step` seconds; the real clock moves by `step` each frame too.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            realNow += step;
            Engine::Step(step);
        }
    }
    // Runs frames until `seconds` of unscaled time passed (rounded to whole frames).
    void RunSeconds(double seconds) { Frames(static_cast<int>(seconds / step + 0.5)); }
    // Moves the real clock without running a frame (as if the device slept).
    void AdvanceRealTime(double seconds) { realNow += seconds; }

    // Error lines logged since the test began.
    static std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (auto& l : Log::Recent())
            if (l.type == LogType::Error) out.push_back(l.message);
        return out;
    }

    double step = 1.0 / 60.0;
    double realNow = 0;
    static constexpr std::uint32_t randomSeed = 20261230;
};

}  // namespace ashvale::engine::testing
