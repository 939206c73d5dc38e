#pragma once
// Objects of the native side (the phone's Java layer; on the desktop, our own stand-ins),
// reached by class name and called by method name with typed arguments, as the game would
// call a Java object through the engine's bridge.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace ashvale::engine {

class NativeObject;
using NativeObjectPtr = std::shared_ptr<NativeObject>;

// One argument or result. `std::monostate` is the native null.
using NativeValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double,
                                 std::string, std::vector<std::string>, NativeObjectPtr>;

// What a native call raises: an unknown class or method, wrong arguments, or a failure of the
// native code itself (the equivalent of a Java exception crossing the bridge).
class NativeException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string_view NativeTypeName(const NativeValue& v);

// Strict conversions, as a typed bridge does them: an int never reads as a bool or a text.
template <typename T>
T NativeCast(const NativeValue& v);

template <>
inline NativeValue NativeCast<NativeValue>(const NativeValue& v) {
    return v;
}

namespace detail {
template <typename T>
T StrictGet(const NativeValue& v, std::string_view expected) {
    if (auto* p = std::get_if<T>(&v)) return *p;
    throw NativeException("expected " + std::string(expected) + ", got " +
                          std::string(NativeTypeName(v)));
}
}  // namespace detail

template <>
inline bool NativeCast<bool>(const NativeValue& v) {
    return detail::StrictGet<bool>(v, "boolean");
}
template <>
inline std::int32_t NativeCast<std::int32_t>(const NativeValue& v) {
    return detail::StrictGet<std::int32_t>(v, "int");
}
template <>
inline std::int64_t NativeCast<std::int64_t>(const NativeValue& v) {
    // An int widens to a long, as in Java.
    if (auto* p = std::get_if<std::int32_t>(&v)) return *p;
    return detail::StrictGet<std::int64_t>(v, "long");
}
template <>
inline float NativeCast<float>(const NativeValue& v) {
    return detail::StrictGet<float>(v, "float");
}
template <>
inline double NativeCast<double>(const NativeValue& v) {
    if (auto* p = std::get_if<float>(&v)) return *p;
    return detail::StrictGet<double>(v, "double");
}
template <>
inline std::string NativeCast<std::string>(const NativeValue& v) {
    return detail::StrictGet<std::string>(v, "String");
}
template <>
inline std::vector<std::string> NativeCast<std::vector<std::string>>(const NativeValue& v) {
    return detail::StrictGet<std::vector<std::string>>(v, "String[]");
}
template <>
inline NativeObjectPtr NativeCast<NativeObjectPtr>(const NativeValue& v) {
    // A null reaches an object parameter as null.
    if (std::holds_alternative<std::monostate>(v)) return nullptr;
    return detail::StrictGet<NativeObjectPtr>(v, "Object");
}

// Base of every native-side class. Subclasses bind their methods by name in the constructor.
class NativeObject : public std::enable_shared_from_this<NativeObject> {
  public:
    explicit NativeObject(std::string className) : className_(std::move(className)) {}
    virtual ~NativeObject() = default;
    NativeObject(const NativeObject&) = delete;
    NativeObject& operator=(const NativeObject&) = delete;

    const std::string& ClassName() const { return className_; }
    bool HasMethod(std::string_view name) const;

    // Calls a bound method. Throws NativeException for an unknown method, a wrong argument
    // count or type, and for whatever the method itself throws.
    NativeValue Call(std::string_view method, std::span<const NativeValue> args = {});
    NativeValue Call(std::string_view method, std::initializer_list<NativeValue> args) {
        return Call(method, std::span<const NativeValue>(args.begin(), args.size()));
    }

  protected:
    using RawMethod = std::function<NativeValue(std::span<const NativeValue>)>;
    void BindRaw(std::string name, RawMethod method);

    // Binds a member function; its parameter types give the strict argument conversions.
    template <typename C, typename R, typename... A>
    void Bind(std::string name, R (C::*method)(A...)) {
        C* self = static_cast<C*>(this);
        BindRaw(name, [self, method, n = name](std::span<const NativeValue> args) -> NativeValue {
            if (args.size() != sizeof...(A))
                throw NativeException(n + ": expected " + std::to_string(sizeof...(A)) +
                                      " arguments, got " + std::to_string(args.size()));
            return Invoke(self, method, args, std::index_sequence_for<A...>{});
        });
    }

  private:
    template <typename C, typename R, typename... A, std::size_t... I>
    static NativeValue Invoke(C* self, R (C::*method)(A...), std::span<const NativeValue> args,
                              std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (self->*method)(NativeCast<std::decay_t<A>>(args[I])...);
            return std::monostate{};
        } else {
            return NativeValue((self->*method)(NativeCast<std::decay_t<A>>(args[I])...));
        }
    }

    std::string className_;
    std::unordered_map<std::string, RawMethod> methods_;
};

// A native list ("size", "get"), the form in which native code returns collections.
class NativeList : public NativeObject {
  public:
    explicit NativeList(std::vector<NativeValue> items = {});
    const std::vector<NativeValue>& Items() const { return items_; }

  private:
    std::int32_t Size();
    NativeValue Get(std::int32_t index);
    std::vector<NativeValue> items_;
};

}  // namespace ashvale::engine
