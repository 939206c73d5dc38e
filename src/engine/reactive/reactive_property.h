#pragma once
// A value that tells its observers when it changes. Subscribing delivers the current
// value at once, then every change; setting an equal value notifies nobody unless forced.
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/reactive/stream.h"
#include "engine/reactive/subject.h"

namespace ashvale::engine {

template <typename T>
class ReactiveProperty {
  public:
    ReactiveProperty() : value_{} {}
    explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return value_; }
    void SetValue(T value) {
        if (value_ == value) return;
        value_ = std::move(value);
        Notify();
    }
    ReactiveProperty& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }
    void SetValueAndForceNotify(T value) {
        value_ = std::move(value);
        Notify();
    }
    bool HasObservers() const { return changed_.HasObservers(); }

    // Delivers the current value at once, then every change. A handler that throws on the
    // first value is logged and not subscribed, as a failing observer of a subject is.
    Connection Subscribe(typename Stream<T>::OnNext onNext) {
        if (!onNext) throw std::invalid_argument("ReactiveProperty::Subscribe: empty handler");
        try {
            onNext(value_);
        } catch (const std::exception& e) {
            detail::LogObserverFailure("[ReactiveProperty](Subscribe) observer failed: ", e.what());
            return Connection{};
        }
        return changed_.Subscribe(std::move(onNext));
    }

  private:
    // Observers get a copy, so one that destroys the property leaves the others a valid value.
    void Notify() {
        const T copy = value_;
        changed_.OnNext(copy);
    }

    T value_;
    Subject<T> changed_;
};

}  // namespace ashvale::engine
