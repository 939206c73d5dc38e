// Bodies, shapes, contacts, layers and queries of the physics layer, driven through frames.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/resources.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/static_state.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

// Records the contact callbacks its object receives.
class ContactLog : public Component, public IContactHandler2D {
  public:
    // Names are copied as strings, so an entry can still be read after the object it names has
    // been destroyed. The normal stays zero for trigger events and for exits, which carry no
    // contact points.
    struct Entry {
        std::string what;
        std::string other;
        Vector2 normal;
    };
    std::vector<Entry> entries;
    std::function<void(ContactLog&, const Collision2D&)> onEnter;

    // Adds one for each matching entry, as the comparison counts as 0 or 1. A kind that was never
    // received gives 0.
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& e : entries) n += e.what == what;
        return n;
    }
    // The result points into the vector, so a further recorded event may invalidate it. Read it
    // before running more frames. It is null when no such event came, which is why tests wait for
    // a count above zero first.
    const Entry* First(const std::string& what) const {
        for (const auto& e : entries)
            if (e.what == what) return &e;
        return nullptr;
    }

    // The entry is recorded before the hook runs, so it is in place even when the hook throws or
    // destroys this object.
    void OnCollisionEnter2D(const Collision2D& c) override {
        Record("Enter", c);
        if (onEnter) onEnter(*this, c);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Record("Stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Record("Exit", c); }
    void OnTriggerEnter2D(Collider2D* other) override { RecordTrigger("TriggerEnter", other); }
    void OnTriggerExit2D(Collider2D* other) override { RecordTrigger("TriggerExit", other); }

  private:
    // An exit reaches a survivor whose partner may be gone, so the other object can be null here
    // and is then logged with an empty name. Contact 0 may be read only when there is at least one
    // contact.
    void Record(const char* what, const Collision2D& c) {
        entries.push_back({what, c.gameObject ? c.gameObject->name.str() : "",
                           c.contactCount > 0 ? c.GetContact(0).normal : Vector2{}});
    }
    void RecordTrigger(const char* what, Collider2D* other) {
        entries.push_back({what, other ? other->gameObject()->name.str() : "", {}});
    }
};

class Physics : public testing::WorldFixture {
  protected:
    // Derived fixtures that override this must call it first. Tests refer to these layers by
    // number: 8 for the player, 9 for enemies and 10 for coins.
    void SetUp() override {
        WorldFixture::SetUp();
        LayerMask::Define(8, "Player");
        LayerMask::Define(9, "Enemy");
        LayerMask::Define(10, "Coin");
    }

    // The ground is an edge without thickness, 40 units wide and centred on x = 0, with no
    // Rigidbody2D. A unit box resting on ground at height 0 therefore has its centre at y = 0.5,
    // the value many tests compare with.
    static GameObject* Ground(float y = 0, const std::string& name = "Ground") {
        auto* go = GameObject::Create(name);
        go->AddComponent<EdgeCollider2D>()->SetPoints({{-20, y}, {20, y}});
        return go;
    }
    // Rotation is frozen so that a box stays upright and its resting height depends on its size
    // alone: the surface height plus half of size.y.
    static GameObject* Box(const std::string& name, Vector2 at, Vector2 size = {1, 1},
                           RigidbodyType2D type = RigidbodyType2D::Dynamic,
                           Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        // The object is placed before its components are added, so a body created for them starts
        // at this position and not at the origin.
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        rb->SetFreezeRotation(true);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }
    static ContactLog* Log(GameObject* go) { return go->AddComponent<ContactLog>(); }

    // Runs frames until `done` holds (at most `limit` frames); returns whether it did.
    bool RunUntil(const std::function<bool()>& done, int limit = 300) {
        // The condition is tested before each frame, so one that already holds costs no frame. It
        // is tested once more after the loop, so a condition met by the last permitted frame still
        // counts as success.
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
};

// ---- contact normals ----

struct NormalCase {
    const char* name;
    // Positions are box centres. Both boxes are 1 x 1, so they touch when their centres are 1
    // apart along one axis.
    Vector2 moverAt, moverVelocity, standAt;
    float gravity;
    Vector2 moverNormal;  // signs expected on the mover (the stand sees the opposite)
};

class ContactNormals : public Physics, public ::testing::WithParamInterface<NormalCase> {};

// One buffered event serves both bodies, and delivery flips the normal for one of them. Checking
// both logs proves that the flip goes to the right side, whichever fixture Box2D happens to call
// A.
TEST_P(ContactNormals, PointFromTheOtherBodyTowardsTheReceiver) {
    const NormalCase& p = GetParam();
    Physics2D::SetGravity({0, p.gravity});
    auto* stand = Box("Stand", p.standAt, {1, 1}, RigidbodyType2D::Static);
    auto* mover = Box("Mover", p.moverAt);
    mover->GetComponent<Rigidbody2D>()->SetVelocity(p.moverVelocity);
    auto* standLog = Log(stand);
    auto* moverLog = Log(mover);
    // The assertion ends the test when no contact comes, so the mover's first entry below cannot
    // be null. The stand's entry depends on the second delivery and needs its own null check.
    ASSERT_TRUE(RunUntil([&] { return moverLog->Count("Enter") > 0; }));

    const auto* m = moverLog->First("Enter");
    const auto* s = standLog->First("Enter");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(m->other, "Stand");
    EXPECT_EQ(s->other, "Mover");
    EXPECT_NEAR(m->normal.x, p.moverNormal.x, 1e-3);
    EXPECT_NEAR(m->normal.y, p.moverNormal.y, 1e-3);
    EXPECT_NEAR(s->normal.x, -p.moverNormal.x, 1e-3);
    EXPECT_NEAR(s->normal.y, -p.moverNormal.y, 1e-3);
}

// In the first case the gap is 1.01 - 1 = 0.01, so the mover lands almost at once. In the side
// case the mover starts 3 to the left, has 2 to travel at speed 6, and gets a normal pointing
// left, away from the stand. The final function supplies the test name suffix, so case names must
// be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Physics, ContactNormals,
                         ::testing::Values(
                             // Placed just above the other, it settles on it.
                             NormalCase{"RestingOn", {0, 1.01f}, {0, 0}, {0, 0}, -9.81f, {0, 1}},
                             // Falling onto the other from above.
                             NormalCase{"HitFromAbove", {0, 4}, {0, -5}, {0, 0}, -9.81f, {0, 1}},
                             // Sliding into the other's left side without gravity.
                             NormalCase{"HitFromTheSide", {-3, 0}, {6, 0}, {0, 0}, 0, {-1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics, GroundEnterPointsUpAndExitFollowsWhenTheBodyLeaves) {
    auto* ground = Ground(0);
    auto* hero = Box("Hero", {0, 1});
    auto* log = Log(hero);
    ASSERT_TRUE(RunUntil([&] { return log->Count("Enter") > 0; }));
    EXPECT_EQ(log->First("Enter")->other, "Ground");
    EXPECT_GT(log->First("Enter")->normal.y, 0.9f);
    // A contact that began in a step gets no stay in that same step, so stays can only show up in
    // later ones.
    Frames(3);
    EXPECT_GT(log->Count("Stay"), 0);
    EXPECT_EQ(log->Count("Exit"), 0);

    // Code moving the transform moves the body before the next step.
    hero->transform()->SetPosition({0, 5});
    // The sync before the step sees that the transform differs from the pose last seen and
    // teleports the body. The two shapes are then far apart, so the step ends the contact and
    // exactly one exit is delivered.
    Frames(2);
    ASSERT_EQ(log->Count("Exit"), 1);
    EXPECT_EQ(log->First("Exit")->other, "Ground");
    // A collider whose object has no Rigidbody2D still gets a Box2D body to sit on, but reports no
    // attached rigidbody.
    EXPECT_EQ(ground->GetComponent<EdgeCollider2D>()->attachedRigidbody(), nullptr);
}

// The area spans x from -1 to 1 and the bullet is 0.2 wide, starting at -4 with speed 10. It
// touches once its centre passes about -1.1 and leaves past 1.1, so the loop ends with the bullet
// beyond x = 1.
TEST_F(Physics, TriggerReportsEnterAndExitToBothSides) {
    Physics2D::SetGravity({0, 0});
    auto* area = GameObject::Create("Area");
    auto* areaShape = area->AddComponent<BoxCollider2D>();
    areaShape->SetSize({2, 2});
    areaShape->SetIsTrigger(true);
    auto* areaLog = Log(area);
    auto* bullet = Box("Bullet", {-4, 0}, {0.2f, 0.2f});
    bullet->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    auto* bulletLog = Log(bullet);

    ASSERT_TRUE(RunUntil([&] { return bulletLog->Count("TriggerExit") > 0; }));
    EXPECT_EQ(bulletLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(areaLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(areaLog->Count("TriggerExit"), 1);
    EXPECT_EQ(areaLog->First("TriggerEnter")->other, "Bullet");
    // One sensor fixture is enough to turn the pair's events into trigger events, although the
    // bullet's own collider is solid.
    EXPECT_EQ(bulletLog->Count("Enter"), 0);  // a trigger never collides
    EXPECT_GT(bullet->transform()->position().x, 1.0f);
}

// ---- layers ----

TEST_F(Physics, IgnoredLayerPairNeitherCollidesNorTriggers) {
    Physics2D::IgnoreLayerCollision(8, 10);
    // Set as (8, 10) and read back as (10, 8): the pair is stored both ways, so the order of the
    // arguments must not matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(10, 8));
    // Layers are assigned after the colliders exist. The sync before the first step picks the new
    // values up, so they already apply when contacts are first made.
    Ground(0)->layer = 8;
    auto* coin = Box("Coin", {0, 1}, {0.3f, 0.3f});
    coin->layer = 10;
    auto* hero = Box("Hero", {3, 1});
    hero->layer = 8;
    auto* sensor = GameObject::Create("Sensor");
    sensor->layer = 8;
    // The sensor covers x from -2.5 to 5.5 and y from 0 to 1, so both the coin and the hero pass
    // through it. Only the hero, whose layer is not ignored against layer 8, may report it.
    sensor->transform()->SetPosition({1.5f, 0.5f});
    auto* sensorShape = sensor->AddComponent<BoxCollider2D>();
    sensorShape->SetSize({8, 1});
    sensorShape->SetIsTrigger(true);
    auto* coinLog = Log(coin);
    auto* heroLog = Log(hero);
    Frames(60);

    EXPECT_EQ(coinLog->Count("Enter"), 0);
    EXPECT_EQ(coinLog->Count("TriggerEnter"), 0);
    EXPECT_LT(coin->transform()->position().y, -1.0f);  // fell through the ground
    EXPECT_EQ(heroLog->Count("TriggerEnter"), 1);       // other pairs are unaffected
    // The hero shares layer 8 with the ground, a pair that still collides, so it rests at half its
    // height.
    EXPECT_NEAR(hero->transform()->position().y, 0.5f, 0.05f);
}

// Box2D consults the filter when a contact is made and then keeps the result. Changing a layer
// must therefore refilter the fixtures of a body that is already touching something, otherwise the
// monster would stay on the floor.
TEST_F(Physics, LayerChangeRefiltersTheBody) {
    Physics2D::IgnoreLayerCollision(9, 9);
    auto* floor = Box("Floor", {0, 0}, {10, 1}, RigidbodyType2D::Static);
    floor->layer = 9;
    auto* monster = Box("Monster", {0, 1.01f});
    auto* log = Log(monster);
    // The monster is still on its default layer here, so it lands normally. This makes sure that a
    // contact exists before its layer changes.
    ASSERT_TRUE(RunUntil([&] { return log->Count("Enter") > 0; }));
    monster->layer = 9;
    Frames(30);
    EXPECT_LT(monster->transform()->position().y, 0.0f);
    // Filtering out a touching contact ends it, which produces a single exit.
    EXPECT_EQ(log->Count("Exit"), 1);
}

// ---- queries ----

class Queries : public Physics {
  protected:
    // The probe is centred on the origin and covers -2 to 2 on both axes. Enemy, EnemyRange and
    // Player lie inside it, and Far at x = 10 lies outside. Gravity is off so that the layout
    // stays put if frames are run.
    void SetUp() override {
        Physics::SetUp();
        Physics2D::SetGravity({0, 0});
        probe = GameObject::Create("Probe");
        probeShape = probe->AddComponent<BoxCollider2D>();
        probeShape->SetSize({4, 4});
        probeShape->SetIsTrigger(true);
        // Each object differs in layer and trigger flag, so a filter that tests only one of the
        // two gives a wrong list of names.
        auto add = [](const char* name, Vector2 at, int layer, bool trigger) {
            auto* go = Box(name, at, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
            go->layer = layer;
            go->GetComponent<BoxCollider2D>()->SetIsTrigger(trigger);
        };
        add("Enemy", {1, 0}, 9, false);
        add("EnemyRange", {-1, 0}, 9, true);
        add("Player", {0, 1}, 8, false);
        add("Far", {10, 0}, 9, false);
    }
    // Takes the number of valid entries, because buffer slots past it may be null. The names are
    // sorted since Box2D reports fixtures in the order of its tree, which is not something a test
    // should depend on.
    std::vector<std::string> Names(int n) const {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i)
            out.push_back(buffer[static_cast<std::size_t>(i)]->gameObject()->name);
        std::sort(out.begin(), out.end());
        return out;
    }
    GameObject* probe = nullptr;
    BoxCollider2D* probeShape = nullptr;
    // The capacity of 32 is part of the truncation test, which expects exactly that count from a
    // larger crowd.
    std::array<Collider2D*, 32> buffer{};
};

// The expected names must be written in alphabetical order, as they are compared with the sorted
// list from Names.
struct QueryCase {
    const char* name;
    bool useTriggers;
    int mask;  // -1: no mask
    std::vector<std::string> expected;
};

class OverlapColliderFilters : public Queries, public ::testing::WithParamInterface<QueryCase> {};

// No frame runs before the query. The bodies were just created, and the query syncs new bodies
// itself, so the layers, trigger flags and positions set after creation already count.
TEST_P(OverlapColliderFilters, KeepWhatTheFilterAsks) {
    const QueryCase& p = GetParam();
    ContactFilter2D filter;
    filter.useTriggers = p.useTriggers;
    if (p.mask != -1) filter.SetLayerMask(p.mask);
    OverlapCount n = Physics2D::OverlapCollider(probeShape, filter, buffer);
    EXPECT_FALSE(n.truncated);
    EXPECT_EQ(Names(n), p.expected);
}

// TriggersOff drops EnemyRange, and the mask 1 << 9 drops Player, which is on layer 8. No object
// is on layer 12, so MaskOut must give an empty list that is not marked as truncated.
INSTANTIATE_TEST_SUITE_P(
    Physics, OverlapColliderFilters,
    ::testing::Values(QueryCase{"TriggersOff", false, -1, {"Enemy", "Player"}},
                      QueryCase{"TriggersOn", true, -1, {"Enemy", "EnemyRange", "Player"}},
                      QueryCase{"MaskIn", true, 1 << 9, {"Enemy", "EnemyRange"}},
                      QueryCase{"MaskOut", true, 1 << 12, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The crowd runs from x = -1 to -1 + 39 x 0.05 = 0.95 at y = -1, entirely inside the probe. With
// the three objects from the setup there are 43 matches for 32 places.
TEST_F(Queries, FullBufferKeepsTheFirstAndReportsTheCut) {
    for (int i = 0; i < 40; ++i) {
        auto* go = Box("Crowd", {0.05f * static_cast<float>(i) - 1, -1}, {0.2f, 0.2f},
                       RigidbodyType2D::Kinematic);
        go->layer = 9;
    }
    OverlapCount n = Physics2D::OverlapCollider(probeShape, ContactFilter2D::NoFilter(), buffer);
    EXPECT_EQ(n.count, 32);
    EXPECT_TRUE(n.truncated);
    // The collider that asks is skipped by the query, so it never takes up a place in its own
    // result.
    for (Collider2D* c : buffer) EXPECT_NE(c, probeShape);

    // The enemy and the probe's own trigger are under the circle.
    std::array<Collider2D*, 1> one{};
    OverlapCount cut = Physics2D::OverlapCircle({1, 0}, 0.1f, ContactFilter2D::NoFilter(), one);
    EXPECT_EQ(cut.count, 1);
    EXPECT_TRUE(cut.truncated);
    // Truncation is reported only when a further match finds no room. Two matches in three places
    // leave the flag unset.
    std::array<Collider2D*, 3> three{};
    OverlapCount all = Physics2D::OverlapCircle({1, 0}, 0.1f, ContactFilter2D::NoFilter(), three);
    EXPECT_EQ(all.count, 2);
    EXPECT_FALSE(all.truncated);
}

TEST_F(Queries, PointBoxCircleAndRayFindTheShapesThere) {
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0})->gameObject()->name, "Enemy");
    // The mask keeps layer 8 alone. The enemy at this point is on layer 9 and the probe on the
    // default layer, so nothing is left.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}, 1 << 8), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({10, 0}, {1, 1}, 45)->gameObject()->name, "Far");
    EXPECT_EQ(Physics2D::OverlapCircle({0, 1.5f}, 0.3f)->gameObject()->name, "Player");

    // The ray starts to the right of the probe and the enemy. Far is 0.5 wide, so its left face is
    // at 10 - 0.25 = 9.75, which is 4.75 from the origin of the ray. The normal points back
    // towards that origin.
    RaycastHit2D hit = Physics2D::Raycast({5, 0}, {1, 0}, 20, 1 << 9);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, "Far");
    EXPECT_NEAR(hit.distance, 4.75f, 1e-3);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3);
    EXPECT_FALSE(Physics2D::Raycast({5, 0}, {0, 1}, 20));
}

// ---- bodies ----

struct ImpulseCase {
    const char* name;
    float mass;
};
class Impulses : public Physics, public ::testing::WithParamInterface<ImpulseCase> {};

// An impulse changes the velocity at once by impulse / mass, so no frame is needed. With (12, 30),
// a mass of 1 gives (12, 30) and a mass of 20 gives (0.6, 1.5).
TEST_P(Impulses, ChangeVelocityByImpulseOverMass) {
    Physics2D::SetGravity({0, 0});
    auto* go = Box("Coin", {0, 0});
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->SetMass(GetParam().mass);
    rb->AddForce({12, 30}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 12 / GetParam().mass, 1e-4);
    EXPECT_NEAR(rb->velocity().y, 30 / GetParam().mass, 1e-4);
    EXPECT_FLOAT_EQ(rb->mass(), GetParam().mass);
}

INSTANTIATE_TEST_SUITE_P(Physics, Impulses,
                         ::testing::Values(ImpulseCase{"Light", 1}, ImpulseCase{"Hero", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first frames show that the box really falls, otherwise the frozen part would prove nothing.
// While the scale is 0 the position must stay equal, not just close, because the body may not be
// stepped at all.
TEST_F(Physics, TimeScaleZeroFreezesMotion) {
    auto* go = Box("Falling", {0, 10});
    Frames(5);
    float y = go->transform()->position().y;
    EXPECT_LT(y, 10.0f);
    Time::timeScale = 0;
    Frames(30);
    EXPECT_FLOAT_EQ(go->transform()->position().y, y);
    // The scale is a static value, so it has to be put back before motion can resume.
    Time::timeScale = 1;
    Frames(2);
    EXPECT_LT(go->transform()->position().y, y);
}

// A template must cost nothing in the physics world, yet code may ask for its bounds, so these
// have to be derived from the transform and the collider's settings alone.
TEST_F(Physics, TemplatesHaveNoBodyButReportBounds) {
    Resources::Register("Monsters/Slime", [] {
        auto* go = GameObject::Create("Slime");
        go->transform()->SetLocalScale({-2, 3, 0});  // mirrored, zero depth
        go->AddComponent<Rigidbody2D>();
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({0.5f, 0.4f});
        box->SetOffset({0.25f, 0});
        return go;
    });
    GameObject* tpl = Resources::Load("Monsters/Slime");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(Physics2D::BodyCount(), 0);
    Bounds b = tpl->GetComponent<BoxCollider2D>()->bounds();
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-5);  // half of 0.5 x 2
    EXPECT_NEAR(b.extents.y, 0.6f, 1e-5);
    // The offset of 0.25 times the scale of -2 gives -0.5.
    EXPECT_NEAR(b.center.x, -0.5f, 1e-5);  // the offset is mirrored

    // A copy gets its own body, with the same mirrored shape.
    GameObject* a = Instantiate(tpl, Vector3{0, 0, 0});
    GameObject* c = Instantiate(a, Vector3{5, 0, 0});
    EXPECT_EQ(Physics2D::BodyCount(), 2);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.5f, 0})->gameObject(), a);
    // The mirrored box of the first copy covers x from -1 to 0. A shape that lost the sign of the
    // scale would cover 0 to 1 and be found here.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), nullptr);
    Frames(10);
    EXPECT_LT(a->transform()->position().y, 0.0f);
    EXPECT_FLOAT_EQ(a->transform()->position().y, c->transform()->position().y);
    EXPECT_NE(a->GetComponent<Rigidbody2D>(), c->GetComponent<Rigidbody2D>());
    Destroy(a);
    // Destroy takes effect at the end of the frame, so one frame has to run before the body count
    // drops.
    Frames(1);
    EXPECT_EQ(Physics2D::BodyCount(), 1);
}

// No frame runs between switching the object and querying, so its shape must leave and rejoin the
// world within the calls themselves.
TEST_F(Physics, DeactivatedObjectLeavesTheWorldAndComesBack) {
    Ground(0);
    auto* go = Box("Coin", {0, 0.51f});
    Frames(2);
    go->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.51f}), nullptr);
    go->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.51f}), go->GetComponent<Collider2D>());
    EXPECT_TRUE(go->GetComponent<Collider2D>()->IsInWorld());
}

TEST_F(Physics, SimulationOffHoldsTheBodyOutOfTheWorldUntilOn) {
    // A projectile that exploded stops where it is and is hit by nothing.
    auto* go = Box("Bullet", {0, 10});
    auto* rb = go->GetComponent<Rigidbody2D>();
    Frames(5);
    rb->SetSimulated(false);
    // The height is read after simulation is switched off, so it is the value that must then hold
    // exactly for 30 frames.
    float y = go->transform()->position().y;
    Frames(30);
    EXPECT_FLOAT_EQ(go->transform()->position().y, y);
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), nullptr);
    EXPECT_FALSE(go->GetComponent<Collider2D>()->IsInWorld());
    rb->SetSimulated(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), go->GetComponent<Collider2D>());
    Frames(2);
    EXPECT_LT(go->transform()->position().y, y);
}

// The ground is the survivor here. The exit must reach it although the other collider is no longer
// usable when the event is delivered.
TEST_F(Physics, DisabledColliderEndsItsContactsAndComesBackWhenEnabled) {
    // A dead monster's collider is switched off: what it stood on lets go of it.
    auto* ground = Ground(0);
    auto* groundLog = Log(ground);
    auto* monster = Box("Monster", {0, 0.51f});
    auto* shape = monster->GetComponent<BoxCollider2D>();
    ASSERT_TRUE(RunUntil([&] { return groundLog->Count("Enter") > 0; }));
    shape->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}), nullptr);
    // Removing the shape ends the contact outside a step. The exit is buffered, and the next step
    // delivers it.
    Frames(1);
    EXPECT_EQ(groundLog->Count("Exit"), 1);
    Frames(60);
    EXPECT_LT(monster->transform()->position().y, 0.0f);  // nothing holds it up

    // The monster is lifted above the ground before its shape returns, so that it lands again and
    // gives a second enter instead of starting out below the edge.
    monster->transform()->SetPosition({0, 2});
    shape->SetEnabled(true);
    ASSERT_TRUE(RunUntil([&] { return groundLog->Count("Enter") > 1; }));
    EXPECT_EQ(groundLog->entries.back().other, "Monster");
}

TEST_F(Physics, MaterialBouncinessThrowsABodyBackUp) {
    struct Case {
        float bounciness;
        bool bouncesUp;
    };
    for (Case c : {Case{0, false}, Case{0.8f, true}}) {
        // Both cases run inside one test, so the world, ground and ball of the first must be gone
        // before the second starts.
        StaticState::ResetAll();
        Ground(0);
        auto* ball = Box("Ball", {0, 3});
        ball->GetComponent<BoxCollider2D>()->SetSharedMaterial({0.4f, c.bounciness});
        auto* log = Log(ball);
        ASSERT_TRUE(RunUntil([&] { return log->Count("Enter") > 0; }));
        // The ball falls 2.5 before it lands, reaching about 7 units per second. A bounciness of
        // 0.8 sends it back up at about 5.6, and a few frames of gravity leave that well above the
        // limit of 1.
        Frames(3);
        float vy = ball->GetComponent<Rigidbody2D>()->velocity().y;
        EXPECT_EQ(vy > 1.0f, c.bouncesUp) << "bounciness " << c.bounciness << " vy " << vy;
    }
}

TEST_F(Physics, ColliderAddedBeforeItsBodyJoinsTheBody) {
    // The stage host adds the edge first, then the body.
    auto* stage = GameObject::Create("Stage");
    stage->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 0}, {5, 0}});
    auto* rb = stage->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    // The edge had to find a body before the Rigidbody2D existed. Once that is added, the edge
    // must move to it and leave no second body behind, which the count of 1 confirms.
    EXPECT_EQ(stage->GetComponent<EdgeCollider2D>()->attachedRigidbody(), rb);
    EXPECT_EQ(Physics2D::BodyCount(), 1);
    auto* hero = Box("Hero", {0, 1});
    Frames(60);
    EXPECT_NEAR(hero->transform()->position().y, 0.5f, 0.05f);
}

// A is destroyed with the deferred call and B at once, both while contact events are being handed
// out. Each way must leave the remaining events and the ground's own log intact.
TEST_F(Physics, DestroyInsideAContactCallbackIsSafe) {
    auto* ground = Ground(0);
    auto* groundLog = Log(ground);
    auto* a = Box("A", {0, 1});
    auto* b = Box("B", {3, 1});
    Log(a)->onEnter = [](ContactLog& self, const Collision2D&) { Destroy(self.gameObject()); };
    Log(b)->onEnter = [](ContactLog& self, const Collision2D&) {
        DestroyImmediate(self.gameObject());
    };
    Frames(60);
    EXPECT_TRUE(Errors().empty());
    // Only the ground's body is left.
    EXPECT_EQ(Physics2D::BodyCount(), 1);
    EXPECT_EQ(groundLog->Count("Enter"), 2);
    // The ground lets go of both at the next step.
    EXPECT_EQ(groundLog->Count("Exit"), 2);
}

// Both boxes start 0.02 above the ground at equal height, so they fall alike and touch in the same
// step.
TEST_F(Physics, ContactWithAnObjectDestroyedMeanwhileIsSkipped) {
    // Both land in the same step; the ground's first enter destroys both, so the second
    // contact of that step reaches nobody.
    auto* ground = Ground(0);
    auto* a = Box("A", {0, 0.52f});
    auto* b = Box("B", {3, 0.52f});
    int landed = 0;  // counted outside: both logs are gone by the end
    Log(a)->onEnter = [&landed](ContactLog&, const Collision2D&) { ++landed; };
    Log(b)->onEnter = [&landed](ContactLog&, const Collision2D&) { ++landed; };
    auto* groundLog = Log(ground);
    groundLog->onEnter = [a, b](ContactLog&, const Collision2D&) {
        Destroy(a);
        Destroy(b);
    };
    Frames(30);
    EXPECT_EQ(groundLog->Count("Enter"), 1);
    // Within the first event either side may be called first. If the box comes before the ground
    // it counts 1, otherwise it is already being destroyed and counts 0.
    EXPECT_LE(landed, 1);
    EXPECT_EQ(Physics2D::BodyCount(), 1);
}

// Both logs sit on the same object, so the second is called after the one that throws. The logged
// error must name the callback, which lets a reader of the log trace it.
TEST_F(Physics, ThrowingCallbackIsLoggedAndOthersStillRun) {
    Ground(0);
    auto* a = Box("A", {0, 1});
    auto* log = Log(a);
    log->onEnter = [](ContactLog&, const Collision2D&) { throw std::runtime_error("boom"); };
    auto* second = Log(a);
    ASSERT_TRUE(RunUntil([&] { return second->Count("Enter") > 0; }));
    ASSERT_FALSE(Errors().empty());
    EXPECT_NE(Errors().front().find("OnCollisionEnter2D"), std::string::npos);
}

// The collider stays active and the box still lands. It is the handler component alone that is
// disabled, and delivery has to check that for each handler.
TEST_F(Physics, DisabledHandlerGetsNothing) {
    Ground(0);
    auto* a = Box("A", {0, 1});
    auto* log = Log(a);
    log->SetEnabled(false);
    Frames(60);
    EXPECT_TRUE(log->entries.empty());
}

// The child has no Rigidbody2D of its own, so its shape belongs to the hero's body. Its local
// offset of 1 is doubled by the root's scale and becomes 2 in world units.
TEST_F(Physics, ChildColliderFollowsItsParentsBodyAndScale) {
    Physics2D::SetGravity({0, 0});
    auto* root = GameObject::Create("StageRoot");
    root->transform()->SetLocalScale({2, 2, 0});
    auto* hero = Box("Hero", {1, 0}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic, root->transform());
    auto* range = GameObject::Create("TriggerRange", hero->transform());
    range->transform()->SetLocalPosition({1, 0, 0});
    auto* shape = range->AddComponent<BoxCollider2D>();
    shape->SetIsTrigger(true);
    EXPECT_EQ(shape->attachedRigidbody(), hero->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(shape->bounds().center.x, 3, 1e-5);  // the hero at 1, the range 2 further
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), shape);

    hero->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    // At speed 1 for one second the hero moves from x = 1 to about 2, and the child's shape must
    // travel with it, staying 2 ahead.
    RunSeconds(1);
    float x = hero->transform()->position().x;
    EXPECT_NEAR(x, 2, 0.05f);
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({x + 2, 0}), shape);

    // Growing the parent rebuilds the shapes before the next step.
    root->transform()->SetLocalScale({4, 4, 0});
    // The hero is stopped so that the position read below still holds for the query. With the
    // scale at 4 the child lies 4 from the hero, so a point 3.9 away hits its shape.
    hero->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    Frames(2);
    EXPECT_EQ(Physics2D::OverlapPoint({hero->transform()->position().x + 3.9f, 0}), shape);
}

// ---- an object moved while inactive ----

struct MovedWhileInactiveCase {
    const char* name;
    bool colliderFirst;  // the collider's component comes before the body's
    bool childCollider;  // the shape sits on a child, attached to the parent's body
};

class MovedWhileInactive : public Physics,
                           public ::testing::WithParamInterface<MovedWhileInactiveCase> {};

// The three cases cover the orders in which a body and its shapes can be set up. Each may place
// the shapes at a different moment relative to the body's new pose, and all must end at the same
// spot.
TEST_P(MovedWhileInactive, ItsShapesAreWhereItIsActivated) {
    // Moved and activated in one frame, before any step: the shapes must be found where the
    // object now stands, at once and after the step, not as far off as the body waited.
    const MovedWhileInactiveCase& c = GetParam();
    Physics2D::SetGravity({0, 0});
    auto* go = GameObject::Create("Mover");
    go->transform()->SetPosition({1, 1, 0});
    GameObject* shapeObject = go;
    if (c.childCollider) shapeObject = GameObject::Create("Shape", go->transform());
    // For a child collider the order flag has no effect, since the shape is always added after the
    // body.
    if (c.colliderFirst && !c.childCollider)
        go->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
    go->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
    if (!c.colliderFirst || c.childCollider)
        shapeObject->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
    auto* box = shapeObject->GetComponent<BoxCollider2D>();
    Frames(2);
    // Confirms the starting position first, so a failure further down can only come from the move.
    ASSERT_EQ(Physics2D::OverlapPoint({1, 1}), box);

    go->SetActive(false);
    go->transform()->SetPosition({6, -3, 0});
    go->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({6, -3}), box) << "before the step";
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), nullptr) << "before the step";
    Frames(2);
    EXPECT_EQ(Physics2D::OverlapPoint({6, -3}), box) << "after the step";
    // The move is (5, -4). Applying it twice, once through the body and once through shapes built
    // relative to the old pose, would put the box at (1, 1) + 2 x (5, -4) = (11, -7).
    EXPECT_EQ(Physics2D::OverlapPoint({11, -7}), nullptr) << "after the step";
}

INSTANTIATE_TEST_SUITE_P(Physics, MovedWhileInactive,
                         ::testing::Values(MovedWhileInactiveCase{"BodyFirst", false, false},
                                           MovedWhileInactiveCase{"ColliderFirst", true, false},
                                           MovedWhileInactiveCase{"ChildCollider", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- side-only pairs ----

struct SideOnlyCase {
    const char* name;
    bool sideOnly;
    float droppedRestsAt;  // where the box dropped on the other comes to rest (its centre)
};

class SideContactsOnly : public Physics, public ::testing::WithParamInterface<SideOnlyCase> {};

// The lower box has its top at y = 1 and the dropped one starts with its underside at 1.1.
// Stacked, the dropped box rests at 1.5. With side contacts only, it passes through the other and
// rests on the ground at 0.5.
TEST_P(SideContactsOnly, ABoxDroppedOnAnotherRestsOnItOrFallsThrough) {
    const SideOnlyCase& c = GetParam();
    Physics2D::SetSideContactsOnly(8, 9, c.sideOnly);
    // The ground is on neither of the two layers, so the setting does not affect it and it still
    // carries both boxes.
    Ground(0);
    auto* under = Box("Under", {0, 0.5f});
    under->layer = 9;
    auto* dropped = Box("Dropped", {0.2f, 1.6f});
    dropped->layer = 8;
    RunSeconds(2);
    EXPECT_NEAR(dropped->transform()->position().y, c.droppedRestsAt, 0.05f);
    EXPECT_NEAR(under->transform()->position().y, 0.5f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Physics, SideContactsOnly,
                         ::testing::Values(SideOnlyCase{"Stacking", false, 1.5f},
                                           SideOnlyCase{"SideOnly", true, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics, SideOnlyPairsStillPushEachOtherSideways) {
    Physics2D::SetSideContactsOnly(8, 9, true);
    Ground(0);
    auto* wall = Box("Stand", {2, 0.5f}, {1, 1}, RigidbodyType2D::Static);
    wall->layer = 9;
    auto* mover = Box("Mover", {0, 0.5f});
    mover->layer = 8;
    auto* rb = mover->GetComponent<Rigidbody2D>();
    for (int i = 0; i < 60; ++i) {
        // The horizontal speed is renewed each frame because the wall's contact takes it away. The
        // vertical speed is passed through unchanged so that gravity and the ground keep acting.
        rb->SetVelocity({2, rb->velocity().y});
        Frames(1);
    }
    // The wall's left face is at x = 1.5, so the mover's centre stops at about 1.0. The remaining
    // 0.05 allows for the small overlap that Box2D tolerates.
    EXPECT_LT(mover->transform()->position().x, 1.05f);
    EXPECT_FALSE(Physics2D::GetSideContactsOnly(8, 10));
}

// Box2D's own step profile is measured only when step timing is on, on the program's steady
// clock; otherwise its timers read no clock and the profile stays at zero.
TEST_F(Physics, StepProfileIsMeasuredOnlyWhenAskedFor) {
    Ground(0);
    Box("Falling", {0, 3});
    RunSeconds(0.5);
    // This reference points into the world, so it may be read only until the reset below destroys
    // that world.
    const b2Profile& off = PhysicsWorld::World().GetProfile();
    EXPECT_EQ(off.step, 0.0f);
    EXPECT_EQ(off.solve, 0.0f);

    PhysicsWorld::SetStepTiming(true);
    // The timer is made after timing is switched on. One started while it is off would keep
    // reading zero.
    b2Timer timer;
    AdvanceRealTime(0.25);
    EXPECT_NEAR(timer.GetMilliseconds(), 250.0f, 0.01f);
    timer.Reset();
    AdvanceRealTime(0.004);
    EXPECT_NEAR(timer.GetMilliseconds(), 4.0f, 0.01f);

    // The reset also switches step timing off, so even a timer that was already started reads zero
    // afterwards, no matter how far the clock moves on.
    StaticState::ResetAll();
    EXPECT_FALSE(PhysicsWorld::StepTiming());
    AdvanceRealTime(1);
    EXPECT_EQ(timer.GetMilliseconds(), 0.0f);
}

}  // namespace
}  // namespace ashvale::engine
