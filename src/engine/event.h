#pragma once
// Multicast events with connections that can be scoped to an owner, and
// single-handler slots for the places where the game assigns a handler instead of adding one.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ashvale::engine {

namespace detail {
struct ListenerBase {
    bool connected = true;
    virtual ~ListenerBase() = default;
};
}  // namespace detail

// A copyable handle to one listener. Disconnect() is idempotent and safe after the event died.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::ListenerBase> l) : listener_(std::move(l)) {}
    void Disconnect() {
        if (auto l = listener_.lock()) l->connected = false;
        listener_.reset();
    }
    bool Connected() const {
        auto l = listener_.lock();
        return l && l->connected;
    }

private:
    std::weak_ptr<detail::ListenerBase> listener_;
};

// Disconnects when it goes out of scope; hold it in the object whose life bounds the listener.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}  // NOLINT: implicit by design
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, Connection{})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.Disconnect();
            c_ = std::exchange(o.c_, Connection{});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { c_.Disconnect(); }
    void Disconnect() { c_.Disconnect(); }
    bool Connected() const { return c_.Connected(); }
    Connection Release() { return std::exchange(c_, Connection{}); }

private:
    Connection c_;
};

// A set of scoped connections dropped together (for example when a component is destroyed).
class ConnectionBag {
public:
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

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Connect(Handler h) {
        auto l = std::make_shared<Listener>();
        l->handler = std::move(h);
        listeners_.push_back(l);
        return Connection(l);
    }
    Connection operator+=(Handler h) { return Connect(std::move(h)); }

    // Invokes every listener connected when the call began and still connected when its
    // turn comes. Listeners added during the call are not called by it.
    void Invoke(Args... args) {
        Compact();
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (l->connected) l->handler(args...);
        }
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    bool HasListeners() const {
        for (auto& l : listeners_)
            if (l->connected) return true;
        return false;
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (auto& l : listeners_)
            if (l->connected) ++n;
        return n;
    }
    void Clear() {
        for (auto& l : listeners_) l->connected = false;
        listeners_.clear();
    }

private:
    struct Listener : detail::ListenerBase {
        Handler handler;
    };
    void Compact() {
        std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) { return !l->connected; });
    }
    std::vector<std::shared_ptr<Listener>> listeners_;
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
