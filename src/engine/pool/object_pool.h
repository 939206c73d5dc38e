#pragma once
// Object pools: copies of one template kept inactive and handed out again instead of being
// destroyed and instantiated. Get activates a copy at a place under a parent; Release
// deactivates it and puts it back under the pool's container. Pools grow on demand and can be
// pre-warmed. Once warm, a get/release cycle instantiates nothing.
//
// Components of a copy that derive from IPoolable (besides Component) hear OnSpawn after the
// copy is placed and active, and OnDespawn before it is deactivated.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace ashvale::engine {

class IPoolable {
  public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}
};

class ObjectPool;

// Marks a copy as a member of its pool (left out of an Instantiate of the copy).
class PooledObject : public Component {
  public:
    ObjectPool* pool() const;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

  private:
    std::weak_ptr<ObjectPool*> pool_;
    bool inPool_ = false;
    std::vector<std::pair<Ref<Component>, IPoolable*>> poolables_;
    friend class ObjectPool;
};

class ObjectPool {
  public:
    // Copies of `prefab` (a template or a live object), kept under `container` while free (an
    // inactive holder of the pool's own in the active scene when null).
    explicit ObjectPool(const GameObject* prefab, Transform* container = nullptr);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool();

    // A free copy (or a new one) activated at `position` (world) under `parent` (a root of the
    // active scene when null).
    GameObject* Get(Vector3 position, Transform* parent = nullptr);
    // Deactivates a copy of this pool and keeps it for the next Get; another object is
    // destroyed. Releasing a free copy again does nothing.
    void Release(GameObject* go);
    // Makes copies until `count` are free.
    void Prewarm(int count);

    int CountInactive() const;
    int CountAll() const;  // copies made and still alive
    const GameObject* prefab() const { return prefab_.Get(); }
    Transform* container();
    // Destroys every copy, free or in use.
    void Clear();

  private:
    GameObject* Make();
    void Prune();

    Ref<GameObject> prefab_;
    Ref<GameObject> container_;
    bool ownContainer_ = false;
    std::vector<Ref<GameObject>> free_;
    std::vector<Ref<GameObject>> all_;
    std::shared_ptr<ObjectPool*> self_;
};

// One pool per template, made on first use.
class Pools {
  public:
    static ObjectPool& For(const GameObject* prefab);
    static GameObject* Spawn(const GameObject* prefab, Vector3 position,
                             Transform* parent = nullptr);
    // Back to its pool when it came from one; destroyed otherwise.
    static void Despawn(GameObject* go);
    static void Reset();
};

}  // namespace ashvale::engine
