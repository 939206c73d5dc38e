/*
 * Tests subjects, reactive properties and frame-driven timers through their public calls.
 * Observers record what they receive in locals, and the timer tests move time by hand with
 * RunServiceFrame, or with RunServiceFrames given a frame count and a frame length in seconds.
 * Failures inside observers are seen through the recent log entries. Log, clock and timer lists
 * are static, so the exact error counts and frame numbers expected here rely on each test starting
 * from fresh state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log_base.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/static_state.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/service_frames.h"
#include "engine/time.h"

namespace ashvale::engine {
namespace {

using testing::RunServiceFrame;
using testing::RunServiceFrames;

// Counts errors among the recent log entries, whoever logged them.
int ErrorCount() {
    int n = 0;
    for (auto& l : Log::Recent()) n += l.type == LogType::Error ? 1 : 0;
    return n;
}

TEST(Subject, DeliversToSubscribersUntilDisconnectedOrCompleted) {
    Subject<int> s;
    std::vector<int> seen;
    int completed = 0;
    Connection c = s.Subscribe([&](const int& v) { seen.push_back(v); }, [&] { ++completed; });
    s.OnNext(1);
    {
        // Lives for this block alone, so 2 also arrives as 20 while 3 arrives once.
        ScopedConnection scoped = s.Subscribe([&](const int& v) { seen.push_back(v * 10); });
        s.OnNext(2);
    }
    s.OnNext(3);
    s.OnCompleted();
    s.OnNext(4);
    // Completion happens once: this second call must not reach the handler again.
    s.OnCompleted();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 20, 3}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(c.Connected());
    // A late subscriber learns of the completion at once and gets nothing else.
    int late = 0;
    // The two handlers add different amounts, so exactly 100 means one completion and no value.
    s.Subscribe([&](const int&) { ++late; }, [&] { late += 100; });
    EXPECT_EQ(late, 100);
}

TEST(Subject, FailingObserverIsLoggedAndDroppedWithoutStoppingOthers) {
    Subject<> s;
    int good = 0, bad = 0;
    // Subscribed ahead of the good observer, so its exception comes while the other still waits
    // for the same value.
    s.Subscribe([&] {
        ++bad;
        throw std::runtime_error("boom");
    });
    s.Subscribe([&] { ++good; });
    s.OnNext(Unit{});
    s.OnNext(Unit{});
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(good, 2);
    EXPECT_EQ(ErrorCount(), 1);
}

TEST(Subject, ObserverMayDestroyTheSubjectWhileItNotifies) {
    auto owner = std::make_unique<ReactiveProperty<std::string>>("a");
    std::vector<std::string> seen;
    // The first observer destroys the property in the middle of the notification. The second must
    // still get "b", which works because Notify hands out its own copy and not the member that has
    // just gone.
    owner->Subscribe([&](const std::string& v) {
        if (v == "b") owner.reset();
    });
    owner->Subscribe([&](const std::string& v) { seen.push_back(v); });
    owner->SetValue("b");
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST(Subject, StreamOutlivingItsSubjectSubscribesToNothing) {
    // Optional because Stream has no default constructor, and it must be declared outside the
    // block to outlive the subject.
    std::optional<Stream<int>> stream;
    {
        Subject<int> s;
        stream = s.AsObservable();
    }
    Connection c = stream->Subscribe([](const int&) {});
    EXPECT_FALSE(c.Connected());
}

TEST(ReactiveProperty, SubscribeGetsCurrentValueThenOnlyChanges) {
    ReactiveProperty<int> p(5);
    std::vector<int> seen;
    ConnectionBag bag;
    bag += p.Subscribe([&](const int& v) { seen.push_back(v); });
    // Subscribing has already delivered 5, so setting 5 again is silent. The first 6 and the 7 are
    // changes, the second 6 is not, and the forced 7 is sent although equal: 5, 6, 7, 7.
    p.SetValue(5);
    p = 6;
    p = 6;
    p.SetValue(7);
    p.SetValueAndForceNotify(7);
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 7, 7}));
    EXPECT_EQ(p.Value(), 7);
    // Dropping the bag's connections leaves the property without observers, so the 8 below is
    // stored but not recorded.
    bag.Clear();
    p = 8;
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FALSE(p.HasObservers());
}

TEST(ReactiveProperty, ObserverFailingOnTheCurrentValueIsNotSubscribed) {
    ReactiveProperty<std::string> p("a");
    // The handler already fails on "a" inside Subscribe, before it is added to the subject, so the
    // returned connection is empty.
    Connection c = p.Subscribe([](const std::string&) { throw std::runtime_error("x"); });
    EXPECT_FALSE(c.Connected());
    EXPECT_FALSE(p.HasObservers());
    EXPECT_EQ(ErrorCount(), 1);
}

// The log viewer and the error analytics read these lines: each names where the observer
// failed, then the observer's own message.
TEST(ReactiveFailures, EachFailureLineNamesItsPlaceAndTheObserversMessage) {
    auto boom = [] { throw std::runtime_error("boom"); };
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"subject value",
         [&] {
             Subject<> s;
             s.Subscribe(boom);
             s.OnNext(Unit{});
         },
         "[Subject](OnNext) observer failed and was unsubscribed: boom"},
        {"subject completion",
         [&] {
             Subject<> s;
             // The value handler does nothing, so the one error comes from the completion handler.
             s.Subscribe([](const Unit&) {}, boom);
             s.OnCompleted();
         },
         "[Subject](OnCompleted) observer failed: boom"},
        {"property's current value",
         [&] {
             ReactiveProperty<int> p(1);
             // Wrapped in a lambda because a property's Subscribe has no overload for handlers
             // that ignore the value.
             p.Subscribe([&](const int&) { boom(); });
         },
         "[ReactiveProperty](Subscribe) observer failed: boom"},
        {"event listener",
         [&] {
             Event<> e;
             Connection c = e.Connect(boom);
             e.Invoke();
         },
         "[Event] listener failed: boom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log carries over from case to case, so each one is measured against the count before
        // it.
        const int before = ErrorCount();
        c.fail();
        ASSERT_EQ(ErrorCount(), before + 1);
        EXPECT_EQ(Log::Recent().back().message, c.line);
    }
}

struct IntervalCase {
    const char* name;
    TimeKind kind;
    FirstTick first;
    double timeScale;
    // Seconds of unscaled time; a scaled interval sees them multiplied by timeScale.
    std::vector<std::int64_t> expectedAfterThreeSeconds;
};

class IntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalTest, TicksByItsClock) {
    const auto& c = GetParam();
    // Set before subscribing, so the whole run uses one scale.
    Time::timeScale = c.timeScale;
    std::vector<std::int64_t> ticks;
    ScopedConnection sub =
        Observable::Interval(1.0, c.kind, c.first).Subscribe([&](const std::int64_t& n) {
            ticks.push_back(n);
        });
    // Thirty frames of 0.1 s make 3 s. At scale 2 a scaled interval sees 6 s and gives ticks 0 to
    // 5, at scale 0 it sees none, and a real one gets 3 s either way. FirstTick::Now adds one tick
    // at subscribing, even on a frozen clock.
    RunServiceFrames(30, 0.1);
    EXPECT_EQ(ticks, c.expectedAfterThreeSeconds);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, IntervalTest,
    ::testing::Values(
        IntervalCase{"ScaledAfterPeriod", TimeKind::Scaled, FirstTick::AfterPeriod, 1, {0, 1, 2}},
        IntervalCase{"ScaledNow", TimeKind::Scaled, FirstTick::Now, 1, {0, 1, 2, 3}},
        IntervalCase{"ScaledFrozen", TimeKind::Scaled, FirstTick::AfterPeriod, 0, {}},
        IntervalCase{"ScaledFrozenNow", TimeKind::Scaled, FirstTick::Now, 0, {0}},
        IntervalCase{
            "ScaledDouble", TimeKind::Scaled, FirstTick::AfterPeriod, 2, {0, 1, 2, 3, 4, 5}},
        IntervalCase{"RealWhilePaused", TimeKind::Real, FirstTick::AfterPeriod, 0, {0, 1, 2}},
        IntervalCase{"RealIgnoresScale", TimeKind::Real, FirstTick::Now, 2, {0, 1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Interval, WarmFramesOfRunningTimersAllocateNothing) {
    if (!testing::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
    int ticks = 0, frames = 0;
    ScopedConnection everySecond = Observable::Interval(1.0).Subscribe([&] { ++ticks; });
    ScopedConnection everyFrame = Observable::EveryUpdate().Subscribe([&] { ++frames; });
    RunServiceFrames(3, 0.5);  // the lists' copies have their room
    // Counting starts after the warm-up, in which the snapshot buffers grew to their size.
    testing::AllocationCount count;
    RunServiceFrames(20, 0.5);
    // Stopped before the checks so that they cannot add to the count.
    count.Stop();
    EXPECT_EQ(count.Made(), 0);
    // The warm-up counts here too: 23 frames of 0.5 s are 11.5 s, giving 11 whole periods.
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(frames, 23);
}

TEST(Interval, StartsCountingInTheFrameAfterSubscribing) {
    // Gives the current frame a delta of 0.5 that a wrongly counted interval would pick up.
    RunServiceFrame(0.5);
    int ticks = 0;
    // Subscribed inside a frame whose delta was 0.5: that frame must not count.
    ScopedConnection sub = Observable::Interval(1.0).Subscribe([&] { ++ticks; });
    // Leaves 0.5 s of the period. Had the subscribing frame counted as well, the tick would come
    // here, one frame early.
    RunServiceFrame(0.5);
    EXPECT_EQ(ticks, 0);
    RunServiceFrame(0.5);
    EXPECT_EQ(ticks, 1);
}

TEST(Interval, LongFrameDeliversOneMissedTickThenDropsTheBacklog) {
    int ticks = 0;
    ScopedConnection sub = Observable::Interval(1.0).Subscribe([&] { ++ticks; });
    // The countdown goes from 1 to -9 and ticks; adding the period gives -8, which is raised to 0,
    // so eight of the missed ticks are dropped.
    RunServiceFrame(10.0);
    EXPECT_EQ(ticks, 1);
    // Starting from 0, even a tiny frame delivers the pending tick, and the countdown restarts at
    // 0.99.
    RunServiceFrame(0.01);
    EXPECT_EQ(ticks, 2);
    RunServiceFrame(0.01);
    EXPECT_EQ(ticks, 2);
    // About 0.98 s is left, so one more second of short frames holds exactly one tick.
    RunServiceFrames(100, 0.01);
    EXPECT_EQ(ticks, 3);
}

TEST(Interval, DisconnectStopsAndThrowingSubscriberIsDropped) {
    int a = 0, b = 0;
    Connection ca = Observable::Interval(0.5).Subscribe([&] { ++a; });
    Observable::Interval(0.5).Subscribe([&] {
        ++b;
        throw std::runtime_error("tick failed");
    });
    // Both intervals are due in each of these frames, but the second subscriber is dropped at its
    // first tick.
    RunServiceFrames(2, 0.5);
    ca.Disconnect();
    RunServiceFrames(4, 0.5);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_EQ(Observable::ActiveCount(), 0u);
}

TEST(Interval, RejectsNonPositivePeriods) {
    // The factories throw by themselves, before any Subscribe. Zero is refused as a period, while
    // a timer delay may be zero.
    EXPECT_THROW(Observable::Interval(0), std::invalid_argument);
    EXPECT_THROW(Observable::Interval(-1), std::invalid_argument);
    EXPECT_THROW(Observable::Timer(-1), std::invalid_argument);
}

TEST(Timer, FiresOnceAfterItsDelayAndCompletes) {
    std::vector<std::string> events;
    // The returned connection is discarded on purpose: a plain Connection does not unsubscribe
    // when it goes away, unlike ScopedConnection.
    Observable::Timer(1.0, TimeKind::Real)
        .Subscribe([&](const std::int64_t& n) { events.push_back("tick" + std::to_string(n)); },
                   [&] { events.push_back("done"); });
    // Stops at 0.9 s, one frame short of the delay; the next 20 frames bring the tick and would
    // reveal a second one.
    RunServiceFrames(9, 0.1);
    EXPECT_TRUE(events.empty());
    RunServiceFrames(20, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"tick0", "done"}));
}

TEST(EveryUpdate, FiresEachFrameFromTheNextOneAndNextFrameOnce) {
    std::vector<std::int64_t> frames;
    int next = 0;
    ScopedConnection sub =
        Observable::EveryUpdate().Subscribe([&](const std::int64_t& f) { frames.push_back(f); });
    Observable::NextFrame().Subscribe([&] { ++next; });
    Time::timeScale = 0;  // per-frame streams do not care about the time scale
    RunServiceFrames(3, 0.016);
    // The values are frame numbers. Subscribing took place in frame 0, which is skipped.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(next, 1);
}

TEST(Observable, StaticResetDropsEverySubscription) {
    int ticks = 0;
    Observable::Interval(0.1).Subscribe([&] { ++ticks; });
    Observable::EveryUpdate().Subscribe([&] { ++ticks; });
    // Clears both lists and drops the frame hooks, so the frames that follow reach neither
    // subscriber.
    StaticState::ResetAll();
    RunServiceFrames(5, 0.1);
    EXPECT_EQ(ticks, 0);
    // And the service comes back on next use.
    Observable::Interval(0.1).Subscribe([&] { ++ticks; });
    // The new subscription installed the hooks again, and a frame as long as the period ticks each
    // time, hence 2.
    RunServiceFrames(2, 0.1);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace ashvale::engine
