/*
 * Drives tweens through simulated frames of chosen length and checks the values, callback order
 * and handle state that result. Setters and callbacks write into locals or fixture members, which
 * the assertions read after a known amount of frame time. The easing curves are tested directly,
 * the scheduler with service frames, and linked tweens in a world with real objects that can be
 * destroyed.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/frame_hooks.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "engine/testing/service_frames.h"
#include "engine/testing/world_fixture.h"
#include "engine/time.h"
#include "engine/tween/easing.h"

namespace ashvale::engine {
namespace {

using testing::RunServiceFrame;
using testing::RunServiceFrames;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the enumerators being consecutive, with Linear first and InOutFlash last; a curve
    // added after InOutFlash needs a new upper bound here.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(EaseValue(ease, 0), 0) << e;
        EXPECT_FLOAT_EQ(EaseValue(ease, 1), 1) << e;
        // Inputs outside [0, 1] must give the end values, not an extrapolated curve.
        EXPECT_FLOAT_EQ(EaseValue(ease, 1.5f), 1) << e;
        EXPECT_FLOAT_EQ(EaseValue(ease, -0.5f), 0) << e;
    }
}

TEST(Easing, CurveShapes) {
    struct Case {
        Ease ease;
        float t;
        float parameter;
        float expected;
    };
    // N flashes make 2N - 1 equal legs, up and down in turn. Two flashes give three legs, so the
    // value peaks at 1/3 and is back at 0 at 2/3; with three flashes and five legs the first peak
    // is at 0.2. InFlash at 0.5 has covered 0.25 of the path, or 0.75 of the first leg; OutFlash
    // has covered 0.75, which is 2.25 legs and so 0.25 up the third.
    const Case cases[] = {
        {Ease::Linear, 0.25f, kDefaultEaseParameter, 0.25f},
        {Ease::InQuad, 0.5f, kDefaultEaseParameter, 0.25f},
        {Ease::OutQuad, 0.5f, kDefaultEaseParameter, 0.75f},
        {Ease::InOutQuad, 0.25f, kDefaultEaseParameter, 0.125f},
        {Ease::InCubic, 0.5f, kDefaultEaseParameter, 0.125f},
        {Ease::OutSine, 0.5f, kDefaultEaseParameter, 0.70710677f},
        // Back: dips below 0 going in, overshoots above 1 going out; no overshoot is cubic.
        {Ease::InBack, 0.5f, 0.0f, 0.125f},
        // Two flashes (the default parameter rounds to 2): up, down, up.
        {Ease::Flash, 1.0f / 3, kDefaultEaseParameter, 1.0f},
        {Ease::Flash, 0.5f, kDefaultEaseParameter, 0.5f},
        {Ease::Flash, 2.0f / 3, kDefaultEaseParameter, 0.0f},
        {Ease::Flash, 5.0f / 6, kDefaultEaseParameter, 0.5f},
        {Ease::Flash, 0.5f, 1.0f, 0.5f},
        {Ease::Flash, 0.5f, 3.0f, 0.5f},
        {Ease::Flash, 0.2f, 3.0f, 1.0f},
        // Eased in: slow at first (t=0.5 is a quarter of the way along the flashes).
        {Ease::InFlash, 0.5f, kDefaultEaseParameter, 0.75f},
        {Ease::OutFlash, 0.5f, kDefaultEaseParameter, 0.25f},
        {Ease::InOutFlash, 0.5f, kDefaultEaseParameter, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t, c.parameter), c.expected, 1e-5)
            << static_cast<int>(c.ease) << " at " << c.t;
    // The default overshoot must leave the 0 to 1 range, and a larger parameter must leave it
    // further.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f, 3.0f), EaseValue(Ease::OutBack, 0.8f));
}

class TweenTest : public ::testing::Test {
  protected:
    // Counts errors in the whole recent log, so an expected number holds only if nothing else
    // logged an error.
    int Errors() const {
        int n = 0;
        for (auto& l : Log::Recent()) n += l.type == LogType::Error ? 1 : 0;
        return n;
    }
    // Starts at -1, a value no tween in these tests produces, so -1 means that the setter has not
    // run.
    float value = -1;
    std::vector<std::string> events;
    // Makes a callback that appends its name to `events`, so one comparison checks both the order
    // and the number of calls.
    Tween::Callback Record(std::string name) {
        return [this, name] { events.push_back(name); };
    }
};

TEST_F(TweenTest, RunsFromToAndCompletesOnce) {
    Tween t = Tween::To(0, 10, 1.0, [&](float v) { value = v; })
                  .SetEase(Ease::Linear)
                  .OnStart(Record("start"))
                  .OnStepComplete(Record("step"))
                  .OnComplete(Record("complete"))
                  .OnKill(Record("kill"));
    // All five frames count, because the frame counter has moved on from the frame of creation
    // before the tweens run: 5 * 0.1 s is half of 1 s, so 5 of 10.
    RunServiceFrames(5, 0.1);
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    RunServiceFrames(5, 0.1);
    // Exact equality holds although ten steps of 0.1 may not add up to exactly 1, since finishing
    // sets the clock to the full duration.
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(t.IsActive());
    // The default auto-kill makes OnKill follow OnComplete within the same step.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, TweenMadeDuringAFrameFirstMovesInTheNextOne) {
    Tween made;
    // The hook runs in the Update phase, and the tween it makes is already in the list when that
    // frame's tweens run. The condition keeps the second frame from making another.
    ScopedConnection maker = FrameHooks::Add(FramePhase::Update, HookPriority::kGameHooks, [&] {
        if (!made.IsActive() && value < 0)
            made = Tween::To(0, 1, 1.0, [&](float v) { value = v; }).SetEase(Ease::Linear);
    });
    RunServiceFrame(0.5);
    // Still -1: the 0.5 s of the creating frame must not count, not even as a setter call with the
    // start value.
    EXPECT_FLOAT_EQ(value, -1);
    RunServiceFrame(0.5);
    EXPECT_NEAR(value, 0.5, 1e-5);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    // The handle is dropped at once and the tween still runs, because the scheduler owns it.
    Tween::To(0, 1, 1.0, [&](float v) { value = v; });
    RunServiceFrame(0);
    RunServiceFrame(0.5);
    // OutQuad halfway is 1 - 0.5 * 0.5 = 0.75, where Linear would give 0.5.
    EXPECT_NEAR(value, 0.75, 1e-5);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroAndRealOnesRunOn) {
    float real = -1;
    Tween::To(0, 1, 1.0, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Tween::To(
        0, 1, 1.0, [&](float v) { real = v; }, TimeKind::Real)
        .SetEase(Ease::Linear);
    Time::timeScale = 0;
    RunServiceFrames(5, 0.1);
    // At time scale 0 the scaled tween is skipped altogether, so its setter has not been called
    // even once.
    EXPECT_FLOAT_EQ(value, -1);
    EXPECT_NEAR(real, 0.5, 1e-5);
    Time::timeScale = 2;
    RunServiceFrame(0.1);
    // 0.1 s at scale 2 moves the scaled tween 0.2 s, while the real one gains 0.1 s and reaches
    // 0.6.
    EXPECT_NEAR(value, 0.2, 1e-5);
    EXPECT_NEAR(real, 0.6, 1e-5);
}

// One row of the loop table; `name` becomes the suffix of the generated test's name.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    // Values at the end of frames of 0.5 s over a 1 s linear tween from 0 to 10.
    std::vector<float> expected;
    // False for finite loop counts, whose tweens auto-kill after the last loop, and true for the
    // endless one.
    bool activeAtEnd;
};

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, FollowTheirLoopType) {
    const auto& c = GetParam();
    float value = -1;
    int steps = 0;
    Tween t = Tween::To(0, 10, 1.0, [&](float v) { value = v; })
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnStepComplete([&] { ++steps; });
    // A frame of no length uses up the creation frame, so the frames recorded below start from
    // time 0.
    RunServiceFrame(0);
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        RunServiceFrame(0.5);
        seen.push_back(value);
    }
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_NEAR(seen[i], c.expected[i], 1e-4) << "frame " << i;
    EXPECT_EQ(t.IsActive(), c.activeAtEnd);
}

// Three 1 s loops end on the sixth 0.5 s frame, and the seventh value shows that nothing moves
// afterwards. Restart reads 0 on the second frame because the setter gets 10 and then the next
// loop's 0. Yoyo reads 10 there, as its odd loop starts from the far end, and so does Incremental,
// whose second loop starts at 10.
INSTANTIATE_TEST_SUITE_P(
    Types, TweenLoops,
    ::testing::Values(
        // Frames land exactly on loop ends, so such a frame shows the next loop's start.
        LoopCase{"Restart", LoopType::Restart, 3, {5, 0, 5, 0, 5, 10, 10}, false},
        LoopCase{"Yoyo", LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10, 10}, false},
        LoopCase{"Incremental", LoopType::Incremental, 3, {5, 10, 15, 20, 25, 30, 30}, false},
        LoopCase{"Forever", LoopType::Yoyo, -1, {5, 10, 5, 0, 5, 10, 5, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, AutoSaveStyleDelayLoopsInGameTime) {
    int saves = 0;
    Tween loop = Tween::Delay(30).SetLoops(-1).OnStepComplete([&] { ++saves; });
    // Loops of 30 s end at 30, 60 and 90 s, so three saves fall within 95 s. Steps of 0.5 add up
    // exactly in binary, which keeps these counts free of rounding.
    RunServiceFrames(190, 0.5);  // 95 s
    EXPECT_EQ(saves, 3);
    Time::timeScale = 0;
    // 100 s of frames at time scale 0 add nothing to the timer.
    RunServiceFrames(200, 0.5);
    EXPECT_EQ(saves, 3);
    Time::timeScale = 1;
    RunServiceFrames(10, 0.5);  // 95 + 5 = 100 s of game time
    // At 100 s of game time the fourth loop is still running; had the stopped time counted, a save
    // would have come by now.
    EXPECT_EQ(saves, 3);
    RunServiceFrames(40, 0.5);  // 120 s
    EXPECT_EQ(saves, 4);
    // An endless tween does not complete, so the count is just the index of the running loop.
    EXPECT_EQ(loop.CompletedLoops(), 4);
}

TEST_F(TweenTest, LongFrameEndsAtMostOneLoop) {
    int steps = 0;
    Tween::Delay(1).SetLoops(-1).OnStepComplete([&] { ++steps; });
    RunServiceFrame(0);
    RunServiceFrame(3600);
    // The long frame covers many loops but fires one step; what is left over is cut to a single
    // loop's length.
    EXPECT_EQ(steps, 1);
    RunServiceFrame(0.01);  // the one loop carried over
    EXPECT_EQ(steps, 2);
    // The short frame ended the carried loop and left 0.01 s. Fifty more of them bring the clock
    // to about 0.51 s, short of the next end.
    RunServiceFrames(50, 0.01);
    EXPECT_EQ(steps, 2);
}

TEST_F(TweenTest, DelayDefersStartAndGetterIsReadWhenItStarts) {
    float source = 2;
    Tween::To([&] { return source; }, [&](float v) { value = v; }, 4, 1.0)
        .SetEase(Ease::Linear)
        .SetDelay(0.5)
        .OnStart(Record("start"));
    RunServiceFrame(0);
    RunServiceFrame(0.25);
    source = 0;  // changes before the start are seen
    // Uses up the delay exactly, so the tween starts in this frame with no time left over: the
    // getter is read, OnStart fires and the setter gets the start value.
    RunServiceFrame(0.25);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(value, 0);
    RunServiceFrame(0.5);
    // Halfway from 0 to 4. Had the getter been read at creation, when the source was 2, this would
    // be 3.
    EXPECT_NEAR(value, 2, 1e-5);
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    float other = -1;
    Tween a = Tween::To(0, 10, 1.0, [&](float v) { value = v; })
                  .OnComplete(Record("a done"))
                  .OnKill(Record("a kill"));
    Tween b = Tween::To(0, 10, 1.0, [&](float v) { other = v; })
                  .OnComplete(Record("b done"))
                  .OnKill(Record("b kill"));
    // Half the duration with OutQuad puts both values at 7.5, so the 10 expected below can only
    // come from completing.
    RunServiceFrames(2, 0.25);
    a.Kill();
    b.Kill(true);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_LT(value, 10);
    EXPECT_FLOAT_EQ(other, 10);
    // A plain kill skips OnComplete; a completing kill sets the final value and fires OnComplete
    // before OnKill.
    EXPECT_EQ(events, (std::vector<std::string>{"a kill", "b done", "b kill"}));
    a.Kill();  // a dead handle ignores calls
    a.Play();
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, KillByTargetAndId) {
    int owner = 0, other = 0;
    int updates = 0;
    Tween::Delay(5).SetTarget(&owner).OnUpdate([&] { ++updates; });
    Tween::Delay(5).SetTarget(&owner).SetId("fade");
    Tween::Delay(5).SetTarget(&other).SetId("fade");
    Tween keep = Tween::Delay(5).SetTarget(&other);
    EXPECT_EQ(Tween::KillTarget(&owner), 2);
    // Two tweens carried this id, but one of them went with its target just before.
    EXPECT_EQ(Tween::KillId("fade"), 1);
    // Killed tweens are still in the scheduler's list, as no frame has run, yet they must not
    // match again.
    EXPECT_EQ(Tween::KillId("fade"), 0);
    RunServiceFrames(2, 0.1);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 1u);
}

TEST_F(TweenTest, ThrowingCallbackKillsOnlyItsTween) {
    float good = -1;
    Tween bad = Tween::To(0, 1, 1.0, [&](float v) { value = v; }).OnUpdate([] {
        throw std::runtime_error("bad update");
    });
    Tween ok = Tween::To(0, 1, 1.0, [&](float v) { good = v; });
    // Covers the other way to fail: the setter throws, not a callback.
    Tween badSetter = Tween::To(0, 1, 1.0, [](float) { throw std::runtime_error("bad setter"); });
    RunServiceFrames(3, 0.1);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_FALSE(badSetter.IsActive());
    EXPECT_TRUE(ok.IsActive());
    EXPECT_GT(good, 0);
    // One error per failing tween over three frames, so a tween that failed is not run and logged
    // again.
    EXPECT_EQ(Errors(), 2);
}

TEST_F(TweenTest, PauseAndPlay) {
    Tween t = Tween::To(0, 1, 1.0, [&](float v) { value = v; }).SetEase(Ease::Linear);
    RunServiceFrames(2, 0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // A full second passes while paused, enough to finish the tween if the pause did not hold.
    RunServiceFrames(4, 0.25);
    EXPECT_NEAR(value, 0.5, 1e-5);
    t.Play();
    RunServiceFrame(0.25);
    EXPECT_TRUE(t.IsActive());
    RunServiceFrame(0.25);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KeptTweenReplaysForwardBackwardAndRewinds) {
    // A panel's show animation: kept alive, played forward, rewound, played back.
    Tween t = Tween::To(0, 1, 1.0, [&](float v) { value = v; })
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnComplete(Record("shown"));
    // The tween ends on the fourth frame; in the other two it is complete but kept, and must stay
    // where it is.
    RunServiceFrames(6, 0.25);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    t.PlayBackwards();
    // Runs back from the end of the loop: 1 - 0.25 = 0.75.
    RunServiceFrame(0.25);
    EXPECT_NEAR(value, 0.75, 1e-5);
    // Three of these frames reach the start; the tween then pauses itself, and the last two change
    // nothing.
    RunServiceFrames(5, 0.25);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(t.IsPlaying());
    t.PlayForward();
    RunServiceFrames(2, 0.25);
    EXPECT_NEAR(value, 0.5, 1e-5);
    t.Rewind();
    // Rewind calls the setter itself, so the value is back without a frame having run.
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    RunServiceFrames(4, 0.25);
    EXPECT_FLOAT_EQ(value, 1);
    // Two full forward runs give two entries; the run backwards and the partial forward run add
    // none.
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "shown"}));
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ZeroLengthTweenSetsItsValueAtOnce) {
    Tween::To(5, 7, 0.0, [&](float v) { value = v; }).OnComplete(Record("done"));
    EXPECT_FLOAT_EQ(value, 7);
    // The value is set inside To(), but the callbacks wait for a frame, which gives the chained
    // OnComplete time to be attached.
    EXPECT_TRUE(events.empty());
    RunServiceFrame(0.1);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(TweenTest, ValueTweensOfVectorLikeTypes) {
    // Has just the three operators ToValue needs: a difference for the span, a sum, and scaling by
    // a float.
    struct V2 {
        float x, y;
        V2 operator-(const V2& o) const { return {x - o.x, y - o.y}; }
        V2 operator+(const V2& o) const { return {x + o.x, y + o.y}; }
        V2 operator*(float k) const { return {x * k, y * k}; }
    };
    V2 pos{0, 0};
    Tween::ToValue<V2>({0, 0}, {10, -20}, 1.0, [&](const V2& v) { pos = v; }).SetEase(Ease::Linear);
    RunServiceFrame(0);
    RunServiceFrame(0.5);
    EXPECT_NEAR(pos.x, 5, 1e-5);
    EXPECT_NEAR(pos.y, -10, 1e-5);
}

TEST_F(TweenTest, RejectsBadArguments) {
    // A bad duration or setter throws before any tween is stored, while the two settings below
    // throw on a tween that is already scheduled.
    EXPECT_THROW(Tween::To(0, 1, -1, [](float) {}), std::invalid_argument);
    EXPECT_THROW(Tween::To(0, 1, 1, nullptr), std::invalid_argument);
    EXPECT_THROW(Tween::Delay(1).SetLoops(-2), std::invalid_argument);
    EXPECT_THROW(Tween::Delay(1).SetDelay(-1), std::invalid_argument);
}

TEST_F(TweenTest, StaticResetDropsTweensWithoutCallbacks) {
    Tween t = Tween::Delay(1).OnKill(Record("kill"));
    StaticState::ResetAll();
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(events.empty());
    // The reset also disconnected the frame hook, so this passes only if creating a tween connects
    // it again.
    Tween::To(0, 1, 0.5, [&](float v) { value = v; });
    RunServiceFrames(3, 0.5);
    EXPECT_FLOAT_EQ(value, 1);
}

}  // namespace
}  // namespace ashvale::engine

namespace ashvale::engine {
namespace {

class LinkedTweens : public testing::WorldFixture {};

TEST_F(LinkedTweens, ATweenLinkedToADestroyedObjectIsKilledAndNeverRuns) {
    struct Case {
        const char* name;
        bool linkComponent;
        bool immediate;
    };
    // The cases differ in what is linked and in when the destroy takes effect. An immediate one
    // must stop the tween at once; a deferred one leaves it alive for the rest of the frame.
    for (const Case c : {Case{"object, deferred destroy", false, false},
                         Case{"component, deferred destroy", true, false},
                         Case{"object, immediate destroy", false, true}}) {
        SCOPED_TRACE(c.name);
        auto* go = GameObject::Create("Fader");
        auto* comp = go->AddComponent<Component>();
        // The cast gives both branches of the conditional a common type.
        const Object* link = c.linkComponent ? static_cast<const Object*>(comp) : go;
        int sets = 0, callbacks = 0;
        auto count = [&] { ++callbacks; };
        Tween t = Tween::To(0, 1, 1.0, [&](float) { ++sets; })
                      .SetLink(link)
                      .OnUpdate(count)
                      .OnComplete(count)
                      .OnKill(count);
        Frames(2);
        EXPECT_GT(sets, 0);
        const int setsBefore = sets, callbacksBefore = callbacks;
        if (c.immediate) {
            DestroyImmediate(go);
        } else if (c.linkComponent) {
            Destroy(comp);
        } else {
            Destroy(go);
        }
        // No frame has run since the destroy: the handle finds the missing object by itself when
        // asked.
        EXPECT_EQ(t.IsActive(), !c.immediate) << "killed once the destroy takes effect";
        Frames(1);  // a deferred destroy ends with this frame, after the tweens ran
        const int setsAtDestroy = sets;
        Frames(3);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(sets, setsAtDestroy) << "never runs after its object's end";
        // A deferred destroy allows one more update, in the frame that carries it out; an
        // immediate one allows none.
        EXPECT_LE(sets - setsBefore, c.immediate ? 0 : 1);
        // Each setter call is matched by one OnUpdate, so an OnKill or OnComplete would show up
        // here as a surplus callback.
        EXPECT_EQ(callbacks - callbacksBefore, sets - setsBefore)
            << "no OnKill or completion for a killed linked tween";
        EXPECT_EQ(Tween::ActiveCount(), 0u);
    }
    EXPECT_THROW(Tween::Delay(1).SetLink(nullptr), std::invalid_argument);
}

TEST_F(LinkedTweens, ACopiedHandleIsEmptyAndAChainedOneIsKept) {
    int sets = 0;
    // The chain runs on a temporary, whose settings pass it on by move; a copy anywhere on the way
    // would leave `kept` empty.
    Tween kept = Tween::To(0, 1, 1.0, [&](float) { ++sets; }).SetEase(Ease::Linear).SetId("k");
    EXPECT_TRUE(kept.IsActive());
    Tween copy = kept;
    EXPECT_FALSE(copy.IsActive());
    copy.Kill();
    EXPECT_TRUE(kept.IsActive()) << "killing through a copy reaches nothing";
    // On a named handle a setting returns that same handle by reference, so chaining neither moves
    // it nor empties it.
    Tween& chained = kept.SetDelay(0);
    EXPECT_EQ(&chained, &kept);
}

}  // namespace
}  // namespace ashvale::engine
