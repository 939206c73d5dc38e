#include "services/android_native_object.h"

#include <functional>

#include "engine/bridge/native_bridge.h"

namespace ashvale {

std::string IdentityHashText(const void* object) {
    const auto h = std::hash<const void*>{}(object);
    return std::to_string(static_cast<std::uint32_t>(h ^ (h >> 32)));
}

AndroidNativeObject::AndroidNativeObject(std::string_view className)
    : _nativeObject(engine::NativeBridge::Create(className)) {}

engine::NativeObject& AndroidNativeObject::Target() const {
    if (!_nativeObject) throw engine::NativeException("NullPointerException: no native object");
    return *_nativeObject;
}

}  // namespace ashvale
