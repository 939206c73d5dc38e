/*
 * Exercises the HTTP client with real libcurl transfers against a local server, while a fake clock
 * decides when time-outs fall due. The callback tests collect results in the fixture and pump
 * until enough have arrived; the task tests run whole frames in a world and await the result in a
 * routine. Tests that need a request in flight hold its path on the server and wait for the hit
 * before acting.
 */
#include "engine/http/http_client.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/frame_hooks.h"
#include "engine/http/testing/local_http_server.h"
#include "engine/static_state.h"
#include "engine/testing/fake_clock.h"
#include "engine/testing/probe.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

using testing::FakeClock;
using testing::LocalHttpServer;
using testing::PumpUntil;

class HttpClientTest : public ::testing::Test {
  protected:
    // Starts a GET and records its result when it arrives.
    HttpRequest Start(const std::string& url, HttpGetOptions options = {}) {
        // The callback writes into the fixture through this, so the fixture has to outlive the
        // request.
        return Http::Get(url, options, [this](const HttpResult& r) { results.push_back(r); });
    }
    // Counts all results gathered so far, not new ones, which is why tests that loop clear the
    // list before each request.
    bool Await(std::size_t count = 1) {
        return PumpUntil([&] { return results.size() >= count; });
    }

    LocalHttpServer server;
    FakeClock clock;
    std::vector<HttpResult> results;
};

TEST_F(HttpClientTest, GetDeliversBodyAndStatusOnTheLoop) {
    server.Serve("/a.json", 200, R"({"x":1})");
    Start(server.Url("/a.json"));
    EXPECT_TRUE(results.empty()) << "results only arrive from the loop's poll";
    ASSERT_TRUE(Await());
    EXPECT_TRUE(results[0].Ok());
    EXPECT_EQ(results[0].status, 200);
    EXPECT_EQ(results[0].body, R"({"x":1})");
    EXPECT_TRUE(results[0].errorText.empty());
    EXPECT_EQ(Http::PendingCount(), 0u);
}

// One failing answer and how it should be reported. A refused connection reports status 0 because
// no response came.
struct FailureCase {
    const char* name;
    int status;  // 0: nothing listens
    HttpError error;
    long reportedStatus;
};

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, FailsWithKindStatusAndText) {
    const auto& c = GetParam();
    std::string url;
    if (c.status == 0) {
        url = LocalHttpServer::ClosedUrl("/x");
    } else {
        // The error page has text on purpose; with an empty one, the check that the body is
        // withheld would prove nothing.
        server.Serve("/x", c.status, "server says no");
        url = server.Url("/x");
    }
    Start(url);
    ASSERT_TRUE(Await());
    EXPECT_EQ(results[0].error, c.error) << ToString(results[0].error);
    EXPECT_EQ(results[0].status, c.reportedStatus);
    EXPECT_FALSE(results[0].errorText.empty());
    EXPECT_TRUE(results[0].body.empty()) << "an error page is not a body";
}

// The last argument names each case after its name field, so a failure shows NotFound or Refused
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Kinds, HttpFailureTest,
                         ::testing::Values(FailureCase{"NotFound", 404, HttpError::Status, 404},
                                           FailureCase{"ServerError", 500, HttpError::Status, 500},
                                           FailureCase{"Refused", 0, HttpError::Network, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cap is inclusive: 64 bytes pass and 65 fail. The chunked paths matter because libcurl cannot
// know their size in advance, so the client has to count bytes as they arrive.
TEST_F(HttpClientTest, BodyCapRefusesLargerBodiesWithAndWithoutLength) {
    const std::string exact(64, 'a');
    const std::string over(65, 'b');
    server.Serve("/exact", 200, exact);
    server.Serve("/over", 200, over);
    server.ServeChunked("/over-chunked", over);
    server.ServeChunked("/exact-chunked", exact);
    HttpGetOptions capped;
    capped.maxBodyBytes = 64;
    for (const char* path : {"/exact", "/over", "/over-chunked", "/exact-chunked"}) {
        results.clear();
        Start(server.Url(path), capped);
        ASSERT_TRUE(Await()) << path;
        // The prefix matches both /exact and /exact-chunked, the two paths whose body fits.
        const bool expectOk = std::string(path).starts_with("/exact");
        EXPECT_EQ(results[0].Ok(), expectOk) << path;
        if (expectOk) {
            EXPECT_EQ(results[0].body, exact) << path;
        } else {
            EXPECT_EQ(results[0].error, HttpError::TooLarge) << path;
            EXPECT_TRUE(results[0].body.empty()) << path;
        }
    }
}

TEST_F(HttpClientTest, TimeOutFollowsTheInjectedClock) {
    server.Hold("/slow");
    HttpGetOptions opts;
    opts.timeoutSeconds = 10;
    Start(server.Url("/slow"), opts);
    // Waits until the server has seen the request, so the time-out strikes a transfer in flight
    // and not one still connecting.
    ASSERT_TRUE(PumpUntil([&] { return server.Hits("/slow") == 1; }));

    // The deadline is 10 seconds after the start: 9.9 leaves it pending, and the further 0.2 makes
    // 10.1 and expires it.
    clock.AdvanceSeconds(9.9);
    FrameHooks::Run(FramePhase::Input);
    EXPECT_TRUE(results.empty()) << "not yet due";

    clock.AdvanceSeconds(0.2);
    // A single poll is enough, since deadlines are compared with the clock whether or not the
    // socket has activity.
    FrameHooks::Run(FramePhase::Input);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error, HttpError::TimedOut);
    EXPECT_EQ(Http::PendingCount(), 0u);
    server.Release("/slow");
}

TEST_F(HttpClientTest, WithoutTimeOutARequestWaitsForTheAnswer) {
    server.Hold("/slow");
    server.Serve("/slow", 200, "late");
    Start(server.Url("/slow"));
    ASSERT_TRUE(PumpUntil([&] { return server.Hits("/slow") == 1; }));
    // A whole day passes on the fake clock. The default options set no deadline, so this poll has
    // nothing to expire.
    clock.AdvanceSeconds(24 * 3600);
    FrameHooks::Run(FramePhase::Input);
    EXPECT_TRUE(results.empty());
    server.Release("/slow");
    ASSERT_TRUE(Await());
    EXPECT_EQ(results[0].body, "late");
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    server.Hold("/slow");
    server.Serve("/slow", 200, "late");
    server.Serve("/fast", 200, "fast");
    auto slow = Start(server.Url("/slow"));
    ASSERT_TRUE(PumpUntil([&] { return server.Hits("/slow") == 1; }));
    EXPECT_TRUE(slow.Pending());
    slow.Cancel();
    // The first call removed the transfer from the table, so this one finds nothing.
    slow.Cancel();  // idempotent
    EXPECT_FALSE(slow.Pending());
    server.Release("/slow");
    // A later request completes; the cancelled one stays silent.
    Start(server.Url("/fast"));
    ASSERT_TRUE(Await());
    // Extra polls give a stray result from the cancelled request a chance to show up before the
    // count is checked.
    for (int i = 0; i < 5; ++i) FrameHooks::Run(FramePhase::Input);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].body, "fast");
}

TEST_F(HttpClientTest, RefusedSchemesFailOnTheLoopNotInline) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x"}) {
        results.clear();
        Start(url);
        EXPECT_TRUE(results.empty()) << url;
        ASSERT_TRUE(Await()) << url;
        EXPECT_FALSE(results[0].Ok()) << url;
        // Either kind is accepted, because a refusal can surface while the request is set up or
        // once the transfer runs.
        EXPECT_TRUE(results[0].error == HttpError::BadRequest ||
                    results[0].error == HttpError::Network)
            << url << ": " << ToString(results[0].error);
    }
}

TEST_F(HttpClientTest, CallbackMayStartTheNextRequest) {
    server.Serve("/one", 200, "1");
    server.Serve("/two", 200, "2");
    // The second request starts from inside Poll, while results are being delivered. This works
    // because the finished transfer has already left the table.
    Http::Get(server.Url("/one"), {}, [&](const HttpResult& r) {
        results.push_back(r);
        Start(server.Url("/two"));
    });
    ASSERT_TRUE(Await(2));
    EXPECT_EQ(results[0].body, "1");
    EXPECT_EQ(results[1].body, "2");
}

TEST_F(HttpClientTest, ResetDropsRequestsAndTheHook) {
    server.Hold("/slow");
    Start(server.Url("/slow"));
    // Goes through the general reset rather than Http::Reset, so it also proves that the client is
    // registered with it.
    StaticState::ResetAll();
    EXPECT_EQ(Http::PendingCount(), 0u);
    server.Release("/slow");
    // After a reset the client starts afresh on first use.
    server.Serve("/fast", 200, "ok");
    Start(server.Url("/fast"));
    ASSERT_TRUE(Await());
    // Exactly one result shows that the request dropped by the reset stayed silent even after its
    // path was released.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].body, "ok");
}

// The task form, awaited by a routine of a component in a running world.
class HttpTaskTest : public testing::WorldFixture {
  protected:
    // Frames until `done`, waiting on socket activity between them (bounded).
    bool FramesUntil(const std::function<bool()>& done) {
        // At most 500 rounds of 20 ms, so about 10 seconds of waiting plus the frames' own work
        // before giving up.
        for (int i = 0; i < 500 && !done(); ++i) {
            Http::WaitForActivity(20);
            Frames(1);
        }
        // Asked once more so that a condition met by the very last frame still counts.
        return done();
    }
    LocalHttpServer server;
};

TEST_F(HttpTaskTest, RoutineAwaitsTheResult) {
    server.Serve("/a", 200, "alpha");
    server.Serve("/missing", 404, "");
    std::vector<HttpResult> got;
    auto* go = GameObject::Create("Fetcher");
    auto* probe = go->AddComponent<testing::Probe>();
    // The routine reads its captures through this closure each time it resumes, so the closure is
    // kept in a named local that outlasts the routine's work. Calling a temporary lambda would
    // leave the captures dangling after the first suspension.
    auto fetch = [&]() -> Routine {
        got.push_back(co_await Http::Get(server.Url("/a")));
        // A 404 does not fail the task: the await returns normally and the outcome is in the
        // result's error field.
        got.push_back(co_await Http::Get(server.Url("/missing")));
    };
    Frames(1);
    probe->StartCoroutine(fetch());
    ASSERT_TRUE(FramesUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(got[0].body, "alpha");
    EXPECT_EQ(got[1].error, HttpError::Status);
    EXPECT_EQ(got[1].status, 404);
}

TEST_F(HttpTaskTest, CancelEndsTheTaskCanceled) {
    server.Hold("/slow");
    HttpRequest request;
    // The handle is filled in before the call returns, so the request can be cancelled at any time
    // while the task is pending.
    auto task = Http::Get(server.Url("/slow"), {}, request);
    ASSERT_TRUE(FramesUntil([&] { return server.Hits("/slow") == 1; }));
    EXPECT_FALSE(task.IsCompleted());
    request.Cancel();
    // No frame runs in between: Cancel ends the task directly instead of waiting for the next
    // poll.
    EXPECT_TRUE(task.IsCanceled());
    server.Release("/slow");
}

}  // namespace
}  // namespace ashvale::engine
