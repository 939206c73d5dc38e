/*
 * Ties a collider's shape to a Box2D body. Attach chooses the nearest usable Rigidbody2D or a
 * static body of the collider's own, adds the collider to that body's list and has the fixtures
 * built; Detach undoes this. Shape setters rebuild the fixtures, while trigger and material
 * setters change the existing ones in place. The box, circle and edge classes describe their
 * outline through LocalShapes, from which bounds is computed without touching a body.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace ashvale::engine {

// The cache exists from construction on, because Attach, Detach and MarkShapeChanged use it
// without a null check.
Collider2D::Collider2D() : cache_(std::make_unique<detail::ColliderCache>()) {}

// Settings only: the copy builds its own shapes when it is enabled.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o),
      offset_(o.offset_),
      isTrigger_(o.isTrigger_),
      material_(o.material_),
      cache_(std::make_unique<detail::ColliderCache>()) {}

// The body's collider list holds a raw pointer to this object, which must be gone before the
// memory is.
Collider2D::~Collider2D() {
    Detach();
}

void Collider2D::OnEnable() {
    Attach();
}

void Collider2D::OnDisable() {
    Detach();
}

void Collider2D::OnDestroy() {
    Detach();
}

namespace {
// The nearest body on the object or an ancestor that is not going away.
Rigidbody2D* NearestBody(const GameObject* go) {
    for (const GameObject* o = go; o; o = o->parentObject()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            auto* rb = dynamic_cast<Rigidbody2D*>(o->ComponentAt(i));
            if (rb && !rb->IsDestroyPending() && rb->IsAlive()) return rb;
        }
    }
    return nullptr;
}
}  // namespace

void Collider2D::Attach() {
    GameObject* go = gameObject();
    if (!go || go->IsTemplate() || !isActiveAndEnabled()) return;
    Rigidbody2D* rb = NearestBody(go);
    while (rb && !rb->EnsureBody()) {
        // A body that cannot exist (being destroyed) is skipped for the next one up.
        GameObject* up = rb->gameObject()->parentObject();
        rb = up ? NearestBody(up) : nullptr;
    }
    // When the target is unchanged the collider stays registered, since going through the branch
    // below without a Detach would list it twice. A static body of its own counts as unchanged
    // only while it is live; otherwise it is created again.
    bool keepOwn = !rb && body_ && body_ == ownBody_.get() && ownBody_->Live();
    bool keepBody = rb && body_ == rb->body_.get();
    if (!keepOwn && !keepBody) {
        // Runs while body_ still names the old body, so the fixtures are removed from the body
        // that holds them.
        Detach();
        if (rb) {
            body_ = rb->body_.get();
        } else {
            if (!ownBody_) ownBody_ = std::make_unique<detail::PhysicsBody>();
            ownBody_->Create(go, b2_staticBody);
            body_ = ownBody_.get();
        }
        body_->colliders.push_back(this);
    }
    cache_->shapeChanged = true;
    BuildFixtures();
}

// Can run on disable, on destroy and again from the destructor. A repeated call finds no fixtures
// and a null body_, and skips the work on the list.
void Collider2D::Detach() {
    // Has to come before body_ is cleared, because the fixtures are destroyed through it.
    DestroyFixtures();
    if (body_) {
        auto& list = body_->colliders;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        // Called once the fixtures and the list entry are gone, so the mass no longer counts this
        // collider.
        if (body_->rigidbody) body_->rigidbody->ApplyMass();
        body_ = nullptr;
    }
    // The static body is kept for the next use (a pooled object allocates nothing).
    if (ownBody_) {
        ownBody_->Destroy();
        ownBody_->colliders.clear();
    }
    cache_->built = false;
}

void Collider2D::BuildFixtures() {
    PhysicsWorld::BuildFixtures(*this);
}

void Collider2D::DestroyFixtures() {
    // Box2D frees a body's fixtures together with the body, so without a live body the pointers
    // are stale and are just forgotten.
    if (body_ && body_->Live())
        for (b2Fixture* f : fixtures_) body_->body->DestroyFixture(f);
    fixtures_.clear();
}

void Collider2D::MarkShapeChanged() {
    cache_->shapeChanged = true;
    // Without a live body only the flag is set; Attach builds the fixtures from the current
    // settings when the collider is enabled.
    if (body_ && body_->Live()) BuildFixtures();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    MarkShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D material) {
    material_ = material;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // A static body of the collider's own has no rigidbody, so this gives null. A collider not yet
    // attached searches its ancestors instead.
    if (body_) return body_->rigidbody;
    return gameObject() ? NearestBody(gameObject()) : nullptr;
}

bool Collider2D::IsInWorld() const {
    return body_ && body_->Live() && !fixtures_.empty() && body_->body->IsEnabled();
}

Bounds Collider2D::bounds() const {
    if (!gameObject()) return {};
    const Transform* t = transform();
    Vector3 o = t->TransformPoint({0, 0, 0});
    // ex and ey are the local unit axes as seen in the world, so they carry scale, rotation and
    // mirroring. With scale 2 and a quarter turn, ex = (0, 2) and ey = (-2, 0), and map takes (1,
    // 0) to o + (0, 2).
    Vector3 ex = t->TransformPoint({1, 0, 0}) - o;
    Vector3 ey = t->TransformPoint({0, 1, 0}) - o;
    auto map = [&](Vector2 p) {
        return Vector3{o.x + ex.x * p.x + ey.x * p.y, o.y + ex.y * p.x + ey.y * p.y, o.z};
    };
    // One scratch list for every call (cleared each time): asked every frame, it allocates
    // nothing once grown.
    static std::vector<LocalShape2D> shapes;
    // LocalShapes appends, so shapes left from the previous call would widen this box.
    shapes.clear();
    LocalShapes(shapes);
    bool any = false;
    Bounds b;
    auto add = [&](Vector3 p) {
        // The first point starts the box; encapsulating into a default Bounds would also take in
        // the point that one starts at.
        if (!any) {
            b = Bounds(p, {});
            any = true;
        } else {
            b.Encapsulate(p);
        }
    };
    for (const LocalShape2D& s : shapes) {
        if (s.kind == LocalShape2D::Kind::Circle && s.count > 0) {
            // A circle stays a circle under uneven scale and takes the longer axis: radius 0.5 at
            // scale (3, 1) gives r = 1.5 and a box 3 by 3.
            float k = std::max(Vector2{ex.x, ex.y}.Magnitude(), Vector2{ey.x, ey.y}.Magnitude());
            float r = s.radius * k;
            Vector3 c = map(s.points[0]);
            add(c - Vector3{r, r, 0});
            add(c + Vector3{r, r, 0});
            continue;
        }
        for (int i = 0; i < s.count; ++i) add(map(s.points[static_cast<std::size_t>(i)]));
    }
    // A collider without shapes gives an empty box at the object's position.
    return any ? b : Bounds(o, {});
}

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider2D::LocalShapes(std::vector<LocalShape2D>& out) const {
    LocalShape2D s;
    s.kind = LocalShape2D::Kind::Polygon;
    // Taking the absolute size keeps the corners counter-clockwise from the lower left even for a
    // negative size. Size (-2, 4) with offset (1, 0) gives (0, -2), (2, -2), (2, 2), (0, 2).
    Vector2 h{std::abs(size_.x) * 0.5f, std::abs(size_.y) * 0.5f};
    Vector2 c = offset();
    s.points[0] = {c.x - h.x, c.y - h.y};
    s.points[1] = {c.x + h.x, c.y - h.y};
    s.points[2] = {c.x + h.x, c.y + h.y};
    s.points[3] = {c.x - h.x, c.y + h.y};
    s.count = 4;
    out.push_back(s);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CircleCollider2D::LocalShapes(std::vector<LocalShape2D>& out) const {
    LocalShape2D s;
    s.kind = LocalShape2D::Kind::Circle;
    s.points[0] = offset();
    s.count = 1;
    // A negative radius is stored as given and loses its sign here.
    s.radius = std::abs(radius_);
    out.push_back(s);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    // Checked before the assignment, so a refused call leaves the old points in place.
    if (points.size() < 2)
        throw std::invalid_argument("EdgeCollider2D::SetPoints: an edge needs at least two points");
    points_ = std::move(points);
    MarkShapeChanged();
}

void EdgeCollider2D::LocalShapes(std::vector<LocalShape2D>& out) const {
    Vector2 c = offset();
    // Three points give two segments, 0-1 and 1-2; the last is not joined to the first. With two
    // points per shape, kMaxPoints does not limit the line's length.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        LocalShape2D s;
        s.kind = LocalShape2D::Kind::Segment;
        s.points[0] = points_[i] + c;
        s.points[1] = points_[i + 1] + c;
        s.count = 2;
        out.push_back(s);
    }
}

}  // namespace ashvale::engine
