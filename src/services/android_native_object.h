#pragma once
// Wrappers over the runtime's native-object bridge: every publisher-SDK service is built on
// these, as it would be on a phone over the engine's Java bridge.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/bridge/native_object.h"

namespace ashvale {

namespace detail {
inline engine::NativeValue ToNative(const char* v) {
    return std::string(v);
}
inline engine::NativeValue ToNative(std::string_view v) {
    return std::string(v);
}
inline engine::NativeValue ToNative(const std::string& v) {
    return v;
}
inline engine::NativeValue ToNative(bool v) {
    return v;
}
inline engine::NativeValue ToNative(std::int32_t v) {
    return v;
}
inline engine::NativeValue ToNative(std::int64_t v) {
    return v;
}
inline engine::NativeValue ToNative(float v) {
    return v;
}
inline engine::NativeValue ToNative(double v) {
    return v;
}
inline engine::NativeValue ToNative(const std::vector<std::string>& v) {
    return v;
}
inline engine::NativeValue ToNative(const engine::NativeObjectPtr& v) {
    return v;
}
}  // namespace detail

// An object's identity hash as an unsigned decimal: names the hidden callback objects.
std::string IdentityHashText(const void* object);

class AndroidNativeObject {
  public:
    AndroidNativeObject() = default;
    // Creates a new native object of the class, with no constructor arguments.
    explicit AndroidNativeObject(std::string_view className);
    explicit AndroidNativeObject(engine::NativeObjectPtr nativeObject)
        : _nativeObject(std::move(nativeObject)) {}
    virtual ~AndroidNativeObject() = default;

    const engine::NativeObjectPtr& JavaObject() const { return _nativeObject; }
    void SetNativeObject(engine::NativeObjectPtr obj) { _nativeObject = std::move(obj); }

  protected:
    // Calls a native method; a native failure throws engine::NativeException.
    template <typename R = void, typename... A>
    R Call(std::string_view method, const A&... args) const {
        std::vector<engine::NativeValue> values{detail::ToNative(args)...};
        auto result = Target().Call(method, values);
        if constexpr (!std::is_void_v<R>) return engine::NativeCast<R>(result);
    }

  private:
    engine::NativeObject& Target() const;
    engine::NativeObjectPtr _nativeObject;
};

// A view of a native list: its size is read once, when the view is made.
template <typename T>
class JavaList : public AndroidNativeObject {
  public:
    explicit JavaList(engine::NativeObjectPtr list)
        : AndroidNativeObject(std::move(list)), count_(Call<std::int32_t>("size")) {}

    std::int32_t Count() const { return count_; }
    T GetElementAt(std::int32_t index) const { return Call<T>("get", index); }
    std::vector<T> ToArray() const {
        std::vector<T> items;
        if (count_ <= 0) return items;
        items.reserve(static_cast<std::size_t>(count_));
        for (std::int32_t i = 0; i < count_; ++i) items.push_back(GetElementAt(i));
        return items;
    }

  private:
    std::int32_t count_;
};

}  // namespace ashvale
