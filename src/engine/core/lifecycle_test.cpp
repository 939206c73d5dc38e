// Lifecycle order, active cascade, enable/disable and deferred/immediate destroy.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/active_set.h"
#include "engine/static_state.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/probe.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

using testing::Probe;
using testing::Trace;

// Gives each test a fresh trace, which its probes write to through a pointer.
class Lifecycle : public testing::WorldFixture {
  protected:
    Trace trace;
    // Turns update entries off to keep traces short; the updates counter still runs. On an active
    // object Awake and OnEnable have already run when this returns, so a test that hooks those
    // first calls has to add the probe while the object is inactive.
    Probe* AddProbe(GameObject* go, std::string label = {}) {
        auto* p = go->AddComponent<Probe>(&trace, std::move(label));
        p->recordUpdates = false;
        return p;
    }
};

TEST_F(Lifecycle, ActiveObjectAwakesAtOnceAndStartsBeforeFirstUpdate) {
    auto* go = GameObject::Create("A");
    // Added directly and not through AddProbe, as this test needs the update entries.
    auto* p = go->AddComponent<Probe>(&trace);
    EXPECT_EQ(trace, (Trace{"Awake", "OnEnable"}));
    Frames(2);
    // Two frames come to about 0.033 s, which passes one step of 0.02, so the second frame runs a
    // single FixedUpdate ahead of its Update.
    EXPECT_EQ(trace, (Trace{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "FixedUpdate",
                            "Update", "LateUpdate"}))
        << "fixed step is 0.02 and frames are 1/60: the first frame has no fixed step";
    EXPECT_EQ(p->updates, 2);
}

// The child is active in itself and only its parent is off, so Awake depends on the whole chain of
// parents.
TEST_F(Lifecycle, AwakeIsDeferredUntilTheObjectIsFirstActive) {
    auto* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("Child", parent->transform());
    AddProbe(child);
    // Passing frames alone must not wake the child.
    Frames(1);
    EXPECT_TRUE(trace.empty());
    parent->SetActive(true);
    EXPECT_EQ(trace, (Trace{"Awake", "OnEnable"}));
    Frames(1);
    EXPECT_EQ(trace.back(), "Start");
}

TEST_F(Lifecycle, DisabledComponentAwakesButNeverStartsUntilEnabled) {
    auto* go = GameObject::Create("A");
    // Switched off first, because adding the probe to an active object would enable it before
    // SetEnabled(false) is reached.
    go->SetActive(false);
    auto* p = AddProbe(go);
    p->SetEnabled(false);
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(trace, (Trace{"Awake"}));
    EXPECT_EQ(p->updates, 0);
    // Makes up for what was held back: OnEnable now, then Start and the first update in the next
    // frame.
    p->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"Awake", "OnEnable", "Start"}));
    EXPECT_EQ(p->updates, 1);
}

TEST_F(Lifecycle, StartRunsOnceAcrossReenabling) {
    auto* go = GameObject::Create("A");
    AddProbe(go);
    Frames(1);
    go->SetActive(false);
    // Going off and on again repeats OnDisable and OnEnable, but the frame after it must not add a
    // second Start.
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"Awake", "OnEnable", "Start", "OnDisable", "OnEnable"}));
}

TEST_F(Lifecycle, DeactivatingAParentCascadesOnlyToChildrenThatWereActive) {
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root->transform());
    auto* b = GameObject::Create("B", root->transform());
    AddProbe(root, "root");
    AddProbe(a, "a");
    AddProbe(b, "b");
    // Off by its own flag, so it takes no part in what the root does below. Its OnDisable is
    // cleared from the trace with the rest.
    b->SetActive(false);
    trace.clear();

    root->SetActive(false);
    EXPECT_EQ(trace, (Trace{"root:OnDisable", "a:OnDisable"}));
    EXPECT_FALSE(a->activeInHierarchy());
    // The cascade changes only the state in the hierarchy. The child's own flag stays set, and
    // that is how it comes back with the root.
    EXPECT_TRUE(a->activeSelf());
    trace.clear();

    root->SetActive(true);
    EXPECT_EQ(trace, (Trace{"root:OnEnable", "a:OnEnable"}));
    EXPECT_FALSE(b->activeInHierarchy());
}

TEST_F(Lifecycle, CallbacksThatActivateAndDisableOtherTreesKeepTheOuterWalkWhole) {
    // Activation and deactivation walk lists borrowed for the call; a callback that activates
    // or disables other trees borrows lists of its own and leaves the outer walk intact.
    auto tree = [&](const std::string& name) {
        // Builds a root with two children, named for example "a", "a1" and "a2", each with a probe
        // labelled after its object.
        auto* root = GameObject::Create(name);
        AddProbe(root, name);
        for (const char* c : {"1", "2"})
            AddProbe(GameObject::Create(name + c, root->transform()), name + c);
        return root;
    };
    auto* a = tree("a");
    auto* b = tree("b");
    auto* c = tree("c");
    a->SetActive(false);
    b->SetActive(false);
    // Runs in the middle of a's activation, between a1 and a2. It switches b on and c off, so a
    // walk in each direction is nested in the outer one.
    a->transform()->Find("a1")->gameObject()->GetComponent<Probe>()->onEnable = [&](Probe&) {
        b->SetActive(true);
        c->SetActive(false);
    };
    a->transform()->Find("a2")->gameObject()->GetComponent<Probe>()->onDisable = [&](Probe&) {
        b->SetActive(false);
    };
    trace.clear();

    a->SetActive(true);
    // Both inner walks finish before a2 is reached, and a2 is still enabled, so the outer list
    // came through unharmed.
    EXPECT_EQ(trace, (Trace{"a:OnEnable", "a1:OnEnable", "b:OnEnable", "b1:OnEnable", "b2:OnEnable",
                            "c:OnDisable", "c1:OnDisable", "c2:OnDisable", "a2:OnEnable"}));
    trace.clear();
    a->SetActive(false);
    // The inner walk follows the last entry of the outer one, since the hook sits on a2. Nothing
    // of c appears, as it was already off.
    EXPECT_EQ(trace, (Trace{"a:OnDisable", "a1:OnDisable", "a2:OnDisable", "b:OnDisable",
                            "b1:OnDisable", "b2:OnDisable"}));
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* go = GameObject::Create("Go");
    AddProbe(go);
    trace.clear();
    // No SetActive call is involved: the new parent alone makes the object inactive in the
    // hierarchy.
    go->transform()->SetParent(off->transform());
    EXPECT_EQ(trace, (Trace{"OnDisable"}));
    // Back at the top level the object's own flag decides, and that was never cleared.
    go->transform()->SetParent(nullptr);
    EXPECT_EQ(trace, (Trace{"OnDisable", "OnEnable"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* go = GameObject::Create("A");
    auto* p = AddProbe(go, "first");
    Probe* added = nullptr;
    p->onUpdate = [&](Probe& self) {
        // The guard adds the second probe only once, though the hook runs in both frames.
        if (!added) added = AddProbe(self.gameObject(), "second");
    };
    Frames(1);
    ASSERT_NE(added, nullptr);
    // The new probe woke at once, but it must not join the update pass that is already under way.
    EXPECT_EQ(added->updates, 0);
    Frames(1);
    EXPECT_EQ(added->updates, 1);
    EXPECT_EQ(trace, (Trace{"first:Awake", "first:OnEnable", "first:Start", "second:Awake",
                            "second:OnEnable", "second:Start"}));
}

// ---- destroy ----

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndDisablesFirst) {
    auto* go = GameObject::Create("A");
    AddProbe(go);
    // A raw pointer would dangle after the frame, so the object's end is observed through a Ref.
    Ref<GameObject> ref = go;
    Frames(1);
    trace.clear();
    Destroy(go);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_TRUE(go->IsDestroyPending());
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(trace, (Trace{"OnDisable", "OnDestroy"})) << "no update while the destroy is pending";
}

// A pending or finished destroy reads on every object below the one destroyed, until the
// frame ends; with none anywhere, nothing reads as pending.
TEST_F(Lifecycle, DestroyPendingReadsOnDescendantsUntilTheFrameEnds) {
    // Two separate trees: one has its middle object destroyed, and the other must stay unaffected.
    auto* top = GameObject::Create("Top");
    auto* mid = GameObject::Create("Mid", top->transform());
    auto* leaf = GameObject::Create("Leaf", mid->transform());
    auto* other = GameObject::Create("Other");
    auto* kept = GameObject::Create("Kept", other->transform());
    auto* probe = leaf->AddComponent<Probe>();
    EXPECT_FALSE(leaf->IsDestroyPending());
    EXPECT_FALSE(probe->IsDestroyPending());
    // Everything from Mid downwards reads as pending, including the component on Leaf, while the
    // parent above doesn't.
    Destroy(mid);
    EXPECT_TRUE(leaf->IsDestroyPending());
    EXPECT_TRUE(probe->IsDestroyPending());
    EXPECT_FALSE(kept->IsDestroyPending());
    EXPECT_FALSE(top->IsDestroyPending());
    bool leafPendingInItsDestroy = false;
    // Reads the flag from within the teardown, where the leaf must still count as pending.
    probe->onDestroy = [&](Probe&) { leafPendingInItsDestroy = leaf->IsDestroyPending(); };
    // A destroy at once inside a frame leaves the object in the graveyard until the frame ends.
    bool keptPendingAfter = true, otherKidPending = false;
    // The flags above start with the opposite of the expected values, so the test fails if this
    // probe's hook never runs.
    auto* killer = other->AddComponent<Probe>();
    bool killed = false;
    killer->onUpdate = [&](Probe&) {
        // Lets the body run in the first update only; exchange returns the previous value and sets
        // the flag.
        if (std::exchange(killed, true)) return;
        auto* doomed = GameObject::Create("Doomed", other->transform());
        auto* kid = GameObject::Create("Kid", doomed->transform());
        DestroyImmediate(doomed);
        // The pointer can still be read because this happens inside a frame, before the graveyard
        // is emptied.
        otherKidPending = kid->IsDestroyPending();
        // Kept is a sibling of the object just destroyed, so this catches a pending state that
        // spreads too far.
        keptPendingAfter = kept->IsDestroyPending();
    };
    Frames(1);
    EXPECT_TRUE(leafPendingInItsDestroy);
    EXPECT_TRUE(otherKidPending);
    EXPECT_FALSE(keptPendingAfter);
    EXPECT_FALSE(kept->IsDestroyPending());
    EXPECT_FALSE(top->IsDestroyPending());
}

TEST_F(Lifecycle, PendingDestroySuppressesStartAndUpdate) {
    auto* go = GameObject::Create("A");
    auto* p = AddProbe(go);
    // Requested before the first frame, so the probe has not started yet and must now skip Start
    // altogether.
    Destroy(go);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
    (void)p;
}

TEST_F(Lifecycle, DestroyIsIdempotent) {
    auto* go = GameObject::Create("A");
    AddProbe(go);
    Destroy(go);
    Destroy(go);
    // Destroys the component on its own while its object is already pending, which must not add a
    // second OnDestroy.
    Destroy(go->GetComponent<Probe>());
    Frames(1);
    EXPECT_EQ(trace, (Trace{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
    // One more frame would expose a queued destroy handled twice.
    Frames(1);
}

TEST_F(Lifecycle, DestroyingAParentDestroysChildrenWithTheirCallbacks) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform());
    auto* grandchild = GameObject::Create("Grandchild", child->transform());
    AddProbe(root, "root");
    AddProbe(child, "child");
    AddProbe(grandchild, "grandchild");
    // Handles to the lowest object and its component show that the end reaches the whole tree.
    Ref<GameObject> g = grandchild;
    Ref<Probe> gp = grandchild->GetComponent<Probe>();
    trace.clear();
    Destroy(root);
    Frames(1);
    // Two passes, both from the top down: everything is disabled before the first OnDestroy runs,
    // so no OnDestroy sees a part of the tree still enabled.
    EXPECT_EQ(trace, (Trace{"root:OnDisable", "child:OnDisable", "grandchild:OnDisable",
                            "root:OnDestroy", "child:OnDestroy", "grandchild:OnDestroy"}));
    EXPECT_FALSE(g);
    EXPECT_FALSE(gp);
}

TEST_F(Lifecycle, InactiveObjectIsDestroyedWithoutDisableAndNeverAwakeWithoutDestroy) {
    auto* awake = GameObject::Create("Awake");
    AddProbe(awake, "awake");
    // This probe has woken and been disabled, so only its OnDestroy is still due.
    awake->SetActive(false);
    auto* never = GameObject::Create("Never");
    // Switched off before the probe is added, so the probe never wakes and has no OnDestroy to
    // receive.
    never->SetActive(false);
    AddProbe(never, "never");
    trace.clear();
    Destroy(awake);
    Destroy(never);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"awake:OnDestroy"}));
}

TEST_F(Lifecycle, DestroyImmediateDetachesAtOnce) {
    auto* panel = GameObject::Create("Panel");
    auto* text = GameObject::Create("Text", panel->transform());
    AddProbe(text);
    trace.clear();
    // No frame runs after this: callbacks, detaching from the parent and removal from lookups all
    // have to be finished when it returns.
    DestroyImmediate(text);
    EXPECT_EQ(trace, (Trace{"OnDisable", "OnDestroy"}));
    EXPECT_EQ(panel->transform()->Find("Text"), nullptr);
    EXPECT_EQ(panel->transform()->childCount(), 0);
    EXPECT_EQ(GameObject::Find("Panel/Text"), nullptr);
}

TEST_F(Lifecycle, DestroyFromInsideDisableAndDestroyCallbacksIsSafe) {
    auto* root = GameObject::Create("Root");
    auto* other = GameObject::Create("Other");
    auto* child = GameObject::Create("Child", root->transform());
    auto* p = AddProbe(root, "root");
    AddProbe(other, "other");
    AddProbe(child, "child");
    // Asks again for objects whose destroy is already under way. The requests must neither repeat
    // a callback nor change the order.
    p->onDisable = [&](Probe& self) {
        Destroy(self.gameObject());  // again, deferred
        DestroyImmediate(child);     // part of the subtree being destroyed
    };
    p->onDestroy = [&](Probe& self) {
        DestroyImmediate(self.gameObject());
        // Queued while the end of the frame is being processed, and expected to be handled in that
        // same pass.
        Destroy(other);  // handled in the same end of frame
    };
    Ref<GameObject> otherRef = other;
    trace.clear();
    Destroy(root);
    Frames(1);
    // Other starts because its destroy comes only later in the frame, while root and child were
    // pending beforehand and don't. Child keeps its place after root in both passes despite the
    // direct call.
    EXPECT_EQ(trace, (Trace{"other:Start", "root:OnDisable", "child:OnDisable", "root:OnDestroy",
                            "child:OnDestroy", "other:OnDisable", "other:OnDestroy"}));
    EXPECT_FALSE(otherRef);
    Frames(1);
}

// Destroying trees in a warm world, at the frame's end or at once, allocates nothing: the
// destroy's lists and the graveyards keep their buffers from one destroy to the next.
TEST_F(Lifecycle, WarmDestroysAllocateNothing) {
    if (!testing::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
    // Has no callbacks, so what is counted comes from the engine's own destroy work.
    class Quiet : public Component {};
    auto makeTree = [](const char* name) {
        auto* root = GameObject::Create(name);
        root->AddComponent<Quiet>();
        for (int i = 0; i < 3; ++i)
            GameObject::Create("Child", root->transform())->AddComponent<Quiet>();
        return root;
    };
    // The first round fills the buffers and isn't checked; the later ones must manage with what it
    // left behind.
    for (int round = 0; round < 3; ++round) {
        GameObject* a = makeTree("A");
        GameObject* b = makeTree("B");
        GameObject* c = makeTree("C");
        Frames(1);  // started
        testing::AllocationCount count;
        // Together the calls cover a deferred destroy, and immediate ones before a frame with and
        // without a deferred destroy waiting.
        Destroy(a);
        DestroyImmediate(b);
        Frames(1);
        DestroyImmediate(c);
        Frames(1);
        // Stopped before the checks, which could allocate memory themselves.
        count.Stop();
        if (round > 0) {
            EXPECT_EQ(count.Made(), 0) << "round " << round;
        }
        EXPECT_EQ(GameObject::Find("Child"), nullptr);
    }
}

TEST_F(Lifecycle, DestroyImmediateOfItsOwnObjectInsideAwakeLeavesNothing) {
    // The duplicate-singleton pattern: a component destroys its object while being added.
    auto* first = GameObject::Create("First");
    Ref<GameObject> ref = first;
    auto* go2 = GameObject::Create("Dup2");
    Ref<GameObject> ref2 = go2;
    struct SelfDestroying : Component {
        void Awake() override { DestroyImmediate(gameObject()); }
    };
    // The returned pointer is ignored on purpose: the component and its object are gone by the
    // time the call ends.
    go2->AddComponent<SelfDestroying>();
    EXPECT_FALSE(ref2);
    EXPECT_EQ(GameObject::Find("Dup2"), nullptr);
    EXPECT_TRUE(ref);
    Frames(1);
}

TEST_F(Lifecycle, OnDestroyStillReachesSiblingsAndChildren) {
    auto* go = GameObject::Create("A");
    GameObject::Create("Kid", go->transform())->AddComponent<Probe>();
    auto* first = AddProbe(go, "first");
    AddProbe(go, "second");
    // Starting at -1 tells a hook that never ran from one that found nothing.
    int siblings = -1, inChildren = -1;
    first->onDestroy = [&](Probe& self) {
        // Counts the calling probe and its sibling, giving 2. The search through children adds the
        // kid's probe, giving 3.
        siblings = static_cast<int>(self.GetComponents<Probe>().size());
        inChildren = static_cast<int>(self.GetComponentsInChildren<Probe>().size());
    };
    Destroy(go);
    Frames(1);
    EXPECT_EQ(siblings, 2);
    EXPECT_EQ(inChildren, 3);
}

// Each OnDestroy adds a child with another such component, `depth` waves deep.
TEST_F(Lifecycle, DestroyCallbacksThatAddMoreAreFinishedWaveByWave) {
    int destroyed = 0;
    // Adds a probe whose OnDestroy creates a child with another such probe and one less to go. A
    // wave therefore appears only while the previous one is being destroyed.
    std::function<void(GameObject*, int)> grow = [&](GameObject* under, int left) {
        // left is captured by value because each wave needs its own count. grow and destroyed are
        // captured by reference and must outlive the hooks.
        AddProbe(under)->onDestroy = [&grow, &destroyed, left](Probe& self) {
            ++destroyed;
            if (left > 0) grow(GameObject::Create("More", self.transform()), left - 1);
        };
    };
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        destroyed = 0;
        auto* root = GameObject::Create("Root");
        // Starting at 9, the probes carry 9 down to 0, which makes 10 OnDestroy calls.
        grow(root, 9);
        if (immediate) {
            DestroyImmediate(root);
        } else {
            Destroy(root);
            Frames(1);
        }
        EXPECT_EQ(destroyed, 10) << "every component that woke got its OnDestroy";
        EXPECT_EQ(GameObject::Find("More"), nullptr);
    }

    auto* endless = GameObject::Create("Endless");
    // Deep enough to hit the limit on waves, so the destroy has to give up with an error.
    grow(endless, 100000);
    EXPECT_THROW(DestroyImmediate(endless), std::logic_error) << "an endless chain is reported";
    EXPECT_EQ(GameObject::Find("Endless"), nullptr) << "and still torn down";
}

TEST_F(Lifecycle, DestroyComponentKeepsTheObject) {
    auto* go = GameObject::Create("A");
    auto* p = AddProbe(go);
    Ref<Probe> ref = p;
    trace.clear();
    Destroy(p);
    // The pointer is still valid here, since a deferred destroy acts only in the frame below.
    EXPECT_EQ(go->GetComponent<Probe>(), p) << "still attached until the frame ends";
    Frames(1);
    EXPECT_EQ(trace, (Trace{"OnDisable", "OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
}

TEST_F(Lifecycle, DestroyingATransformIsAProgrammingError) {
    auto* go = GameObject::Create("A");
    // An object can't be without its transform, so the request is refused when it is made.
    EXPECT_THROW(Destroy(go->transform()), std::logic_error);
}

TEST_F(Lifecycle, ExceptionInACallbackIsLoggedAndTheLoopGoesOn) {
    auto* go = GameObject::Create("Boom");
    auto* p = AddProbe(go);
    auto* other = AddProbe(GameObject::Create("Other"));
    // Throws in every frame, so three frames must give three errors and still leave the other
    // object's updates running.
    p->onUpdate = [](Probe&) { throw std::runtime_error("kaput"); };
    Frames(3);
    EXPECT_EQ(p->updates, 3) << "each frame's update is tried again";
    EXPECT_EQ(other->updates, 3);
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("kaput"), std::string::npos);
    // The log entry has to name the callback and the object as well as the exception's text.
    EXPECT_NE(errors[0].find("Update"), std::string::npos);
    EXPECT_NE(errors[0].find("Boom"), std::string::npos);
}

// Whichever callback throws, the failure is logged with the callback's name and the object
// goes on through the rest of its life: it still updates, disables and is destroyed.
TEST_F(Lifecycle, AThrowingCallbackIsLoggedAndTheLifeGoesOn) {
    // Pairs a callback's name with a pointer to the matching hook, so one body can test them all.
    struct Case {
        const char* callback;
        std::function<void(Probe&)> Probe::*hook;
    };
    const Case cases[] = {
        {"Awake", &Probe::onAwake},       {"OnEnable", &Probe::onEnable},
        {"Start", &Probe::onStart},       {"Update", &Probe::onUpdate},
        {"OnDisable", &Probe::onDisable}, {"OnDestroy", &Probe::onDestroy},
    };
    for (const auto& c : cases) {
        // Starts each case with an empty world, so objects and errors of the previous one don't
        // count. The trace belongs to the fixture and is cleared separately.
        StaticState::ResetAll();
        trace.clear();
        auto* go = GameObject::Create("Thrower");
        go->SetActive(false);  // so the hook is set before Awake
        auto* p = AddProbe(go);
        // The parentheses-free form works because the dot binds tighter than the pointer-to-member
        // operator: it reads as the member of p chosen by c.hook.
        p->*c.hook = [](Probe&) { throw std::runtime_error("boom"); };
        auto* other = AddProbe(GameObject::Create("Other"), "other");
        go->SetActive(true);
        Frames(2);
        EXPECT_EQ(p->updates, 2) << c.callback;
        Destroy(go);  // `p` is gone after the next frame
        Frames(1);
        // Two frames before the destroy and one during it make 3, while the thrower stops at 2
        // because it is pending in the last.
        EXPECT_EQ(other->updates, 3) << c.callback;
        EXPECT_EQ(GameObject::Find("Thrower"), nullptr) << c.callback << ": destroyed all the same";
        Trace own;
        // Searching backwards from position 0 can match only at the start, so this keeps the
        // entries that don't begin with "other:".
        for (const auto& t : trace)
            if (t.rfind("other:", 0) != 0) own.push_back(t);
        EXPECT_EQ(own, (Trace{"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"}))
            << c.callback;
        const auto errors = Errors();
        // Update runs in both frames before the destroy and so fails twice; the other callbacks
        // run once in the object's life.
        const std::size_t expected = std::string(c.callback) == "Update" ? 2u : 1u;
        ASSERT_EQ(errors.size(), expected) << c.callback;
        EXPECT_NE(errors[0].find("boom"), std::string::npos) << c.callback;
        EXPECT_NE(errors[0].find(std::string(c.callback) + " failed"), std::string::npos)
            << c.callback << ": " << errors[0];
    }
}

TEST_F(Lifecycle, ExceptionInAwakeStillEnables) {
    auto* go = GameObject::Create("A");
    // Keeps the probe asleep until its hook is set; on an active object Awake would already be
    // over.
    go->SetActive(false);
    auto* p = AddProbe(go);
    p->onAwake = [](Probe&) { throw std::runtime_error("bad awake"); };
    go->SetActive(true);
    EXPECT_EQ(trace, (Trace{"Awake", "OnEnable"}));
    EXPECT_EQ(Errors().size(), 1u);
}

// A type's active set holds its components while they are enabled on active objects, in the
// order they became so, across every way in and out.
class Tracked : public Component {
  protected:
    // Passes each change on to the set for this type, which adds the component when active is true
    // and removes it otherwise.
    void OnActiveStateChanged(bool active) override { ActiveSet<Tracked>::Update(this, active); }
};

TEST_F(Lifecycle, ActiveSetsFollowEnablingActivatingAndDestroying) {
    // Returns the list by value, so each check compares a snapshot and no reference into the set
    // is held across changes.
    auto items = [] { return ActiveSet<Tracked>::Items(); };
    auto* a = GameObject::Create("A")->AddComponent<Tracked>();
    GameObject* parent = GameObject::Create("Parent");
    auto* b = GameObject::Create("B", parent->transform())->AddComponent<Tracked>();
    EXPECT_EQ(items(), (std::vector<Tracked*>{a, b}));
    const auto version = ActiveSet<Tracked>::Version();
    a->SetEnabled(false);
    EXPECT_EQ(items(), (std::vector<Tracked*>{b}));
    // The version moves with the contents, so a reader can tell that the set changed without
    // comparing lists.
    EXPECT_NE(ActiveSet<Tracked>::Version(), version);
    a->SetEnabled(true);
    // Enabling again puts the component at the end, not back in its earlier place.
    EXPECT_EQ(items(), (std::vector<Tracked*>{b, a})) << "in the order they became active";
    parent->SetActive(false);
    EXPECT_EQ(items(), (std::vector<Tracked*>{a}));
    parent->SetActive(true);
    // Deferred, so the set is checked only after the frame that carries it out.
    Destroy(a->gameObject());
    Frames(1);
    EXPECT_EQ(items(), (std::vector<Tracked*>{b}));
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Tracked>();
    EXPECT_EQ(items(), (std::vector<Tracked*>{b})) << "not on an active object";
    // Destroys the component alone, and the set must drop it at once, without a frame.
    DestroyImmediate(b);
    EXPECT_TRUE(items().empty());
    GameObject::Create("C")->AddComponent<Tracked>();
    StaticState::ResetAll();
    EXPECT_TRUE(items().empty()) << "the world's reset empties every set";
}

}  // namespace
}  // namespace ashvale::engine
