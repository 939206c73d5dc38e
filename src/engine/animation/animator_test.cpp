#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/world_fixture.h"
#include "engine/time.h"

namespace ashvale::engine {
namespace {

// Records the events it receives (registered in Awake, as game components do).
class Listener : public Component, public AnimationEventReceiver {
  public:
    std::vector<std::string> got;

  protected:
    void Awake() override {
        OnAnimationEvent(
            "Hit", [this](const AnimationEvent& e) { got.push_back("Hit:" + e.stringParameter); });
        OnAnimationEvent("End", [this](const AnimationEvent&) { got.push_back("End"); });
    }
};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop, float scaleFrom,
                                    float scaleTo) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    c->curves.push_back(
        AnimationCurve{"", AnimatedProperty::ScaleX, {{0, scaleFrom}, {length, scaleTo}}});
    return c;
}

class AnimatorTest : public testing::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        step = 0.1;
        go = GameObject::Create("Hero");
        go->AddComponent<SpriteRenderer>();
        listener = go->AddComponent<Listener>();
        animator = go->AddComponent<Animator>();
        auto idle = Clip("Idle", 1, true, 1, 1);
        auto attack = Clip("Attack", 0.5f, false, 1, 2);
        attack->events = {{0.2f, "Hit", "slash"}, {0.5f, "End"}};
        attack->frames = {{0, "hero/attack_0"}, {0.25f, "hero/attack_1"}};
        animator->AddState("Idle", idle);
        animator->AddState("Attack", attack);
    }
    GameObject* go = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysAStateSamplesItAndDeliversItsEvents) {
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));  // the default state
    animator->CrossFade("Attack", 0);
    Frames(1);  // 0.1 s
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.2f);
    EXPECT_EQ(go->GetComponent<SpriteRenderer>()->sprite->Path(), "hero/attack_0");
    EXPECT_TRUE(listener->got.empty());
    Frames(2);  // 0.3 s: past the hit
    EXPECT_EQ(listener->got, std::vector<std::string>{"Hit:slash"});
    EXPECT_EQ(go->GetComponent<SpriteRenderer>()->sprite->Path(), "hero/attack_1");
    Frames(5);  // ends once and holds its last pose
    EXPECT_EQ(listener->got, (std::vector<std::string>{"Hit:slash", "End"}));
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1);
}

TEST_F(AnimatorTest, CrossFadeBlendsAndDisabledAnimatorsStandStill) {
    animator->Play("Attack", 1);  // at its end: scale 2
    Frames(1);
    animator->CrossFade("Idle", 0.4f);  // towards scale 1
    Frames(2);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-4);  // half way
    Frames(3);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);

    animator->Play("Attack");
    animator->SetEnabled(false);
    Frames(5);
    EXPECT_TRUE(listener->got.empty());
    // Sampling works on a disabled animator (pooled texts rewind their clip this way).
    animator->Sample(*animator->clips()[1], 0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.5f);
    animator->Play("Nope");  // logged, nothing changes
    int logged = 0;
    for (auto& e : Errors()) logged += e.find("no state 'Nope'") != std::string::npos;
    EXPECT_EQ(logged, 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
}

TEST_F(AnimatorTest, ACopyGetsItsOwnEventHandlers) {
    animator->Play("Attack");
    GameObject* copy = Instantiate(go);
    auto* copyListener = copy->GetComponent<Listener>();
    copy->GetComponent<Animator>()->Play("Attack");
    Frames(3);
    EXPECT_EQ(copyListener->got, std::vector<std::string>{"Hit:slash"});
    EXPECT_EQ(listener->got, std::vector<std::string>{"Hit:slash"});
}

}  // namespace
}  // namespace ashvale::engine
