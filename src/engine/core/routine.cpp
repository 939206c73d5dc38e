#include "engine/core/routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/log_base.h"
#include "engine/time.h"

namespace ashvale::engine {
namespace detail {
namespace {
struct SchedulerState {
    std::vector<std::shared_ptr<RoutineState>> all;
    // Tick's copy of `all`, kept between frames for its capacity.
    std::vector<std::shared_ptr<RoutineState>> passCopy;
    RoutineState* current = nullptr;
    std::uint64_t tick = 0;
};
SchedulerState& S() {
    static SchedulerState* s = new SchedulerState;  // outlives the objects (see World::Get)
    return *s;
}

void DestroyFrame(RoutineState& s) {
    if (!s.handle) return;
    auto h = s.handle;
    s.handle = {};
    h.destroy();
}

}  // namespace

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    s->finished = true;
    if (Component* owner = s->owner) {
        auto& list = owner->routines_;
        std::erase(list, s);
    }
    s->owner = nullptr;
    DestroyFrame(*s);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    auto& sched = S();
    RoutineState* outer = sched.current;
    sched.current = s.get();
    s->running = true;
    s->ready = nullptr;
    s->endOf.reset();
    s->awaiting.reset();
    {
        DepthGuard depthGuard;
        s->handle.resume();  // exceptions are caught by the promise
    }
    s->running = false;
    sched.current = outer;
    if (s->finished || !s->handle || s->handle.done()) Finish(s);
}

std::string RoutineState::Label() const {
    if (!label.empty()) return label;
    if (owner) return Describe(owner);
    return ownerType ? TypeName(*ownerType) : std::string("routine");
}

std::int64_t CurrentFrame() {
    return Time::frameCount;
}
double ScaledNow() {
    return Time::time;
}
// Read from the clock itself, so a wait begun before the first frame of a run measures right.
double RealNow() {
    return Engine::RealClockNow();
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner, Routine routine) {
    auto s = std::allocate_shared<RoutineState>(RecyclingAllocator<RoutineState>{});
    auto h = routine.Release();
    h.promise().state = s.get();
    s->handle = h;
    s->owner = owner;
    s->ownerType = &typeid(*owner);
    s->resumeFrame = CurrentFrame();
    owner->routines_.push_back(s);
    S().all.push_back(s);
    Resume(s);
    return s;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->finished) return;
    s->finished = true;
    // What it waits for has no one left to resume.
    if (auto nested = s->awaiting.lock()) Stop(nested);
    s->awaiting.reset();
    // A routine stopping itself keeps its frame until it suspends; Resume() then frees it.
    if (!s->running) Finish(s);
}

void RoutineScheduler::StopAll(Component* owner) {
    // The owner's list is taken out while its routines stop (each one stopped leaves it) and
    // its buffer given back after, so stopping allocates nothing.
    auto list = std::move(owner->routines_);
    owner->routines_.clear();
    for (auto& s : list) Stop(s);
    // Running ones live on until they suspend; drop the owner link so they cannot outlive it.
    for (auto& s : list) s->owner = nullptr;
    for (auto& s : owner->routines_) s->owner = nullptr;
    list.clear();
    owner->routines_ = std::move(list);
}

void RoutineScheduler::Tick() {
    auto& sched = S();
    std::int64_t frame = CurrentFrame();
    ++sched.tick;
    // Further passes let a routine waiting on one that ended in this pass go on in this frame;
    // each routine is resumed at most once per frame. Each pass walks a copy, since resuming
    // starts and stops routines; the copy is taken out of the scheduler while in use, so a
    // nested tick would make its own.
    auto snapshot = std::move(sched.passCopy);
    for (int pass = 0; pass < 16; ++pass) {
        snapshot.assign(sched.all.begin(), sched.all.end());
        bool resumed = false;
        for (auto& s : snapshot) {
            if (s->finished || s->running || !s->handle || s->lastTick == sched.tick) continue;
            if (frame < s->resumeFrame) continue;
            if (auto other = s->endOf.lock(); other && !other->finished) continue;
            if (s->ready) {
                bool go = false;
                try {
                    go = s->ready();
                } catch (const std::exception& e) {
                    Log::Error("[Routine] wait condition failed in " + s->Label() + ": " +
                               e.what());
                    Stop(s);
                    continue;
                } catch (...) {
                    Log::Error("[Routine] wait condition failed in " + s->Label() +
                               ": unknown exception");
                    Stop(s);
                    continue;
                }
                if (!go) continue;
            }
            s->lastTick = sched.tick;
            resumed = true;
            Resume(s);
        }
        std::erase_if(sched.all, [](auto& s) { return s->finished; });
        if (!resumed) break;
    }
    snapshot.clear();
    sched.passCopy = std::move(snapshot);
}

std::size_t RoutineScheduler::RunningCount() {
    return static_cast<std::size_t>(
        std::count_if(S().all.begin(), S().all.end(), [](auto& s) { return !s->finished; }));
}

void RoutineScheduler::Reset() {
    auto& sched = S();
    auto all = std::move(sched.all);
    sched.all.clear();
    for (auto& s : all) {
        s->finished = true;
        if (s->owner) s->owner->routines_.clear();
        s->owner = nullptr;
        if (!s->running) DestroyFrame(*s);
    }
    sched.current = nullptr;
}

RoutineState* RoutineScheduler::Current() {
    return S().current;
}

}  // namespace detail

void Routine::promise_type::unhandled_exception() {
    std::string label = state ? state->Label() : std::string("routine");
    if (state) {
        state->failed = true;
        state->label = label;  // its waiters name it after the owner let go of it
    }
    try {
        throw;
    } catch (const RoutineFailedError&) {
        // Logged where the failure began; the waiters up the chain only end.
    } catch (const std::exception& e) {
        Log::Error("[Routine] " + label + " failed: " + e.what(), label);
    } catch (...) {
        Log::Error("[Routine] " + label + " failed: unknown exception", label);
    }
}

bool NestedRoutineAwaiter::await_suspend(Routine::Handle h) {
    detail::RoutineState* s = h.promise().state;
    Component* owner = s ? s->owner : nullptr;
    if (!owner) return false;
    Coroutine started = owner->StartCoroutine(std::move(routine));
    wait.routine = started.State();
    if (wait.Ended()) return false;  // ended at once: go on without waiting
    wait.Suspend(h);
    s->awaiting = wait.routine;
    return true;
}

}  // namespace ashvale::engine
