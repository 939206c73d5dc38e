// Routines: each wait, stopping with the owner, exceptions, nesting and tasks.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/allocation_counter.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

class Runner : public Component {
  public:
    std::vector<std::string> steps;
};

// Gives each test a component on an object named "Runner"; some tests look for that name in the
// log or through GameObject::Find.
class Routines : public testing::WorldFixture {
  protected:
    Runner* runner = nullptr;
    void SetUp() override {
        WorldFixture::SetUp();
        runner = GameObject::Create("Runner")->AddComponent<Runner>();
    }
    // Frames until `pred` holds, at most `limit`; returns the frames run.
    int FramesUntil(const std::function<bool()>& pred, int limit = 1000) {
        // The predicate is tested before each frame, so one that already holds gives 0. One that
        // never holds gives the limit, which shows up as a wrong count instead of a hang.
        int n = 0;
        while (!pred() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(Routines, EachWaitResumesWhenItsConditionIsMet) {
    struct Waits {
        static Routine Next(std::vector<std::string>& out) {
            out.push_back("begin");
            co_await NextFrame{};
            out.push_back("end");
        }
        static Routine Game(std::vector<std::string>& out, double s) {
            out.push_back("begin");
            co_await WaitForSeconds(s);
            out.push_back("end");
        }
        static Routine Real(std::vector<std::string>& out, double s) {
            out.push_back("begin");
            co_await WaitForSecondsRealtime(s);
            out.push_back("end");
        }
        static Routine Until(std::vector<std::string>& out, std::function<bool()> c) {
            out.push_back("begin");
            co_await WaitUntil(std::move(c));
            out.push_back("end");
        }
        static Routine While(std::vector<std::string>& out, std::function<bool()> c) {
            out.push_back("begin");
            co_await WaitWhile(std::move(c));
            out.push_back("end");
        }
    };
    // One row of the table: frames is how many frames must pass after the start before the routine
    // gets beyond its wait.
    struct Run {
        const char* name;
        double scale;
        std::function<Routine(std::vector<std::string>&)> make;
        int frames;
    };
    // With a step of 0.1, half a second takes 5 frames at scale 1. At scale 2 game time goes 0.2,
    // 0.4, 0.6, so the third frame is the first to reach 0.5. A wait of 0 seconds still takes one
    // frame, because Suspend sets resumeFrame to the current frame plus one.
    const Run runs[] = {
        {"next frame", 1, [](auto& o) { return Waits::Next(o); }, 1},
        {"game seconds", 1, [](auto& o) { return Waits::Game(o, 0.5); }, 5},
        {"game seconds at double speed", 2, [](auto& o) { return Waits::Game(o, 0.5); }, 3},
        {"zero game seconds still waits a frame", 1, [](auto& o) { return Waits::Game(o, 0); }, 1},
        {"real seconds ignore time scale", 0, [](auto& o) { return Waits::Real(o, 0.5); }, 5},
        {"until a condition already true waits a frame", 1,
         [](auto& o) { return Waits::Until(o, [] { return true; }); }, 1},
        {"until a condition", 1,
         [](auto& o) { return Waits::Until(o, [] { return Time::frameCount >= 4; }); }, 4},
        {"while a condition", 1,
         [](auto& o) { return Waits::While(o, [] { return Time::frameCount < 3; }); }, 3},
    };
    for (const auto& r : runs) {
        // Two rows compare Time::frameCount with fixed numbers, so every row needs a fresh start.
        // The clock, the step, the scale and the runner are therefore set up again after the
        // reset.
        StaticState::ResetAll();
        Clock::SetSteadyClock([this] { return realNow; });
        step = 0.1;
        Time::timeScale = r.scale;
        runner = GameObject::Create("Runner")->AddComponent<Runner>();
        std::vector<std::string> out;
        runner->StartCoroutine(r.make(out));
        // Checked before any frame has run: "begin" must have been pushed inside StartCoroutine
        // itself.
        EXPECT_EQ(out, (std::vector<std::string>{"begin"})) << r.name << ": runs to its first wait";
        int n = FramesUntil([&] { return out.size() == 2; }, 50);
        EXPECT_EQ(n, r.frames) << r.name;
    }
}

TEST_F(Routines, GameSecondsStandStillAtTimeScaleZero) {
    std::vector<std::string> out;
    struct W {
        static Routine Go(std::vector<std::string>& out) {
            // The deadline is fixed in scaled time when the wait begins. Frames at scale 0 bring
            // it no nearer, and they do not restart the wait either, so the same deadline is met
            // once the scale is back at 1.
            co_await WaitForSeconds(0.1);
            out.push_back("end");
        }
    };
    Time::timeScale = 0;
    runner->StartCoroutine(W::Go(out));
    Frames(100);
    EXPECT_TRUE(out.empty());
    Time::timeScale = 1;
    Frames(7);
    EXPECT_EQ(out.size(), 1u);
}

// Ticks once inside StartCoroutine and once in each frame that resumes it, so n frames leave n + 1
// ticks. It never ends by itself, and it keeps a reference to the caller's int, which must live as
// long as the routine can still be resumed.
Routine Counter(int& ticks) {
    while (true) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(Routines, StopWithTheOwner) {
    struct Case {
        const char* name;
        std::function<void(Runner*)> stop;
    };
    const Case cases[] = {
        {"component disabled", [](Runner* r) { r->SetEnabled(false); }},
        {"object deactivated", [](Runner* r) { r->gameObject()->SetActive(false); }},
        {"parent deactivated",
         [](Runner* r) {
             // The runner's own object is not switched off here; only its parent is, so the stop
             // has to come down through the hierarchy.
             auto* p = GameObject::Create("P");
             r->transform()->SetParent(p->transform());
             p->SetActive(false);
         }},
        {"component destroyed", [](Runner* r) { Destroy(r); }},
        {"object destroyed", [](Runner* r) { Destroy(r->gameObject()); }},
        {"object destroyed at once", [](Runner* r) { DestroyImmediate(r->gameObject()); }},
        {"StopAllCoroutines", [](Runner* r) { r->StopAllCoroutines(); }},
    };
    for (const auto& c : cases) {
        StaticState::ResetAll();
        runner = GameObject::Create("Runner")->AddComponent<Runner>();
        int ticks = 0;
        Coroutine co = runner->StartCoroutine(Counter(ticks));
        Frames(2);
        // One tick at the start and one in each of the two frames.
        EXPECT_EQ(ticks, 3) << c.name;
        c.stop(runner);
        Frames(1);  // a deferred destroy lands at the end of this frame
        // Taken after the frame that carries out the stop; the three frames that follow must add
        // nothing to it.
        int after = ticks;
        Frames(3);
        EXPECT_EQ(ticks, after) << c.name;
        // Stops that act at once leave 3 ticks. A deferred destroy may let the routine run once
        // more in its last frame, which makes 4.
        EXPECT_LE(after, 4) << c.name;
        EXPECT_FALSE(co.IsRunning()) << c.name;
    }
}

// Deactivation ends a routine instead of pausing it, so the one tick from the start is all there
// is after the object is active again.
TEST_F(Routines, ReactivatingDoesNotResumeAStoppedRoutine) {
    int ticks = 0;
    runner->StartCoroutine(Counter(ticks));
    runner->gameObject()->SetActive(false);
    runner->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(ticks, 1);
}

// Both routines have the same owner, so the stop must pick by handle: a keeps its starting tick,
// while b adds two frames to its own.
TEST_F(Routines, StopCoroutineStopsOnlyThatOne) {
    int a = 0, b = 0;
    Coroutine ca = runner->StartCoroutine(Counter(a));
    runner->StartCoroutine(Counter(b));
    runner->StopCoroutine(ca);
    Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

// The coroutine frame already exists when StartCoroutine refuses it, but initial_suspend holds the
// body back, so ticks stays 0.
TEST_F(Routines, StartingOnAnInactiveComponentIsRefusedWithAnError) {
    runner->gameObject()->SetActive(false);
    int ticks = 0;
    Coroutine co = runner->StartCoroutine(Counter(ticks));
    EXPECT_FALSE(co.IsRunning());
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(Errors().size(), 1u);
}

// Starts a routine while Awake is still running and, if asked, switches its own object off before
// Awake returns.
class StartsInAwake : public Component {
  public:
    int ticks = 0;
    bool deactivate = false;

  protected:
    void Awake() override {
        StartCoroutine(Counter(ticks));
        if (deactivate) gameObject()->SetActive(false);
    }
};

TEST_F(Routines, ARoutineStartedInAwakeRunsUnlessAwakeLeftTheObjectInactive) {
    auto* runs = GameObject::Create("Runs")->AddComponent<StartsInAwake>();
    EXPECT_EQ(runs->ticks, 1);
    Frames(2);
    EXPECT_EQ(runs->ticks, 3);

    auto* go = GameObject::Create("Stops");
    // Made inactive first so that Awake waits for SetActive(true), which leaves time to set
    // deactivate.
    go->SetActive(false);
    auto* stops = go->AddComponent<StartsInAwake>();
    stops->deactivate = true;
    go->SetActive(true);
    // The routine reached its first wait before Awake switched the object off, hence one tick, and
    // it gets no more.
    EXPECT_EQ(stops->ticks, 1);
    Frames(2);
    EXPECT_EQ(stops->ticks, 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    struct W {
        static Routine Throws(int& ticks) {
            ++ticks;
            co_await NextFrame{};
            throw std::runtime_error("routine broke");
        }
    };
    int bad = 0, good = 0;
    Coroutine cb = runner->StartCoroutine(W::Throws(bad));
    runner->StartCoroutine(Counter(good));
    Frames(3);
    EXPECT_FALSE(cb.IsRunning());
    // One tick at the start and three frames: the failure in the first frame did not cut the pass
    // short for the routine after it.
    EXPECT_EQ(good, 4);
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("routine broke"), std::string::npos);
    // The log can name the owner because unhandled_exception runs inside the resume, before Finish
    // clears the owner link.
    EXPECT_NE(errors[0].find("Runner"), std::string::npos);
}

// The scheduler calls the condition from Tick, outside the coroutine, so the promise's exception
// handler never sees the throw. Tick catches it, logs it and stops the routine, which therefore
// does not get past its co_await.
TEST_F(Routines, AThrowingWaitConditionEndsOnlyThatRoutine) {
    struct W {
        static Routine Waits(std::function<bool()> until, int& after) {
            co_await WaitUntil(std::move(until));
            ++after;
        }
    };
    int afterStd = 0, afterOther = 0, good = 0;
    Coroutine a = runner->StartCoroutine(
        W::Waits([]() -> bool { throw std::runtime_error("bad condition"); }, afterStd));
    // An int is not a std::exception, so this one goes through Tick's catch-all branch and is
    // logged without a message of its own.
    Coroutine b = runner->StartCoroutine(W::Waits([]() -> bool { throw 3; }, afterOther));
    runner->StartCoroutine(Counter(good));
    Frames(3);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_EQ(afterStd + afterOther, 0);
    EXPECT_EQ(good, 4);
    auto errors = Errors();
    // The pass walks routines in the order they were started, so the first error belongs to a and
    // the second to b.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("bad condition"), std::string::npos);
    EXPECT_NE(errors[1].find("unknown exception"), std::string::npos);
}

TEST_F(Routines, ARoutineCanStopItselfOrDestroyItsObject) {
    struct W {
        static Routine StopSelf(Runner* r, int& ticks) {
            ++ticks;
            co_await NextFrame{};
            // Stop only marks a running routine as finished, since freeing the frame here would
            // destroy the code being executed. Resume frees it once the routine suspends.
            r->StopAllCoroutines();
            ++ticks;  // runs on to the next wait
            co_await NextFrame{};
            ++ticks;
        }
        static Routine KillObject(Runner* r, int& ticks) {
            co_await NextFrame{};
            // From here on r dangles and must not be used. The body may still go on to its next
            // wait, as the frame does not belong to the component and ticks lives in the test.
            DestroyImmediate(r->gameObject());
            ++ticks;
            co_await NextFrame{};
            ++ticks;
        }
    };
    int a = 0;
    runner->StartCoroutine(W::StopSelf(runner, a));
    Frames(3);
    // One tick at the start and one after the stop; the third would need a resume that no longer
    // comes.
    EXPECT_EQ(a, 2);
    int b = 0;
    runner->StartCoroutine(W::KillObject(runner, b));
    Frames(3);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(GameObject::Find("Runner"), nullptr);
}

TEST_F(Routines, NestedRoutinesRunToTheirEndBeforeTheCallerGoesOn) {
    struct W {
        static Routine Inner(std::vector<std::string>& out) {
            out.push_back("inner begin");
            co_await NextFrame{};
            co_await NextFrame{};
            out.push_back("inner end");
        }
        static Routine Instant(std::vector<std::string>& out) {
            out.push_back("instant");
            // Makes this function a coroutine, as it has no co_await. It has ended by the time
            // NestedRoutineAwaiter looks at it, so await_suspend returns false and the caller goes
            // on without suspending.
            co_return;
        }
        static Routine Outer(std::vector<std::string>& out) {
            co_await Inner(out);
            out.push_back("after inner");
            co_await Instant(out);
            out.push_back("after instant");
        }
    };
    std::vector<std::string> out;
    runner->StartCoroutine(W::Outer(out));
    Frames(1);
    EXPECT_EQ(out, (std::vector<std::string>{"inner begin"}));
    Frames(1);
    // In the second frame Outer comes first in the pass and is skipped, as Inner has not ended
    // yet. Inner then ends, and a further pass of the same Tick resumes Outer, which runs through
    // Instant to its own end.
    EXPECT_EQ(out, (std::vector<std::string>{"inner begin", "inner end", "after inner", "instant",
                                             "after instant"}));
}

TEST_F(Routines, AwaitingAnotherRoutineHandle) {
    int ticks = 0;
    struct W {
        static Routine Limited(int& ticks) {
            for (int i = 0; i < 3; ++i) {
                ++ticks;
                co_await NextFrame{};
            }
        }
        static Routine Waiter(Coroutine other, bool& done) {
            // The awaiter keeps the awaited state alive, so its outcome can still be read after
            // the scheduler has dropped it.
            co_await other;
            done = true;
        }
    };
    bool done = false;
    Coroutine limited = runner->StartCoroutine(W::Limited(ticks));
    // A handle moves to its waiter: a copy would be empty.
    runner->StartCoroutine(W::Waiter(std::move(limited), done));
    // Limited ticks at its start and in frames 1 and 2, and leaves its loop in frame 3. The waiter
    // goes on in that same frame.
    Frames(2);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(Routines, ANestedFailureEndsEveryRoutineAwaitingItLoggedOnce) {
    struct W {
        // Covers both ways a nested failure reaches its waiter: with atOnce the waiter never
        // suspends and await_resume throws straight away, otherwise a later pass resumes it into
        // the throw.
        static Routine Fails(bool atOnce) {
            if (!atOnce) co_await NextFrame{};
            throw std::runtime_error("inner broke");
        }
        static Routine Middle(std::vector<std::string>& out, bool atOnce) {
            co_await Fails(atOnce);
            out.push_back("middle went on");
        }
        static Routine Outer(std::vector<std::string>& out, bool atOnce) {
            co_await Middle(out, atOnce);
            out.push_back("outer went on");
        }
        static Routine Catches(std::vector<std::string>& out) {
            try {
                co_await Fails(false);
            } catch (const RoutineFailedError&) {
                out.push_back("caught");
            }
            out.push_back("catcher went on");
        }
        // Waits through a handle instead of nesting. The failure is thrown at its co_await too,
        // and as nothing catches it, the line after is not reached.
        static Routine WaitsOnHandle(Coroutine other, std::vector<std::string>& out) {
            co_await other;
            out.push_back("handle waiter went on");
        }
    };
    for (bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "fails before its first wait" : "fails after a frame");
        // The log keeps the errors of the earlier round, so each round counts from where it began.
        const std::size_t errorsBefore = Errors().size();
        std::vector<std::string> out;
        Coroutine outer = runner->StartCoroutine(W::Outer(out, atOnce));
        Frames(3);
        EXPECT_FALSE(outer.IsRunning());
        // The message is evaluated only if the check fails, and then out has a first element to
        // show.
        EXPECT_TRUE(out.empty()) << out.front();
        EXPECT_EQ(detail::RoutineScheduler::RunningCount(), 0u);
        auto errors = Errors();
        // Fails logs its own exception. Middle and Outer end by RoutineFailedError, which
        // unhandled_exception swallows without logging while still marking them as failed for
        // their own waiters.
        ASSERT_EQ(errors.size(), errorsBefore + 1) << "logged where it failed, not by each waiter";
        EXPECT_NE(errors.back().find("inner broke"), std::string::npos);
    }

    std::vector<std::string> out;
    runner->StartCoroutine(W::Catches(out));
    Coroutine failing = runner->StartCoroutine(W::Fails(false));
    runner->StartCoroutine(W::WaitsOnHandle(std::move(failing), out));
    Frames(3);
    // The catching routine carries on after its handler, while the handle waiter leaves nothing,
    // so it ended at its co_await.
    EXPECT_EQ(out, (std::vector<std::string>{"caught", "catcher went on"}));
}

TEST_F(Routines, StoppingARoutineStopsTheNestedOneItAwaits) {
    struct W {
        static Routine Forever(int& ticks) {
            while (true) {
                ++ticks;
                co_await NextFrame{};
            }
        }
        static Routine Outer(int& ticks) { co_await Forever(ticks); }
        static Routine Deeper(int& ticks) { co_await Outer(ticks); }
    };
    int ticks = 0;
    Coroutine outer = runner->StartCoroutine(W::Deeper(ticks));
    Frames(2);
    EXPECT_EQ(ticks, 3);
    // Deeper, Outer and Forever each have a state of their own, though only one was started from
    // here.
    EXPECT_EQ(detail::RoutineScheduler::RunningCount(), 3u);
    // Stop follows the awaiting links from Deeper through Outer to Forever and frees the innermost
    // frame first.
    runner->StopCoroutine(outer);
    Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(detail::RoutineScheduler::RunningCount(), 0u);
}

TEST_F(Routines, ACopiedHandleIsEmpty) {
    struct W {
        static Routine Forever() {
            while (true) co_await NextFrame{};
        }
    };
    Coroutine running = runner->StartCoroutine(W::Forever());
    // The copy constructor takes nothing over, so this handle is empty from the start even though
    // the routine is running.
    Coroutine copy = running;
    EXPECT_FALSE(copy);
    EXPECT_FALSE(copy.IsRunning());
    runner->StopCoroutine(copy);
    EXPECT_TRUE(running.IsRunning()) << "stopping through a copy reaches nothing";
    // Moving hands the state over and leaves running empty; the routine itself is not touched.
    Coroutine moved = std::move(running);
    EXPECT_TRUE(moved.IsRunning());
}

TEST_F(Routines, AwaitingATaskYieldsItsValueOrItsFailure) {
    struct W {
        static Routine Get(Task<int> t, int& value, std::string& error) {
            try {
                // A failed task rethrows from Result() when the routine resumes, that is inside
                // this try block.
                value = co_await t;
            } catch (const std::exception& e) {
                error = e.what();
            }
        }
    };
    TaskCompletionSource<int> ok, bad;
    int value = 0;
    std::string error;
    runner->StartCoroutine(W::Get(ok.task(), value, error));
    int unused = 0;
    runner->StartCoroutine(W::Get(bad.task(), unused, error));
    Frames(3);
    EXPECT_EQ(value, 0);
    ok.SetResult(42);
    // Completing the task only makes the awaiter's condition true; Tick has to poll it before the
    // routine can go on.
    EXPECT_EQ(value, 0) << "resumes on the loop, not inside SetResult";
    Frames(1);
    EXPECT_EQ(value, 42);
    bad.SetError("offline");
    Frames(1);
    EXPECT_EQ(error, "offline");

    int ready = 0;
    // await_ready is already true here, so the value is stored before StartCoroutine returns and
    // no frame is needed.
    runner->StartCoroutine(W::Get(Task<int>::FromResult(7), ready, error));
    EXPECT_EQ(ready, 7) << "a completed task does not suspend";
}

// Routines started, resumed, stopped and ended by others in the middle of the routines phase:
// one stopped by an earlier one in the same pass is not resumed, one started there ran to its
// first wait at once and goes on in the next frame, and the others are resumed once each.
TEST_F(Routines, StartingAndStoppingOthersDuringTheRoutinesPhase) {
    struct W {
        static Routine Boss(Runner* r, Coroutine& victim, std::vector<std::string>& out) {
            co_await NextFrame{};
            r->StopCoroutine(victim);
            out.push_back("boss stopped victim");
            r->StartCoroutine(Fresh(out));
            out.push_back("boss started fresh");
            co_await NextFrame{};
            out.push_back("boss again");
        }
        static Routine Victim(std::vector<std::string>& out) {
            while (true) {
                co_await NextFrame{};
                out.push_back("victim");
            }
        }
        static Routine Fresh(std::vector<std::string>& out) {
            out.push_back("fresh begins");
            co_await NextFrame{};
            out.push_back("fresh goes on");
        }
    };
    std::vector<std::string> out;
    Coroutine victim;
    // The handle is still empty at this point. Boss holds it by reference and first reads it in
    // the next frame, after the line below has filled it. Boss is also started first so that it
    // comes before Victim in the pass.
    runner->StartCoroutine(W::Boss(runner, victim, out));
    victim = runner->StartCoroutine(W::Victim(out));
    Frames(1);
    // Victim is in the pass's snapshot but is skipped as finished. Fresh begins inside
    // StartCoroutine, hence between Boss's two lines, and its resumeFrame keeps further passes of
    // this frame from resuming it.
    EXPECT_EQ(out, (std::vector<std::string>{"boss stopped victim", "fresh begins",
                                             "boss started fresh"}));
    EXPECT_FALSE(victim.IsRunning());
    out.clear();
    Frames(1);
    EXPECT_EQ(out, (std::vector<std::string>{"boss again", "fresh goes on"}));
    EXPECT_EQ(detail::RoutineScheduler::RunningCount(), 0u);
}

// A failed routine is named in its waiter's error after its owner let go of it.
TEST_F(Routines, AWaiterNamesTheFailedRoutineAfterItsOwnerLetGo) {
    struct W {
        static Routine Fails() {
            co_await NextFrame{};
            throw std::runtime_error("broke");
        }
        static Routine Waits(Coroutine other, std::string& what) {
            try {
                co_await other;
            } catch (const RoutineFailedError& e) {
                what = e.what();
            }
        }
    };
    // A second object, so that the name in the message can only come from the failed routine's
    // owner and not from the waiter's.
    auto* other = GameObject::Create("Other")->AddComponent<Runner>();
    std::string what;
    runner->StartCoroutine(W::Waits(other->StartCoroutine(W::Fails()), what));
    Frames(2);
    // Finish has cleared the owner by the time the waiter resumes, so this text comes from the
    // label saved in unhandled_exception. Without it Label would fall back to the bare type name.
    EXPECT_NE(what.find("Runner on 'Other'"), std::string::npos) << what;
}

// Once warm (frames and states recycled, lists at their size), a frame that starts routines,
// resumes them and lets them end takes nothing from the heap.
TEST_F(Routines, WarmStartsAndResumesAllocateNothing) {
    if (!testing::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
    struct W {
        static Routine Short(int& ends) {
            co_await NextFrame{};
            co_await WaitForSeconds(0.01);
            ++ends;
        }
        static Routine Outer(int& ends) {
            co_await Short(ends);
            ++ends;
        }
    };
    int ends = 0, ticks = 0;
    // Runs through all the frames, so resuming a long-lived routine is measured as well, and its
    // ticks serve as the frame number below.
    runner->StartCoroutine(Counter(ticks));
    auto frame = [&] {
        runner->StartCoroutine(W::Short(ends));
        Coroutine c = runner->StartCoroutine(W::Outer(ends));
        // Stops every third Outer while it is waiting, so frames and states given back by Stop are
        // covered too. Over the 30 counted frames ticks goes from 11 to 40 here, which makes ten
        // stops.
        if (ticks % 3 == 0) runner->StopCoroutine(c);
        Frames(1);
    };
    // Warm-up: the free lists and the scheduler's vectors grow to the size the counted frames
    // need.
    for (int i = 0; i < 10; ++i) frame();
    const int endsBefore = ends;
    testing::AllocationCount count;
    for (int i = 0; i < 30; ++i) frame();
    count.Stop();
    EXPECT_EQ(count.Made(), 0);
    // Guards against a zero count because nothing ran. The plain Short routines bring about one
    // end a frame, so it takes Outers running to their end to get past 30.
    EXPECT_GT(ends, endsBefore + 30) << "the routines did run";
}

// A component disabled with routines running stops them all (StopAll): once warm, that takes
// nothing from the heap either, and none of them runs on.
TEST_F(Routines, StoppingAComponentsRoutinesAllocatesNothingOnceWarm) {
    if (!testing::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
    int ticks = 0;
    auto cycle = [&] {
        runner->StartCoroutine(Counter(ticks));
        runner->StartCoroutine(Counter(ticks));
        Frames(1);
        runner->SetEnabled(false);
        // Enabled again so that the next cycle can start routines, which a disabled component
        // would not be expected to run.
        runner->SetEnabled(true);
    };
    for (int i = 0; i < 3; ++i) cycle();
    testing::AllocationCount count;
    for (int i = 0; i < 10; ++i) cycle();
    count.Stop();
    EXPECT_EQ(count.Made(), 0);
    EXPECT_EQ(detail::RoutineScheduler::RunningCount(), 0u);
    // Two more frames after the last stop: a routine that had survived would push ticks beyond the
    // total.
    Frames(2);
    // 3 warm-up and 10 counted cycles make 13, each with two routines ticking twice, so 52 in all.
    EXPECT_EQ(ticks, 13 * 4) << "each routine ticked at its start and in one frame";
}

}  // namespace
}  // namespace ashvale::engine
