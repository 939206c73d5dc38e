#pragma once
// 2D physics over Box2D: the world settings, the layer collision matrix, the queries and the
// types the contact callbacks receive. Bodies and shapes are components (Rigidbody2D,
// Collider2D and its shapes); the world steps in the fixed-update phase on scaled time, so a
// time scale of 0 freezes it and the loop's cap on fixed steps per frame bounds a speed-up.
//
// World units are Box2D metres. Queries see the poses of the last step (and of bodies created
// since); call Physics2D::SyncTransforms() first when a transform moved in this frame must count.
#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "engine/core/vector.h"

namespace ashvale::engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
};

// What a query keeps: triggers or not, and the layers of the colliders it keeps.
struct ContactFilter2D {
    bool useTriggers = false;
    bool useLayerMask = false;
    int layerMask = -1;

    static ContactFilter2D NoFilter() { return {true, false, -1}; }
    ContactFilter2D& SetLayerMask(int mask) {
        layerMask = mask;
        useLayerMask = true;
        return *this;
    }
    bool Keeps(const Collider2D& c) const;
};

struct ContactPoint2D {
    Vector2 point;
    // Points from the other collider towards the one receiving the callback.
    Vector2 normal;
    float separation = 0;
};

// What a collision callback receives. `collider`, `rigidbody` and `gameObject` are the other
// side's; `otherCollider` is the receiving side's own collider. Pointers are valid during the
// callback only. Exits carry no contact points.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Vector2 relativeVelocity;
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    ContactPoint2D GetContact(int index) const {
        return contacts.at(static_cast<std::size_t>(index));
    }
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// The count a buffered query wrote; `truncated` when more colliders matched than the buffer
// holds (the buffer then holds the first ones found).
struct OverlapCount {
    int count = 0;
    bool truncated = false;
    operator int() const { return count; }  // NOLINT: reads as the count, like a plain int
};

// Contact callbacks. A component that derives from this interface (besides Component) gets the
// contacts of the colliders on its object, and of the colliders attached to a body on its
// object. They are buffered during the step and delivered after it, in the order the step
// produced them; a side destroyed, disabled or pending destroy by then is skipped, and
// destroying or disabling from inside a callback is safe.
class IContactHandler2D {
  public:
    virtual ~IContactHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

class Physics2D {
  public:
    static constexpr int kAllLayers = -1;

    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    static int velocityIterations;
    static int positionIterations;
    // Whether the single-result queries (OverlapPoint, OverlapBox, OverlapCircle, Raycast) see
    // triggers.
    static bool queriesHitTriggers;

    // Our own matrix over the 32 named layers (Box2D's 16 category bits are too few). Every pair
    // collides until told otherwise; a change re-filters existing bodies at the next step.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static bool LayersCollide(int layer1, int layer2) {
        return !GetIgnoreLayerCollision(layer1, layer2);
    }
    // Bodies of a side-only pair push each other sideways but never rest on one another: a
    // contact between them whose normal is nearer the vertical than the horizontal holds
    // nothing up (its events still come). Off for every pair until told otherwise.
    static void SetSideContactsOnly(int layer1, int layer2, bool sideOnly = true);
    static bool GetSideContactsOnly(int layer1, int layer2);

    // Colliders overlapping `collider` (itself excluded) that the filter keeps, written into
    // `results`.
    static OverlapCount OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                                        std::span<Collider2D*> results);
    static OverlapCount OverlapPoint(Vector2 point, const ContactFilter2D& filter,
                                     std::span<Collider2D*> results);
    static OverlapCount OverlapBox(Vector2 centre, Vector2 size, float angleDegrees,
                                   const ContactFilter2D& filter, std::span<Collider2D*> results);
    static OverlapCount OverlapCircle(Vector2 centre, float radius, const ContactFilter2D& filter,
                                      std::span<Collider2D*> results);
    // The first collider found there, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    static Collider2D* OverlapBox(Vector2 centre, Vector2 size, float angleDegrees,
                                  int layerMask = kAllLayers);
    static Collider2D* OverlapCircle(Vector2 centre, float radius, int layerMask = kAllLayers);
    // The closest hit along the ray; a ray starting inside a shape does not hit that shape.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = kAllLayers);

    // Pushes every transform's pose to its body now (the step does it itself).
    static void SyncTransforms();
    // Runs one step of `seconds` now (the FixedUpdate hook does it each fixed step).
    static void Simulate(float seconds);

    // Bodies in the world (tests and diagnostics).
    static int BodyCount();
    static void Reset();
};

}  // namespace ashvale::engine
