/*
 * Checks the pacer's plans against hand-worked times, with no window or real clock. One test runs
 * tables of passes and compares each field of the plan; the other sums the background steps over
 * uneven wake-ups. Passes within a case share one pacer, so their order matters: each plan depends
 * on the times and visibility before it.
 */
#include "engine/window/frame_pacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace ashvale::engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// `expected` is filled in field order: steps, stepSeconds, draw, redraw, wakeAt.
struct Pass {
    double now;
    bool shown;
    FramePlan expected;
};

struct Case {
    const char* name;
    std::vector<Pass> passes;
};

// Each case drives one pacer from time 10 through loop passes at the given real times.
TEST(FramePacerTest, PlansFollowTheWindowAndTheRealClock) {
    // The numbers rest on the default Settings. For the hidden pass at 10.25, 0.15 s has passed
    // since 10.1; at most 0.1 s per step makes two steps of 0.075 s, and the next wake-up is 0.1 s
    // later.
    const Case cases[] = {
        {"shown frames sit on an exact grid, not on whole milliseconds",
         {{10 + 0.0004, true, {1, 0.0004, true, false, 10 + kFrame}},
          {10 + kFrame + 0.0001, true, {1, kFrame - 0.0003, true, false, 10 + 2 * kFrame}},
          {10 + 2 * kFrame, true, {1, kFrame - 0.0001, true, false, 10 + 3 * kFrame}}}},
        {"a loop more than a frame late starts a new grid",
         {{10.05, true, {1, 0.05, true, false, 10.05 + kFrame}}}},
        {"a stall counts as one long frame", {{12, true, {1, 0.1, true, false, 12 + kFrame}}}},
        {"the background steps on real time without drawing",
         {{10.1, false, {1, 0.1, false, false, 10.2}},
          {10.25, false, {2, 0.075, false, false, 10.35}},
          {10.35, false, {1, 0.1, false, false, 10.45}}}},
        {"a long gap in the background is caught up to a second, in short steps",
         {{15, false, {10, 0.1, false, false, 15.1}}}},
        {"back on screen the first frame redraws, the next ones only draw",
         {{10.1, false, {1, 0.1, false, false, 10.2}},
          {10.15, true, {1, 0.05, true, true, 10.15 + kFrame}},
          {10.15 + kFrame, true, {1, kFrame, true, false, 10.15 + 2 * kFrame}}}},
    };
    for (const Case& c : cases) {
        // A fresh pacer per case keeps the grid and the shown state from leaking into the next
        // one.
        FramePacer pacer(10);
        for (std::size_t i = 0; i < c.passes.size(); ++i) {
            const Pass& p = c.passes[i];
            const FramePlan got = pacer.Next(p.now, p.shown);
            // Names the case and pass in a failure message, as the checks below share their lines
            // across the whole table.
            SCOPED_TRACE(testing::Message() << c.name << ", pass " << i);
            EXPECT_EQ(got.steps, p.expected.steps);
            EXPECT_NEAR(got.stepSeconds, p.expected.stepSeconds, 1e-9);
            EXPECT_EQ(got.draw, p.expected.draw);
            EXPECT_EQ(got.redraw, p.expected.redraw);
            EXPECT_NEAR(got.wakeAt, p.expected.wakeAt, 1e-9);
        }
    }
}

// Whatever the wake-ups, the background's steps add up to the real time that passed.
TEST(FramePacerTest, BackgroundStepsAddUpToTheRealTime) {
    FramePacer pacer(0);
    double stepped = 0;
    // The longest gap, 0.73 to 1.4, stays under the one-second catch-up limit, so no time is cut
    // off and the sum must reach 1.5.
    for (double now : {0.09, 0.2, 0.31, 0.5, 0.61, 0.73, 1.4, 1.5}) {
        const FramePlan plan = pacer.Next(now, false);
        EXPECT_LE(plan.stepSeconds, 0.1 + 1e-12) << now;
        stepped += plan.steps * plan.stepSeconds;
    }
    EXPECT_NEAR(stepped, 1.5, 1e-9);
}

}  // namespace
}  // namespace ashvale::engine
