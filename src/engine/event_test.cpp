#include "engine/event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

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
    ScopedConnection first = e.Connect([&] { second.Disconnect(); });
    second = e.Connect([&] { ++secondCalls; });
    e.Invoke();
    EXPECT_EQ(secondCalls, 0);
}

TEST(Event, ListenerAddedDuringInvokeWaitsForTheNextCall) {
    Event<> e;
    int added = 0;
    ConnectionBag bag;
    ScopedConnection adder = e.Connect([&] { bag += e.Connect([&] { ++added; }); });
    e.Invoke();
    EXPECT_EQ(added, 0);
    e.Invoke();
    EXPECT_EQ(added, 1);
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
    EXPECT_FALSE(a.Connected());
    EXPECT_EQ(e.ListenerCount(), 1u);
    DestroyImmediate(component);
    EXPECT_FALSE(b.Connected());
    EXPECT_FALSE(e.HasListeners());
    e.Invoke();
    EXPECT_EQ(byObject, 1);
    EXPECT_EQ(byComponent, 1);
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
    EXPECT_EQ(s(1), 3);
}

}  // namespace
}  // namespace ashvale::engine
