#include "engine/event.h"

#include <gtest/gtest.h>

#include <vector>

namespace ashvale::engine {
namespace {

TEST(Event, InvokesConnectedListenersInOrder) {
    Event<int> e;
    std::vector<int> seen;
    e.Connect([&](int v) { seen.push_back(v); });
    e.Connect([&](int v) { seen.push_back(v * 10); });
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
    e.Connect([&] { second.Disconnect(); });
    second = e.Connect([&] { ++secondCalls; });
    e.Invoke();
    EXPECT_EQ(secondCalls, 0);
}

TEST(Event, ListenerAddedDuringInvokeWaitsForTheNextCall) {
    Event<> e;
    int added = 0;
    ConnectionBag bag;
    e.Connect([&] { bag += e.Connect([&] { ++added; }); });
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

TEST(Slot, AssignReplacesTheHandler) {
    Slot<int(int)> s;
    EXPECT_FALSE(s);
    s = [](int v) { return v + 1; };
    s = [](int v) { return v + 2; };
    EXPECT_EQ(s(1), 3);
}

}  // namespace
}  // namespace ashvale::engine
