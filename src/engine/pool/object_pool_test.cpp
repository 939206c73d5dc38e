// Object pools: pre-warm, get/release cycles, growth, per-template pools.
#include "engine/pool/object_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

// Where Coin records its callbacks; while it is null nothing is recorded.
std::vector<std::string>* gTrace = nullptr;

// Records the order of its callbacks and counts its wakes and spawns. The position is captured
// inside OnSpawn, which shows whether the copy was already in place when the hook ran.
class Coin : public Component, public IPoolable {
  public:
    int awakes = 0, spawns = 0;
    Vector3 positionAtSpawn;

  protected:
    void Awake() override {
        ++awakes;
        Note("Awake");
    }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnSpawn() override {
        ++spawns;
        positionAtSpawn = transform()->position();
        Note("OnSpawn");
    }
    void OnDespawn() override { Note("OnDespawn"); }

  private:
    void Note(const char* what) {
        if (gTrace) gTrace->push_back(what);
    }
};

// Gives each test a registered template and a trace of its own.
class Pool : public testing::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        gTrace = &trace;
        Resources::Register("Battle/Coin", [] {
            auto* go = GameObject::Create("Coin");
            go->AddComponent<Coin>();
            GameObject::Create("Shine", go->transform());
            return go;
        });
        prefab = Resources::Load("Battle/Coin");
    }
    void TearDown() override {
        // Cleared before the base teardown, so callbacks that run during it are not recorded.
        gTrace = nullptr;
        WorldFixture::TearDown();
    }
    std::vector<std::string> trace;
    GameObject* prefab = nullptr;
};

TEST_F(Pool, PrewarmedCopiesSleepUntilGotThenSpawnInPlace) {
    ObjectPool pool(prefab);
    pool.Prewarm(3);
    EXPECT_EQ(pool.CountAll(), 3);
    EXPECT_EQ(pool.CountInactive(), 3);
    EXPECT_TRUE(trace.empty());  // never woken while free

    auto* parent = GameObject::Create("Stage");
    // The parent stands away from the origin on purpose: if Get took its position as local, the
    // coin would spawn at (14, 2, 0) instead of (4, 2, 0).
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* coin = pool.Get({4, 2, 0}, parent->transform());
    EXPECT_TRUE(coin->activeInHierarchy());
    EXPECT_EQ(coin->transform()->parent(), parent->transform());
    EXPECT_EQ(coin->GetComponent<Coin>()->positionAtSpawn, (Vector3{4, 2, 0}));
    // Awake appears here for the first time, so pre-warming really left it undone, and OnSpawn
    // comes after OnEnable.
    EXPECT_EQ(trace, (std::vector<std::string>{"Awake", "OnEnable", "OnSpawn"}));
    EXPECT_EQ(pool.CountInactive(), 2);

    trace.clear();
    pool.Release(coin);
    // OnDespawn comes first, so a component can still act as an enabled one when it hears of its
    // release.
    EXPECT_EQ(trace, (std::vector<std::string>{"OnDespawn", "OnDisable"}));
    EXPECT_FALSE(coin->activeInHierarchy());
    EXPECT_EQ(coin->transform()->parent(), pool.container());
    // A second entry in the free list would raise the count below to 4.
    pool.Release(coin);  // twice: nothing more
    EXPECT_EQ(pool.CountInactive(), 3);
}

TEST_F(Pool, WarmPoolReusesItsCopiesWithoutMakingNew) {
    ObjectPool pool(prefab);
    pool.Prewarm(2);
    std::vector<GameObject*> seen;
    for (int round = 0; round < 50; ++round) {
        GameObject* a = pool.Get({0, 0, 0});
        GameObject* b = pool.Get({1, 0, 0});
        // The free list gives back the copy released last, so a and b swap between rounds; the
        // objects are therefore collected by pointer, whatever their order.
        for (GameObject* g : {a, b})
            if (std::find(seen.begin(), seen.end(), g) == seen.end()) seen.push_back(g);
        pool.Release(a);
        pool.Release(b);
        Frames(1);
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(pool.CountAll(), 2);
    int awakes = 0, spawns = 0;
    for (GameObject* g : seen) {
        awakes += g->GetComponent<Coin>()->awakes;
        spawns += g->GetComponent<Coin>()->spawns;
    }
    EXPECT_EQ(awakes, 2);  // each copy woke once
    // 50 rounds with two gets each make 100 spawns, shared by the same two copies.
    EXPECT_EQ(spawns, 100);
}

// Checks the warm cycle on a copy with physics and a sprite, so the enable and disable work of
// those components is measured along with the pool's own.
TEST_F(Pool, WarmGetAndReleaseAllocateNothing) {
    if (!testing::kCountsAllocations) GTEST_SKIP() << "the sanitizer runtime owns operator new";
    // A coin as the battle drops them: a body, a box, a picture and a poolable component.
    Resources::Register("Battle/Physical Coin", [] {
        auto* go = GameObject::Create("Coin");
        go->AddComponent<Coin>();
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
        go->AddComponent<SpriteRenderer>();
        return go;
    });
    ObjectPool pool(Resources::Load("Battle/Physical Coin"));
    pool.Prewarm(2);
    auto* stage = GameObject::Create("Stage");
    // The warm-up cycles run frames and the measured ones do not, so allocations made by the frame
    // itself stay out of the count.
    auto cycle = [&](bool withFrames) {
        GameObject* a = pool.Get({0, 1, 0}, stage->transform());
        GameObject* b = pool.Get({1, 1, 0}, stage->transform());
        if (withFrames) Frames(1);
        pool.Release(a);
        pool.Release(b);
        if (withFrames) Frames(1);
    };
    for (int i = 0; i < 3; ++i) cycle(true);  // warm-up: every list has grown once
    gTrace = nullptr;                         // the fixture's own record allocates

    testing::AllocationCount count;
    for (int i = 0; i < 20; ++i) cycle(false);
    count.Stop();
    EXPECT_EQ(count.Made(), 0);
    // Two copies in total confirms that the measured cycles were served by reuse.
    EXPECT_EQ(pool.CountAll(), 2);
}

TEST_F(Pool, AReusedCopysCollidersAreWhereItIsPlaced) {
    // A free copy waits in the pool's holder, far from the field; its next place is elsewhere
    // again. Its box must be found there, not as far off as the holder was.
    Resources::Register("Battle/Body", [] {
        auto* go = GameObject::Create("Body");
        auto* body = go->AddComponent<Rigidbody2D>();
        // With gravity off and rotation frozen the box stays where it was placed while the frames
        // run, so a miss can only come from the placement.
        body->SetGravityScale(0);
        body->SetFreezeRotation(true);
        go->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
        return go;
    });
    ObjectPool pool(Resources::Load("Battle/Body"));
    auto* field = GameObject::Create("Field");
    field->transform()->SetPosition({500, 900, 0});
    GameObject* go = pool.Get({500, 900, 0}, field->transform());
    Frames(2);
    pool.Release(go);
    Frames(2);
    // The box is 0.2 wide and reaches just 0.1 from its centre, so a body left at its earlier
    // place, several units away, would not be found at either point.
    for (Vector3 at : {Vector3{503, 902, 0}, Vector3{498, 899, 0}}) {
        GameObject* again = pool.Get(at, field->transform());
        // The check needs the same copy again: a new one would get a new body and prove nothing
        // about reuse.
        ASSERT_EQ(again, go);
        Frames(1);
        auto* box = go->GetComponent<BoxCollider2D>();
        EXPECT_EQ(Physics2D::OverlapPoint({at.x, at.y}), box) << at.x << ", " << at.y;
        pool.Release(again);
        Frames(1);
    }
}

TEST_F(Pool, GrowsOnDemandAndDestroysStrangers) {
    ObjectPool pool(prefab);
    pool.Prewarm(1);
    std::vector<GameObject*> out;
    // The first Get takes the pre-warmed copy and the other three make new ones, hence 4 in all
    // and none free.
    for (int i = 0; i < 4; ++i) out.push_back(pool.Get({0, 0, 0}));
    EXPECT_EQ(pool.CountAll(), 4);
    EXPECT_EQ(pool.CountInactive(), 0);

    auto* stranger = GameObject::Create("Stranger");
    pool.Release(stranger);
    // Destruction is deferred, so the object can still be asked about its state here.
    EXPECT_TRUE(stranger->IsDestroyPending());

    // A copy of a pooled object is an ordinary object, not a member.
    GameObject* copy = Instantiate(out[0]);
    // PooledObject's Clone returns null, so the copy carries no link to the pool.
    EXPECT_EQ(copy->GetComponent<PooledObject>(), nullptr);
}

TEST_F(Pool, OnePoolPerTemplateAndDespawnFindsIt) {
    ObjectPool& a = Pools::For(prefab);
    EXPECT_EQ(&a, &Pools::For(prefab));
    GameObject* coin = Pools::Spawn(prefab, {0, 0, 0});
    Pools::Despawn(coin);
    EXPECT_EQ(a.CountInactive(), 1);
    // The pool holds a single copy, so a second Spawn must return the same object if Despawn
    // really put it back.
    EXPECT_EQ(Pools::Spawn(prefab, {0, 0, 0}), coin);
}

TEST_F(Pool, SceneLoadTakesTheFreeCopiesAndThePoolGrowsAgain) {
    SceneManager::Register("Next", [] {});
    ObjectPool pool(prefab);
    pool.Prewarm(2);
    SceneManager::LoadSceneAsync("Next");
    Frames(SceneManager::kLoadFrames + 1);
    // The dead entries are still in the pool's lists at this point; the count skips them.
    EXPECT_EQ(pool.CountAll(), 0);
    // Finds only dead entries, so the pool makes a new holder in the current scene and a new copy
    // under it.
    GameObject* coin = pool.Get({0, 0, 0});
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->activeInHierarchy());
}

}  // namespace
}  // namespace ashvale::engine
