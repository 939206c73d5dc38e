/*
 * Dispatches calls on native objects by method name and supplies the list object native code
 * returns. Binding stores a callable under a name in a per-object table; Call looks the name up,
 * runs the callable on the argument span and rethrows standard exceptions as NativeException with
 * the class and method in front. NativeList binds its own two methods this way.
 */
#include "engine/bridge/native_object.h"

namespace ashvale::engine {

std::string_view NativeTypeName(const NativeValue& v) {
    // The order must match the alternatives of NativeValue, because the variant's index picks the
    // name: index 0 is "null", index 2 is "int".
    static constexpr std::string_view names[] = {"null",   "boolean", "int",      "long",  "float",
                                                 "double", "String",  "String[]", "Object"};
    return names[v.index()];
}

bool NativeObject::HasMethod(std::string_view name) const {
    return methods_.find(std::string(name)) != methods_.end();
}

void NativeObject::BindRaw(std::string name, RawMethod method) {
    methods_[std::move(name)] = std::move(method);
}

NativeValue NativeObject::Call(std::string_view method, std::span<const NativeValue> args) {
    auto it = methods_.find(std::string(method));
    if (it == methods_.end())
        throw NativeException("NoSuchMethodError: " + className_ + "." + std::string(method));
    // Copy the callable: a method may rebind methods of its own object.
    auto fn = it->second;
    try {
        return fn(args);
    } catch (const NativeException& e) {
        throw NativeException(className_ + "." + std::string(method) + ": " + e.what());
    } catch (const std::exception& e) {
        throw NativeException(className_ + "." + std::string(method) + ": " + e.what());
    }
}

NativeList::NativeList(std::vector<NativeValue> items)
    : NativeObject("java.util.ArrayList"), items_(std::move(items)) {
    Bind("size", &NativeList::Size);
    Bind("get", &NativeList::Get);
}

std::int32_t NativeList::Size() {
    return static_cast<std::int32_t>(items_.size());
}

NativeValue NativeList::Get(std::int32_t index) {
    // For three items the valid indexes are 0 to 2, so 3 throws, as does every index on an empty
    // list.
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size())
        throw NativeException("IndexOutOfBoundsException: Index " + std::to_string(index) +
                              " out of bounds for length " + std::to_string(items_.size()));
    return items_[static_cast<std::size_t>(index)];
}

}  // namespace ashvale::engine
