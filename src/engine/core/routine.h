#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the loop (routines phase).
//
//   Routine Blink() {
//       while (true) {
//           co_await WaitForSeconds(0.5);       // game seconds: stands still at timeScale 0
//           co_await WaitForSecondsRealtime(1);  // real seconds
//           co_await NextFrame{};                // the next frame
//           co_await WaitUntil([&] { return ready; });
//           int code = co_await someTask;        // a Task<int>; a failure is rethrown here
//           co_await Other();                    // a nested routine, run to its end
//       }
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait. Every wait resumes at the earliest in the next
// frame's routines phase, except a nested routine or a task, which resume as soon as the loop
// sees them finished. An exception escaping a routine is logged and ends that routine; a
// routine awaiting it (nested, or through its handle) gets a RoutineFailedError at the
// co_await, which ends it too unless it catches it (logged once, where the failure began).
// Stopping a routine also stops the nested routine it awaits.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/recycled_memory.h"
#include "engine/core/task.h"

namespace ashvale::engine {

class Component;
class Routine;

namespace detail {

struct RoutineState {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    std::function<bool()> ready;        // empty: ready once resumeFrame is reached
    std::weak_ptr<RoutineState> endOf;  // set: waits until that routine ended
    std::int64_t resumeFrame = 0;
    std::uint64_t lastTick = 0;  // the scheduler tick that last resumed it
    bool running = false;
    bool finished = false;
    bool failed = false;                   // ended by an exception
    std::weak_ptr<RoutineState> awaiting;  // the nested routine it waits for, stopped with it
    const std::type_info* ownerType = nullptr;
    std::string label;  // set once it failed (its waiters report it after the owner let go)
    // Owner type and object name, for logs; built only when something is logged.
    std::string Label() const;
};

class RoutineScheduler {
  public:
    static std::shared_ptr<RoutineState> Start(Component* owner, Routine routine);
    static void Stop(const std::shared_ptr<RoutineState>& state);
    static void StopAll(Component* owner);
    // Resumes every routine whose wait is over (the routines phase).
    static void Tick();
    static std::size_t RunningCount();
    static void Reset();
    static RoutineState* Current();  // the routine being resumed, if any

  private:
    static void Finish(const std::shared_ptr<RoutineState>& s);
    static void Resume(const std::shared_ptr<RoutineState>& s);
};

std::int64_t CurrentFrame();
double ScaledNow();
double RealNow();

}  // namespace detail

// The return type of a routine body.
class Routine {
  public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from recycled blocks: a warm start allocates nothing.
        static void* operator new(std::size_t size) { return detail::RecycledAllocate(size); }
        static void operator delete(void* p, std::size_t size) noexcept {
            detail::RecycledFree(p, size);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    explicit operator bool() const { return static_cast<bool>(h_); }
    Handle Release() { return std::exchange(h_, {}); }

  private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// What a routine awaiting another one gets when that one ended by an exception.
class RoutineFailedError : public std::runtime_error {
  public:
    explicit RoutineFailedError(const std::string& label)
        : std::runtime_error("the awaited routine " + label + " failed") {}
};

// What StartCoroutine returns: a handle for StopCoroutine and for waiting on the routine.
// A copy is empty (a copied component must not stop or wait on the original's routine);
// move it to pass it on.
class Coroutine {
  public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    Coroutine(const Coroutine&) {}
    Coroutine(Coroutine&&) noexcept = default;
    Coroutine& operator=(const Coroutine& o) {
        if (this != &o) state_.reset();
        return *this;
    }
    Coroutine& operator=(Coroutine&&) noexcept = default;
    // True until the routine ends or is stopped.
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->finished;
    }
    explicit operator bool() const { return !state_.expired(); }
    std::shared_ptr<detail::RoutineState> State() const { return state_.lock(); }
    std::weak_ptr<detail::RoutineState> WeakState() const { return state_; }

  private:
    std::weak_ptr<detail::RoutineState> state_;
};

namespace detail {
// Common part of the waits: records when and on what the routine may go on.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    static void Suspend(Routine::Handle h, std::function<bool()> ready, bool sameFrame = false) {
        if (auto* s = h.promise().state) {
            s->ready = std::move(ready);
            s->resumeFrame = CurrentFrame() + (sameFrame ? 0 : 1);
        }
    }
};
}  // namespace detail

// Resumes in the next frame.
struct NextFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const { Suspend(h, nullptr); }
};

// Resumes after `seconds` of scaled game time.
struct WaitForSeconds : detail::WaitBase {
    explicit WaitForSeconds(double s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const {
        double until = detail::ScaledNow() + seconds;
        Suspend(h, [until] { return detail::ScaledNow() >= until; });
    }
    double seconds;
};

// Resumes after `seconds` of real time (time scale and pauses of game time do not matter).
struct WaitForSecondsRealtime : detail::WaitBase {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const {
        double until = detail::RealNow() + seconds;
        Suspend(h, [until] { return detail::RealNow() >= until; });
    }
    double seconds;
};

// Resumes in the first routines phase (from the next frame on) where the condition holds.
struct WaitUntil : detail::WaitBase {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    void await_suspend(Routine::Handle h) const { Suspend(h, condition); }
    std::function<bool()> condition;
};

// Resumes in the first routines phase (from the next frame on) where the condition is false.
struct WaitWhile : detail::WaitBase {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    void await_suspend(Routine::Handle h) const {
        Suspend(h, [c = condition] { return !c(); });
    }
    std::function<bool()> condition;
};

// `co_await task`: resumes once the task completed; yields its value or rethrows its failure.
template <typename T>
struct TaskAwaiter {
    Task<T> task;
    bool await_ready() const { return task.IsCompleted(); }
    void await_suspend(Routine::Handle h) const {
        detail::WaitBase::Suspend(
            h, [t = task] { return t.IsCompleted(); }, true);
    }
    decltype(auto) await_resume() const { return task.Result(); }
};
template <typename T>
TaskAwaiter<T> operator co_await(Task<T> task) {
    return TaskAwaiter<T>{std::move(task)};
}

namespace detail {
// Waiting on another routine: done once it ended; its failure is rethrown in the waiter. The
// state is held so the failure is still known when the waiter resumes.
struct RoutineWait {
    std::shared_ptr<RoutineState> routine;
    bool Ended() const { return !routine || routine->finished; }
    void Suspend(Routine::Handle h) const {
        WaitBase::Suspend(h, nullptr, true);
        if (auto* s = h.promise().state) s->endOf = routine;
    }
    void Resume() const {
        if (routine && routine->failed) throw RoutineFailedError(routine->Label());
    }
};
}  // namespace detail

// `co_await StartCoroutine(...)`: waits for another routine to end.
struct CoroutineAwaiter {
    detail::RoutineWait wait;
    bool await_ready() const { return wait.Ended(); }
    void await_suspend(Routine::Handle h) const { wait.Suspend(h); }
    void await_resume() const { wait.Resume(); }
};
inline CoroutineAwaiter operator co_await(const Coroutine& c) {
    return CoroutineAwaiter{{c.State()}};
}

// `co_await Other()`: runs a nested routine under the same owner and waits for its end.
struct NestedRoutineAwaiter {
    Routine routine;
    detail::RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const { wait.Resume(); }
};
inline NestedRoutineAwaiter operator co_await(Routine&& r) {
    return NestedRoutineAwaiter{std::move(r), {}};
}

}  // namespace ashvale::engine
