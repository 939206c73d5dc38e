/*
 * Drives HTTP GETs through one libcurl multi handle, polled from a hook in the Input phase. Get
 * files a Transfer in the table under a fresh id, and Poll advances libcurl, takes finished or
 * expired transfers out of the table, and only then runs their callbacks. The table, the multi
 * handle and the hook sit in one shared state without a lock, so calls must stay on the loop's
 * thread. The handle and hook are made on the first request and again after a reset.
 */
#include "engine/http/http_client.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/frame_hooks.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time/clock.h"

namespace ashvale::engine {
namespace {

// Held by unique_ptr so its address stays fixed: libcurl keeps raw pointers to the transfer and
// its error buffer until the easy handle is cleaned up.
struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    Http::Callback done;
    std::function<void()> cancelled;  // told when the owner cancels (tasks end canceled)
    // Absolute time on the scale of Now(): a request started at 100 with a 10 second time-out gets
    // 110. Empty means it never expires.
    std::optional<double> deadline;
    std::size_t maxBodyBytes = 0;
    // Remembers why the body write was refused, since libcurl itself reports just a write error.
    bool tooLarge = false;
    std::string body;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Set when the request failed before reaching libcurl; delivered on the next poll.
    std::optional<HttpResult> early;
};

struct State {
    CURLM* multi = nullptr;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    // Starts at 1 because id 0 marks an empty HttpRequest. Reset leaves the counter alone, so an
    // old handle cannot match a newer request.
    std::uint64_t nextId = 1;
    Connection hook;
};

State& S() {
    static State s;
    return s;
}

double Now() {
    return Clock::SteadySeconds();
}

void GlobalInitOnce() {
    // libcurl's global state lives for the process; it is not part of the resettable state.
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ok) throw std::runtime_error("[Http] curl_global_init failed");
}

CURLM* Multi() {
    auto& s = S();
    if (!s.multi) {
        GlobalInitOnce();
        s.multi = curl_multi_init();
        if (!s.multi) throw std::runtime_error("[Http] curl_multi_init failed");
    }
    // Checked apart from the multi handle, because FrameHooks::Reset can disconnect the hook while
    // the handle lives on.
    if (!s.hook.Connected()) {
        s.hook = FrameHooks::Add(FramePhase::Input, HookPriority::kHttpCompletions,
                                 [] { Http::Poll(); });
    }
    return s.multi;
}

// Called by libcurl with each piece of the body. With a cap of 64 and 60 bytes held, 4 more are
// accepted and 5 more are refused.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->maxBodyBytes) {
        t->tooLarge = true;
        return 0;  // makes libcurl abort the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

// A handle must leave the multi before it is cleaned up. Nulling the pointer makes a second call
// do nothing, which Poll relies on for requests that failed early.
void Detach(Transfer& t) {
    if (t.easy) {
        curl_multi_remove_handle(S().multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
}

// Needs a live easy handle, so it must run before Detach. It moves the body out on success only;
// an error page is left behind.
HttpResult ResultOf(Transfer& t, CURLcode code) {
    HttpResult r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // Tested first because a body stopped by WriteBody arrives as an ordinary write error and
    // would otherwise be reported as Network. The libcurl code covers sizes it can refuse by
    // itself.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = HttpError::TooLarge;
        r.errorText = "body larger than " + std::to_string(t.maxBodyBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r.error = HttpError::TimedOut;
        r.errorText = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    } else if (code != CURLE_OK) {
        r.error = HttpError::Network;
        r.errorText = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    } else if (r.status < 200 || r.status > 299) {
        r.error = HttpError::Status;
        r.errorText = "HTTP " + std::to_string(r.status);
    } else {
        r.body = std::move(t.body);
    }
    return r;
}

// Takes a transfer out of the table so its callback may start or cancel requests freely.
std::unique_ptr<Transfer> Take(std::uint64_t id) {
    auto& s = S();
    auto it = s.transfers.find(id);
    if (it == s.transfers.end()) return nullptr;
    auto t = std::move(it->second);
    s.transfers.erase(it);
    return t;
}

// Works on a list detached from the table, so callbacks can start requests without disturbing the
// loop. A std::exception from one is logged and the next still runs.
void Deliver(std::vector<std::pair<Http::Callback, HttpResult>>& finished) {
    for (auto& [cb, result] : finished) {
        if (!cb) continue;
        try {
            cb(result);
        } catch (const std::exception& e) {
            Log::Errorf("[Http](Poll) callback failed: {}", e.what());
        }
    }
}

const StaticReset reset{"Http", [] { Http::Reset(); }};

}  // namespace

const char* ToString(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "None";
        case HttpError::Network:
            return "Network";
        case HttpError::Status:
            return "Status";
        case HttpError::TimedOut:
            return "TimedOut";
        case HttpError::TooLarge:
            return "TooLarge";
        case HttpError::BadRequest:
            return "BadRequest";
    }
    return "Unknown";
}

// Taking the transfer out of the table makes a repeated call, or one after completion, find
// nothing and do nothing.
void HttpRequest::Cancel() {
    if (id_ == 0) return;
    if (auto t = Take(id_)) {
        Detach(*t);
        if (t->cancelled) t->cancelled();
    }
}

// Already false while the request's own callback runs, since Poll removes the transfer first.
bool HttpRequest::Pending() const {
    return id_ != 0 && S().transfers.count(id_) != 0;
}

HttpRequest Http::Get(const std::string& url, const HttpGetOptions& options, Callback done) {
    // Comes first so that even a request failing during setup has a hook to deliver its result.
    CURLM* multi = Multi();
    auto& s = S();
    auto t = std::make_unique<Transfer>();
    t->id = s.nextId++;
    t->done = std::move(done);
    t->maxBodyBytes = options.maxBodyBytes;
    if (options.timeoutSeconds) t->deadline = Now() + *options.timeoutSeconds;

    // Stores the failure for the next Poll instead of calling done here, so callers are never
    // called back from inside Get. It uses t by reference and so must run before t is moved into
    // the table.
    auto fail = [&](const std::string& why) {
        Detach(*t);
        HttpResult r;
        r.error = HttpError::BadRequest;
        r.errorText = why;
        t->early = std::move(r);
    };

    t->easy = curl_easy_init();
    if (!t->easy) {
        fail("curl_easy_init failed");
    } else {
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        // Keeps libcurl from using signals, which are process-wide and unsuitable when other
        // threads run.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Ashvale");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(options.maxBodyBytes));
        // Addresses come from settings; a file:// or other scheme there must not read
        // local files or speak other protocols.
        CURLcode c = curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects have their own protocol list, so the limit has to be set for them too. Each
        // step runs only if the one before succeeded, and c keeps the first error.
        if (c == CURLE_OK) c = curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        if (c == CURLE_OK) c = curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        if (c != CURLE_OK) {
            fail(std::string("cannot request '") + url + "': " + curl_easy_strerror(c));
        } else if (CURLMcode m = curl_multi_add_handle(multi, e); m != CURLM_OK) {
            fail(std::string("curl_multi_add_handle: ") + curl_multi_strerror(m));
        }
    }
    // Built before the next line gives t away.
    HttpRequest handle(t->id);
    s.transfers.emplace(t->id, std::move(t));
    return handle;
}

Task<HttpResult> Http::Get(const std::string& url, const HttpGetOptions& options) {
    HttpRequest ignored;
    return Get(url, options, ignored);
}

Task<HttpResult> Http::Get(const std::string& url, const HttpGetOptions& options,
                           HttpRequest& request) {
    TaskCompletionSource<HttpResult> source;
    request = Get(url, options, [source](const HttpResult& r) mutable { source.TrySetResult(r); });
    // The transfer is still in the table here, because completion happens only in Poll. Cancel
    // drops the done callback, so it needs this separate way to end the task.
    if (auto it = S().transfers.find(request.Id()); it != S().transfers.end()) {
        it->second->cancelled = [source]() mutable { source.TrySetCanceled(); };
    }
    return source.task();
}

void Http::Poll() {
    auto& s = S();
    if (!s.multi || s.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);

    // Results are gathered before any callback runs, since a callback may add or remove transfers,
    // or reset the client, in the middle of these loops.
    std::vector<std::pair<Callback, HttpResult>> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        const std::uint64_t id = reinterpret_cast<Transfer*>(priv)->id;
        // Copied now because the message is no longer valid once Detach removes the handle.
        const CURLcode code = msg->data.result;
        if (auto t = Take(id)) {
            HttpResult r = ResultOf(*t, code);
            Detach(*t);
            finished.emplace_back(std::move(t->done), std::move(r));
        }
    }

    // Time-outs and requests that never reached libcurl.
    const double now = Now();
    // Collected first because Take erases from the map being walked. Completions were handled
    // above, so a transfer that finishes in the same poll as its deadline counts as finished.
    std::vector<std::uint64_t> expired;
    for (auto& [id, t] : s.transfers) {
        if (t->early || (t->deadline && now >= *t->deadline)) expired.push_back(id);
    }
    for (auto id : expired) {
        auto t = Take(id);
        HttpResult r;
        if (t->early) {
            r = std::move(*t->early);
        } else {
            r.error = HttpError::TimedOut;
            r.errorText = "timed out";
        }
        Detach(*t);
        finished.emplace_back(std::move(t->done), std::move(r));
    }
    Deliver(finished);
}

// Only waits; a Poll must follow to move data. With nothing pending it returns at once instead of
// sleeping.
void Http::WaitForActivity(int maxMilliseconds) {
    auto& s = S();
    if (!s.multi || s.transfers.empty()) return;
    curl_multi_poll(s.multi, nullptr, 0, maxMilliseconds, nullptr);
}

std::size_t Http::PendingCount() {
    return S().transfers.size();
}

// Easy handles are detached before the multi handle is freed. Pending done callbacks are dropped
// without being called.
void Http::Reset() {
    auto& s = S();
    for (auto& [id, t] : s.transfers) Detach(*t);
    s.transfers.clear();
    if (s.multi) {
        curl_multi_cleanup(s.multi);
        s.multi = nullptr;
    }
    s.hook.Disconnect();
}

}  // namespace ashvale::engine
