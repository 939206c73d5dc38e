// Tasks complete on the loop: continuations are queued, never run inside the completing call.
#include <gtest/gtest.h>

#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

class Tasks : public testing::WorldFixture {};

// Covers both paths of ContinueWith: a continuation stored in the pending state and one attached
// after completion.
TEST_F(Tasks, ContinuationsRunOnTheLoopNotInsideTheCompletingCall) {
    TaskCompletionSource<std::string> source;
    Task<std::string> task = source.task();
    std::vector<std::string> seen;
    task.ContinueWith([&](const Task<std::string>& t) { seen.push_back("first " + t.Result()); });
    source.SetResult("body");
    EXPECT_TRUE(task.IsCompleted());
    // SetResult has only moved the stored continuation to the Dispatcher's queue, so nothing has
    // run yet.
    EXPECT_TRUE(seen.empty());
    // The task is already complete, so this is posted directly, behind the one SetResult queued;
    // that fixes the order expected below.
    task.ContinueWith([&](const Task<std::string>& t) { seen.push_back("late " + t.Result()); });
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first body", "late body"}));
}

TEST_F(Tasks, OutcomesAndTheirResults) {
    TaskCompletionSource<int> ok, failed, canceled, pending;
    ok.SetResult(5);
    failed.SetError("no network");
    canceled.TrySetCanceled();
    struct Case {
        const char* name;
        Task<int> task;
        TaskStatus status;
    };
    // Each task() copy shares its source's state, so the table sees the outcomes set above.
    const Case cases[] = {{"ok", ok.task(), TaskStatus::Succeeded},
                          {"failed", failed.task(), TaskStatus::Faulted},
                          {"canceled", canceled.task(), TaskStatus::Canceled},
                          {"pending", pending.task(), TaskStatus::Pending}};
    for (const auto& c : cases) EXPECT_EQ(c.task.Status(), c.status) << c.name;
    EXPECT_EQ(ok.task().Result(), 5);
    EXPECT_THROW(failed.task().Result(), std::runtime_error);
    EXPECT_EQ(failed.task().ErrorMessage(), "no network");
    EXPECT_THROW(canceled.task().Result(), TaskCanceledError);
    EXPECT_THROW(pending.task().Result(), std::logic_error);
}

TEST_F(Tasks, CompletingTwiceIsAnErrorUnlessTried) {
    TaskCompletionSource<void> source;
    EXPECT_TRUE(source.TrySetResult());
    EXPECT_FALSE(source.TrySetResult());
    // TrySetException tests for completion before it stores the error, so the late failure leaves
    // the success untouched.
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("x"))));
    EXPECT_THROW(source.SetResult(), std::logic_error);
    EXPECT_TRUE(source.task().IsSucceeded());
    source.task().Result();  // void result: no throw
}

TEST_F(Tasks, AThrowingContinuationIsLoggedAndOthersStillRun) {
    auto task = Task<void>::Completed();
    int ran = 0;
    // Both continuations land in the same batch; RunPending catches around each item, so the throw
    // costs only this one.
    task.ContinueWith([](const Task<void>&) { throw std::runtime_error("bad continuation"); });
    task.ContinueWith([&](const Task<void>&) { ++ran; });
    Frames(1);
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("bad continuation"), std::string::npos);
}

TEST_F(Tasks, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    int second = 0;
    // The outer item runs from a batch already swapped out of the queue. The inner one goes into
    // the emptied queue, so second stays 0 after one frame and becomes 1 after the next.
    Dispatcher::Post([&] { Dispatcher::Post([&] { ++second; }); });
    Frames(1);
    EXPECT_EQ(second, 0);
    Frames(1);
    EXPECT_EQ(second, 1);
}

TEST_F(Tasks, AContinuationNeitherKeepsAnAbandonedTaskAliveNorIsLostWhenAllHandlesGo) {
    // A producer that goes away without completing: the state and what the continuation
    // captured are freed with it.
    auto captured = std::make_shared<int>(1);
    std::weak_ptr<int> watch = captured;
    {
        TaskCompletionSource<int> abandoned;
        // The state owns this lambda, and the wrapper around it holds the state only weakly. A
        // strong reference would form a cycle and keep captured alive after the source is gone.
        abandoned.task().ContinueWith([captured](const Task<int>&) {});
    }
    // Drops the test's own reference; from here only a leaked continuation could keep the int
    // alive.
    captured.reset();
    EXPECT_TRUE(watch.expired());

    // A result set just before the source and every task are dropped still runs on the loop.
    int seen = 0;
    {
        TaskCompletionSource<int> source;
        source.task().ContinueWith([&](const Task<int>& t) { seen = t.Result(); });
        // The queued work takes a strong reference to the state, so the continuation's weak one
        // can still be locked after the source goes out of scope, and 7 arrives on the next frame.
        source.SetResult(7);
    }
    Frames(1);
    EXPECT_EQ(seen, 7);
}

}  // namespace
}  // namespace ashvale::engine
