/*
 * Turns subscriptions into entries on two static lists and advances them from frame hooks, timed
 * ones in the Routines phase and per-frame ones in Update. The factories merely wrap a closure;
 * the entry is made on Subscribe, so each subscription has its own countdown and tick number. An
 * entry lives while its connected flag is set: the runners skip it once the flag is cleared, and
 * the next snapshot removes it from its list.
 */
#include "engine/reactive/observable.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/frame_hooks.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "engine/time.h"

namespace ashvale::engine {
namespace {

enum class Clocking { Timed, EveryFrame };

// One subscription. Timed entries count remaining down in seconds; per-frame entries ignore it and
// use period just as a repeat flag.
struct Entry : detail::ListenerBase {
    Clocking clocking = Clocking::Timed;
    TimeKind kind = TimeKind::Scaled;
    double remaining = 0;
    double period = 0;  // 0: fires once
    // Frame of subscribing, in which the runners skip the entry.
    std::int64_t startFrame = 0;
    // Number of the next tick, starting at 0.
    std::int64_t ticks = 0;
    std::function<void(std::int64_t)> onNext;
    std::function<void()> onCompleted;
};

struct Scheduler {
    std::vector<std::shared_ptr<Entry>> timed;
    std::vector<std::shared_ptr<Entry>> perFrame;
    // The lists as a frame began (a subscriber may subscribe more while they run), in buffers
    // kept between frames so a warm frame allocates nothing.
    std::vector<std::shared_ptr<Entry>> timedSnapshot, perFrameSnapshot;
    Connection routinesHook;
    Connection updateHook;
};

Scheduler& S() {
    static Scheduler s;
    return s;
}

const StaticReset reset{"Observable", [] { Observable::Reset(); }};

// Returns false when the subscriber threw (and was dropped).
bool Deliver(Entry& e, std::int64_t value) {
    try {
        e.onNext(value);
        return true;
    } catch (const std::exception& ex) {
        // Clearing the flag is enough here; erasing from the list during a run is left to
        // TakeSnapshot.
        e.connected = false;
        Log::Error(std::string("[Observable] subscriber failed and was unsubscribed: ") +
                   ex.what());
        return false;
    }
}

void Complete(Entry& e) {
    // Cleared before the handler runs, so the entry has ended even if the handler throws.
    e.connected = false;
    if (!e.onCompleted) return;
    try {
        e.onCompleted();
    } catch (const std::exception& ex) {
        Log::Error(std::string("[Observable] completion handler failed: ") + ex.what());
    }
}

// The list as it is now, in the kept buffer; a nested run (none is expected) takes a new one.
std::vector<std::shared_ptr<Entry>> TakeSnapshot(std::vector<std::shared_ptr<Entry>>& list,
                                                 std::vector<std::shared_ptr<Entry>>& kept) {
    std::erase_if(list, [](const auto& e) { return !e->connected; });
    std::vector<std::shared_ptr<Entry>> snapshot = std::move(kept);
    // Copying the pointers keeps entries alive and the loop valid when a callback adds to the list
    // or Reset clears it.
    snapshot.assign(list.begin(), list.end());
    return snapshot;
}
void GiveBack(std::vector<std::shared_ptr<Entry>>& snapshot,
              std::vector<std::shared_ptr<Entry>>& kept) {
    // Releases the entries but keeps the capacity for the next frame.
    snapshot.clear();
    kept = std::move(snapshot);
}

void RunTimed() {
    auto snapshot = TakeSnapshot(S().timed, S().timedSnapshot);
    for (auto& e : snapshot) {
        // This frame's delta includes time from before the subscription, so counting it would fire
        // too early.
        if (!e->connected || e->startFrame == Time::frameCount) continue;
        const double dt = FrameDelta(e->kind);
        if (dt <= 0) continue;  // a frozen clock never fires, not even a pending tick
        e->remaining -= dt;
        // The tolerance absorbs rounding: taking 0.1 from 1.0 ten times leaves about 1.4e-16,
        // which would otherwise delay the tick by a frame.
        if (e->remaining > 1e-9) continue;
        if (!Deliver(*e, e->ticks++)) continue;
        if (!e->connected) continue;  // unsubscribed itself
        if (e->period <= 0) {
            Complete(*e);
            continue;
        }
        // Adding the period to the overshoot, instead of restarting from it, keeps ticks from
        // drifting. With period 1 and a frame of 10 s, remaining goes from 1 to -9, then -8, and
        // is raised to 0, so the next moving frame ticks once more.
        e->remaining += e->period;
        if (e->remaining < 0) e->remaining = 0;  // at most one missed tick stays pending
    }
    GiveBack(snapshot, S().timedSnapshot);
}

void RunPerFrame() {
    auto snapshot = TakeSnapshot(S().perFrame, S().perFrameSnapshot);
    for (auto& e : snapshot) {
        if (!e->connected || e->startFrame == Time::frameCount) continue;
        if (!Deliver(*e, Time::frameCount)) continue;
        if (e->connected && e->period <= 0) Complete(*e);
    }
    GiveBack(snapshot, S().perFrameSnapshot);
}

// Hooks are installed on the first subscription and again on the first one after Reset; a
// connected hook is left alone, so neither runner is added twice.
void EnsureHooks() {
    auto& s = S();
    if (!s.routinesHook.Connected())
        s.routinesHook =
            FrameHooks::Add(FramePhase::Routines, HookPriority::kTimedObservers, RunTimed);
    if (!s.updateHook.Connected())
        s.updateHook =
            FrameHooks::Add(FramePhase::Update, HookPriority::kPerFrameObservers, RunPerFrame);
}

Connection Add(std::shared_ptr<Entry> e) {
    EnsureHooks();
    e->startFrame = Time::frameCount;
    // Made before the push below moves e away.
    Connection c(e);
    (e->clocking == Clocking::Timed ? S().timed : S().perFrame).push_back(std::move(e));
    return c;
}

void CheckSeconds(double v, const char* what) {
    // Written as a negation so that NaN fails too; the upper limit also shuts out infinity.
    if (!(v >= 0) || v > 1e12) throw std::invalid_argument(std::string("Observable: bad ") + what);
}

// The closure holds the settings by value, so one stream can be subscribed many times, each with a
// fresh entry.
Stream<std::int64_t> TimedStream(double due, double period, TimeKind kind, bool tickNow) {
    return Stream<std::int64_t>(
        [=](Stream<std::int64_t>::OnNext n, Stream<std::int64_t>::OnCompleted c) {
            auto e = std::make_shared<Entry>();
            e->kind = kind;
            e->remaining = due;
            e->period = period;
            e->onNext = [n = std::move(n)](std::int64_t v) { n(v); };
            e->onCompleted = std::move(c);
            // The immediate tick takes number 0 before the entry is on a list. If the subscriber
            // throws, nothing is registered and the caller gets an empty connection.
            if (tickNow && !Deliver(*e, e->ticks++)) return Connection{};
            return Add(std::move(e));
        });
}

}  // namespace

Stream<std::int64_t> Observable::Interval(double periodSeconds, TimeKind kind, FirstTick first) {
    CheckSeconds(periodSeconds, "interval period");
    // CheckSeconds accepts 0, but a zero period marks an entry that fires once, so it is refused
    // here.
    if (periodSeconds <= 0) throw std::invalid_argument("Observable::Interval: period must be > 0");
    return TimedStream(periodSeconds, periodSeconds, kind, first == FirstTick::Now);
}

Stream<std::int64_t> Observable::Timer(double dueSeconds, TimeKind kind) {
    CheckSeconds(dueSeconds, "timer delay");
    return TimedStream(dueSeconds, 0, kind, false);
}

Stream<std::int64_t> Observable::Timer(double dueSeconds, double periodSeconds, TimeKind kind) {
    CheckSeconds(dueSeconds, "timer delay");
    CheckSeconds(periodSeconds, "timer period");
    if (periodSeconds <= 0) throw std::invalid_argument("Observable::Timer: period must be > 0");
    return TimedStream(dueSeconds, periodSeconds, kind, false);
}

Stream<std::int64_t> Observable::EveryUpdate() {
    return Stream<std::int64_t>(
        [](Stream<std::int64_t>::OnNext n, Stream<std::int64_t>::OnCompleted c) {
            auto e = std::make_shared<Entry>();
            e->clocking = Clocking::EveryFrame;
            // Not a duration: any positive value stops RunPerFrame from completing the entry.
            e->period = 1;
            e->onNext = [n = std::move(n)](std::int64_t v) { n(v); };
            e->onCompleted = std::move(c);
            return Add(std::move(e));
        });
}

Stream<Unit> Observable::NextFrame() {
    return Stream<Unit>([](Stream<Unit>::OnNext n, Stream<Unit>::OnCompleted c) {
        auto e = std::make_shared<Entry>();
        e->clocking = Clocking::EveryFrame;
        e->period = 0;
        e->onNext = [n = std::move(n)](std::int64_t) { n(Unit{}); };
        e->onCompleted = std::move(c);
        return Add(std::move(e));
    });
}

std::size_t Observable::ActiveCount() {
    std::size_t n = 0;
    // Flags are checked because ended entries stay listed until the next run.
    for (auto& e : S().timed) n += e->connected ? 1 : 0;
    for (auto& e : S().perFrame) n += e->connected ? 1 : 0;
    return n;
}

void Observable::Reset() {
    auto& s = S();
    // Flags go first because a run in progress may still hold these entries in its snapshot and
    // must skip them. Completion handlers are not called.
    for (auto& e : s.timed) e->connected = false;
    for (auto& e : s.perFrame) e->connected = false;
    s.timed.clear();
    s.perFrame.clear();
    s.timedSnapshot.clear();
    s.perFrameSnapshot.clear();
    s.routinesHook.Disconnect();
    s.updateHook.Disconnect();
}

}  // namespace ashvale::engine
