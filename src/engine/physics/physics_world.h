#pragma once
// Internal: the Box2D world behind Physics2D, the body records shared by Rigidbody2D and
// Collider2D, and the sync between transforms and bodies. Not for game code.
#include <box2d/box2d.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/physics/physics2d.h"

namespace ashvale::engine {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;

namespace detail {

// A transform's world pose in the plane (what the body follows), kept by the transform until
// it or a parent moves.
using Pose2D = Transform::Pose2D;
inline const Pose2D& WorldPose(const Transform* t) {
    return t->WorldPose2D();
}

// The Box2D body of a Rigidbody2D, or the static body of a collider without one.
struct PhysicsBody {
    b2Body* body = nullptr;
    std::uint64_t generation = 0;  // of the world that made it
    GameObject* object = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null: a collider's own static body
    std::vector<Collider2D*> colliders;
    Pose2D seen;  // the transform's pose as last pushed or written back
    b2Vec2 bodyPos{0, 0};
    float bodyAngle = 0;
    std::size_t index = 0;  // in the world's list

    PhysicsBody() = default;
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;
    ~PhysicsBody();

    bool Live() const;
    // Creates the Box2D body at the object's pose.
    void Create(GameObject* go, b2BodyType type);
    void Destroy();
};

// Components found on an object implementing the contact callbacks, refreshed when the
// object's components change (a count change or a handler gone).
struct HandlerSet {
    const GameObject* object = nullptr;
    std::size_t componentCount = static_cast<std::size_t>(-1);
    std::vector<std::pair<Ref<Component>, IContactHandler2D*>> list;
    const HandlerSet& For(const GameObject* go);
};

struct ColliderCache {
    Vector2 scale{1, 1};
    Vector2 relPosition;
    float relRotation = 0;
    int layer = 0;
    bool built = false;
    bool shapeChanged = true;
    HandlerSet own, body;
};

}  // namespace detail

class PhysicsWorld {
  public:
    static b2World& World();
    static bool Exists();
    static std::uint64_t Generation();
    static void Add(detail::PhysicsBody* b);
    static void Remove(detail::PhysicsBody* b);
    static void NoteLayerMatrixChanged();

    static void SyncTransforms();
    static void SyncFresh();
    static void SyncBody(detail::PhysicsBody* pb, bool refilter);
    // Moves one body to its transform's pose (its shapes keep their place on it); returns the
    // pose.
    static detail::Pose2D SyncPose(detail::PhysicsBody* pb);
    static void Step(float seconds);
    // Whether Box2D's step profile (b2World::GetProfile) is measured; off by default, since
    // only a benchmark reads it. A reset turns it off.
    static void SetStepTiming(bool on);
    static bool StepTiming();

    // Collider fixtures built or rebuilt against the body's pose (internal to the colliders).
    static void BuildFixtures(Collider2D& c);
    static Collider2D* ColliderOf(b2Fixture* f) {
        return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    }
    static detail::ColliderCache& CacheOf(Collider2D& c);
    static const std::vector<b2Fixture*>& FixturesOf(const Collider2D& c);
    static void Reset();
};

}  // namespace ashvale::engine
