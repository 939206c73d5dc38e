#pragma once
// Generic singleton components kept on the never-destroyed holder "Singletons", and the
// registry of named never-destroyed objects behind it.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/static_state.h"

namespace ashvale {

// Registers its object under the object's name and keeps it through scene loads. A second
// object of a registered name destroys itself at once.
class SingletonObject : public engine::Component {
  public:
    static constexpr const char* kSingletonsName = "Singletons";
    static constexpr const char* kVisualEffectsName = "Visual Effects";

    // The registered object of that name, or null (also once that object was destroyed).
    static engine::GameObject* Get(const std::string& name);

  protected:
    void Awake() override;
};

// One instance of T per process: the first one created wins, later copies destroy their own
// object in their creation callback. T derives from Singleton<T>; a T that overrides Awake
// calls Singleton<T>::Awake first and returns when its object is gone.
template <typename T>
class Singleton : public engine::Component {
  public:
    // The instance: the stored one, else a T on "Singletons" (created on demand), else any
    // active T of the scene, else a new T added to "Singletons".
    static T* Instance();
    static bool HasInstance() { return static_cast<bool>(instance_); }
    // Stores the instance; a root object is kept through scene loads.
    static void SetInstance(T* component);

  protected:
    void Awake() override;
    // False when this copy lost to an earlier instance (its object is gone).
    bool IsInstance() const { return instance_.Get() == static_cast<const T*>(this); }

  private:
    static void RegisterReset();
    static inline engine::Ref<T> instance_;
};

template <typename T>
void Singleton<T>::RegisterReset() {
    static const bool registered = [] {
        engine::StaticState::Register("Singleton<" + engine::detail::TypeName(typeid(T)) + ">",
                                      [] { instance_.Reset(); });
        return true;
    }();
    (void)registered;
}

template <typename T>
T* Singleton<T>::Instance() {
    RegisterReset();
    if (instance_) return instance_.Get();
    engine::GameObject* holder = SingletonObject::Get(SingletonObject::kSingletonsName);
    if (!holder) {
        holder = engine::GameObject::Create(SingletonObject::kSingletonsName);
        holder->AddComponent<SingletonObject>();
    }
    T* found = holder->GetComponent<T>();
    if (!found) found = engine::FindObjectOfType<T>();
    if (!found) {
        found = holder->AddComponent<T>();  // its Awake stores it
        if (!instance_ && found) SetInstance(found);
    } else {
        SetInstance(found);
    }
    return instance_.Get();
}

template <typename T>
void Singleton<T>::SetInstance(T* component) {
    RegisterReset();
    instance_ = component;
    if (component && !component->transform()->parent())
        engine::DontDestroyOnLoad(component->gameObject());
}

template <typename T>
void Singleton<T>::Awake() {
    RegisterReset();
    T* self = static_cast<T*>(this);
    if (!instance_) {
        SetInstance(self);
    } else if (instance_.Get() != self) {
        engine::DestroyImmediate(gameObject());
    }
}

}  // namespace ashvale
