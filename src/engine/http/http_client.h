#pragma once
// HTTP GET over libcurl's multi interface. Transfers advance only when the loop polls
// (once per frame, in the input phase), and every result is delivered on the main loop,
// so callers never see another thread. https uses libcurl's default certificate checks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/task.h"

namespace ashvale::engine {

enum class HttpError {
    None,       // transfer done and the server answered 2xx
    Network,    // no answer: resolve, connect, TLS or transfer failure
    Status,     // the server answered with a status outside 2xx
    TimedOut,   // the request's time-out passed before it finished
    TooLarge,   // the body went over the request's size cap
    BadRequest  // the request could not be set up (bad URL, unsupported scheme)
};

const char* ToString(HttpError error);

struct HttpResult {
    HttpError error = HttpError::None;
    long status = 0;        // HTTP status code; 0 when no answer came
    std::string body;       // empty unless the body arrived whole and within the cap
    std::string errorText;  // empty on success

    bool Ok() const { return error == HttpError::None; }
};

struct HttpGetOptions {
    // Measured on Clock::SteadySeconds(), so tests drive it with a fake clock.
    // No time-out when empty: the request waits as long as the transfer lasts.
    std::optional<double> timeoutSeconds;
    // Bodies larger than this are refused as a failure.
    std::size_t maxBodyBytes = 1024 * 1024;
};

// A handle to one request. Copyable; Cancel() is idempotent and safe after completion.
class HttpRequest {
  public:
    HttpRequest() = default;
    explicit HttpRequest(std::uint64_t id) : id_(id) {}
    // Stops the transfer; its callback is never called afterwards (a task of it ends
    // canceled).
    void Cancel();
    // True while the request is in flight and its callback is still to come.
    bool Pending() const;
    std::uint64_t Id() const { return id_; }

  private:
    std::uint64_t id_ = 0;
};

class Http {
  public:
    using Callback = std::function<void(const HttpResult&)>;

    // Starts a GET; `done` runs on the main loop (from Poll) exactly once unless cancelled.
    // A request that cannot even start still completes through `done` on the next poll,
    // so callers have one path for every failure.
    static HttpRequest Get(const std::string& url, const HttpGetOptions& options, Callback done);
    // The same as a task for routines (`HttpResult r = co_await Http::Get(url);`). The task
    // succeeds with the result whatever the HTTP outcome, and is canceled by Cancel().
    static Task<HttpResult> Get(const std::string& url, const HttpGetOptions& options = {});
    static Task<HttpResult> Get(const std::string& url, const HttpGetOptions& options,
                                HttpRequest& request);

    // Advances every transfer without blocking and delivers finished ones. The frame hook
    // calls it; tests may call it directly.
    static void Poll();

    // Blocks up to `maxMilliseconds` until a transfer has socket activity (never longer).
    // For tools and tests that drive the loop without a frame clock.
    static void WaitForActivity(int maxMilliseconds);

    static std::size_t PendingCount();

    // Cancels everything, frees libcurl's handles and drops the frame hook.
    static void Reset();
};

}  // namespace ashvale::engine
