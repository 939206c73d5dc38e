/*
 * Provides the game's trusted time by taking one accepted time and adding the seconds the steady
 * clock has counted since. Sync asks the time servers, and the first usable answer is accepted and
 * the other requests are cancelled; a failed answer moves on to the next source, and once no
 * request is left a new round is scheduled with a growing delay. In offline mode, or with no
 * address configured, the device clock is accepted at once. All of this works on one State without
 * locks, so calls must come from one thread.
 */
#include "foundation/net/time_sync.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/frame_hooks.h"
#include "engine/http/http_client.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time/clock.h"
#include "foundation/net/net_settings.h"
#include "foundation/trusted_clock.h"

namespace ashvale {

using engine::Clock;
using engine::DateTime;
using engine::Log;

int TimeSync::cheatTime = 0;
engine::Ref<TimeSync> TimeSync::Instance;
engine::Event<> TimeSync::onSynced;

namespace {

struct State {
    bool synced = false;
    DateTime baseTime = DateTime::MinValue;
    // Belongs to baseTime: both are set together in Accept, and the formula in UtcNow holds only
    // for the pair.
    double steadyAtSync = 0;
    // Steady time when the clock was first consulted: before the sync the elapsed part
    // of the formula counts from here, which keeps the value in year 1.
    std::optional<double> steadyOrigin;
    std::optional<bool> offline;  // unset: the setting decides
    bool syncRequested = false;
    std::array<std::optional<std::string>, kTimeSourceCount> urls;
    // Requests by id. An empty map while unsynced means that the round is over.
    std::map<std::uint64_t, engine::HttpRequest> inFlight;
    std::optional<double> retryAt;
    double nextRetry = TimeSync::kFirstRetrySeconds;
    engine::Connection retryHook;
};

// Built on first use, so it is ready even for code that runs during static initialisation.
State& S() {
    static State s;
    return s;
}

const engine::StaticReset reset{"TimeSync", [] { TimeSync::Reset(); }};

double SteadyOrigin() {
    auto& s = S();
    if (!s.steadyOrigin) s.steadyOrigin = Clock::SteadySeconds();
    return *s.steadyOrigin;
}

// base + seconds, kept within the representable years instead of throwing.
DateTime AddClamped(DateTime base, double seconds) {
    // Rounds to whole milliseconds, so 1.2346 s counts as 1235 ms. The sum is compared with the
    // limits as a double first, since converting an oversized double to a 64-bit integer is
    // undefined.
    const double ticks = std::nearbyint(seconds * 1000.0) * engine::TimeSpan::TicksPerMillisecond;
    const double target = static_cast<double>(base.Ticks()) + ticks;
    if (target <= 0) return DateTime::MinValue;
    if (target >= static_cast<double>(DateTime::MaxTicks)) return DateTime::MaxValue;
    return base.AddTicks(static_cast<std::int64_t>(ticks));
}

void Accept(DateTime time, const char* from) {
    auto& s = S();
    s.synced = true;
    s.baseTime = time;
    s.steadyAtSync = Clock::SteadySeconds();
    // Once synced the other answers would be ignored anyway; stop waiting for them.
    auto pending = std::exchange(s.inFlight, {});
    // The loop walks a map already moved out of the state, so an OnAnswer call that erases its
    // entry could not disturb it.
    for (auto& [id, req] : pending) req.Cancel();
    s.retryAt.reset();
    s.retryHook.Disconnect();
    Log::Infof("[TimeSync] synced from {}: {}", from, time.ToString("yyyy-MM-dd HH:mm:ss.fff"));
    // Listeners run last, when the new time is in place, so a listener that calls UtcNow gets the
    // synced value.
    if (TimeSync::onSynced.HasListeners()) TimeSync::onSynced.Invoke();
}

void StartRound() {
    for (int i = 0; i < kTimeSourceCount; ++i) TimeSync::FetchTime(static_cast<TimeSource>(i));
}

void RetryTick() {
    auto& s = S();
    if (s.synced || !s.retryAt || Clock::SteadySeconds() < *s.retryAt) return;
    // Cleared before the round starts, so that one scheduled time starts one round and not one per
    // tick.
    s.retryAt.reset();
    StartRound();
}

void ScheduleRetry() {
    auto& s = S();
    s.retryAt = Clock::SteadySeconds() + s.nextRetry;
    Log::Warningf("[TimeSync](Sync) no time server answered; asking again in {} s", s.nextRetry);
    // The wait doubles after each failed round up to the maximum. Only Reset returns it to the
    // first value; another Sync does not.
    s.nextRetry = std::min(s.nextRetry * 2, TimeSync::kMaxRetrySeconds);
    // The hook stays connected between rounds and is added once; Accept and Reset remove it.
    if (!s.retryHook.Connected()) {
        s.retryHook = engine::FrameHooks::Add(engine::FramePhase::Routines,
                                              engine::HookPriority::kGameHooks, &RetryTick);
    }
}

void ReportTimeServerError() {
    // The engine's analytics custom event "Error" with "MSG" = "TimeSeverError".
    net_settings::ReportAnalyticsError("TimeSeverError");
}

void OnAnswer(TimeSource source, std::uint64_t id, const engine::HttpResult& result) {
    auto& s = S();
    // Must come first, so that the emptiness check at the end sees only the other requests.
    s.inFlight.erase(id);
    if (s.synced) return;  // the first answer won already
    std::optional<DateTime> time;
    if (result.Ok()) {
        time = ParseTimeAnswer(source, result.body);
    } else {
        Log::Warningf("[TimeSync](FetchTime) {} failed: {}", ToString(source), result.errorText);
    }
    if (time) {
        Accept(*time, ToString(source));
        return;
    }
    // The sources are asked together and each failure also starts the next one. If everything
    // fails, UtcIso is asked once, EpochMillis twice and ChinaTime three times: six requests and
    // three error reports per round.
    switch (source) {
        case TimeSource::UtcIso:
            TimeSync::FetchTime(TimeSource::EpochMillis);
            break;
        case TimeSource::EpochMillis:
            TimeSync::FetchTime(TimeSource::ChinaTime);
            break;
        case TimeSource::ChinaTime:
            ReportTimeServerError();
            break;
    }
    // A fall-through request started above is already in the map, so the retry waits until the
    // last chain has ended.
    if (s.inFlight.empty() && !s.synced) ScheduleRetry();
}

void SyncFromDevice() {
    Log::Warning(
        "[TimeSync](Sync) offline mode: the device clock is the trusted clock; changing the "
        "device's time changes the game's time");
    Accept(Clock::Now(), "the device clock");
}

}  // namespace

bool TimeSync::AnyEndpointConfigured() {
    for (TimeSource source : {TimeSource::UtcIso, TimeSource::EpochMillis, TimeSource::ChinaTime})
        if (!EndpointUrl(source).empty()) return true;
    return false;
}

DateTime TimeSync::UtcNow() {
    auto& s = S();
    const double now = Clock::SteadySeconds();
    if (!s.synced) {
        Log::Error("[TimeSync](UtcNow) Not synced yet!");
        // Counts up from the minimum date, so an unsynced clock still moves forward. Negative
        // elapsed time is cut to zero before cheatTime is added.
        return AddClamped(s.baseTime, std::max(0.0, now - SteadyOrigin()) + cheatTime);
    }
    // With a sync at steady second 100, a reading at 160 and a cheatTime of 30, the result is
    // baseTime plus 90 seconds. Later changes to the device clock play no part.
    return AddClamped(s.baseTime, now - s.steadyAtSync + cheatTime);
}

bool TimeSync::Synced() {
    return S().synced;
}

void TimeSync::Sync() {
    auto& s = S();
    // Installed before any answer is in, so the trusted clock can be asked at once and reports
    // itself as not synced.
    InstallAsTrustedClock();
    SteadyOrigin();
    if (s.synced) return;
    s.syncRequested = true;
    if (OfflineMode() || !AnyEndpointConfigured()) {
        SyncFromDevice();
        return;
    }
    if (!s.inFlight.empty()) return;
    // A call during the wait for a retry drops that wait and asks again now.
    s.retryAt.reset();
    StartRound();
}

void TimeSync::FetchTime(TimeSource source) {
    auto& s = S();
    if (s.synced) return;
    engine::HttpGetOptions options;
    options.timeoutSeconds = kRequestTimeoutSeconds;
    options.maxBodyBytes = kMaxAnswerBytes;
    // The id is known only after Get returns; the callback never runs before the next poll.
    auto id = std::make_shared<std::uint64_t>(0);
    // The callback holds the shared cell, not a copy of the number, so OnAnswer receives the id
    // that is stored after Get returns.
    auto request =
        engine::Http::Get(EndpointUrl(source), options,
                          [source, id](const engine::HttpResult& r) { OnAnswer(source, *id, r); });
    *id = request.Id();
    s.inFlight.emplace(request.Id(), request);
}

void TimeSync::SetOfflineMode(bool offline) {
    auto& s = S();
    s.offline = offline;
    // Before the first Sync the choice is only recorded. Switching offline mode off later doesn't
    // undo a sync from the device clock.
    if (offline && s.syncRequested && !s.synced) {
        // A sync already under way stops waiting for the servers.
        SyncFromDevice();
    }
}

bool TimeSync::OfflineMode() {
    auto& s = S();
    if (!s.offline) s.offline = net_settings::OfflineByDefault();
    return *s.offline;
}

// The setting is read once per source and kept, even when empty. The reference points into the
// shared state, so it should not be held across SetEndpointUrl or Reset.
const std::string& TimeSync::EndpointUrl(TimeSource source) {
    auto& slot = S().urls.at(static_cast<std::size_t>(source));
    if (!slot) slot = net_settings::TimeEndpoint(source);
    return *slot;
}

void TimeSync::SetEndpointUrl(TimeSource source, std::string url) {
    S().urls.at(static_cast<std::size_t>(source)) = std::move(url);
}

int TimeSync::PendingRequests() {
    return static_cast<int>(S().inFlight.size());
}

double TimeSync::RetryInSeconds() {
    auto& s = S();
    // Zero means either that no retry is scheduled or that one is due now.
    if (!s.retryAt) return 0;
    return std::max(0.0, *s.retryAt - Clock::SteadySeconds());
}

void TimeSync::Reset() {
    auto& s = S();
    for (auto& [id, req] : s.inFlight) req.Cancel();
    s.retryHook.Disconnect();
    // Requests and hook are released first, because the assignment drops the handles to them. The
    // static members below live outside State and need clearing separately.
    s = State{};
    cheatTime = 0;
    onSynced.Clear();
    Instance.Reset();
}

void TimeSync::Awake() {
    // Set before Sync, which in offline mode calls the onSynced listeners before it returns.
    Instance = this;
    Sync();
}

void TimeSync::InstallAsTrustedClock() {
    TrustedClock::Install([] { return TimeSync::UtcNow(); }, [] { return TimeSync::Synced(); });
}

}  // namespace ashvale
