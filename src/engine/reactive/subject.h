#pragma once
// Subject: a hot stream the owner pushes values into. An observer that throws is logged
// and unsubscribed; the others still get the value. After OnCompleted the subject sends
// nothing more, and a late subscriber is told at once that it completed.
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "engine/reactive/stream.h"

namespace ashvale::engine {

namespace detail {
// Logs an observer that threw: `context` then the exception's text. Out of line, so the
// headers of the reactive layer do not depend on the logging header.
void LogObserverFailure(std::string_view context, const char* what);

template <typename T>
struct SubjectCore {
    struct Observer : ListenerBase {
        typename Stream<T>::OnNext onNext;
        typename Stream<T>::OnCompleted onCompleted;
    };
    std::vector<std::shared_ptr<Observer>> observers;
    bool completed = false;

    Connection Add(typename Stream<T>::OnNext onNext, typename Stream<T>::OnCompleted onCompleted) {
        if (completed) {
            if (onCompleted) onCompleted();
            return Connection{};
        }
        auto o = std::make_shared<Observer>();
        o->onNext = std::move(onNext);
        o->onCompleted = std::move(onCompleted);
        observers.push_back(o);
        return Connection(o);
    }

    void Next(const T& value) {
        if (completed) return;
        std::erase_if(observers, [](const auto& o) { return !o->connected; });
        auto snapshot = observers;
        for (auto& o : snapshot) {
            if (!o->connected) continue;
            try {
                o->onNext(value);
            } catch (const std::exception& e) {
                o->connected = false;
                LogObserverFailure("[Subject](OnNext) observer failed and was unsubscribed: ",
                                   e.what());
            }
        }
    }

    void Complete() {
        if (completed) return;
        completed = true;
        auto snapshot = std::exchange(observers, {});
        for (auto& o : snapshot) {
            if (!o->connected) continue;
            o->connected = false;
            if (!o->onCompleted) continue;
            try {
                o->onCompleted();
            } catch (const std::exception& e) {
                LogObserverFailure("[Subject](OnCompleted) observer failed: ", e.what());
            }
        }
    }

    bool HasObservers() const {
        for (auto& o : observers)
            if (o->connected) return true;
        return false;
    }
};
}  // namespace detail

template <typename T = Unit>
class Subject {
  public:
    Subject() : core_(std::make_shared<detail::SubjectCore<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // The core is held for the call, so an observer may destroy the subject's owner.
    void OnNext(const T& value) {
        auto core = core_;
        core->Next(value);
    }
    void OnCompleted() {
        auto core = core_;
        core->Complete();
    }
    bool IsCompleted() const { return core_->completed; }
    bool HasObservers() const { return core_->HasObservers(); }

    Connection Subscribe(typename Stream<T>::OnNext onNext,
                         typename Stream<T>::OnCompleted onCompleted = {}) {
        return AsObservable().Subscribe(std::move(onNext), std::move(onCompleted));
    }
    Connection Subscribe(std::function<void()> onNext,
                         typename Stream<T>::OnCompleted onCompleted = {}) {
        return AsObservable().Subscribe(std::move(onNext), std::move(onCompleted));
    }

    // A stream view of this subject; subscribing after the subject died gives nothing.
    Stream<T> AsObservable() const {
        std::weak_ptr<detail::SubjectCore<T>> weak = core_;
        return Stream<T>([weak](typename Stream<T>::OnNext n, typename Stream<T>::OnCompleted c) {
            auto core = weak.lock();
            return core ? core->Add(std::move(n), std::move(c)) : Connection{};
        });
    }

  private:
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace ashvale::engine
