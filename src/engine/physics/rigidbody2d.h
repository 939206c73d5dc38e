#pragma once
// Rigidbody2D: a Box2D body following its object. The body is made when the component is
// enabled on an active object (templates never have one), switched off while it is disabled and
// destroyed with it; colliders on the object and its descendants that have no nearer body
// attach to it. A copy (Instantiate) copies the settings and makes its own body when enabled.
//
// A disabled Rigidbody2D, like one with `simulated` off, takes its colliders out of the world.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/vector.h"

namespace ashvale::engine {

namespace detail {
struct PhysicsBody;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

class Rigidbody2D : public Component {
  public:
    Rigidbody2D();
    Rigidbody2D(const Rigidbody2D& o);
    Rigidbody2D& operator=(const Rigidbody2D&) = delete;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Force: applied over the next step. Impulse: changes the velocity at once by impulse / mass.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    // The body's mass whatever its shapes' areas (default 1).
    float mass() const { return mass_; }
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Linear drag (Box2D's linear damping).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    // Off: the body and its colliders leave the world (no contacts, no queries, no motion).
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);

    // The body's world position (the transform's until the body exists).
    Vector2 position() const;
    bool HasBody() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ApplySettings();
    void ApplyMass();
    bool EnsureBody();
    void DestroyBody();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    bool dying_ = false;
    Vector2 pendingVelocity_;  // kept until the body exists
    std::unique_ptr<detail::PhysicsBody> body_;

    friend class Collider2D;
    friend struct detail::PhysicsBody;
    friend class PhysicsWorld;
};

}  // namespace ashvale::engine
