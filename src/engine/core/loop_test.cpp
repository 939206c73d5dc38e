// Frame order, fixed steps, application pause/focus/quit and the real clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/frame_hooks.h"
#include "engine/testing/probe.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

using testing::Probe;
using testing::Trace;

// Runs the engine frame by frame on the world fixture and compares the calls that probes and frame
// hooks record with the expected order and counts. Probes and hooks append names to one shared
// trace, while small component types with counters show which callbacks reach them. Where only one
// frame matters, a test runs a first frame to get Start out of the way, clears the trace, makes
// its change and runs another. The frame length comes from the fixture's step, so tests that care
// about time set it before calling Frames.
class Loop : public testing::WorldFixture {
  protected:
    Trace trace;
    ConnectionBag hooks;
    void HookAll() {
        const std::pair<FramePhase, const char*> phases[] = {
            {FramePhase::Input, "input"},          {FramePhase::FixedUpdate, "fixed-hook"},
            {FramePhase::Update, "update-hook"},   {FramePhase::Routines, "routines-hook"},
            {FramePhase::AnimationEvents, "anim"}, {FramePhase::LateUpdate, "late-hook"},
            {FramePhase::Tweens, "tweens"},        {FramePhase::Render, "render"},
            {FramePhase::EndOfFrame, "end"},
        };
        // The init capture gives each hook its own copy of the name, because hooks run in later
        // frames when the loop's variables are gone.
        for (auto [phase, name] : phases)
            hooks += FrameHooks::Add(phase, HookPriority::kGameHooks,
                                     [this, n = std::string(name)] { trace.push_back(n); });
    }
};

// The loop calls only the callbacks a type overrides, found when the type is added.
class OnlyLate : public Component {
  public:
    int late = 0;

  protected:
    void LateUpdate() override { ++late; }
};
// The override is private, so code outside the class cannot name it, yet a virtual call still
// reaches it. Detection must therefore lean towards reporting Update, or the component would
// silently never be updated.
class PrivateUpdate : public Component {
  public:
    int updates = 0;

  private:
    void Update() override { ++updates; }
};
// Declares no callback itself, so its updates arrive only if detection also covers an inherited
// override.
class InheritsUpdate : public PrivateUpdate {};
static_assert(detail::CallbacksOf<Component>() == 0);
static_assert(detail::CallbacksOf<OnlyLate>() == detail::kLateUpdateCallback);
static_assert(detail::CallbacksOf<Probe>() == detail::kAllCallbacks);
// Tests the Update bit alone, so the mask may carry further bits for such a type. The checks above
// demand exact masks.
static_assert((detail::CallbacksOf<PrivateUpdate>() & detail::kUpdateCallback) != 0,
              "an override the probe cannot see counts as one");

TEST_F(Loop, ComponentsGetTheCallbacksTheyOverrideAcrossChanges) {
    auto* go = GameObject::Create("A");
    auto* late = go->AddComponent<OnlyLate>();
    auto* priv = go->AddComponent<InheritsUpdate>();
    Frames(2);
    EXPECT_EQ(late->late, 2);
    EXPECT_EQ(priv->updates, 2);
    late->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(late->late, 2);
    late->SetEnabled(true);
    // The frame in which late was disabled still reached its neighbour: switching off one
    // component must not drop the others on the same object.
    EXPECT_EQ(priv->updates, 3);
    go->SetActive(false);
    Frames(1);
    EXPECT_EQ(priv->updates, 3);
    go->SetActive(true);
    // A second component of the same type on the same object needs its own entry. After one frame
    // the old one has counted 3 and the new one 1.
    auto* added = go->AddComponent<OnlyLate>();
    Frames(1);
    EXPECT_EQ(late->late, 3);
    EXPECT_EQ(added->late, 1);
    EXPECT_EQ(priv->updates, 4);
    DestroyImmediate(added);
    Frames(1);
    EXPECT_EQ(late->late, 4);
}

// Each root's part of the frame lists is kept while its subtree is unchanged: a change under
// one root leaves the others' components where they were, in tree order, started once.
TEST_F(Loop, UpdatesFollowTheTreeAsEachRootChanges) {
    GameObject* roots[3];
    GameObject* kids[3];
    for (int i = 0; i < 3; ++i) {
        roots[i] = GameObject::Create("R" + std::to_string(i));
        kids[i] = GameObject::Create("K" + std::to_string(i), roots[i]->transform());
        kids[i]->AddComponent<Probe>(&trace, "k" + std::to_string(i));
    }
    // The rows build on each other: each change is applied to the tree the previous rows left, so
    // they cannot be reordered or removed singly. For example, the fifth row switches back on the
    // child that the third row switched off.
    struct Case {
        const char* change;
        std::function<void()> apply;
        Trace updates;  // of the next frame
    };
    // Captured by reference: it is still null while the table is built, is set by the fifth row
    // and is read by the last one.
    GameObject* added = nullptr;
    // Roots run in sibling order, and a new component's Start comes before all the updates of that
    // frame. After the fourth row the roots stand as R2, R0, R1, and the fifth appends New, giving
    // k2, k0, r1, k1, new, with new:Start ahead of them. k0 returns without a second Start.
    const Case cases[] = {
        {"nothing", [] {}, {"k0:Update", "k1:Update", "k2:Update"}},
        {"a component added under the middle root",
         [&] { roots[1]->AddComponent<Probe>(&trace, "r1"); },
         {"r1:Start", "k0:Update", "r1:Update", "k1:Update", "k2:Update"}},
        {"the first root's child switched off",
         [&] { kids[0]->SetActive(false); },
         {"r1:Update", "k1:Update", "k2:Update"}},
        {"the last root made the first",
         [&] { roots[2]->transform()->SetAsFirstSibling(); },
         {"k2:Update", "r1:Update", "k1:Update"}},
        {"a new root, and the first root's child back",
         [&] {
             added = GameObject::Create("New");
             added->AddComponent<Probe>(&trace, "new");
             kids[0]->SetActive(true);
         },
         {"new:Start", "k2:Update", "k0:Update", "r1:Update", "k1:Update", "new:Update"}},
        {"the middle root destroyed",
         [&] { DestroyImmediate(roots[1]); },
         {"k2:Update", "k0:Update", "new:Update"}},
        {"a child moved to another root",
         [&] { kids[2]->transform()->SetParent(added->transform()); },
         {"k0:Update", "new:Update", "k2:Update"}},
    };
    // Uses up the Start calls of the three initial probes, so that the row with no change sees
    // updates only.
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        // Cleared after the change, so that whatever the change itself records, such as a destroy
        // callback, stays out of the comparison.
        trace.clear();
        Frames(1);
        Trace updates;
        // The colon in the suffix matters: k0:LateUpdate and k0:FixedUpdate also end in Update,
        // but not in :Update, so they are filtered out.
        for (const std::string& t : trace)
            if (t.ends_with(":Update") || t.ends_with(":Start")) updates.push_back(t);
        EXPECT_EQ(updates, c.updates);
    }
}

// Inside a root that changed, the subtrees that did not are taken from the previous lists:
// every change deep in one branch still shows in the next frame, in tree order, and the
// unchanged branches beside it keep their place and start only once.
TEST_F(Loop, UpdatesFollowTheTreeAsBranchesOfOneRootChange) {
    auto* root = GameObject::Create("Root");
    auto* stage = GameObject::Create("Stage", root->transform());
    // Adds an object with one probe whose tag is the lower-case name, so B1 records b1:Update. A
    // null parent makes the object a root.
    auto child = [&](const char* name, Transform* parent) {
        auto* go = GameObject::Create(name, parent);
        std::string tag(name);
        std::transform(tag.begin(), tag.end(), tag.begin(), ::tolower);
        go->AddComponent<Probe>(&trace, tag);
        return go;
    };
    auto* a = child("A", stage->transform());
    auto* b = child("B", stage->transform());
    auto* b1 = child("B1", b->transform());
    auto* d = child("D", stage->transform());
    struct Case {
        const char* change;
        std::function<void()> apply;
        Trace updates;  // of the next frame
    };
    // These rows are cumulative too. Disabling B's probe silences b alone and B1 goes on running,
    // whereas switching an object off would silence its whole branch. Once B1 moves under D, b1
    // and b1x come straight after d, ahead of a.
    const Case cases[] = {
        {"nothing", [] {}, {"a:Update", "b:Update", "b1:Update", "d:Update"}},
        {"a component added deep in the middle branch",
         [&] { b1->AddComponent<Probe>(&trace, "b1x"); },
         {"b1x:Start", "a:Update", "b:Update", "b1:Update", "b1x:Update", "d:Update"}},
        {"the first branch switched off",
         [&] { a->SetActive(false); },
         {"b:Update", "b1:Update", "b1x:Update", "d:Update"}},
        {"the last branch made the first",
         [&] { d->transform()->SetAsFirstSibling(); },
         {"d:Update", "b:Update", "b1:Update", "b1x:Update"}},
        {"the first branch back, and a new one",
         [&] {
             a->SetActive(true);
             child("E", stage->transform());
         },
         {"e:Start", "d:Update", "a:Update", "b:Update", "b1:Update", "b1x:Update", "e:Update"}},
        {"a component of the middle branch disabled",
         [&] { b->GetComponent<Probe>()->SetEnabled(false); },
         {"d:Update", "a:Update", "b1:Update", "b1x:Update", "e:Update"}},
        {"a grandchild moved to another branch",
         [&] { b1->transform()->SetParent(d->transform()); },
         {"d:Update", "b1:Update", "b1x:Update", "a:Update", "e:Update"}},
        {"the emptied branch destroyed, and a root beside",
         [&] {
             DestroyImmediate(b);
             child("Other", nullptr);
         },
         {"other:Start", "d:Update", "b1:Update", "b1x:Update", "a:Update", "e:Update",
          "other:Update"}},
        {"a component of the untouched root's branch removed",
         [&] { DestroyImmediate(a->GetComponent<Probe>()); },
         {"d:Update", "b1:Update", "b1x:Update", "e:Update", "other:Update"}},
    };
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        trace.clear();
        Frames(1);
        Trace updates;
        for (const std::string& t : trace)
            if (t.ends_with(":Update") || t.ends_with(":Start")) updates.push_back(t);
        EXPECT_EQ(updates, c.updates);
    }
}

TEST_F(Loop, PhasesRunInFrameOrderWithComponentsBeforeTheirHooks) {
    Time::fixedDeltaTime = step;  // one fixed step per frame
    auto* go = GameObject::Create("A");
    go->AddComponent<Probe>(&trace);
    Frames(1);
    HookAll();
    trace.clear();
    // Destroy is called during Render but takes effect only when the frame is over, so OnDisable
    // and OnDestroy are expected after the end hook.
    hooks += FrameHooks::Add(FramePhase::Render, HookPriority::kGameHooks, [go] { Destroy(go); });
    Frames(1);
    EXPECT_EQ(trace, (Trace{"input", "FixedUpdate", "fixed-hook", "Update", "update-hook",
                            "routines-hook", "anim", "LateUpdate", "late-hook", "tweens", "render",
                            "end", "OnDisable", "OnDestroy"}));
}

TEST_F(Loop, FixedStepsFollowTheScaledAccumulator) {
    struct Case {
        double fixed;
        double frame;
        double scale;
        int frames;
        int expectedSteps;
    };
    // Expected steps are the scaled time divided by the fixed step: 60 frames of 1/60 s make 1 s,
    // or 50 steps of 0.02. Frames of 0.05 s run 2 and 3 steps in turn, since the remainder of 0.01
    // carries over, which makes 10 in four frames. The last row would need 50 steps in a single
    // frame and gets 8.
    const Case cases[] = {
        {0.02, 1.0 / 60, 1, 60, 50},  // one second
        {0.02, 0.02, 1, 10, 10},      // exact multiples do not lose a step to rounding
        {0.02, 0.05, 1, 4, 10},       // several steps in one frame
        {0.02, 1.0 / 60, 0, 60, 0},   // paused game time runs no physics
        {0.02, 1.0 / 60, 2, 30, 50},  // double speed
        {0.02, 1.0, 1, 1, 8},         // capped per frame, backlog dropped
    };
    for (const auto& c : cases) {
        // Each row needs a fresh world, or time left over from the row before could add a step to
        // its count.
        StaticState::ResetAll();
        Time::fixedDeltaTime = c.fixed;
        Time::timeScale = c.scale;
        step = c.frame;
        auto* p = GameObject::Create("A")->AddComponent<Probe>();
        Frames(c.frames);
        EXPECT_EQ(p->fixedUpdates, c.expectedSteps)
            << "fixed " << c.fixed << " frame " << c.frame << " scale " << c.scale;
    }
}

TEST_F(Loop, DeltaTimeReadsTheFixedStepInsideFixedUpdate) {
    Time::fixedDeltaTime = 0.01;
    std::vector<double> seen;
    hooks += FrameHooks::Add(FramePhase::FixedUpdate, HookPriority::kGameHooks,
                             [&] { seen.push_back(Time::deltaTime); });
    hooks += FrameHooks::Add(FramePhase::Update, HookPriority::kGameHooks,
                             [&] { seen.push_back(Time::deltaTime); });
    step = 0.02;
    Frames(1);
    // A frame of 0.02 holds two fixed steps of 0.01, so the fixed hook records twice before the
    // update hook sees the full frame time.
    EXPECT_EQ(seen, (std::vector<double>{0.01, 0.01, 0.02}));
}

TEST_F(Loop, PauseFocusAndQuitReachEveryAwakeComponentOfLiveObjects) {
    auto* active = GameObject::Create("Active");
    active->AddComponent<Probe>(&trace, "active");
    auto* inactive = GameObject::Create("Inactive");
    inactive->AddComponent<Probe>(&trace, "inactive");
    inactive->SetActive(false);  // awake once, then deactivated
    auto* kept = GameObject::Create("Kept");
    DontDestroyOnLoad(kept);
    // Disabled but awake: being enabled is not a condition for the application callbacks.
    kept->AddComponent<Probe>(&trace, "kept")->SetEnabled(false);
    auto* neverActive = GameObject::Create("Never");
    // Switched off before the probe is added, so the probe never wakes and must be missing from
    // every list below.
    neverActive->SetActive(false);
    neverActive->AddComponent<Probe>(&trace, "never");
    Frames(1);
    trace.clear();

    Application::SetPaused(true);
    Application::SetPaused(true);  // no change, no call
    EXPECT_TRUE(Application::isPaused());
    EXPECT_EQ(trace, (Trace{"active:Pause", "inactive:Pause", "kept:Pause"}));
    trace.clear();
    Application::SetPaused(false);
    Application::SetFocused(false);
    EXPECT_FALSE(Application::isFocused());
    // One change is delivered to all components before the next begins, so every Resume precedes
    // the first Blur.
    EXPECT_EQ(trace, (Trace{"active:Resume", "inactive:Resume", "kept:Resume", "active:Blur",
                            "inactive:Blur", "kept:Blur"}));
}

TEST_F(Loop, QuitFinishesTheFrameRunsQuitCallbacksAndStops) {
    auto* go = GameObject::Create("A");
    auto* p = go->AddComponent<Probe>(&trace);
    p->recordUpdates = false;
    p->onUpdate = [](Probe&) { Application::Quit(); };
    Frames(1);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_FALSE(Engine::IsRunning());
    // Quit is requested in the middle of Update, yet its callback is the last entry, after the
    // rest of the frame has run.
    EXPECT_EQ(trace.back(), "Quit");
    int updates = p->updates;
    EXPECT_FALSE(Engine::Step(step));
    EXPECT_EQ(p->updates, updates);
    // The return value is the number of frames run, and none run after quitting.
    EXPECT_EQ(Engine::RunHeadless(1, step), 0);
}

TEST_F(Loop, ShutdownDeliversQuitOnceAndStopsTheLoop) {
    auto* p = GameObject::Create("A")->AddComponent<Probe>(&trace);
    p->recordUpdates = false;
    Frames(1);
    trace.clear();
    Engine::Shutdown();
    Engine::Shutdown();
    EXPECT_EQ(trace, (Trace{"Quit"}));
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_FALSE(Engine::Step(step));

    // A run that already quit from code is not told twice.
    StaticState::ResetAll();
    trace.clear();
    auto* q = GameObject::Create("B")->AddComponent<Probe>(&trace);
    q->recordUpdates = false;
    q->onUpdate = [](Probe&) { Application::Quit(); };
    Frames(1);
    Engine::Shutdown();
    // Counts the Quit entries instead of comparing the whole trace, because the trace was cleared
    // before B was created and also holds its other callbacks.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Quit"), 1);
}

TEST_F(Loop, ShutdownFromInsideAFrameIsRefused) {
    auto* p = GameObject::Create("A")->AddComponent<Probe>();
    p->onUpdate = [](Probe&) { Engine::Shutdown(); };
    Frames(1);
    // Stops the test here if no error was recorded, because the next line reads the first entry.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("inside a frame"), std::string::npos);
    EXPECT_TRUE(Engine::IsRunning());
}

TEST_F(Loop, SteppingFromInsideAFrameIsRefused) {
    auto* p = GameObject::Create("A")->AddComponent<Probe>();
    p->onUpdate = [](Probe&) { Engine::Step(0.1); };
    Frames(1);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("inside a frame"), std::string::npos);
    // Only the outer frame is counted; the refused inner step leaves the frame counter alone.
    EXPECT_EQ(Time::frameCount, 1);
}

TEST_F(Loop, HeadlessRunCountsWholeFrames) {
    EXPECT_EQ(Engine::RunHeadless(10, 1.0 / 60), 600);
    // Compared with a tolerance because 1/60 has no exact binary form and the sum of 600 frames
    // may be off by rounding.
    EXPECT_NEAR(Time::unscaledTime, 10, 1e-9);
    EXPECT_EQ(Time::frameCount, 600);
}

TEST_F(Loop, RealTimeComesFromTheInjectedClock) {
    Frames(1);
    AdvanceRealTime(100);
    Frames(1);
    // The injected clock moves by one step per frame as well as by the jump, so real time is 100
    // plus two steps. Unscaled game time adds up frame lengths only and does not see the jump.
    EXPECT_NEAR(Time::realtimeSinceStartup, 100 + 2 * step, 1e-9);
    EXPECT_NEAR(Time::unscaledTime, 2 * step, 1e-9);
}

}  // namespace
}  // namespace ashvale::engine
