/*
 * Runs 2D physics on a single Box2D world, made on first use, and keeps it in line with the object
 * transforms. A fixed step pushes changed transforms and shapes into the bodies, solves, writes
 * moved bodies back to their transforms and then hands the buffered contact events to the
 * handlers. Handlers run after Box2D's own step has returned, because Box2D forbids creating or
 * destroying bodies and fixtures during it. Queries sync just the bodies made since the last sync;
 * other moved transforms count after SyncTransforms or the next step. Everything shares one State,
 * and its generation number tells bodies of a discarded world from live ones.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/frame_hooks.h"
#include "engine/physics/battlefield_input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/time/clock.h"

namespace ashvale::engine {

namespace {

// Transforms are in degrees and Box2D is in radians, so each angle crossing the border is
// converted with one of these.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// There is no stay kind for triggers: AddStays passes over contacts that involve a sensor.
enum class EventKind : std::uint8_t {
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerExit
};

// One contact change, buffered from the step until its delivery. Normal points from a to b.
struct ContactEvent {
    EventKind kind;
    // Held as Refs because a callback for an earlier event can destroy a collider that a later
    // event names. Get then gives null.
    Ref<Collider2D> a, b;
    Vector2 normal;
    // Stays 0 for exits and triggers, so nobody reads the arrays below for them. A 2D manifold has
    // at most two points.
    int pointCount = 0;
    std::array<Vector2, 2> points{};
    std::array<float, 2> separations{};
    Vector2 relativeVelocity;  // b's velocity relative to a
};

class Listener final : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
};

class Filter final : public b2ContactFilter {
  public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
};

// The state behind the static functions of PhysicsWorld and Physics2D. The world keeps raw
// pointers to the listener and filter held here.
struct State {
    std::unique_ptr<b2World> world;
    // Goes up with each Reset. A body that remembers an older number must not touch its b2Body
    // pointer, since that memory went with the old world.
    std::uint64_t generation = 1;
    Vector2 gravity{0, -9.81f};
    std::vector<detail::PhysicsBody*> bodies;
    std::vector<detail::PhysicsBody*> fresh;                       // made since the last sync
    // One row per layer and one bit per partner layer, kept symmetric, so a pair can be looked up
    // in either order.
    std::array<std::uint32_t, LayerMask::kLayerCount> matrix{};    // bit set: the pair collides
    std::array<std::uint32_t, LayerMask::kLayerCount> sideOnly{};  // bit set: side contacts only
    // True while at least one sideOnly bit is set. It lets PreSolve, which runs for each touching
    // contact, leave at once in the usual case.
    bool anySideOnly = false;
    // Set when the layer matrix changes. The next SyncTransforms then refilters each fixture it
    // does not rebuild.
    bool refilterAll = false;
    Listener listener;
    Filter filter;
    std::vector<ContactEvent> pending;     // produced by the step (and by fixture removal)
    std::vector<ContactEvent> delivering;  // being delivered now
    // Contacts that sent an enter in the current step, so that AddStays does not report a stay for
    // them too. The pointers serve as identities and are dropped before the next step.
    std::vector<b2Contact*> begunThisStep;
    bool delivering_ = false;
    bool stepTiming = false;  // Box2D's profile timers read the clock (see b2Timer below)
    ScopedConnection hook;

    // All bits set: until told otherwise, each layer collides with each other layer and with
    // itself.
    State() { matrix.fill(0xFFFFFFFFu); }
};

// A local static is built on first use, so the state is ready even when another static initialiser
// needs it first.
State& S() {
    static State s;
    return s;
}

const StaticReset reset{"Physics2D", [] { Physics2D::Reset(); }};

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Turns counterclockwise for positive angles. The shortcut for 0 returns the input unchanged,
// which matters because SyncBody compares the result for exact equality.
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

int LayerOf(const Collider2D* c) {
    return c->gameObject() ? c->gameObject()->layer : 0;
}

// Valid only while the contact is touching. Box2D's world manifold has its normal from fixture A
// to fixture B, which gives the event its a-to-b direction.
void FillManifold(b2Contact* contact, ContactEvent& e) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    e.normal = FromB2(wm.normal);
    e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
    for (int i = 0; i < e.pointCount; ++i) {
        e.points[static_cast<std::size_t>(i)] = FromB2(wm.points[i]);
        e.separations[static_cast<std::size_t>(i)] = wm.separations[i];
    }
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    // These are the velocities of the centres of mass, so spin adds nothing. For an enter found in
    // the collision pass they are the values before the solver acts; for a stay they are those
    // left after it.
    e.relativeVelocity = FromB2(bb->GetLinearVelocity() - ba->GetLinearVelocity());
}

ContactEvent MakeEvent(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // A sensor on either side makes the whole pair a trigger pair, even if the other fixture is
    // solid.
    bool trigger = fa->IsSensor() || fb->IsSensor();
    ContactEvent e{};
    e.kind = trigger ? (begin ? EventKind::TriggerEnter : EventKind::TriggerExit)
                     : (begin ? EventKind::CollisionEnter : EventKind::CollisionExit);
    e.a = PhysicsWorld::ColliderOf(fa);
    e.b = PhysicsWorld::ColliderOf(fb);
    // Sensor contacts have no manifold, and at an exit the shapes no longer touch, so only a
    // collision enter is filled in here.
    if (begin && !trigger) FillManifold(contact, e);
    return e;
}

void Listener::BeginContact(b2Contact* contact) {
    S().pending.push_back(MakeEvent(contact, true));
    S().begunThisStep.push_back(contact);
}

// Also called outside a step, when a fixture or body that is touching something is destroyed. The
// event then waits in pending until the next delivery.
void Listener::EndContact(b2Contact* contact) {
    S().pending.push_back(MakeEvent(contact, false));
}

// Keeps a side-only pair from pushing each other vertically. A normal of (0, 1) switches the
// contact off and (-1, 0) leaves it on; an exact diagonal counts as a side. The enter was already
// recorded in BeginContact, so handlers still hear of it, but AddStays leaves a switched-off
// contact out.
void Listener::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (!S().anySideOnly) return;
    Collider2D* ca = PhysicsWorld::ColliderOf(contact->GetFixtureA());
    Collider2D* cb = PhysicsWorld::ColliderOf(contact->GetFixtureB());
    if (!ca || !cb || !Physics2D::GetSideContactsOnly(LayerOf(ca), LayerOf(cb))) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Box2D enables the contact again before each step's solve, so this holds for this step.
    if (std::abs(wm.normal.y) > std::abs(wm.normal.x)) contact->SetEnabled(false);
}

// Replaces Box2D's default filter, so category bits and groups on fixtures play no part. Box2D
// asks when a pair is first made and again after Refilter, not in each step, which is why layer
// changes have to trigger a refilter.
bool Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    Collider2D* ca = PhysicsWorld::ColliderOf(a);
    Collider2D* cb = PhysicsWorld::ColliderOf(b);
    if (!ca || !cb) return false;
    return Physics2D::LayersCollide(LayerOf(ca), LayerOf(cb));
}

// Tested again before each use and not just once per event, because a callback can disable or
// destroy the collider that is next in line.
bool Usable(const Collider2D* c) {
    return c && c->IsAlive() && c->isActiveAndEnabled() && !c->IsDestroyPending();
}

// Calls the handlers in list order and keeps them apart from each other. Were an exception to
// escape, the remaining handlers would be skipped and the delivering_ flag would stay set, which
// would block all later deliveries.
template <typename Fn>
void CallHandlers(const detail::HandlerSet& set, const char* what, Fn&& fn) {
    for (const auto& [ref, handler] : set.list) {
        // Looked up afresh for each handler, as the one before may have destroyed or disabled this
        // component.
        Component* comp = ref.Get();
        if (!comp || !comp->isActiveAndEnabled() || comp->IsDestroyPending()) continue;
        detail::DepthGuard depth;
        try {
            fn(*handler);
        } catch (const std::exception& ex) {
            detail::World::LogCallbackFailure(comp, what, ex.what());
        } catch (...) {
            detail::World::LogCallbackFailure(comp, what, "unknown exception");
        }
    }
}

// Delivers one side of an event: `self` receives, `other` is the other side (null when that
// one is gone). `normal` already points from other to self.
void DeliverSide(const ContactEvent& e, Collider2D* self, Collider2D* other, Vector2 normal,
                 Vector2 relativeVelocity) {
    // The second side is checked here after the first side's handlers have run, so a collider they
    // destroyed gets no callback.
    if (!Usable(self)) return;
    detail::ColliderCache& cache = PhysicsWorld::CacheOf(*self);
    GameObject* selfGo = self->gameObject();
    Rigidbody2D* body = self->attachedRigidbody();
    GameObject* bodyGo = body ? body->gameObject() : nullptr;
    const auto& own = cache.own.For(selfGo);
    // A collider on a child object also reports to the handlers on its body's object. When both
    // are the same object this stays null, so that no handler is called twice for one event.
    const detail::HandlerSet* viaBody =
        bodyGo && bodyGo != selfGo ? &cache.body.For(bodyGo) : nullptr;
    // Most of the work below is wasted when nobody listens, so it stops before building a
    // Collision2D.
    if (own.list.empty() && (!viaBody || viaBody->list.empty())) return;

    auto run = [&](auto&& fn, const char* what) {
        CallHandlers(own, what, fn);
        // The collider's own handlers may have disabled or destroyed it, in which case the body's
        // handlers are not told.
        if (viaBody && Usable(self)) CallHandlers(*viaBody, what, fn);
    };
    switch (e.kind) {
        case EventKind::TriggerEnter:
            run([&](IContactHandler2D& h) { h.OnTriggerEnter2D(other); }, "OnTriggerEnter2D");
            return;
        case EventKind::TriggerExit:
            run([&](IContactHandler2D& h) { h.OnTriggerExit2D(other); }, "OnTriggerExit2D");
            return;
        default:
            break;
    }
    Collision2D c;
    // Named from the receiver's point of view: collider is the other side and otherCollider is the
    // receiver's own.
    c.collider = other;
    c.otherCollider = self;
    c.rigidbody = other ? other->attachedRigidbody() : nullptr;
    c.gameObject = other ? other->gameObject() : nullptr;
    c.relativeVelocity = relativeVelocity;
    c.contactCount = e.pointCount;
    // Each point gets the normal already turned for this receiver. An exit has a count of 0 and
    // hands over no points.
    for (std::size_t i = 0; i < static_cast<std::size_t>(e.pointCount); ++i)
        c.contacts[i] = ContactPoint2D{e.points[i], normal, e.separations[i]};
    switch (e.kind) {
        case EventKind::CollisionEnter:
            run([&](IContactHandler2D& h) { h.OnCollisionEnter2D(c); }, "OnCollisionEnter2D");
            break;
        case EventKind::CollisionStay:
            run([&](IContactHandler2D& h) { h.OnCollisionStay2D(c); }, "OnCollisionStay2D");
            break;
        default:
            run([&](IContactHandler2D& h) { h.OnCollisionExit2D(c); }, "OnCollisionExit2D");
            break;
    }
}

void Deliver(const ContactEvent& e) {
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    bool exit = e.kind == EventKind::CollisionExit || e.kind == EventKind::TriggerExit;
    // Enter and stay need both sides in the world; an exit still reaches a survivor so it can
    // let go of the other.
    if (!exit && (!Usable(a) || !Usable(b))) return;
    // The stored normal runs from a to b, and each receiver wants it pointing at itself. With the
    // ground as a and a box standing on it as b, the normal is (0, 1): the ground receives (0, -1)
    // and the box (0, 1). The relative velocity is that of the other side as seen by the receiver,
    // so it is negated for b.
    DeliverSide(e, a, b, e.normal * -1.0f, e.relativeVelocity);
    DeliverSide(e, b, a, e.normal, e.relativeVelocity * -1.0f);
}

void DeliverPending() {
    State& s = S();
    // A callback may call Simulate and end up here again. The inner call returns, and its events
    // stay in pending for a later delivery.
    if (s.delivering_) return;
    s.delivering_ = true;
    // Events raised by callbacks (a collider disabled inside one) wait for the next delivery.
    std::swap(s.delivering, s.pending);
    for (std::size_t i = 0; i < s.delivering.size(); ++i) Deliver(s.delivering[i]);
    s.delivering.clear();
    s.delivering_ = false;
}

// Box2D has no callback for a contact that merely goes on, so the contact list is walked after the
// step. What is touching, enabled, free of sensors and not new in this step becomes a stay.
void AddStays() {
    State& s = S();
    auto& begun = s.begunThisStep;
    // Sorted once so that each contact in the list can be looked up by binary search.
    std::sort(begun.begin(), begun.end());
    for (b2Contact* c = s.world->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        if (std::binary_search(begun.begin(), begun.end(), c)) continue;
        ContactEvent e{};
        e.kind = EventKind::CollisionStay;
        e.a = PhysicsWorld::ColliderOf(c->GetFixtureA());
        e.b = PhysicsWorld::ColliderOf(c->GetFixtureB());
        FillManifold(c, e);
        s.pending.push_back(std::move(e));
    }
    begun.clear();
}

// Runs with each access to the world, so it must be cheap when the hook is already connected.
// Reset disconnects the hook, and the next access connects it again.
void EnsureHook() {
    State& s = S();
    BattlefieldInput::Install();
    if (!s.hook.Connected())
        s.hook = FrameHooks::Add(FramePhase::FixedUpdate, HookPriority::kPhysicsStep, [] {
            PhysicsWorld::Step(static_cast<float>(Time::fixedDeltaTime));
        });
}

// Affine map local -> world of a transform, taken from three points.
struct Affine {
    // The image of the origin and of the two unit axes. With a scale of 2 and a position of (1,
    // 0), o is (1, 0) and ex is (2, 0), so the local point (1, 0) goes to (3, 0).
    Vector2 o, ex, ey;
    Vector2 Apply(Vector2 p) const { return o + ex * p.x + ey * p.y; }
};
// Measuring three points captures rotation, mirroring and any skew from scaled parents, which a
// separate position, angle and scale could not express. Depth is dropped.
Affine AffineOf(const Transform* t) {
    Vector3 o = t->TransformPoint({0, 0, 0});
    Vector3 x = t->TransformPoint({1, 0, 0});
    Vector3 y = t->TransformPoint({0, 1, 0});
    return {{o.x, o.y}, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}};
}

}  // namespace

// ---- poses ----

namespace detail {

PhysicsBody::~PhysicsBody() {
    Destroy();
}

// A non-null pointer alone proves nothing: Reset frees the whole world without clearing the
// pointers in its bodies. The generation tells them apart even after a new world has been made.
bool PhysicsBody::Live() const {
    return body && generation == PhysicsWorld::Generation() && PhysicsWorld::Exists();
}

// Records both the transform's pose and the body's, so the first sync finds no difference and the
// first step can tell whether the body has moved.
void PhysicsBody::Create(GameObject* go, b2BodyType type) {
    object = go;
    b2World& w = PhysicsWorld::World();
    seen = WorldPose(go->transform());
    b2BodyDef def;
    def.type = type;
    def.position = ToB2(seen.position);
    def.angle = seen.rotation * kDegToRad;
    // Box2D and the body lists keep this address, so the PhysicsBody must not be moved in memory
    // while its body exists.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body = w.CreateBody(&def);
    generation = PhysicsWorld::Generation();
    bodyPos = body->GetPosition();
    bodyAngle = body->GetAngle();
    PhysicsWorld::Add(this);
}

void PhysicsBody::Destroy() {
    if (!body) return;
    // For a body of an earlier world there is nothing left to destroy, and touching it would read
    // freed memory. In that case only the pointer is cleared.
    if (Live()) {
        PhysicsWorld::Remove(this);
        PhysicsWorld::World().DestroyBody(body);
    }
    body = nullptr;
}

// Finding handlers takes a dynamic_cast per component, too much to repeat for each event. The list
// is reused while the object and its component count are the same and each listed Ref is still
// alive; otherwise it is built again in component order.
const HandlerSet& HandlerSet::For(const GameObject* go) {
    bool valid = object == go && componentCount == go->ComponentCount();
    for (std::size_t i = 0; valid && i < list.size(); ++i) valid = static_cast<bool>(list[i].first);
    if (valid) return *this;
    object = go;
    componentCount = go->ComponentCount();
    list.clear();
    for (std::size_t i = 0; i < componentCount; ++i) {
        Component* c = go->ComponentAt(i);
        if (auto* h = dynamic_cast<IContactHandler2D*>(c)) list.emplace_back(c, h);
    }
    return *this;
}

}  // namespace detail

// ---- the world ----

b2World& PhysicsWorld::World() {
    State& s = S();
    // Made with the gravity stored so far, so SetGravity may be called before any body exists. The
    // listener and filter are installed before the first body can be added, so no contact escapes
    // them.
    if (!s.world) {
        s.world = std::make_unique<b2World>(ToB2(s.gravity));
        s.world->SetContactListener(&s.listener);
        s.world->SetContactFilter(&s.filter);
    }
    EnsureHook();
    return *s.world;
}

bool PhysicsWorld::Exists() {
    return S().world != nullptr;
}

std::uint64_t PhysicsWorld::Generation() {
    return S().generation;
}

// The index stored in the body lets Remove find it without a search. Listing it as fresh makes the
// next query sync it.
void PhysicsWorld::Add(detail::PhysicsBody* b) {
    auto& list = S().bodies;
    b->index = list.size();
    list.push_back(b);
    S().fresh.push_back(b);
}

// Fills the gap with the last entry, so order is not kept. Removing B from A, B, C leaves A, C,
// and C's index becomes 1. A body that is not at its own index, as after the list was cleared, is
// ignored.
void PhysicsWorld::Remove(detail::PhysicsBody* b) {
    auto& list = S().bodies;
    if (b->index >= list.size() || list[b->index] != b) return;
    list[b->index] = list.back();
    list[b->index]->index = b->index;
    list.pop_back();
    // SyncFresh follows these pointers, so a body destroyed in the frame it was made must leave
    // this list too.
    auto& fresh = S().fresh;
    fresh.erase(std::remove(fresh.begin(), fresh.end(), b), fresh.end());
}

detail::ColliderCache& PhysicsWorld::CacheOf(Collider2D& c) {
    return *c.cache_;
}

const std::vector<b2Fixture*>& PhysicsWorld::FixturesOf(const Collider2D& c) {
    return c.fixtures_;
}

void PhysicsWorld::NoteLayerMatrixChanged() {
    S().refilterAll = true;
}

// Box2D bodies have no scale, so scale is worked into the vertices: each local point goes to the
// world through the transform and from there into the body's frame. An offset of 0.25 under a
// scale of -2 ends up at -0.5. Any change of scale or of the pose relative to the body therefore
// needs a new build.
void PhysicsWorld::BuildFixtures(Collider2D& c) {
    detail::PhysicsBody* pb = c.body_;
    // Comes before the check of the body, so a collider whose body is gone also ends up without
    // fixtures.
    c.DestroyFixtures();
    if (!pb || !pb->Live()) return;
    b2Body* body = pb->body;
    const Transform* t = c.transform();
    Affine world = AffineOf(t);
    b2Transform xf = body->GetTransform();
    auto toBody = [&](Vector2 local) { return b2MulT(xf, ToB2(world.Apply(local))); };
    detail::Pose2D pose = detail::WorldPose(t);
    auto& cache = *c.cache_;
    // From here on the cache notes what this build was based on. SyncBody compares against these
    // values to decide whether the fixtures still fit.
    cache.scale = pose.scale;
    Vector2 rel = FromB2(b2MulT(xf.q, ToB2(pose.position) - xf.p));
    cache.relPosition = rel;
    cache.relRotation = pose.rotation - xf.q.GetAngle() * kRadToDeg;
    cache.layer = LayerOf(&c);
    cache.built = true;
    cache.shapeChanged = false;

    // One scratch list for every build, so a pooled object's reuse allocates nothing.
    static std::vector<LocalShape2D> shapes;
    shapes.clear();
    c.LocalShapes(shapes);
    b2FixtureDef def;
    def.friction = c.material_.friction;
    def.restitution = c.material_.bounciness;
    def.density = 1;
    def.isSensor = c.isTrigger_;
    // The way back from a fixture to its collider, used by ColliderOf in the contact callbacks and
    // in queries.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    // Shapes smaller than this are left out. It is also the distance below which Box2D merges
    // polygon vertices, and a polygon merged down to fewer than three has no valid shape.
    const float minLen = b2_linearSlop * 0.5f;
    for (const LocalShape2D& s : shapes) {
        switch (s.kind) {
            case LocalShape2D::Kind::Polygon: {
                std::array<b2Vec2, b2_maxPolygonVertices> pts{};
                // Vertices beyond Box2D's limit are ignored.
                int n = std::min(s.count, static_cast<int>(b2_maxPolygonVertices));
                for (int i = 0; i < n; ++i)
                    pts[static_cast<std::size_t>(i)] =
                        toBody(s.points[static_cast<std::size_t>(i)]);
                // A collapsed polygon (a zero scale) has no area; Box2D would replace it with
                // a unit box, so it gets no shape at all.
                float area = 0;
                for (int i = 0; i < n; ++i) {
                    b2Vec2 p = pts[static_cast<std::size_t>(i)];
                    b2Vec2 q = pts[static_cast<std::size_t>((i + 1) % n)];
                    // The sum of cross products is twice the signed area, so a unit square gives 2
                    // or -2. A mirrored scale reverses the winding and the sign, hence the
                    // absolute value below.
                    area += b2Cross(p, q);
                }
                if (n < 3 || std::abs(area) * 0.5f < minLen * minLen) break;
                b2PolygonShape poly;
                poly.Set(pts.data(), n);
                def.shape = &poly;
                // CreateFixture copies the shape, so the local polygon may go out of scope
                // afterwards.
                c.fixtures_.push_back(body->CreateFixture(&def));
                break;
            }
            case LocalShape2D::Kind::Circle: {
                if (s.count < 1) break;
                // A circle cannot become an ellipse, so the larger of the two axis scales counts:
                // a radius of 0.5 under a scale of (2, 3) becomes 1.5.
                float k = std::max(world.ex.Magnitude(), world.ey.Magnitude());
                b2CircleShape circle;
                circle.m_p = toBody(s.points[0]);
                circle.m_radius = s.radius * k;
                // Written as a negated comparison so that a radius that is not a number is refused
                // as well.
                if (!(circle.m_radius > minLen)) break;
                def.shape = &circle;
                c.fixtures_.push_back(body->CreateFixture(&def));
                break;
            }
            case LocalShape2D::Kind::Segment: {
                if (s.count < 2) break;
                b2Vec2 p0 = toBody(s.points[0]), p1 = toBody(s.points[1]);
                if ((p1 - p0).Length() < minLen) break;
                b2EdgeShape edge;
                edge.SetTwoSided(p0, p1);
                def.shape = &edge;
                c.fixtures_.push_back(body->CreateFixture(&def));
                break;
            }
        }
    }
    // Creating a fixture with density makes Box2D recompute the body's mass from its shapes, so
    // the rigidbody's own mass has to be applied again after the last one.
    if (pb->rigidbody) pb->rigidbody->ApplyMass();
}

// Compares the transform with the pose last seen there, not with the body's pose. A difference
// then means that other code moved the object. Exact comparison works because Step stores the pose
// as read back from the transform.
detail::Pose2D PhysicsWorld::SyncPose(detail::PhysicsBody* pb) {
    detail::Pose2D pose = detail::WorldPose(pb->object->transform());
    if (pose.position != pb->seen.position || pose.rotation != pb->seen.rotation) {
        pb->body->SetTransform(ToB2(pose.position), pose.rotation * kDegToRad);
        // Read back after the teleport, so Step does not mistake it for movement by the solver and
        // write it to the transform again.
        pb->bodyPos = pb->body->GetPosition();
        pb->bodyAngle = pb->body->GetAngle();
        // A body that fell asleep at its old place would otherwise hang in the air at the new one.
        pb->body->SetAwake(true);
    }
    pb->seen = pose;
    return pose;
}

void PhysicsWorld::SyncBody(detail::PhysicsBody* pb, bool refilter) {
    const detail::Pose2D pose = SyncPose(pb);
    for (Collider2D* c : pb->colliders) {
        detail::ColliderCache& cache = *c->cache_;
        bool rebuild = cache.shapeChanged || !cache.built;
        if (!rebuild) {
            const GameObject* go = c->gameObject();
            // On the body's own object the collider moves and turns with the body, so scale is the
            // only part of the pose that can make its fixtures wrong.
            if (go == pb->object) {
                rebuild = pose.scale != cache.scale;
            } else {
                detail::Pose2D cp = detail::WorldPose(go->transform());
                // For a child, the offset is turned back into the body's frame, so that moving or
                // turning the whole object does not count as a change.
                Vector2 rel = Rotate(cp.position - pose.position, -pose.rotation);
                rebuild = cp.scale != cache.scale || rel != cache.relPosition ||
                          cp.rotation - pose.rotation != cache.relRotation;
            }
        }
        if (rebuild) {
            BuildFixtures(*c);
            // The new fixtures were built with the current layer and get new contacts through the
            // filter, so no refilter is needed.
            continue;
        }
        int layer = LayerOf(c);
        if (layer != cache.layer || refilter) {
            cache.layer = layer;
            for (b2Fixture* f : c->fixtures_) f->Refilter();
        }
    }
}

void PhysicsWorld::SyncTransforms() {
    State& s = S();
    if (!s.world) return;
    // Read and cleared in one go. The flag covers all bodies, so it is passed to each of them in
    // this pass.
    bool refilterAll = std::exchange(s.refilterAll, false);
    for (detail::PhysicsBody* pb : s.bodies) SyncBody(pb, refilterAll);
    s.fresh.clear();
}

void PhysicsWorld::SyncFresh() {
    State& s = S();
    // Bodies made in this frame follow their transform at once: an object instantiated and then
    // placed is found where it was placed.
    for (detail::PhysicsBody* pb : s.fresh) SyncBody(pb, false);
    // After this the bodies count as ordinary ones. A second move in the same frame is seen by
    // queries only after SyncTransforms or the next step.
    s.fresh.clear();
}

void PhysicsWorld::Step(float seconds) {
    State& s = S();
    // The negated comparison turns away zero, negative and not-a-number durations. Without a world
    // there is nothing to simulate, and none is created for it.
    if (!s.world || !(seconds > 0)) return;
    // Must come before the solve so that it starts from where code placed the objects. Rebuilding
    // fixtures here can already put exits into pending.
    SyncTransforms();
    s.begunThisStep.clear();
    s.world->Step(seconds, Physics2D::velocityIterations, Physics2D::positionIterations);
    // Poses back to the transforms of the bodies that moved.
    for (detail::PhysicsBody* pb : s.bodies) {
        // Bodies without a Rigidbody2D and static ones are not moved by the solver, so their
        // transforms are left alone.
        if (!pb->rigidbody || pb->body->GetType() == b2_staticBody) continue;
        b2Vec2 p = pb->body->GetPosition();
        float angle = pb->body->GetAngle();
        // Sleeping and resting bodies stop here, which spares them the transform update.
        if (p == pb->bodyPos && angle == pb->bodyAngle) continue;
        Transform* t = pb->object->transform();
        Vector3 world{p.x, p.y, 0};
        Transform* parent = t->parent();
        Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
        // Physics knows no depth, so the object's own local z is kept.
        local.z = t->localPosition().z;
        t->SetLocalPosition(local);
        if (angle != pb->bodyAngle) t->SetRotation(angle * kRadToDeg);
        pb->bodyPos = p;
        pb->bodyAngle = angle;
        // Taken from the transform after writing, rounding included. Using the body's pose instead
        // could make the next sync see a small difference and teleport the body.
        pb->seen = detail::WorldPose(t);
    }
    // Stays are added behind the enters and exits of the same step and go out in the same
    // delivery.
    AddStays();
    DeliverPending();
}

// Destroys the world in one piece and returns the settings to their defaults. PhysicsBody objects
// that still exist keep their old pointers, and the raised generation keeps them from using these.
void PhysicsWorld::Reset() {
    State& s = S();
    s.hook.Disconnect();
    // Bodies left by components that were torn down without callbacks belong to the old world.
    s.bodies.clear();
    s.fresh.clear();
    s.pending.clear();
    s.delivering.clear();
    s.begunThisStep.clear();
    s.world.reset();
    ++s.generation;
    s.gravity = {0, -9.81f};
    s.matrix.fill(0xFFFFFFFFu);
    s.sideOnly.fill(0);
    s.anySideOnly = false;
    s.refilterAll = false;
    s.stepTiming = false;
}

void PhysicsWorld::SetStepTiming(bool on) {
    S().stepTiming = on;
}
bool PhysicsWorld::StepTiming() {
    return S().stepTiming;
}

// ---- Physics2D ----

int Physics2D::velocityIterations = 8;
int Physics2D::positionIterations = 3;
// Applies to the overloads that take a layer mask and to Raycast. A caller passing a
// ContactFilter2D decides about triggers there.
bool Physics2D::queriesHitTriggers = true;

Vector2 Physics2D::gravity() {
    return S().gravity;
}

// Stored for a world made later and handed to the current one if there is one. Box2D does not wake
// sleeping bodies for this.
void Physics2D::SetGravity(Vector2 g) {
    S().gravity = g;
    if (S().world) S().world->SetGravity(ToB2(g));
}

namespace {
using LayerMatrix = std::array<std::uint32_t, LayerMask::kLayerCount>;

bool ValidLayers(int layer1, int layer2) {
    return layer1 >= 0 && layer1 < LayerMask::kLayerCount && layer2 >= 0 &&
           layer2 < LayerMask::kLayerCount;
}

// Sets or clears the pair's bit both ways.
void SetPair(LayerMatrix& m, int layer1, int layer2, bool on, const char* what) {
    // Checked before the shift and the array access below. Setting a wrong layer throws, while the
    // getters just answer false.
    if (!ValidLayers(layer1, layer2))
        throw std::out_of_range(std::string(what) + ": layers are 0..31");
    auto set = [&](int a, int b) {
        // The shift is done on an unsigned value so that layer 31 is valid. For layers 8 and 10
        // this sets bit 10 in row 8, then bit 8 in row 10.
        std::uint32_t bit = 1u << static_cast<unsigned>(b);
        auto& row = m[static_cast<std::size_t>(a)];
        row = on ? row | bit : row & ~bit;
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

// Does no range check of its own; the getters below test the layers first.
bool PairBit(const LayerMatrix& m, int layer1, int layer2) {
    return (m[static_cast<std::size_t>(layer1)] & (1u << static_cast<unsigned>(layer2))) != 0;
}
}  // namespace

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The matrix stores who collides, so the ignore flag is inverted on its way in and again in
    // the getter.
    SetPair(S().matrix, layer1, layer2, !ignore, "Physics2D::IgnoreLayerCollision");
    PhysicsWorld::NoteLayerMatrixChanged();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return ValidLayers(layer1, layer2) && !PairBit(S().matrix, layer1, layer2);
}

void Physics2D::SetSideContactsOnly(int layer1, int layer2, bool sideOnly) {
    auto& m = S().sideOnly;
    SetPair(m, layer1, layer2, sideOnly, "Physics2D::SetSideContactsOnly");
    // Worked out from the whole table, since clearing one pair may leave others set.
    S().anySideOnly = std::any_of(m.begin(), m.end(), [](std::uint32_t row) { return row != 0; });
}

bool Physics2D::GetSideContactsOnly(int layer1, int layer2) {
    return ValidLayers(layer1, layer2) && PairBit(S().sideOnly, layer1, layer2);
}

void Physics2D::SyncTransforms() {
    PhysicsWorld::SyncTransforms();
}

void Physics2D::Simulate(float seconds) {
    {
        detail::DepthGuard depth;
        PhysicsWorld::Step(seconds);
    }
    detail::World::Get().FlushGraveyardIfIdle();
}

int Physics2D::BodyCount() {
    // Counts Box2D bodies, including those made for colliders without a Rigidbody2D. Asking does
    // not create a world.
    return S().world ? S().world->GetBodyCount() : 0;
}

void Physics2D::Reset() {
    PhysicsWorld::Reset();
    velocityIterations = 8;
    positionIterations = 3;
    queriesHitTriggers = true;
}

bool ContactFilter2D::Keeps(const Collider2D& c) const {
    if (!useTriggers && c.isTrigger()) return false;
    if (useLayerMask && !LayerMask::Contains(layerMask, LayerOf(&c))) return false;
    return true;
}

// ---- queries ----

namespace {

// Collects colliders whose fixtures pass `test`, once each, into a caller's buffer.
template <typename Test>
class Collector final : public b2QueryCallback {
  public:
    Collector(const ContactFilter2D& f, std::span<Collider2D*> out, const Collider2D* skip,
              Test test)
        : filter_(f), out_(out), skip_(skip), test_(std::move(test)) {}

    // Returning true tells Box2D to go on and false ends the query. The cheap filters run first,
    // the exact shape test after them.
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = PhysicsWorld::ColliderOf(fixture);
        if (!c || c == skip_ || !filter_.Keeps(*c)) return true;
        if (!fixture->GetBody()->IsEnabled() || !test_(fixture)) return true;
        // A collider with several fixtures is reported once. This has to come before the check for
        // a full buffer, or a repeat would be taken for a match that found no room.
        for (int i = 0; i < result.count; ++i)
            if (out_[static_cast<std::size_t>(i)] == c) return true;
        if (result.count == static_cast<int>(out_.size())) {
            result.truncated = true;
            return false;
        }
        out_[static_cast<std::size_t>(result.count++)] = c;
        return true;
    }
    OverlapCount result;

  private:
    const ContactFilter2D& filter_;
    std::span<Collider2D*> out_;
    const Collider2D* skip_;
    Test test_;
};

template <typename Test>
OverlapCount Query(const b2AABB& box, const ContactFilter2D& filter, std::span<Collider2D*> out,
                   const Collider2D* skip, Test test) {
    // Answers empty without bringing a world into being.
    if (!PhysicsWorld::Exists()) return {};
    PhysicsWorld::SyncFresh();
    Collector<Test> collector(filter, out, skip, std::move(test));
    PhysicsWorld::World().QueryAABB(&collector, box);
    return collector.result;
}

// Box2D first finds candidates by bounding box, and the exact overlap test then removes those
// whose boxes touch while the shapes do not.
OverlapCount QueryShape(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& filter,
                        std::span<Collider2D*> out, const Collider2D* skip) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    return Query(box, filter, out, skip, [&](b2Fixture* f) {
        const b2Transform& fx = f->GetBody()->GetTransform();
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&shape, 0, f->GetShape(), i, xf, fx)) return true;
        return false;
    });
}

ContactFilter2D MaskFilter(int layerMask) {
    ContactFilter2D f;
    f.useTriggers = Physics2D::queriesHitTriggers;
    if (layerMask != Physics2D::kAllLayers) f.SetLayerMask(layerMask);
    return f;
}

b2PolygonShape BoxShape(Vector2 size, b2Transform& xf, Vector2 centre, float angleDegrees) {
    b2PolygonShape box;
    // A negative size is taken as positive, and a size of zero is widened to the slop, since a
    // polygon without area is not valid. A size of (0, 2) gives half extents of the slop and 1.
    box.SetAsBox(std::max(std::abs(size.x) * 0.5f, b2_linearSlop),
                 std::max(std::abs(size.y) * 0.5f, b2_linearSlop));
    xf.Set(ToB2(centre), angleDegrees * kDegToRad);
    return box;
}

}  // namespace

OverlapCount Physics2D::OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                                        std::span<Collider2D*> results) {
    if (!collider || !collider->IsInWorld() || results.empty()) return {};
    PhysicsWorld::SyncFresh();
    OverlapCount total;
    // Each shape of the collider is queried on its own and the results are joined, so the same
    // neighbour may turn up several times.
    for (b2Fixture* own : PhysicsWorld::FixturesOf(*collider)) {
        const b2Transform& xf = own->GetBody()->GetTransform();
        for (int child = 0; child < own->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            own->GetShape()->ComputeAABB(&box, xf, child);
            // Results of earlier shapes of the same collider stay at the front of the buffer.
            auto rest = results.subspan(static_cast<std::size_t>(total.count));
            // With 3 results so far, entries 0 to 2 are searched for repeats and the query writes
            // from entry 3 on. A buffer that is exactly full leaves an empty rest, and one more
            // new match then marks the result as truncated.
            auto already = results.first(static_cast<std::size_t>(total.count));
            OverlapCount r = Query(box, filter, rest, collider, [&](b2Fixture* f) {
                if (std::find(already.begin(), already.end(), PhysicsWorld::ColliderOf(f)) !=
                    already.end())
                    return false;
                const b2Transform& fx = f->GetBody()->GetTransform();
                for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
                    if (b2TestOverlap(own->GetShape(), child, f->GetShape(), i, xf, fx))
                        return true;
                return false;
            });
            total.count += r.count;
            total.truncated = total.truncated || r.truncated;
            if (total.truncated) return total;
        }
    }
    return total;
}

OverlapCount Physics2D::OverlapPoint(Vector2 point, const ContactFilter2D& filter,
                                     std::span<Collider2D*> results) {
    if (results.empty()) return {};
    b2Vec2 p = ToB2(point);
    b2AABB box{p, p};
    // The bounding box has no extent and serves to find candidates. Box2D's edge shapes contain no
    // points, so a segment is never found this way.
    return Query(box, filter, results, nullptr, [p](b2Fixture* f) { return f->TestPoint(p); });
}

OverlapCount Physics2D::OverlapBox(Vector2 centre, Vector2 size, float angleDegrees,
                                   const ContactFilter2D& filter, std::span<Collider2D*> results) {
    if (results.empty()) return {};
    b2Transform xf;
    b2PolygonShape box = BoxShape(size, xf, centre, angleDegrees);
    return QueryShape(box, xf, filter, results, nullptr);
}

OverlapCount Physics2D::OverlapCircle(Vector2 centre, float radius, const ContactFilter2D& filter,
                                      std::span<Collider2D*> results) {
    if (results.empty()) return {};
    b2CircleShape circle;
    circle.m_radius = std::max(radius, b2_linearSlop);
    b2Transform xf;
    xf.Set(ToB2(centre), 0);
    return QueryShape(circle, xf, filter, results, nullptr);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    std::array<Collider2D*, 1> one{};
    // With one place, this is the first match Box2D reports, not the nearest. That more were cut
    // off is ignored.
    return OverlapPoint(point, MaskFilter(layerMask), one).count ? one[0] : nullptr;
}

Collider2D* Physics2D::OverlapBox(Vector2 centre, Vector2 size, float angleDegrees, int layerMask) {
    std::array<Collider2D*, 1> one{};
    return OverlapBox(centre, size, angleDegrees, MaskFilter(layerMask), one).count ? one[0]
                                                                                    : nullptr;
}

Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, int layerMask) {
    std::array<Collider2D*, 1> one{};
    return OverlapCircle(centre, radius, MaskFilter(layerMask), one).count ? one[0] : nullptr;
}

namespace {
// Box2D reports fixtures along a ray in no fixed order, so the closest one is found by shortening
// the ray with each hit.
class ClosestRay final : public b2RayCastCallback {
  public:
    explicit ClosestRay(const ContactFilter2D& f) : filter_(f) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* c = PhysicsWorld::ColliderOf(fixture);
        // -1 tells Box2D to pass over this fixture and leave the ray as long as it was.
        if (!c || !filter_.Keeps(*c)) return -1;
        hit.collider = c;
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        hit.fraction = fraction;
        // The returned fraction becomes the new end of the ray. After a hit at 0.6 nothing farther
        // is reported, so a later hit at 0.2 is nearer and may simply replace it.
        return fraction;
    }
    RaycastHit2D hit;

  private:
    const ContactFilter2D& filter_;
};
}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    if (!PhysicsWorld::Exists()) return {};
    float len = direction.Magnitude();
    // A direction without length cannot be normalised, and the negated comparisons refuse values
    // that are not numbers too.
    if (!(len > 0) || !(distance > 0)) return {};
    // Box2D needs a finite segment; an endless ray reaches well past any stage.
    float reach = std::isfinite(distance) ? distance : 1e6f;
    Vector2 dir = direction / len;
    b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * reach);
    PhysicsWorld::SyncFresh();
    ContactFilter2D filter = MaskFilter(layerMask);
    ClosestRay cb(filter);
    PhysicsWorld::World().RayCast(&cb, p1, p2);
    // The fraction refers to the segment that was cast, and the direction was brought to length 1,
    // so the product is in world units: 0.2375 of 20 is 4.75.
    if (cb.hit.collider) cb.hit.distance = cb.hit.fraction * reach;
    return cb.hit;
}

}  // namespace ashvale::engine

// Box2D times each step, island and time-of-impact for its profile (b2World::GetProfile), a
// clock reading each, about forty a step, and nothing in the simulation reads the results. The
// library calls its timer through the dynamic symbol table, so these definitions take the
// place of its own: they read the program's steady clock only while step timing is on (the
// battle benchmark), and otherwise cost a flag test. m_start_usec marks a started timer.
b2Timer::b2Timer() {
    Reset();
}

void b2Timer::Reset() {
    using ashvale::engine::PhysicsWorld;
    if (!PhysicsWorld::StepTiming()) {
        m_start_usec = 0;
        return;
    }
    // Despite its name, this member holds the whole start time in microseconds here. The other one
    // serves only as the started mark.
    m_start_sec = static_cast<unsigned long long>(ashvale::engine::Clock::SteadySeconds() * 1e6);
    m_start_usec = 1;
}

float b2Timer::GetMilliseconds() const {
    using ashvale::engine::PhysicsWorld;
    // Both tests are needed: a timer started while timing was off has no start time, and one
    // started earlier must read zero once timing is off.
    if (!PhysicsWorld::StepTiming() || m_start_usec == 0) return 0;
    auto now = static_cast<unsigned long long>(ashvale::engine::Clock::SteadySeconds() * 1e6);
    // The values are unsigned, so a start later than now would wrap round to a huge number. The
    // comparison gives 0 instead. A difference of 4000 microseconds comes out as 4 milliseconds.
    return now > m_start_sec ? static_cast<float>(now - m_start_sec) / 1000.0f : 0.0f;
}
