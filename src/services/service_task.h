#pragma once
// The asynchronous result of a platform service call. It completes later on the main loop
// (from a native message or a games-service callback); continuations run when it completes,
// or at once when attached to a completed task. It can also be awaited from a coroutine.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ashvale {

template <typename T>
class ServiceTask {
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::function<void()>> continuations;
        bool done = false;
    };

  public:
    ServiceTask() : state_(std::make_shared<State>()) {}

    static ServiceTask FromResult(T value) {
        ServiceTask t;
        t.state_->value = std::move(value);
        t.state_->done = true;
        return t;
    }
    static ServiceTask FromException(std::exception_ptr e) {
        ServiceTask t;
        t.state_->error = std::move(e);
        t.state_->done = true;
        return t;
    }

    bool IsCompleted() const { return state_->done; }
    bool IsFaulted() const { return state_->done && state_->error != nullptr; }
    std::exception_ptr Exception() const { return state_->error; }

    // The result; rethrows the failure; throws std::logic_error while still running.
    const T& Result() const {
        if (!state_->done) throw std::logic_error("ServiceTask: result read before completion");
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }

    // Runs `next` with this task once it has completed.
    void Then(std::function<void(const ServiceTask&)> next) const {
        if (state_->done) {
            next(*this);
            return;
        }
        state_->continuations.push_back([self = *this, next = std::move(next)] { next(self); });
    }

    bool await_ready() const noexcept { return state_->done; }
    void await_suspend(std::coroutine_handle<> h) const {
        state_->continuations.push_back([h] { h.resume(); });
    }
    T await_resume() const { return Result(); }

  private:
    template <typename>
    friend class TaskCompletionSource;
    std::shared_ptr<State> state_;
};

// The completing side of a ServiceTask. Completing twice is a programming error.
template <typename T>
class TaskCompletionSource {
  public:
    ServiceTask<T> Task() const { return task_; }
    bool IsCompleted() const { return task_.IsCompleted(); }

    void SetResult(T value) {
        Begin();
        task_.state_->value = std::move(value);
        Finish();
    }
    void SetException(std::exception_ptr e) {
        Begin();
        task_.state_->error = std::move(e);
        Finish();
    }

  private:
    void Begin() {
        if (task_.state_->done) throw std::logic_error("TaskCompletionSource: completed twice");
        task_.state_->done = true;
    }
    void Finish() {
        auto continuations = std::move(task_.state_->continuations);
        task_.state_->continuations.clear();
        for (auto& c : continuations) c();
    }
    ServiceTask<T> task_;
};

}  // namespace ashvale
