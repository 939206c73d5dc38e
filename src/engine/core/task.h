#pragma once
// Asynchronous results that complete on the main loop. Code that produces a result (HTTP,
// purchases, cloud save) holds a TaskCompletionSource and completes it; callers hold the Task,
// await it in a routine (`co_await task`) or attach a continuation with ContinueWith.
// Continuations never run inside the completing call: they are queued and run on the loop
// (routines phase, before the routines). Completing from another thread is not allowed; marshal
// with Dispatcher::Post first.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace ashvale::engine {

// Runs queued work on the main loop. Post() is safe from any thread.
class Dispatcher {
  public:
    static void Post(std::function<void()> work);
    // Runs what was queued before the call; work queued meanwhile waits for the next call.
    // A throwing item is logged and the others still run. Returns the number run.
    static std::size_t RunPending();
    static std::size_t PendingCount();
    static void Reset();
};

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

class TaskCanceledError : public std::runtime_error {
  public:
    TaskCanceledError() : std::runtime_error("the task was canceled") {}
};

namespace detail {
template <typename T>
struct TaskState : std::enable_shared_from_this<TaskState<T>> {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    TaskStatus status = TaskStatus::Pending;
    std::optional<Stored> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;

    bool Complete(TaskStatus s) {
        if (status != TaskStatus::Pending) return false;
        status = s;
        auto list = std::move(continuations);
        continuations.clear();
        // Queued work holds the state, so a result whose task and producer are both dropped
        // before the loop runs still reaches its continuations.
        auto self = this->shared_from_this();
        for (auto& c : list) Dispatcher::Post([self, c = std::move(c)] { c(); });
        return true;
    }
};
std::string DescribeException(const std::exception_ptr& e);
}  // namespace detail

template <typename T = void>
class Task {
  public:
    using ValueType = T;

    Task() : state_(std::make_shared<detail::TaskState<T>>()) {}

    TaskStatus Status() const { return state_->status; }
    bool IsCompleted() const { return state_->status != TaskStatus::Pending; }
    bool IsSucceeded() const { return state_->status == TaskStatus::Succeeded; }
    bool IsFaulted() const { return state_->status == TaskStatus::Faulted; }
    bool IsCanceled() const { return state_->status == TaskStatus::Canceled; }

    // The value; rethrows the failure of a faulted task, throws TaskCanceledError when canceled
    // and std::logic_error while pending.
    decltype(auto) Result() const {
        Check();
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state_->value);
    }
    std::exception_ptr Exception() const { return state_->error; }
    // The failure's message, empty unless faulted.
    std::string ErrorMessage() const {
        return state_->error ? detail::DescribeException(state_->error) : std::string();
    }

    // Calls `f(task)` on the loop once the task completes (also when it already has).
    void ContinueWith(std::function<void(const Task&)> f) const {
        if (IsCompleted()) {
            Dispatcher::Post([t = *this, f = std::move(f)] { f(t); });
            return;
        }
        // The state owns a pending continuation, so the continuation holds the state weakly:
        // a task whose producer goes away without completing frees both.
        state_->continuations.push_back(
            [weak = std::weak_ptr<detail::TaskState<T>>(state_), f = std::move(f)] {
                if (auto state = weak.lock()) f(Task(std::move(state)));
            });
    }

    template <typename U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        Task t;
        t.state_->value.emplace(std::move(value));
        t.state_->status = TaskStatus::Succeeded;
        return t;
    }
    static Task Completed() requires std::is_void_v<T> {
        Task t;
        t.state_->value.emplace();
        t.state_->status = TaskStatus::Succeeded;
        return t;
    }
    static Task FromException(std::exception_ptr e) {
        Task t;
        t.state_->error = std::move(e);
        t.state_->status = TaskStatus::Faulted;
        return t;
    }

  private:
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
    void Check() const {
        switch (state_->status) {
            case TaskStatus::Pending:
                throw std::logic_error("Task::Result: the task is pending");
            case TaskStatus::Faulted:
                std::rethrow_exception(state_->error);
            case TaskStatus::Canceled:
                throw TaskCanceledError();
            case TaskStatus::Succeeded:
                break;
        }
    }
    std::shared_ptr<detail::TaskState<T>> state_;
    template <typename>
    friend class TaskCompletionSource;
};

// The producing side of a Task. Completing twice is a programming error for Set*, and a
// no-op returning false for TrySet*.
template <typename T = void>
class TaskCompletionSource {
  public:
    Task<T> task() const { return task_; }

    template <typename U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (task_.IsCompleted()) return false;
        task_.state_->value.emplace(std::move(value));
        return task_.state_->Complete(TaskStatus::Succeeded);
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (task_.IsCompleted()) return false;
        task_.state_->value.emplace();
        return task_.state_->Complete(TaskStatus::Succeeded);
    }
    template <typename U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) {
        if (!TrySetResult(std::move(value))) ThrowCompleted();
    }
    void SetResult() requires std::is_void_v<T> {
        if (!TrySetResult()) ThrowCompleted();
    }
    bool TrySetException(std::exception_ptr e) {
        if (task_.IsCompleted()) return false;
        task_.state_->error = std::move(e);
        return task_.state_->Complete(TaskStatus::Faulted);
    }
    void SetException(std::exception_ptr e) {
        if (!TrySetException(std::move(e))) ThrowCompleted();
    }
    // Fails the task with a std::runtime_error carrying `message`.
    void SetError(const std::string& message) {
        SetException(std::make_exception_ptr(std::runtime_error(message)));
    }
    bool TrySetCanceled() { return task_.state_->Complete(TaskStatus::Canceled); }

  private:
    [[noreturn]] static void ThrowCompleted() {
        throw std::logic_error("TaskCompletionSource: the task is already completed");
    }
    Task<T> task_;
};

}  // namespace ashvale::engine
