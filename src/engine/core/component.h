#pragma once
// Components: behaviour attached to a GameObject, owned by it, driven by the frame loop.
//
// Lifecycle (each at most once unless noted): Awake when the object is first active in the
// hierarchy; OnEnable each time the component becomes enabled on an active object; Start once,
// before the first FixedUpdate/Update, only while enabled; Update/LateUpdate/FixedUpdate every
// frame while enabled on an active object; OnDisable whenever it stops being so; OnDestroy once,
// if Awake ran. Routines started by a component stop when it is disabled or destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/copy_as_empty.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ashvale::engine {

class GameObject;
class Transform;
class Component;

namespace detail {
using Cloner = std::unique_ptr<Component> (*)(const Component&);
struct World;

// The frame callbacks a component type overrides; the loop keeps one list per callback, so a
// component that overrides none costs nothing per frame.
enum CallbackBits : std::uint8_t {
    kStartCallback = 1,
    kFixedUpdateCallback = 2,
    kUpdateCallback = 4,
    kLateUpdateCallback = 8,
    kAllCallbacks = 15,
};
template <typename T>
constexpr std::uint8_t CallbacksOf();
}  // namespace detail

class Component : public Object {
  public:
    Component() = default;
    // A copy is a fresh, unattached component: only the enabled flag (and the field values of
    // derived types) are copied, never the lifecycle state or the routines.
    Component(const Component& o)
        : Object(o), enabled_(o.enabled_), cloner_(o.cloner_), callbacks_(o.callbacks_) {}
    Component& operator=(const Component&) { return *this; }
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy (and awake).
    bool isActiveAndEnabled() const { return enabledState_; }
    // True from Destroy() until the destroy takes effect.
    bool IsDestroyPending() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Into `out`, cleared first (see GameObject::GetComponentsInChildren).
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine at once up to its first wait, then from the loop. Allowed from Awake on;
    // logs an error and returns an empty handle when the component is disabled, destroyed or
    // on an inactive object.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Deep copy used by Instantiate. By default the component's own copy constructor (found when
    // the component was added); override to copy non-copyable state by hand, or to refuse
    // (return nullptr). A copy of another dynamic type than the original fails Instantiate.
    virtual std::unique_ptr<Component> Clone() const;

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // The runtime's own: told when the component starts (before OnEnable) or stops (before
    // OnDisable) being enabled on an active object. Engine types keep their registries by it
    // (ActiveSet); game code uses OnEnable and OnDisable.
    virtual void OnActiveStateChanged(bool /*active*/) {}

  private:
    template <typename T>
    static std::unique_ptr<Component> CloneAs(const Component& c);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool enabledState_ = false;  // OnEnable delivered and OnDisable not yet
    bool started_ = false;
    bool destroyPending_ = false;
    bool destroying_ = false;
    detail::Cloner cloner_ = nullptr;
    std::uint8_t callbacks_ = detail::kAllCallbacks;  // set from the type by AddComponent
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;

    friend class GameObject;
    friend struct detail::World;
    friend class detail::RoutineScheduler;
};

[[noreturn]] void ThrowNotCopyable(const Component& c);

// T declares Clone itself (not only inherits it).
template <typename T>
concept ClonesItself = requires {
    requires std::is_same_v < decltype(&T::Clone), std::unique_ptr<Component>(T::*)
    () const > ;
};

// A component type Instantiate can copy with its own dynamic type: copyable with nobody
// overriding Clone, or declaring its own Clone. Checked where the type is added, so a
// non-copyable member is a compile error, not a run-time one; wrap members that must not be
// copied in CopyAsEmpty.
template <typename T>
concept InstantiableComponent = std::is_base_of_v<Component, T> &&
    (ClonesItself<T> || (std::is_copy_constructible_v<T> &&
                         std::is_same_v<decltype(&T::Clone), decltype(&Component::Clone)>));

template <typename T>
std::unique_ptr<Component> Component::CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(c));
    } else {
        ThrowNotCopyable(c);
    }
}

namespace detail {
// Seen from a class derived from T, a callback's member pointer names the class that last
// declared it: Component when T does not override it. A private override cannot be seen and
// counts as overriding.
template <typename T>
struct CallbackProbe : T {
    template <typename Pointer>
    static constexpr bool FromComponent = std::is_same_v<Pointer, void (Component::*)()>;
    static constexpr std::uint8_t Mask() {
        std::uint8_t m = 0;
        if constexpr (!requires { requires FromComponent<decltype(&CallbackProbe::Start)>; })
            m |= kStartCallback;
        if constexpr (!requires { requires FromComponent<decltype(&CallbackProbe::FixedUpdate)>; })
            m |= kFixedUpdateCallback;
        if constexpr (!requires { requires FromComponent<decltype(&CallbackProbe::Update)>; })
            m |= kUpdateCallback;
        if constexpr (!requires { requires FromComponent<decltype(&CallbackProbe::LateUpdate)>; })
            m |= kLateUpdateCallback;
        return m;
    }
};

template <typename T>
constexpr std::uint8_t CallbacksOf() {
    if constexpr (std::is_final_v<T>)
        return kAllCallbacks;
    else
        return CallbackProbe<T>::Mask();
}

template <typename T>
constexpr void CheckInstantiable() {
    static_assert(InstantiableComponent<T>,
                  "this component cannot be copied by Instantiate: make its members copyable "
                  "(CopyAsEmpty for those that must not be copied) or declare its own Clone");
}
}  // namespace detail

}  // namespace ashvale::engine
