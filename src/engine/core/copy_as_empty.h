#pragma once
// A member that must not travel with a copy of its component (a physics body, a cached bitmap,
// a file handle): copying gives a default-constructed value, so Instantiate still compiles and
// the copy builds its own in Awake. Moving moves the value.
#include <type_traits>
#include <utility>

namespace ashvale::engine {

template <typename T>
class CopyAsEmpty {
  public:
    CopyAsEmpty() = default;
    template <typename... A>
    explicit CopyAsEmpty(std::in_place_t, A&&... args) : value_(std::forward<A>(args)...) {}
    CopyAsEmpty(const CopyAsEmpty&) : value_() {}
    CopyAsEmpty(CopyAsEmpty&&) noexcept(std::is_nothrow_move_constructible_v<T>) = default;
    CopyAsEmpty& operator=(const CopyAsEmpty& o) {
        if (this != &o) value_ = T();
        return *this;
    }
    CopyAsEmpty& operator=(CopyAsEmpty&&) noexcept(std::is_nothrow_move_assignable_v<T>) = default;
    CopyAsEmpty& operator=(T v) {
        value_ = std::move(v);
        return *this;
    }

    T& Get() { return value_; }
    const T& Get() const { return value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

  private:
    T value_{};
};

}  // namespace ashvale::engine
