#pragma once
// A cold stream of values: Subscribe() starts delivery to one observer and returns a
// Connection that stops it. Subjects, reactive properties and the timers of Observable
// all hand out streams, so the game subscribes to each of them the same way and ties the
// subscription to an owner with ScopedConnection or ConnectionBag.
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/event.h"

namespace ashvale::engine {

// The value of a stream that only signals (a "something happened" subject).
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <typename T>
class Stream {
  public:
    using OnNext = std::function<void(const T&)>;
    using OnCompleted = std::function<void()>;
    using SubscribeFn = std::function<Connection(OnNext, OnCompleted)>;

    explicit Stream(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {
        if (!subscribe_) throw std::invalid_argument("Stream: empty subscribe function");
    }

    Connection Subscribe(OnNext onNext, OnCompleted onCompleted = {}) const {
        if (!onNext) throw std::invalid_argument("Stream::Subscribe: empty handler");
        return subscribe_(std::move(onNext), std::move(onCompleted));
    }
    // For observers that ignore the value.
    Connection Subscribe(std::function<void()> onNext, OnCompleted onCompleted = {}) const {
        if (!onNext) throw std::invalid_argument("Stream::Subscribe: empty handler");
        return subscribe_([f = std::move(onNext)](const T&) { f(); }, std::move(onCompleted));
    }

  private:
    SubscribeFn subscribe_;
};

}  // namespace ashvale::engine
