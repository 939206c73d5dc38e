#pragma once
// Small shared helpers: resource paths of stored asset paths, Roman numerals, component
// copies.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace ashvale {

class CommonUtils {
  public:
    // The directory part joined by "/" with the file name without its last extension:
    // "Prefabs/UI/Window.prefab" gives "Prefabs/UI/Window", "Window.prefab" gives "Window".
    static std::string GetPathWithoutExtension(std::string_view path);

    // Greedy Roman numeral; 0 and negatives give the empty text.
    static std::string IntToRoman(std::int32_t value);

    // Copies the values of `other` into `target` when both are exactly of type T and returns
    // `target`; nothing otherwise. The copy is T's copy assignment: the type's own fields,
    // never the engine's state (object, enabled flag, lifecycle, routines).
    template <typename T>
    requires std::derived_from<T, engine::Component> && std::copyable<T>
    static T* GetCopyOf(T* target, const engine::Component* other) {
        if (target == nullptr || other == nullptr) return nullptr;
        if (typeid(*target) != typeid(T) || typeid(*other) != typeid(T)) return nullptr;
        *target = static_cast<const T&>(*other);
        return target;
    }

    // Adds a new T to the object and fills it from `source` with GetCopyOf.
    template <typename T>
    requires std::derived_from<T, engine::Component> && std::copyable<T>
    static T* AddComponent(engine::GameObject* object, const T& source) {
        return GetCopyOf(object->AddComponent<T>(), &source);
    }
};

}  // namespace ashvale
