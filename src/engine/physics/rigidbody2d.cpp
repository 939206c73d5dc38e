/*
 * Keeps a Box2D body in line with settings stored on the component. Setters for those settings
 * write the field first and then push it through ApplySettings or ApplyMass, which do nothing
 * without a live body, so early values take effect when EnsureBody creates one. Velocity is
 * different: it waits in pendingVelocity_ and is handed over once. Enabling makes or re-poses the
 * body and attaches the subtree's colliders, disabling only switches the body off, and destruction
 * detaches the colliders before the body goes.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

namespace ashvale::engine {

namespace {
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
}  // namespace

Rigidbody2D::Rigidbody2D() = default;

// Settings only: the copy makes its own body when it is enabled.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      bodyType_(o.bodyType_),
      mass_(o.mass_),
      gravityScale_(o.gravityScale_),
      drag_(o.drag_),
      freezeRotation_(o.freezeRotation_),
      simulated_(o.simulated_),
      detection_(o.detection_),
      pendingVelocity_(o.velocity()) {}

// Handles a component deleted while it still holds a body. Each collider drops its fixtures and
// its body pointer first, because the PhysicsBody is freed with body_. Nothing is re-attached
// here, unlike in DestroyBody.
Rigidbody2D::~Rigidbody2D() {
    if (!body_) return;
    for (Collider2D* c : body_->colliders) {
        c->DestroyFixtures();
        c->body_ = nullptr;
    }
    body_->colliders.clear();
    body_->Destroy();
}

bool Rigidbody2D::HasBody() const {
    return body_ && body_->Live();
}

bool Rigidbody2D::EnsureBody() {
    if (HasBody()) {
        // The body comes to its transform before shapes are built on it: an object moved
        // while it slept (or by code since the step) gets its shapes where it now stands, not
        // where the body waited. One body, not the world.
        PhysicsWorld::SyncPose(body_.get());
        return true;
    }
    GameObject* go = gameObject();
    if (!go || go->IsTemplate() || !go->activeInHierarchy() || dying_) return false;
    // The wrapper can outlast its Box2D body, so it is reused, and the collider list from the
    // earlier body is emptied.
    if (!body_) body_ = std::make_unique<detail::PhysicsBody>();
    body_->rigidbody = this;
    body_->colliders.clear();
    body_->Create(go, ToB2(bodyType_));
    ApplySettings();
    body_->body->SetLinearVelocity({pendingVelocity_.x, pendingVelocity_.y});
    // Cleared so that a body made later does not start with this old speed.
    pendingVelocity_ = {};
    return true;
}

void Rigidbody2D::ApplySettings() {
    if (!HasBody()) return;
    b2Body* b = body_->body;
    if (b->GetType() != ToB2(bodyType_)) b->SetType(ToB2(bodyType_));
    b->SetGravityScale(gravityScale_);
    b->SetLinearDamping(drag_);
    b->SetBullet(detection_ == CollisionDetectionMode2D::Continuous);
    if (b->IsFixedRotation() != freezeRotation_) b->SetFixedRotation(freezeRotation_);
    // Both conditions are needed: a setter called on a disabled component must not bring its body
    // back into the world.
    b->SetEnabled(simulated_ && isActiveAndEnabled());
    // Stays last, because Box2D's SetType and SetFixedRotation recompute the mass from the shapes
    // and would undo mass_.
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!HasBody()) return;
    b2Body* b = body_->body;
    if (b->GetType() != b2_dynamicBody) return;
    // Starts from the fixtures as they are now, not from the mass data an earlier call set.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    float c2 = b2Dot(md.center, md.center);
    if (md.mass > 0 && b->GetFixtureList()) {
        float centreInertia = md.I - md.mass * c2;
        md.I = centreInertia * (mass_ / md.mass) + mass_ * c2;
    } else {
        // Without mass from shapes there is nothing to scale, so the body becomes a point mass at
        // its origin.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass_;
    b->SetMassData(&md);
}

void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    // Copied because the list is needed again after the body is gone, and the loop stays valid if
    // Detach edits the original.
    std::vector<Collider2D*> attached = body_->colliders;
    for (Collider2D* c : attached) c->Detach();
    body_->Destroy();
    // Set before the colliders re-attach: EnsureBody refuses from here on, so this component
    // cannot gain another body.
    dying_ = true;
    // Colliders that stay in the world find their next body (an ancestor's, or their own).
    for (Collider2D* c : attached)
        if (c->isActiveAndEnabled()) c->Attach();
}

void Rigidbody2D::OnEnable() {
    if (!EnsureBody()) return;
    // For a body that already exists EnsureBody only syncs the pose; this call switches it back on
    // after OnDisable.
    ApplySettings();
    // Enabled colliders of the subtree, walked in place: a pooled object's re-enable allocates
    // nothing.
    auto attach = [](auto& self, GameObject* go) -> void {
        if (!go->activeInHierarchy()) return;
        for (std::size_t i = 0; i < go->ComponentCount(); ++i)
            if (auto* c = dynamic_cast<Collider2D*>(go->ComponentAt(i));
                c && c->isActiveAndEnabled())
                c->Attach();
        // The walk goes on below a descendant that has its own Rigidbody2D; the choice of body is
        // left to Attach.
        for (std::size_t i = 0; i < go->ChildCount(); ++i) self(self, go->ChildAt(i));
    };
    attach(attach, gameObject());
}

void Rigidbody2D::OnDisable() {
    if (HasBody()) body_->body->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    DestroyBody();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    ApplySettings();
}

Vector2 Rigidbody2D::velocity() const {
    if (!HasBody()) return pendingVelocity_;
    b2Vec2 v = body_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!HasBody()) {
        pendingVelocity_ = v;
        return;
    }
    body_->body->SetLinearVelocity({v.x, v.y});
    if (v != Vector2{}) body_->body->SetAwake(true);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!HasBody()) {
        // Without a body an impulse becomes velocity at the current mass: (6, 0) on mass 2 adds
        // (3, 0). A plain Force is dropped, as there is no step for it to act over.
        if (mode == ForceMode2D::Impulse && bodyType_ == RigidbodyType2D::Dynamic && mass_ > 0)
            pendingVelocity_ = pendingVelocity_ + force / mass_;
        return;
    }
    if (mode == ForceMode2D::Impulse)
        body_->body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(mass > 0)) throw std::invalid_argument("Rigidbody2D::SetMass: the mass must be positive");
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    ApplySettings();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    ApplySettings();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    ApplySettings();
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detection_ = mode;
    ApplySettings();
}

void Rigidbody2D::SetSimulated(bool value) {
    simulated_ = value;
    ApplySettings();
}

Vector2 Rigidbody2D::position() const {
    if (HasBody()) {
        b2Vec2 p = body_->body->GetPosition();
        return {p.x, p.y};
    }
    if (!gameObject()) return {};
    return detail::WorldPose(transform()).position;
}

}  // namespace ashvale::engine
