/*
 * Puts a pooled copy back to its template's look and hands it to its pool. RestoreTree handles one
 * object, then calls itself for each child pair, matching children by index, and RestoreComponents
 * matches components by index in the same way. The template is only read, so one template can
 * serve many copies.
 */
#include "battle/pooled_look.h"

#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/pool/object_pool.h"
#include "engine/render/sprite_renderer.h"

namespace ashvale {
namespace {

void RestoreComponents(engine::GameObject& copy, const engine::GameObject& prefab) {
    // The copy's components are the template's in the same order (the pool's marker comes
    // after them).
    const std::size_t n = std::min(copy.ComponentCount(), prefab.ComponentCount());
    for (std::size_t i = 0; i < n; ++i) {
        engine::Component* c = copy.ComponentAt(i);
        const engine::Component* t = prefab.ComponentAt(i);
        // Equal dynamic types are what make the static_cast below valid; a pair that differs is
        // skipped, not guessed at.
        if (typeid(*c) != typeid(*t)) continue;
        if (auto* sr = dynamic_cast<engine::SpriteRenderer*>(c)) {
            const auto* ts = static_cast<const engine::SpriteRenderer*>(t);
            sr->color = ts->color;
            sr->flipX = ts->flipX;
            sr->flipY = ts->flipY;
            if (sr->enabled() != ts->enabled()) sr->SetEnabled(ts->enabled());
        } else if (auto* col = dynamic_cast<engine::Collider2D*>(c)) {
            if (col->enabled() != t->enabled()) col->SetEnabled(t->enabled());
        }
    }
}

void RestoreTree(engine::GameObject& copy, const engine::GameObject& prefab, bool root) {
    engine::Transform* ct = copy.transform();
    const engine::Transform* pt = prefab.transform();
    // The root's active flag and position are left alone, since the pool decides both; a child's
    // belong to the look.
    if (!root) {
        if (copy.activeSelf() != prefab.activeSelf()) copy.SetActive(prefab.activeSelf());
        ct->SetLocalPosition(pt->localPosition());
    }
    ct->SetLocalRotation(pt->localRotation());
    ct->SetLocalScale(pt->localScale());
    RestoreComponents(copy, prefab);
    // The smaller count bounds the walk, so children added to the copy during its life are neither
    // visited nor removed.
    const std::size_t n = std::min(copy.ChildCount(), prefab.ChildCount());
    for (std::size_t i = 0; i < n; ++i) RestoreTree(*copy.ChildAt(i), *prefab.ChildAt(i), false);
}

}  // namespace

void ReturnToPool(engine::GameObject& copy) {
    if (!copy.IsAlive()) return;
    if (copy.IsDestroyPending())
        engine::Destroy(&copy);
    else
        engine::Pools::Despawn(&copy);
}

const engine::GameObject* PoolTemplateOf(const engine::GameObject& copy) {
    // The pool's marker component leads from the copy to its pool and on to the template; a
    // missing link gives null.
    const auto* member = copy.GetComponent<engine::PooledObject>();
    const engine::ObjectPool* pool = member ? member->pool() : nullptr;
    return pool ? pool->prefab() : nullptr;
}

void RestoreLookFrom(engine::GameObject& copy, const engine::GameObject& prefab) {
    RestoreTree(copy, prefab, true);
}

}  // namespace ashvale
