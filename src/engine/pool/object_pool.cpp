/*
 * Hands out copies of a template and takes them back, with a layer on top that keeps one pool per
 * template. A copy is listed in all_ from the moment it is made and in free_ only while it waits.
 * The PooledObject added to it leads back to its pool and holds the IPoolable components to
 * notify. Both lists hold Refs, so copies destroyed elsewhere become dead entries that are skipped
 * when counting and dropped when a copy is taken or the lists are pruned.
 */
#include "engine/pool/object_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/static_state.h"

namespace ashvale::engine {

// The copy holds a weak pointer to a shared cell containing the pool's address. When the pool is
// gone the lock fails or the cell holds null, so a copy that outlives its pool gets null, not a
// dangling pointer.
ObjectPool* PooledObject::pool() const {
    auto p = pool_.lock();
    return p ? *p : nullptr;
}

ObjectPool::ObjectPool(const GameObject* prefab, Transform* container)
    : prefab_(const_cast<GameObject*>(prefab)), self_(std::make_shared<ObjectPool*>(this)) {
    if (!prefab) throw std::invalid_argument("ObjectPool: the template is null");
    if (container)
        container_ = container->gameObject();
    else
        ownContainer_ = true;
}

ObjectPool::~ObjectPool() {
    *self_ = nullptr;
}

// Returns null when a container supplied by the caller has been destroyed; only the pool's own
// holder is made anew.
Transform* ObjectPool::container() {
    GameObject* c = container_.Get();
    if (!c && ownContainer_) {
        // An inactive holder in the active scene, so free copies never wake and a copy got
        // without a parent becomes a scene root. A scene load takes it and its copies; the pool
        // then grows again.
        c = GameObject::Create("[Pool] " + (prefab_ ? prefab_->name : std::string("?")));
        c->SetActive(false);
        container_ = c;
    }
    return c ? c->transform() : nullptr;
}

void ObjectPool::Prune() {
    // An object awaiting destruction counts as dead even while its Ref still resolves.
    auto dead = [](const Ref<GameObject>& r) { return !r || r->IsDestroyPending(); };
    free_.erase(std::remove_if(free_.begin(), free_.end(), dead), free_.end());
    all_.erase(std::remove_if(all_.begin(), all_.end(), dead), all_.end());
}

GameObject* ObjectPool::Make() {
    const GameObject* prefab = prefab_.Get();
    if (!prefab) throw std::logic_error("ObjectPool: the template is gone");
    Transform* holder = container();
    GameObject* go = Instantiate(prefab, holder);
    // The copy's own flag is cleared as well as its holder's, so Get can put it under an active
    // parent and place it before anything wakes.
    go->SetActive(false);
    auto* member = go->AddComponent<PooledObject>();
    member->pool_ = self_;
    // Collected once, which spares Get and Release a search; components added to the copy later
    // are not notified. The Ref beside each raw pointer tells whether that pointer may still be
    // used.
    for (Component* c : go->GetComponentsInChildren<Component>(true))
        if (auto* p = dynamic_cast<IPoolable*>(c)) member->poolables_.emplace_back(c, p);
    all_.emplace_back(go);
    return go;
}

// The count is a target, not an addition: with 2 free, Prewarm(5) makes 3. Zero or a negative
// count makes none.
void ObjectPool::Prewarm(int count) {
    Prune();
    while (static_cast<int>(free_.size()) < count) {
        GameObject* go = Make();
        go->GetComponent<PooledObject>()->inPool_ = true;
        free_.emplace_back(go);
    }
}

GameObject* ObjectPool::Get(Vector3 position, Transform* parent) {
    GameObject* go = nullptr;
    while (!free_.empty() && !go) {
        Ref<GameObject> r = std::move(free_.back());
        free_.pop_back();
        if (r && !r->IsDestroyPending()) go = r.Get();
    }
    if (!go) {
        // Pruning waits until a copy has to be made, so a Get served from the free list does not
        // scan both lists.
        Prune();
        go = Make();
    }
    auto* member = go->GetComponent<PooledObject>();
    member->inPool_ = false;
    // The parent comes first because the position is in world space; a later change of parent
    // could shift the copy.
    go->transform()->SetParent(parent, false);
    go->transform()->SetPosition(position);
    // Its bodies come to the new place as they wake (Rigidbody2D's enable).
    go->SetActive(true);
    for (auto& [ref, p] : member->poolables_)
        if (ref) p->OnSpawn();
    return go;
}

void ObjectPool::Release(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    auto* member = go->GetComponent<PooledObject>();
    if (!member || member->pool() != this) {
        Destroy(go);
        return;
    }
    if (member->inPool_) return;
    // Set before the callbacks, so a Release from inside OnDespawn returns at the check above.
    // Without that check a copy could enter free_ twice and be handed to two callers.
    member->inPool_ = true;
    for (auto& [ref, p] : member->poolables_)
        if (ref) p->OnDespawn();
    go->SetActive(false);
    if (Transform* holder = container()) go->transform()->SetParent(holder, false);
    free_.emplace_back(go);
}

int ObjectPool::CountInactive() const {
    int n = 0;
    for (const auto& r : free_) n += r && !r->IsDestroyPending();
    return n;
}

int ObjectPool::CountAll() const {
    int n = 0;
    for (const auto& r : all_) n += r && !r->IsDestroyPending();
    return n;
}

void ObjectPool::Clear() {
    for (auto& r : all_) Destroy(r);
    all_.clear();
    free_.clear();
}

// ---- per template ----

namespace {
struct PoolsState {
    std::vector<std::pair<Ref<GameObject>, std::unique_ptr<ObjectPool>>> pools;
};
PoolsState& P() {
    static PoolsState s;
    return s;
}
const StaticReset reset{"Pools", [] { Pools::Reset(); }};
}  // namespace

ObjectPool& Pools::For(const GameObject* prefab) {
    if (!prefab) throw std::invalid_argument("Pools::For: the template is null");
    auto& list = P().pools;
    // Pools of templates that are gone are dropped as they are met.
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& e) { return !e.first; }),
               list.end());
    for (auto& [ref, pool] : list)
        if (ref.Get() == prefab) return *pool;
    // The pool lives behind a unique_ptr, so references returned earlier stay valid when the
    // vector grows. They end when the template is gone and its entry is dropped, or at Reset.
    list.emplace_back(const_cast<GameObject*>(prefab), std::make_unique<ObjectPool>(prefab));
    return *list.back().second;
}

GameObject* Pools::Spawn(const GameObject* prefab, Vector3 position, Transform* parent) {
    return For(prefab).Get(position, parent);
}

void Pools::Despawn(GameObject* go) {
    if (!go) return;
    auto* member = go->GetComponent<PooledObject>();
    if (ObjectPool* pool = member ? member->pool() : nullptr)
        pool->Release(go);
    else
        Destroy(go);
}

void Pools::Reset() {
    // The world's own reset removes the copies; only the records go here.
    P().pools.clear();
}

}  // namespace ashvale::engine
