/*
 * Exercises events, their connections and the single-handler slot through small listeners that
 * count calls or record values, then compares the record with the expected order. Many cases
 * change the listener list from inside a running raise: they disconnect, add, clear, raise again
 * or destroy the event itself. Connections are held in locals, because a scoped connection or bag
 * cuts its listeners when it dies while a plain connection leaves them attached. The cases that
 * need game objects, frames or logged errors run on the world fixture.
 */
#include "engine/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/allocation_counter.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

TEST(Event, InvokesConnectedListenersInOrder) {
    Event<int> e;
    std::vector<int> seen;
    ConnectionBag bag;
    bag += e.Connect([&](int v) { seen.push_back(v); });
    bag += e.Connect([&](int v) { seen.push_back(v * 10); });
    e.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
}

// The inner block's end destroys the scoped connection, which marks the listener disconnected, so
// the second raise leaves the count at 1.
TEST(Event, ScopedConnectionDisconnectsWithItsOwner) {
    Event<> e;
    int calls = 0;
    {
        ScopedConnection c = e.Connect([&] { ++calls; });
        EXPECT_TRUE(e.HasListeners());
        e.Invoke();
    }
    EXPECT_FALSE(e.HasListeners());
    e.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(Event, ListenerRemovedDuringInvokeIsNotCalledLater) {
    Event<> e;
    Connection second;
    int secondCalls = 0;
    // This lambda captures `second` by reference while it is still empty; it is assigned below,
    // before the raise. The raise counts two entries at its start, and the check just before each
    // call skips the second.
    ScopedConnection first = e.Connect([&] { second.Disconnect(); });
    second = e.Connect([&] { ++secondCalls; });
    e.Invoke();
    EXPECT_EQ(secondCalls, 0);
}

TEST(Event, ListenerAddedDuringInvokeWaitsForTheNextCall) {
    Event<> e;
    int added = 0;
    ConnectionBag bag;
    // Each raise appends one more listener. The first starts with one entry and stops there; the
    // second starts with two, so it runs the one added before and leaves its own addition for
    // later.
    ScopedConnection adder = e.Connect([&] { bag += e.Connect([&] { ++added; }); });
    e.Invoke();
    EXPECT_EQ(added, 0);
    e.Invoke();
    EXPECT_EQ(added, 1);
}

// A listener that raises the same event again: the inner raise sees the listeners connected
// when it began (one added by the outer raise's listener too), a listener disconnected in
// either raise is not called afterwards by either, and what the outer raise still has to call
// is neither skipped nor called twice.
TEST(Event, NestedRaiseWithConnectAndDisconnectKeepsEachRaisesList) {
    Event<int> e;
    std::string calls;
    Connection a, b, c, late;
    a = e.Connect([&](int depth) {
        calls += "a" + std::to_string(depth) + " ";
        if (depth == 0) {
            late = e.Connect([&](int d) { calls += "late" + std::to_string(d) + " "; });
            e.Invoke(1);
        }
    });
    b = e.Connect([&](int depth) {
        calls += "b" + std::to_string(depth) + " ";
        if (depth == 1) c.Disconnect();
    });
    c = e.Connect([&](int depth) { calls += "c" + std::to_string(depth) + " "; });
    // The outer raise fixes its count at 3 (a, b, c). Its first listener appends late and starts
    // the inner raise, whose count is 4: it runs a and b, skips c, which b has just cut, and runs
    // late. Back outside, b runs, c is skipped, and late lies beyond the count of 3.
    e.Invoke(0);
    EXPECT_EQ(calls, "a0 a1 b1 late1 b0 ");
    EXPECT_EQ(e.ListenerCount(), 3u);
    calls.clear();
    a.Disconnect();
    e.Invoke(2);
    EXPECT_EQ(calls, "b2 late2 ");
}

TEST(Event, ClearDuringARaiseStopsTheRestAndLaterConnectsWork) {
    Event<> e;
    int after = 0, added = 0;
    ConnectionBag bag;
    bag += e.Connect([&] {
        // During a raise this only marks the listeners disconnected; the list keeps its two
        // entries, so the new listener lands at index 2, past the count of the running raise. The
        // next raise drops the two dead ones first.
        e.Clear();
        bag += e.Connect([&] { ++added; });
    });
    bag += e.Connect([&] { ++after; });
    e.Invoke();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(e.ListenerCount(), 1u);
    e.Invoke();
    EXPECT_EQ(added, 1);
}

// A listener may destroy the event it is called from (its owner went away): every raise of it
// on the stack ends there, and the listener's own captures live until it returns.
TEST(Event, AListenerDestroyingTheEventEndsEveryRaise) {
    auto e = std::make_unique<Event<>>();
    auto token = std::make_shared<int>(5);
    bool nested = false;
    int seen = 0, later = 0;
    Connection first = e->Connect([&, token] {
        if (!nested) {
            nested = true;
            e->Invoke();
            return;
        }
        // Two raises are on the stack here, and the event's destructor flags both, so each returns
        // without touching the list again.
        e.reset();
        seen = *token;  // still alive: the raise holds the listener
    });
    Connection second = e->Connect([&] { ++later; });
    e->Invoke();
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(later, 0) << "neither raise went on to the second listener";
    // The raises held the last references to the listener, so once they return the weak handle has
    // expired.
    EXPECT_FALSE(first.Connected());
}

TEST(Event, AWarmRaiseAllocatesNothing) {
    if (!testing::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
    Event<int, const std::string&> e;
    ConnectionBag bag;
    int sum = 0;
    const std::string text = "a text too long to sit in the string itself";
    bag += e.Connect([&](int v, const std::string&) { sum += v; });
    bag += e.Connect([&](int v, const std::string& s) {
        if (v == 1) e.Invoke(2, s);  // nested raises copy nothing either
    });
    Connection dropped = e.Connect([](int, const std::string&) {});
    dropped.Disconnect();
    // Removing it here leaves both measured raises with nothing to drop.
    e.Invoke(0, text);  // drops the disconnected listener
    testing::AllocationCount count;
    e.Invoke(1, text);
    e.Invoke(3, text);
    count.Stop();
    EXPECT_EQ(count.Made(), 0);
    // The raise with 0 adds 0, the one with 1 adds 1 and its nested raise 2, and the last adds 3.
    EXPECT_EQ(sum, 6);
}

TEST(Event, DisconnectAfterEventDiedIsSafe) {
    Connection c;
    {
        Event<> e;
        c = e.Connect([] {});
    }
    EXPECT_FALSE(c.Connected());
    c.Disconnect();
}

class EventLifetimes : public testing::WorldFixture {};

TEST_F(EventLifetimes, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    Event<int> e;
    std::vector<int> seen;
    ConnectionBag bag;
    bag += e.Connect([&](int v) { seen.push_back(v); });
    bag += e.Connect([](int) { throw std::runtime_error("listener broke"); });
    // Not derived from std::exception, so it takes the catch-all branch and is logged as "unknown
    // exception".
    bag += e.Connect([](int) { throw 7; });
    bag += e.Connect([&](int v) { seen.push_back(v + 1); });
    EXPECT_NO_THROW(e.Invoke(1));
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("listener broke"), std::string::npos);
    EXPECT_NE(errors[1].find("unknown exception"), std::string::npos);
    EXPECT_EQ(e.ListenerCount(), 4u) << "a failing listener stays connected";
}

TEST_F(EventLifetimes, AnOwnerBoundListenerEndsWithItsOwner) {
    Event<> e;
    auto* owner = GameObject::Create("Owner");
    auto* component = GameObject::Create("Other")->AddComponent<Component>();
    int byObject = 0, byComponent = 0;
    Connection a = e.Connect(owner, [&] { ++byObject; });
    Connection b = e.Connect(component, [&] { ++byComponent; });
    e.Invoke();
    Destroy(owner);
    EXPECT_TRUE(a.Connected()) << "a deferred destroy takes effect at the end of the frame";
    Frames(1);
    // Asking is enough to end it: the check finds the bound owner gone and marks the listener
    // disconnected, without a raise in between.
    EXPECT_FALSE(a.Connected());
    EXPECT_EQ(e.ListenerCount(), 1u);
    DestroyImmediate(component);
    EXPECT_FALSE(b.Connected());
    EXPECT_FALSE(e.HasListeners());
    e.Invoke();
    EXPECT_EQ(byObject, 1);
    EXPECT_EQ(byComponent, 1);
    // The cast discards the result explicitly, since Connect is marked nodiscard.
    EXPECT_THROW(static_cast<void>(e.Connect(nullptr, [] {})), std::invalid_argument);
}

// Copies of connections, bags and events never reach the original's listener.
TEST(EventCopies, ACopyIsEmptyAndLeavesTheOriginalConnected) {
    Event<> e;
    int calls = 0;
    Connection plain = e.Connect([&] { ++calls; });
    Connection plainCopy = plain;
    EXPECT_FALSE(plainCopy.Connected());
    plainCopy.Disconnect();
    EXPECT_TRUE(plain.Connected());

    {
        ScopedConnection scoped = e.Connect([&] { ++calls; });
        { ScopedConnection copy = scoped; }
        EXPECT_TRUE(scoped.Connected()) << "a copy going out of scope cut nothing";
        ConnectionBag bag;
        bag += e.Connect([&] { ++calls; });
        { ConnectionBag copy = bag; }
        EXPECT_EQ(e.ListenerCount(), 3u);
    }
    // Leaving the block cut the scoped listener and the bag's one; the plain connection's listener
    // remains.
    EXPECT_EQ(e.ListenerCount(), 1u);

    Event<> copy = e;
    EXPECT_FALSE(copy.HasListeners());
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    e.Invoke();
    EXPECT_EQ(calls, 1);

    Connection moved = std::move(plain);
    EXPECT_TRUE(moved.Connected()) << "moving hands the listener on";
}

TEST(Slot, AssignReplacesTheHandler) {
    Slot<int(int)> s;
    EXPECT_FALSE(s);
    s = [](int v) { return v + 1; };
    s = [](int v) { return v + 2; };
    // Only the second handler runs: 1 + 2 gives 3, where the first would give 2.
    EXPECT_EQ(s(1), 3);
}

}  // namespace
}  // namespace ashvale::engine
