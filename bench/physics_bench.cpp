// One physics step of a battle-like scene through our layer, side by side with the bare Box2D
// step of the same scene: N characters (a box body with a trigger range) walking between two
// walls on a ground edge under a scaled stage root, each with a contact handler. Each iteration
// steps both worlds once; the counters give both times and their ratio (target: within 1.5x).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/static_state.h"

namespace {

using namespace ashvale::engine;

// Both Step methods advance by this same step, so the two worlds cover equal simulated time in an
// iteration.
constexpr float kStep = 0.02f;
constexpr float kScale = 1.5f;  // the stage root's scale
// Walls at +-halfWidth (world): wide enough that the walkers form a crowd, not a pile.
float HalfWidth(int n) {
    // The floor of 6 holds up to 15 walkers; beyond that the room grows with the crowd: 10 gives
    // 6, 30 gives 12, 100 gives 40.
    return std::max(6.0f, 0.4f * static_cast<float>(n));
}

class Walker : public Component, public IContactHandler2D {
  public:
    float direction = 1;
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Only a mostly sideways normal turns the walker. Standing on the ground gives a normal
        // near vertical, whose x fails the 0.5 test, so landing leaves the direction alone.
        if (c.contactCount > 0 && std::abs(c.GetContact(0).normal.x) > 0.5f)
            direction = c.GetContact(0).normal.x > 0 ? 1.0f : -1.0f;
    }
};

// Centres of n equal slots between the walls, kept 0.5 clear of both. With n = 10 the slots are
// 1.1 wide and run from -4.95 to 4.95. Both scenes call this, so their bodies start at the same x.
float StartX(int i, int n) {
    float h = HalfWidth(n);
    return -h + 0.5f + (2 * h - 1) * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
}

// ---- our layer ----
struct OurScene {
    std::vector<Rigidbody2D*> bodies;
    std::vector<Walker*> walkers;

    explicit OurScene(int n) {
        StaticState::ResetAll();
        const float kHalfWidth = HalfWidth(n);
        auto* root = GameObject::Create("StageRoot");
        root->transform()->SetLocalScale({kScale, kScale, 0});
        auto edge = [&](const char* name, Vector2 a, Vector2 b) {
            auto* go = GameObject::Create(name, root->transform());
            // The points are local to the scaled root, so world coordinates are divided first: a
            // wall at 6 is stored as 4, and the scale brings it back to 6.
            go->AddComponent<EdgeCollider2D>()->SetPoints({a / kScale, b / kScale});
        };
        edge("Ground", {-kHalfWidth - 1, 0}, {kHalfWidth + 1, 0});
        edge("WallLeft", {-kHalfWidth, 0}, {-kHalfWidth, 10});
        edge("WallRight", {kHalfWidth, 0}, {kHalfWidth, 10});
        for (int i = 0; i < n; ++i) {
            auto* go = GameObject::Create("Monster", root->transform());
            go->transform()->SetPosition({StartX(i, n), 0.3f});
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->SetFreezeRotation(true);
            rb->SetMass(20);
            // Local size: under the root's scale it becomes 0.45 x 0.6, the box BareScene builds
            // directly. Half of 0.6 is the starting height 0.3, so the walkers start resting on
            // the ground.
            go->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.4f});
            auto* w = go->AddComponent<Walker>();
            w->direction = i % 2 ? 1.0f : -1.0f;
            auto* range = GameObject::Create("TriggerRange", go->transform());
            range->transform()->SetLocalPosition({0.3f, 0, 0});
            auto* shape = range->AddComponent<BoxCollider2D>();
            shape->SetSize({0.4f, 0.4f});
            shape->SetIsTrigger(true);
            bodies.push_back(rb);
            // Pushed together with the body, because Step pairs the two vectors by index.
            walkers.push_back(w);
        }
    }
    ~OurScene() { StaticState::ResetAll(); }
    void Step() {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            Vector2 v = bodies[i]->velocity();
            // Horizontal speed is set afresh on each step, while y is kept so that gravity and
            // ground contact still act. A direction changed by a contact handler takes effect here
            // on the next Step.
            bodies[i]->SetVelocity({walkers[i]->direction * 1.5f * kScale, v.y});
        }
        Physics2D::Simulate(kStep);
    }
};

// ---- bare Box2D ----
struct BareScene {
    b2World world{{0, -9.81f}};
    // Not owned: the b2World frees its bodies when it is destroyed.
    std::vector<b2Body*> bodies;
    std::vector<float> directions;

    float kHalfWidth;
    explicit BareScene(int n) : kHalfWidth(HalfWidth(n)) {
        b2BodyDef groundDef;
        b2Body* ground = world.CreateBody(&groundDef);
        auto edge = [&](b2Vec2 a, b2Vec2 b) {
            b2EdgeShape e;
            e.SetTwoSided(a, b);
            ground->CreateFixture(&e, 0);
        };
        edge({-kHalfWidth - 1, 0}, {kHalfWidth + 1, 0});
        edge({-kHalfWidth, 0}, {-kHalfWidth, 10});
        edge({kHalfWidth, 0}, {kHalfWidth, 10});
        for (int i = 0; i < n; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.position = {StartX(i, n), 0.3f};
            b2Body* b = world.CreateBody(&def);
            b2PolygonShape box;
            // SetAsBox takes half extents, hence 0.15 and 0.2 for the 0.3 x 0.4 collider of the
            // other scene.
            box.SetAsBox(0.15f * kScale, 0.2f * kScale);
            b->CreateFixture(&box, 1);
            b2PolygonShape range;
            range.SetAsBox(0.2f * kScale, 0.2f * kScale, {0.3f * kScale, 0}, 0);
            b2FixtureDef sensor;
            sensor.shape = &range;
            sensor.isSensor = true;
            b->CreateFixture(&sensor);
            // Comes after the fixtures, since adding one with density makes Box2D recompute the
            // mass from the shapes (0.27 here). Reading the data first keeps the centre and
            // replaces only the mass.
            b2MassData md;
            b->GetMassData(&md);
            md.mass = 20;
            b->SetMassData(&md);
            bodies.push_back(b);
            directions.push_back(i % 2 ? 1.0f : -1.0f);
        }
    }
    void Step() {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            b2Vec2 p = bodies[i]->GetPosition();
            // The same turning at the walls as the walkers get from their contacts.
            if (p.x > kHalfWidth - 0.5f) directions[i] = -1;
            if (p.x < -kHalfWidth + 0.5f) directions[i] = 1;
            bodies[i]->SetLinearVelocity(
                {directions[i] * 1.5f * kScale, bodies[i]->GetLinearVelocity().y});
        }
        // 8 velocity and 3 position iterations; changing either changes the bare step's cost and
        // so the ratio.
        world.Step(kStep, 8, 3);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    OurScene ours(n);
    BareScene bare(n);
    for (int i = 0; i < 100; ++i) {  // settle on the ground first
        ours.Step();
        bare.Step();
    }
    using Clock = std::chrono::steady_clock;
    double oursNs = 0, bareNs = 0;
    // The worlds alternate within an iteration, so a slow spell of the machine tends to hit both
    // sums.
    for (auto _ : state) {
        auto t0 = Clock::now();
        ours.Step();
        auto t1 = Clock::now();
        bare.Step();
        auto t2 = Clock::now();
        double o = std::chrono::duration<double, std::nano>(t1 - t0).count();
        oursNs += o;
        bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        // Manual time is given in seconds, and covers our step alone; the bare step shows only in
        // the counters.
        state.SetIterationTime(o * 1e-9);
    }
    auto iters = static_cast<double>(state.iterations());
    state.counters["ours_us"] = oursNs / iters / 1000;
    state.counters["box2d_us"] = bareNs / iters / 1000;
    state.counters["ratio"] = bareNs > 0 ? oursNs / bareNs : 0;
}
// UseManualTime makes the library report and choose its iteration count from SetIterationTime;
// without it the reported time would include both worlds.
BENCHMARK(BM_PhysicsStep)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
