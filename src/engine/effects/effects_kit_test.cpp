// The effects kit: bursts and frame effects played from pools and returned when done.
#include "engine/effects/effects_kit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/asset_paths.h"
#include "engine/testing/temp_data_dir.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

// Every test starts with two looks that each use one half of the kit: "Sparks" is a burst without
// frames and "Slash" has frames without particles, so a failure points at one of the two paths.
// The kit lives on an object made in SetUp; the fixture keeps a plain pointer to it and does not
// delete it.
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
        // This copy is made by Define itself, which is why the burst test finds one inactive
        // object before anything was played.
        sparks.prewarm = 1;
        kit->Define(sparks);
        EffectDef slash;
        slash.name = "Slash";
        slash.variants = {{"effects/slash0_a", "effects/slash0_b", "effects/slash0_c"},
                          {"effects/slash1_a", "effects/slash1_b", "effects/slash1_c"}};
        // Three frames at 10 per second and no hold last 0.3 s, with the picture changing at 0.1
        // and 0.2 s.
        slash.fps = 10;
        kit->Define(slash);
    }
    // The layer and order differ from the defaults of EffectParams ("Default" and 0), so a
    // renderer that was not given the play's values is noticed.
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

    // Half of the 0.5 s life: going evenly, alpha from 1 to 0 stands near 0.5 and scale from 1 to
    // 0.2 near 0.6, both under the 0.7 limit with room for the size of a time step.
    RunSeconds(0.25);
    ASSERT_TRUE(fx->activeInHierarchy());
    auto* spark = renderers[0];
    EXPECT_LT(spark->color.a, 0.7f);  // fading over its life
    EXPECT_LT(spark->transform()->localScale().x, 0.7f);
    // No random angle can leave the spark at its start: the throw carries it at least 0.25 units
    // (speedMin 1 for 0.25 s), while gravity 4 pulls it down only about 0.125.
    EXPECT_NE(spark->transform()->localPosition(), (Vector3{0, 0, 0}));

    // 0.55 s in all, just past the lifetime.
    RunSeconds(0.3);
    EXPECT_FALSE(fx->activeInHierarchy());
    EXPECT_EQ(pool->CountInactive(), 1);
    EXPECT_EQ(kit->Play("Sparks", At({0, 0, 0})), fx);  // the same copy again
    // Still one object in total, so the second play reused the copy and did not make another.
    EXPECT_EQ(pool->CountAll(), 1);
}

TEST_F(Effects, FramesFollowTheVariantAndStandStillAtTimeScaleZero) {
    EffectParams p = At({0, 0, 0});
    p.type = 1;
    GameObject* fx = kit->Play("Slash", p);
    auto* body = fx->GetComponentInChildren<SpriteRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->sprite->Path(), "effects/slash1_a");
    // 0.15 s at 10 frames per second is 1.5 frames, the middle of the second picture, so a small
    // timing error cannot tip it into a neighbour.
    RunSeconds(0.15);
    EXPECT_EQ(body->sprite->Path(), "effects/slash1_b");
    Time::timeScale = 0;
    // Far longer than the 0.3 s the effect lasts; it can only survive this if its clock follows
    // scaled time.
    RunSeconds(2);
    EXPECT_TRUE(fx->activeInHierarchy());
    Time::timeScale = 1;
    // With the 0.15 s from before the pause this makes 0.35 s, past the end at 0.3 s. An effect
    // that started over after the pause would still be active.
    RunSeconds(0.2);
    EXPECT_FALSE(fx->activeInHierarchy());

    p.type = 9;  // out of range: the first variant
    fx = kit->Play("Slash", p);
    EXPECT_EQ(fx->GetComponentInChildren<SpriteRenderer>()->sprite->Path(), "effects/slash0_a");
}

TEST_F(Effects, AHeldPictureGrowsAndFadesOverItsLifeWhileItsParticlesKeepTheirOwn) {
    EffectDef burst;
    burst.name = "Burst";
    burst.variants = {{"effects/burst"}};
    burst.fps = 10;  // one frame of 0.1 s, then held 0.4 s
    burst.hold = 0.4f;
    burst.bodyStartScale = 0.5f;
    burst.bodyEndScale = 1.5f;
    burst.bodyEndColor = Color::Clear();
    burst.particleCount = 2;
    burst.particleSprite = "effects/spark";
    burst.lifetime = 0.3f;
    kit->Define(burst);
    // The particles end at 0.3 s and the picture at 0.1 + 0.4 = 0.5 s, and the longer one counts.
    // Define took its own copy, so the local look can still be asked.
    EXPECT_FLOAT_EQ(burst.Duration(), 0.5f);

    GameObject* fx = kit->Play("Burst", At({0, 0, 0}));
    // Found by name, because the particles carry sprite renderers too.
    Transform* body = fx->transform()->Find("Body");
    ASSERT_NE(body, nullptr);
    auto* picture = body->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(picture->sortingLayerName, "Effects");
    RunSeconds(0.25);  // halfway
    // 0.25 of 0.5 s is half way: scale 0.5 to 1.5 gives 1.0, and alpha 1 to 0 gives 0.5.
    EXPECT_NEAR(body->localScale().x, 1.0f, 0.05f);
    EXPECT_NEAR(picture->color.a, 0.5f, 0.05f);
    for (auto* spark : fx->GetComponentsInChildren<SpriteRenderer>())
        if (spark != picture) {
            EXPECT_LT(spark->transform()->localScale().x, 1.01f);
        }
    // Now at 0.35 s, between the particles' end and the picture's; the next run goes to 0.55 s,
    // past both.
    RunSeconds(0.1);
    EXPECT_TRUE(fx->activeInHierarchy());  // the particles are done, the picture is not
    RunSeconds(0.2);
    EXPECT_FALSE(fx->activeInHierarchy());
}

TEST_F(Effects, TheShippedLooksLoadTheirPicturesAndReturnToTheirPools) {
    const auto errorsBefore = Errors().size();  // the fixture's looks have no pictures
    // The file's "Slash" and "Sparks" replace the fixture's looks of the same names. The result
    // counts the looks in the file, not the names new to the kit.
    const int n = kit->DefineFromFile(AssetPaths::In("art", "effects.json"));
    const char* names[] = {"Slash",   "Box",     "Explosion", "Sparks",
                           "Consume", "Rebirth", "Learn",     "Talent"};
    EXPECT_EQ(n, 8);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(kit->Has(name));
        // A look with fewer than four variants plays variant 0 for the rest, so the loop need not
        // know how many each one has.
        for (int type = 0; type < 4; ++type) {
            EffectParams p = At({0, 0, 0});
            p.type = type;
            GameObject* fx = kit->Play(name, p);
            ASSERT_NE(fx, nullptr);
            for (auto* r : fx->GetComponentsInChildren<SpriteRenderer>(true)) {
                ASSERT_NE(r->sprite, nullptr);
                EXPECT_FALSE(r->sprite->IsPlaceholder()) << r->sprite->Path();
            }
            // Must outlast the longest shipped look; one that runs over 3 s would fail the next
            // check.
            RunSeconds(3);
            EXPECT_FALSE(fx->activeInHierarchy());
        }
    }
    EXPECT_EQ(Errors().size(), errorsBefore);
}

// The name becomes part of the test's name, so GoogleTest allows no spaces or dashes in it. The
// json is one whole look object, written as the second entry of the file.
struct BadLookCase {
    const char* name;
    const char* json;
    const char* says;  // a part of the error
};

class BadLooks : public Effects, public ::testing::WithParamInterface<BadLookCase> {};

// The valid look comes first in the file, so finding it undefined afterwards shows that a bad
// entry stops the entries before it too.
TEST_P(BadLooks, AreRefusedWithTheLookAndTheFieldAndDefineNothing) {
    testing::TempDataDir dir;
    auto path = dir / "effects.json";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // kit reads the file.
    std::ofstream(path) << R"({"looks": [{"name": "Good", "particleCount": 1,
        "particleSprite": "effects/spark"}, )"
                        << GetParam().json << "]}";
    try {
        kit->DefineFromFile(path);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("effects.json"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(kit->Has("Good"));
}

// Each case is meant to break one rule and keep the others. NegativeLife names a particle picture,
// for example, so that the refusal must come from the lifetime.
INSTANTIATE_TEST_SUITE_P(
    Effects, BadLooks,
    ::testing::Values(
        BadLookCase{"NoName", R"({"particleCount": 1})", "name"},
        BadLookCase{"UnknownField", R"({"name": "A", "colour": "#FFFFFF"})", "'A': colour"},
        BadLookCase{"BadColour", R"({"name": "A", "variants": [["x"]], "bodyEndColor": "white"})",
                    "bodyEndColor"},
        BadLookCase{"NegativeLife",
                    R"({"name": "A", "particleCount": 2, "particleSprite": "x",
                        "lifetime": -1})",
                    "lifetime"},
        BadLookCase{"ParticlesWithoutPicture", R"({"name": "A", "particleCount": 3})",
                    "particleSprite"},
        BadLookCase{"EmptyVariant", R"({"name": "A", "variants": [[]]})", "variants"},
        BadLookCase{"NothingToShow", R"({"name": "A", "fps": 12})", "neither"},
        BadLookCase{"ZeroFps", R"({"name": "A", "variants": [["x"]], "fps": 0})", "fps"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Effects, AMissingLooksFileIsLoggedAndDefinesNothing) {
    testing::TempDataDir dir;
    const auto errorsBefore = Errors().size();
    EXPECT_EQ(kit->DefineFromFile(dir / "none.json"), 0);
    // An ASSERT, because calling back() on an empty list below would be undefined.
    ASSERT_EQ(Errors().size(), errorsBefore + 1);
    EXPECT_NE(Errors().back().find("none.json"), std::string::npos);
}

TEST_F(Effects, UnknownLookWarnsAndPlaysNothing) {
    EXPECT_EQ(kit->Play("Nope", At({0, 0, 0})), nullptr);
    EXPECT_FALSE(kit->Has("Nope"));
    EXPECT_TRUE(kit->Has("Slash"));
}

}  // namespace
}  // namespace ashvale::engine
