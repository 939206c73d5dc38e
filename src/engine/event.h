#pragma once
// Multicast events with connections that can be scoped to an owner, and
// single-handler slots for the places where the game assigns a handler instead of adding one.
//
// Connections, scoped connections, bags and events copy as empty: a copy (a component copied
// by Instantiate, say) must never reach, or cut, the original's listeners.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace ashvale::engine {

namespace detail {
struct ListenerBase {
    bool connected = true;
    virtual ~ListenerBase() = default;
    virtual bool Live() { return connected; }
};
}  // namespace detail

// A handle to one listener. Disconnect() is idempotent and safe after the event died. A copy
// is empty (it neither disconnects nor reports the original's listener); move it to pass it on.
class Connection {
  public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::ListenerBase> l) : listener_(std::move(l)) {}
    Connection(const Connection&) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(const Connection& o) {
        if (this != &o) listener_.reset();
        return *this;
    }
    Connection& operator=(Connection&&) noexcept = default;

    void Disconnect() {
        if (auto l = listener_.lock()) l->connected = false;
        listener_.reset();
    }
    bool Connected() const {
        auto l = listener_.lock();
        return l && l->Live();
    }

  private:
    std::weak_ptr<detail::ListenerBase> listener_;
};

// Disconnects when it goes out of scope; hold it in the object whose life bounds the listener.
// A copy is empty; assigning a copy disconnects what this one held.
class ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}  // NOLINT: implicit by design
    ScopedConnection(const ScopedConnection&) {}
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, Connection{})) {}
    ScopedConnection& operator=(const ScopedConnection& o) {
        if (this != &o) c_.Disconnect();
        return *this;
    }
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.Disconnect();
            c_ = std::exchange(o.c_, Connection{});
        }
        return *this;
    }
    ~ScopedConnection() { c_.Disconnect(); }
    void Disconnect() { c_.Disconnect(); }
    bool Connected() const { return c_.Connected(); }
    Connection Release() { return std::exchange(c_, Connection{}); }

  private:
    Connection c_;
};

// A set of scoped connections dropped together (for example when a component is destroyed).
// A copy is empty.
class ConnectionBag {
  public:
    ConnectionBag() = default;
    ConnectionBag(const ConnectionBag&) {}
    ConnectionBag(ConnectionBag&&) noexcept = default;
    ConnectionBag& operator=(const ConnectionBag& o) {
        if (this != &o) Clear();
        return *this;
    }
    ConnectionBag& operator=(ConnectionBag&&) noexcept = default;

    void Add(Connection c) { items_.emplace_back(std::move(c)); }
    ConnectionBag& operator+=(Connection c) {
        Add(std::move(c));
        return *this;
    }
    void Clear() { items_.clear(); }
    std::size_t Size() const { return items_.size(); }

  private:
    std::vector<ScopedConnection> items_;
};

namespace detail {
// Logs a listener that threw; the event goes on with the next one. Out of line, so the many
// files that include this header do not depend on the logging header.
void LogListenerFailure(const char* message);
}  // namespace detail

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy starts with no listeners; assigning keeps this event's own listeners.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() {
        // A listener destroyed this event while it was being raised: the raises still on the
        // stack stop at once instead of reading the listener list.
        for (Raise* r = raise_; r; r = r->outer) r->eventGone = true;
    }

    [[nodiscard]] Connection Connect(Handler h) {
        auto l = std::make_shared<Listener>();
        l->handler = std::move(h);
        listeners_.push_back(l);
        return Connection(l);
    }
    // A listener that also ends when `owner` (an object or a component) is destroyed, so a
    // handler capturing the owner never runs on it after its end.
    [[nodiscard]] Connection Connect(const Object* owner, Handler h) {
        if (!owner || !owner->IsAlive())
            throw std::invalid_argument("Event::Connect: the owner is null or destroyed");
        auto l = std::make_shared<Listener>();
        l->handler = std::move(h);
        l->owner = const_cast<Object*>(owner);
        l->bound = true;
        listeners_.push_back(l);
        return Connection(l);
    }
    [[nodiscard]] Connection operator+=(Handler h) { return Connect(std::move(h)); }

    // Invokes every listener connected when the call began and still connected when its
    // turn comes. Listeners added during the call are not called by it. A listener that throws
    // is logged and the others still run.
    //
    // Raising copies nothing: while any raise runs, listeners are only appended (disconnected
    // ones are dropped by the next raise that starts outside of one), so the first `count`
    // entries stay the ones connected when this raise began.
    void Invoke(Args... args) {
        if (!raise_) Compact();
        Raise frame(*this);
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Held so a listener that destroys the event does not free its own handler.
            std::shared_ptr<Listener> l = listeners_[i];
            if (!l->Live()) continue;
            try {
                l->handler(args...);
            } catch (const std::exception& e) {
                detail::LogListenerFailure(e.what());
            } catch (...) {
                detail::LogListenerFailure("unknown exception");
            }
            if (frame.eventGone) return;
        }
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    bool HasListeners() const {
        for (auto& l : listeners_)
            if (l->Live()) return true;
        return false;
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (auto& l : listeners_)
            if (l->Live()) ++n;
        return n;
    }
    void Clear() {
        for (auto& l : listeners_) l->connected = false;
        if (!raise_) listeners_.clear();  // else a later raise drops them
    }

  private:
    struct Listener : detail::ListenerBase {
        Handler handler;
        Ref<Object> owner;
        bool bound = false;
        // An owner-bound listener disconnects itself once its owner is gone.
        bool Live() override {
            if (connected && bound && !owner) connected = false;
            return connected;
        }
    };
    // One raise in progress (raises nest when a listener raises the same event again).
    struct Raise {
        explicit Raise(Event& e) : event(e), outer(e.raise_) { e.raise_ = this; }
        ~Raise() {
            if (!eventGone) event.raise_ = outer;
        }
        Raise(const Raise&) = delete;
        Raise& operator=(const Raise&) = delete;
        Event& event;
        Raise* outer;
        bool eventGone = false;
    };
    void Compact() {
        std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) { return !l->Live(); });
    }
    std::vector<std::shared_ptr<Listener>> listeners_;
    Raise* raise_ = nullptr;  // the innermost raise in progress
};

// One assignable handler (the game writes `slot = handler`, not `+=`).
template <typename Signature>
class Slot;

template <typename R, typename... Args>
class Slot<R(Args...)> {
  public:
    Slot() = default;
    Slot& operator=(std::function<R(Args...)> h) {
        handler_ = std::move(h);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }
    R operator()(Args... args) const { return handler_(std::forward<Args>(args)...); }
    void Reset() { handler_ = nullptr; }

  private:
    std::function<R(Args...)> handler_;
};

}  // namespace ashvale::engine
