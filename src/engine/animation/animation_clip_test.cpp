#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

namespace ashvale::engine {
namespace {

AnimationClip ClipWithEvents(bool loop) {
    AnimationClip c;
    c.length = 1;
    c.loop = loop;
    c.events = {{0, "Start"}, {0.5f, "Hit"}, {1.0f, "End"}};
    return c;
}

std::vector<std::string> Names(const std::vector<const AnimationEvent*>& events) {
    std::vector<std::string> out;
    for (auto* e : events) out.push_back(e->functionName);
    return out;
}

TEST(AnimationClip, EventsInAWindowOfPlayTime) {
    struct Case {
        bool loop;
        float from, to;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {false, -1, 0, {"Start"}},  // starting play fires an event at 0
        {false, 0, 0.4f, {}},
        {false, 0.4f, 0.5f, {"Hit"}},                 // the end of the window is included
        {false, 0.5f, 3, {"End"}},                    // a clip that does not loop ends once
        {true, 0.9f, 1.6f, {"End", "Start", "Hit"}},  // wraps: end of one cycle, start of the next
        {true, 0.2f, 2.2f, {"Hit", "End", "Start", "Hit", "End", "Start"}},
    };
    for (const auto& c : cases) {
        auto clip = ClipWithEvents(c.loop);
        auto names = Names(clip.EventsBetween(c.from, c.to));
        // End at 1.0 and Start at the next cycle's 0 are the same instant; both fire.
        EXPECT_EQ(names, c.expected) << c.loop << " " << c.from << ".." << c.to;
    }
}

TEST(AnimationClip, SamplingFramesAndCurves) {
    auto clip = AnimationClip::Frames("spin", {"a", "b", "c", "d"}, 4);
    EXPECT_FLOAT_EQ(clip.length, 1);
    EXPECT_EQ(clip.FrameAt(clip.LocalTime(0.3f))->sprite, "b");
    EXPECT_EQ(clip.FrameAt(clip.LocalTime(1.8f))->sprite, "d");  // loops
    clip.loop = false;
    EXPECT_FLOAT_EQ(clip.LocalTime(5), 1);

    AnimationCurve curve{"", AnimatedProperty::ScaleX, {{0, 1}, {1, 3}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 3);
    AnimationCurve active{"", AnimatedProperty::Active, {{0, 0}, {1, 1}}};
    EXPECT_FLOAT_EQ(active.Evaluate(0.9f), 0);  // steps, never blends
}

}  // namespace
}  // namespace ashvale::engine
