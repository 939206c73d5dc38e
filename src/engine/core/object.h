#pragma once
// The base of everything the scene tree owns (objects and components) and `Ref<T>`, the
// non-owning handle the rest of the code keeps. A handle reads empty once its target is
// destroyed, so nothing ever dangles.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

namespace ashvale::engine {

class Object;

namespace detail {
struct World;

// Shared between an object and every handle to it; the object clears `target` when destroyed.
struct Handle {
    Object* target = nullptr;
};

class RefBase;

// While Instantiate copies a tree, every handle constructed or assigned registers here; after the
// copy, handles that point into the original are re-pointed at the matching copy.
struct CloneContext {
    static CloneContext* current;
    std::unordered_set<RefBase*> refs;
    std::unordered_map<const Handle*, std::shared_ptr<Handle>> map;  // original -> copy
    void Remap();
};

class RefBase {
  protected:
    RefBase() = default;
    explicit RefBase(std::shared_ptr<Handle> h) : handle_(std::move(h)) { Track(); }
    RefBase(const RefBase& o) : handle_(o.handle_) { Track(); }
    RefBase(RefBase&& o) noexcept : handle_(std::move(o.handle_)) { Track(); }
    RefBase& operator=(const RefBase& o) {
        handle_ = o.handle_;
        Track();
        return *this;
    }
    RefBase& operator=(RefBase&& o) noexcept {
        handle_ = std::move(o.handle_);
        Track();
        return *this;
    }
    ~RefBase() {
        if (CloneContext::current) CloneContext::current->refs.erase(this);
    }
    Object* Target() const { return handle_ ? handle_->target : nullptr; }
    const Handle* RawHandle() const { return handle_.get(); }

    std::shared_ptr<Handle> handle_;

  private:
    void Track() {
        if (CloneContext::current && handle_) CloneContext::current->refs.insert(this);
    }
    friend struct CloneContext;
};

}  // namespace detail

// Identity shared by GameObject and Component. A copy gets its own identity.
class Object {
  public:
    Object() : handle_(std::make_shared<detail::Handle>(detail::Handle{this})) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }  // identity never moves
    virtual ~Object() { handle_->target = nullptr; }

    // False once destroyed (deferred destroys take effect at the end of the frame).
    bool IsAlive() const { return handle_->target != nullptr; }
    // Stable for the object's life, distinct between live objects.
    std::uintptr_t GetInstanceID() const { return reinterpret_cast<std::uintptr_t>(handle_.get()); }

  protected:
    const std::shared_ptr<detail::Handle>& SharedHandle() const { return handle_; }
    void InvalidateHandle() { handle_->target = nullptr; }

  private:
    std::shared_ptr<detail::Handle> handle_;
    template <typename>
    friend class Ref;
    friend struct detail::World;
};

// Non-owning handle to a GameObject or a Component (of any type). Empty once the target is
// destroyed: `!ref`, `ref.Get() == nullptr`.
template <typename T>
class Ref : public detail::RefBase {
  public:
    // T may be incomplete where the Ref is declared (a component holding a Ref to its own type).
    Ref() = default;
    Ref(std::nullptr_t) {}                            // NOLINT: implicit by design
    Ref(T* p) : RefBase(p ? p->handle_ : nullptr) {}  // NOLINT: implicit by design
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o)
        : RefBase(static_cast<const RefBase&>(o)) {}  // NOLINT: upcast
    Ref(const Ref&) = default;
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;
    Ref& operator=(T* p) {
        *this = Ref(p);
        return *this;
    }

    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs a GameObject or Component type");
        Object* o = Target();
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const {
        T* p = Get();
        if (!p) ThrowEmpty();
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  private:
    [[noreturn]] static void ThrowEmpty();
    template <typename>
    friend class Ref;
};

[[noreturn]] void ThrowEmptyRef();

template <typename T>
void Ref<T>::ThrowEmpty() {
    ThrowEmptyRef();
}

}  // namespace ashvale::engine
