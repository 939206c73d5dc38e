#pragma once
// Colliders: shapes in their object's space (offset and size scaled, rotated and mirrored by the
// transform; a zero z scale is ignored). A collider attaches to the nearest Rigidbody2D on its
// object or an ancestor, or stands in the world as a static shape of its own. `bounds` comes
// from the shape and the transform alone, so it works on a template as well.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/physics/physics2d.h"

class b2Fixture;

namespace ashvale::engine {

namespace detail {
struct PhysicsBody;
struct ColliderCache;
}  // namespace detail

// One piece of a collider's outline in the collider's local space (offset included).
struct LocalShape2D {
    enum class Kind { Polygon, Circle, Segment };
    static constexpr int kMaxPoints = 8;
    Kind kind = Kind::Polygon;
    // Polygon corners, the segment's two ends, or the circle's centre.
    std::array<Vector2, kMaxPoints> points{};
    int count = 0;
    float radius = 0;
};

class Collider2D : public Component {
  public:
    Collider2D();
    Collider2D(const Collider2D& o);
    Collider2D& operator=(const Collider2D&) = delete;
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void SetSharedMaterial(PhysicsMaterial2D material);

    // The body this collider is part of; null for a static collider of its own (or none yet).
    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the shape.
    Bounds bounds() const;
    // Whether the collider is in the world now (enabled on an active object with a live body).
    bool IsInWorld() const;

    // The outline in local space, for the physics world.
    virtual void LocalShapes(std::vector<LocalShape2D>& out) const = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Called by a shape's setters: the world rebuilds the fixtures before the next step.
    void MarkShapeChanged();

  private:
    void Attach();
    void Detach();
    void BuildFixtures();
    void DestroyFixtures();

    Vector2 offset_;
    bool isTrigger_ = false;
    PhysicsMaterial2D material_;
    detail::PhysicsBody* body_ = nullptr;           // the body it is attached to
    std::unique_ptr<detail::PhysicsBody> ownBody_;  // its static body when no Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    std::unique_ptr<detail::ColliderCache> cache_;

    friend class Rigidbody2D;
    friend struct detail::PhysicsBody;
    friend class PhysicsWorld;
};

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    void LocalShapes(std::vector<LocalShape2D>& out) const override;

  private:
    Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    void LocalShapes(std::vector<LocalShape2D>& out) const override;

  private:
    float radius_ = 0.5f;
};

// A line through its points (two-sided, each segment a shape of its own).
class EdgeCollider2D : public Collider2D {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    // Needs at least two points; fewer throws std::invalid_argument.
    void SetPoints(std::vector<Vector2> points);
    int pointCount() const { return static_cast<int>(points_.size()); }
    void LocalShapes(std::vector<LocalShape2D>& out) const override;

  private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace ashvale::engine
