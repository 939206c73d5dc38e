#pragma once
// GameObject: a named node of the scene tree with an own active flag, a layer, ordered children
// and components (the first is always its Transform). Objects are owned by the tree (a scene's
// root list or their parent) and handed out as non-owning pointers; keep a Ref<GameObject> to
// hold one across frames.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"

namespace ashvale::engine {

enum class RootSpace { Scene, DontDestroyOnLoad, Template };

class GameObject;

// An object's name, read as a string. Setting another one moves the structure version of the
// object and its parents (GameObject::SubtreeVersion), as a change of the tree does: a cache of
// paths (an animator's bound parts) then compares versions instead of names every frame.
class ObjectName {
  public:
    ObjectName(const ObjectName&) = delete;
    ObjectName& operator=(const ObjectName& other) { return *this = other.value_; }
    ObjectName& operator=(std::string value);
    ObjectName& operator=(const char* value) { return *this = std::string(value); }
    ObjectName& operator=(std::string_view value) { return *this = std::string(value); }
    ObjectName& operator+=(std::string_view more) { return *this = value_ + std::string(more); }

    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }
    operator std::string_view() const { return value_; }
    const char* c_str() const { return value_.c_str(); }
    bool empty() const { return value_.empty(); }
    bool starts_with(std::string_view p) const { return value_.starts_with(p); }
    std::size_t find(std::string_view p, std::size_t from = 0) const {
        return value_.find(p, from);
    }
    std::size_t rfind(std::string_view p, std::size_t from = std::string::npos) const {
        return value_.rfind(p, from);
    }

    friend bool operator==(const ObjectName& a, const ObjectName& b) {
        return a.value_ == b.value_;
    }
    friend bool operator==(const ObjectName& a, std::string_view b) { return a.value_ == b; }
    friend bool operator==(const ObjectName& a, const std::string& b) { return a.value_ == b; }
    friend bool operator==(const ObjectName& a, const char* b) { return a.value_ == b; }
    friend std::string operator+(const ObjectName& a, std::string_view b) {
        return a.value_ + std::string(b);
    }
    friend std::string operator+(const ObjectName& a, const char* b) { return a.value_ + b; }
    friend std::string operator+(const ObjectName& a, const std::string& b) { return a.value_ + b; }
    friend std::string operator+(const std::string& a, const ObjectName& b) { return a + b.value_; }
    friend std::string operator+(const char* a, const ObjectName& b) { return a + b.value_; }
    friend std::ostream& operator<<(std::ostream& os, const ObjectName& n);

  private:
    friend class GameObject;
    explicit ObjectName(GameObject* owner) : owner_(owner) {}
    GameObject* owner_;
    std::string value_;
};

class GameObject final : public Object {
  public:
    // Creates an object under `parent` (nullptr: a root of the active scene, or a template root
    // while a Resources builder runs). TTransform picks the transform type.
    template <typename TTransform = Transform>
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    ObjectName name{this};
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;
    // Cascades enable/disable (and first awake) to the subtree when the hierarchy state changes.
    void SetActive(bool value);

    Transform* transform() const { return static_cast<Transform*>(components_.front().get()); }
    // A template (prefab) loaded through Resources: never updated, only copied.
    bool IsTemplate() const { return isTemplate_; }
    bool IsDontDestroyOnLoad() const;
    // True from Destroy() (on it or an ancestor) until the destroy takes effect.
    bool IsDestroyPending() const;

    // Adds a component; it awakes and enables at once when the object is active. Adding a
    // Transform-derived type replaces the plain Transform in place.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object and its descendants, depth first in sibling order; inactive objects are
    // skipped unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into `out` (cleared first), for a caller that keeps one vector (and its
    // capacity) across calls, so a warm call allocates nothing.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object and its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t i) const { return components_.at(i).get(); }

    // An active object by name or path. "A/B" matches a B whose parent is A anywhere;
    // "/A/B" starts at a root. nullptr when none.
    static GameObject* Find(std::string_view path);

    // Hierarchy access for Transform and the runtime.
    GameObject* parentObject() const { return parent_; }
    // The structure version of the last change in this object's subtree (itself included):
    // caches over one subtree (a canvas's draw list) compare it, so a change elsewhere in the
    // world (a coin spawned on the battlefield) keeps them.
    std::uint64_t SubtreeVersion() const { return subtreeVersion_; }
    // The shape version (detail::ShapeVersion) of the last shape change in this object's
    // subtree: the UI's layout compares its canvases', so a creature turning on the
    // battlefield does not lay the pages out again.
    std::uint64_t SubtreeShapeVersion() const { return subtreeShapeVersion_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* ChildAt(std::size_t i) const { return children_.at(i).get(); }

  private:
    GameObject() = default;
    void AddComponentInternal(std::unique_ptr<Component> c);
    Transform* ReplaceTransform(std::unique_ptr<Transform> t);
    template <typename Fn>
    void Visit(bool includeInactive, Fn&& fn) const;

    GameObject* parent_ = nullptr;
    std::uint64_t subtreeVersion_ = 0;
    std::uint64_t subtreeShapeVersion_ = 0;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool isTemplate_ = false;
    RootSpace space_ = RootSpace::Scene;  // meaningful on roots
    bool destroyPending_ = false;
    bool destroying_ = false;
    // Where this subtree's components sat in its root's frame lists at their last build, and
    // the subtree version then: an unchanged subtree is copied from there, not walked again.
    struct FrameSpan {
        std::uint64_t build = 0;  // the root's build (0: none)
        std::uint64_t version = 0;
        std::uint32_t begin[4] = {}, end[4] = {};
    };
    FrameSpan frameSpan_;

    friend class Transform;
    friend class Component;
    friend struct detail::World;
};

// Deferred destroy: takes effect at the end of the frame (disable first, then destroy, children
// too). Idempotent; nullptr is ignored.
void Destroy(GameObject* obj);
void Destroy(Component* component);
// Detaches and destroys at once (callbacks included).
void DestroyImmediate(GameObject* obj);
void DestroyImmediate(Component* component);
template <typename T>
void Destroy(const Ref<T>& r) {
    Destroy(r.Get());
}
template <typename T>
void DestroyImmediate(const Ref<T>& r) {
    DestroyImmediate(r.Get());
}
// Keeps a root object (and its subtree) through scene loads.
void DontDestroyOnLoad(GameObject* obj);

// Deep copy of a template or a live object: children, components with their field values, and
// handles inside the copy that pointed into the original re-pointed into the copy. The copy is
// named original + "(Clone)". Under a parent it keeps the original's local values (its world
// values with instantiateInWorldSpace); as a root it keeps the original's world values. It
// awakes and enables at once when active.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool instantiateInWorldSpace = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Transform* parent = nullptr);
// Copies the component's object and returns the matching component of the copy.
template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original,
                                                        Transform* parent = nullptr) {
    if (!original) return static_cast<T*>(nullptr);
    GameObject* src = original->gameObject();
    GameObject* copy = Instantiate(src, parent);
    for (std::size_t i = 0; i < src->ComponentCount(); ++i)
        if (src->ComponentAt(i) == original) return dynamic_cast<T*>(copy->ComponentAt(i));
    return nullptr;
}

namespace detail {
// Move whenever the tree's structure changes (objects and components added, removed,
// reordered, enabled or disabled, activated or deactivated) or any transform's values change;
// caches over the tree (frame lists, draw lists, layouts) compare them to know they are stale.
std::uint64_t StructureVersion();
std::uint64_t TransformVersion();
// `at`: the object whose subtree changed (it and its parents get the new SubtreeVersion).
void TouchStructure(GameObject* at);
void TouchTransforms();
// Moves with every transform change except a plain move (a local or anchored position):
// sizes, anchors, pivots, scales, rotations. What the UI's layout reads, so moving a list's
// content (scrolling) never re-runs the layout. TouchShape also moves TransformVersion; `at`
// (the object whose shape changed) and its parents get the new SubtreeShapeVersion.
std::uint64_t ShapeVersion();
void TouchShape(GameObject* at);

// Calls fn(GameObject*) for every object of the scene and the never-destroyed objects, depth
// first; inactive subtrees are skipped unless includeInactive. Objects being destroyed are skipped.
void ForEachWorldObject(bool includeInactive, const std::function<void(GameObject*)>& fn);
std::string TypeName(const std::type_info& t);
// Sibling indices from the root down, the never-destroyed roots after the scene's: compares as
// hierarchy (drawing) order. For the few things sorted by it (cameras, canvases, sprites on a
// tie), computed when their set or the tree changed.
std::vector<int> HierarchyPath(const GameObject* go);
}  // namespace detail

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::ForEachWorldObject(includeInactive, [&](GameObject* o) {
        if (!found) found = o->GetComponent<T>();
    });
    return found;
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    detail::ForEachWorldObject(includeInactive, [&](GameObject* o) {
        for (T* c : o->GetComponents<T>()) out.push_back(c);
    });
    return out;
}

// The components of type T on the live objects (FindObjectsOfType<T>), kept until the tree's
// structure changes: what a system walking them every frame (cameras, canvases, sprite
// renderers) reads instead of scanning the world. Rebuilt by the first call after a change, so
// do not hold it across code that may change the tree.
template <typename T>
const std::vector<T*>& LiveObjectsOfType() {
    static std::vector<T*> list;
    static std::uint64_t builtFor = 0;
    if (builtFor != detail::StructureVersion()) {
        list = FindObjectsOfType<T>();
        builtFor = detail::StructureVersion();
    }
    return list;
}

// ---- templates ----

// Creates an object with an explicit transform (GameObject::Create forwards here).
GameObject* CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> t);

template <typename TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    detail::CheckInstantiable<TTransform>();
    auto t = std::make_unique<TTransform>();
    t->cloner_ = &Component::CloneAs<TTransform>;
    t->callbacks_ = detail::CallbacksOf<TTransform>();
    return CreateObject(std::move(name), parent, std::move(t));
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    detail::CheckInstantiable<T>();
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (auto* existing = dynamic_cast<T*>(transform())) return existing;
        auto t = std::make_unique<T>(std::forward<Args>(args)...);
        t->cloner_ = &Component::CloneAs<T>;
        t->callbacks_ = detail::CallbacksOf<T>();
        return static_cast<T*>(ReplaceTransform(std::move(t)));
    } else {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->cloner_ = &Component::CloneAs<T>;
        c->callbacks_ = detail::CallbacksOf<T>();
        T* raw = c.get();
        AddComponentInternal(std::move(c));
        return raw;
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    // Components stay visible until detached, so OnDestroy code can still reach its siblings.
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename Fn>
void GameObject::Visit(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy()) return;
    struct Walk {
        static bool Go(const GameObject* o, bool inc, Fn& f) {
            if (!inc && !o->activeSelf_) return false;
            if (f(const_cast<GameObject*>(o))) return true;
            for (std::size_t i = 0; i < o->children_.size(); ++i)
                if (Go(o->children_[i].get(), inc, f)) return true;
            return false;
        }
    };
    Walk::Go(this, includeInactive, fn);
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Visit(includeInactive,
          [&](GameObject* o) { return (found = o->GetComponent<T>()) != nullptr; });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    Visit(includeInactive, [&](GameObject* o) {
        for (auto& c : o->components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return false;
    });
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (auto* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive)
                       : std::vector<T*>{};
}
template <typename T>
void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    if (gameObject_) gameObject_->GetComponentsInChildren(out, includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace ashvale::engine
