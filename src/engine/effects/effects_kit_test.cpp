// The effects kit: bursts and frame effects played from pools and returned when done.
#include "engine/effects/effects_kit.h"

#include <gtest/gtest.h>

#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

class Effects : public testing::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* holder = GameObject::Create("Visual Effects");
        kit = holder->AddComponent<EffectsKit>();
        EffectDef sparks;
        sparks.name = "Sparks";
        sparks.particleCount = 6;
        sparks.particleSprite = "effects/spark";
        sparks.lifetime = 0.5f;
        sparks.gravity = 4;
        sparks.startColor = Color::White();
        sparks.endColor = Color::Clear();
        sparks.startScale = 1;
        sparks.endScale = 0.2f;
        sparks.prewarm = 1;
        kit->Define(sparks);
        EffectDef slash;
        slash.name = "Slash";
        slash.variants = {{"effects/slash0_a", "effects/slash0_b", "effects/slash0_c"},
                          {"effects/slash1_a", "effects/slash1_b", "effects/slash1_c"}};
        slash.fps = 10;
        kit->Define(slash);
    }
    EffectParams At(Vector3 p) {
        EffectParams e;
        e.position = p;
        e.sortingLayerName = "Effects";
        e.sortingOrder = 7;
        return e;
    }
    EffectsKit* kit = nullptr;
};

TEST_F(Effects, BurstReturnsToItsPoolAfterItsLifetime) {
    ObjectPool* pool = kit->PoolOf("Sparks");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->CountInactive(), 1);
    GameObject* fx = kit->Play("Sparks", At({3, 1, 0}));
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(pool->CountInactive(), 0);
    EXPECT_EQ(fx->transform()->position(), (Vector3{3, 1, 0}));
    auto renderers = fx->GetComponentsInChildren<SpriteRenderer>();
    ASSERT_EQ(renderers.size(), 6u);
    for (auto* r : renderers) {
        EXPECT_EQ(r->sortingLayerName, "Effects");
        EXPECT_EQ(r->sortingOrder, 7);
    }

    RunSeconds(0.25);
    ASSERT_TRUE(fx->activeInHierarchy());
    auto* spark = renderers[0];
    EXPECT_LT(spark->color.a, 0.7f);  // fading over its life
    EXPECT_LT(spark->transform()->localScale().x, 0.7f);
    EXPECT_NE(spark->transform()->localPosition(), (Vector3{0, 0, 0}));

    RunSeconds(0.3);
    EXPECT_FALSE(fx->activeInHierarchy());
    EXPECT_EQ(pool->CountInactive(), 1);
    EXPECT_EQ(kit->Play("Sparks", At({0, 0, 0})), fx);  // the same copy again
    EXPECT_EQ(pool->CountAll(), 1);
}

TEST_F(Effects, FramesFollowTheVariantAndStandStillAtTimeScaleZero) {
    EffectParams p = At({0, 0, 0});
    p.type = 1;
    GameObject* fx = kit->Play("Slash", p);
    auto* body = fx->GetComponent<SpriteRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->sprite->Path(), "effects/slash1_a");
    RunSeconds(0.15);
    EXPECT_EQ(body->sprite->Path(), "effects/slash1_b");
    Time::timeScale = 0;
    RunSeconds(2);
    EXPECT_TRUE(fx->activeInHierarchy());
    Time::timeScale = 1;
    RunSeconds(0.2);
    EXPECT_FALSE(fx->activeInHierarchy());

    p.type = 9;  // out of range: the first variant
    fx = kit->Play("Slash", p);
    EXPECT_EQ(fx->GetComponent<SpriteRenderer>()->sprite->Path(), "effects/slash0_a");
}

TEST_F(Effects, UnknownLookWarnsAndPlaysNothing) {
    EXPECT_EQ(kit->Play("Nope", At({0, 0, 0})), nullptr);
    EXPECT_FALSE(kit->Has("Nope"));
    EXPECT_TRUE(kit->Has("Slash"));
}

}  // namespace
}  // namespace ashvale::engine
