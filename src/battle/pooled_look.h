#pragma once
// What the battle's pooled copies (monsters, coins) share: finding the template a copy was made
// from, and putting a copy's look back to that template's before it goes back to its pool, so
// the next life starts as a fresh copy would (no buff scale, no facing, no fade or flash, no
// stun mark, colliders on).
namespace ashvale::engine {
class GameObject;
}

namespace ashvale {

// Puts a copy back into its pool (Pools::Despawn: destroyed when it came from none). A copy
// already going with a destroyed ancestor (a scene unloading) is left to that destroy: moved
// out of it half torn down, it would live on in the pool unusable.
void ReturnToPool(engine::GameObject& copy);

// The template of the pool a copy came from, or null for a copy of no pool.
const engine::GameObject* PoolTemplateOf(const engine::GameObject& copy);

// Walks the copy and its template side by side (same shape: the copy was instantiated from it)
// and takes from the template: every descendant's active flag and local transform, the root's
// rotation and scale (its place is the pool's), every sprite renderer's colour, flips and
// enabled flag, and every collider's enabled flag. Allocates nothing.
void RestoreLookFrom(engine::GameObject& copy, const engine::GameObject& prefab);

}  // namespace ashvale
