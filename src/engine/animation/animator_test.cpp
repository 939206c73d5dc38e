#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/allocation_counter.h"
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

// Runs a callback for an event (set before Awake registers it).
class Reactor : public Component, public AnimationEventReceiver {
  public:
    std::function<void()> onHit;
    int hits = 0;

  protected:
    void Awake() override {
        OnAnimationEvent("Hit", [this](const AnimationEvent&) {
            ++hits;
            if (onHit) onHit();
        });
    }
};

// A handler that switches other animators on and off while the animators advance: one it
// disables later in the same frame does not advance, one it enables starts from its default
// state and advances from the next frame on, as if the frame had begun with the change.
TEST_F(AnimatorTest, AnEventSwitchingOtherAnimatorsTakesEffectAsOfTheNextFrame) {
    auto make = [](const char* name) {
        auto* a = GameObject::Create(name)->AddComponent<Animator>();
        a->AddState("Idle", Clip("Idle", 1, true, 1, 2));
        return a;
    };
    Animator* later = make("Later");
    Animator* woken = make("Woken");
    woken->SetEnabled(false);
    auto* reactor = go->AddComponent<Reactor>();
    reactor->onHit = [&] {
        later->SetEnabled(false);
        woken->SetEnabled(true);
    };
    animator->Play("Attack");
    Frames(2);  // 0.2 s: the hit fires in the second frame
    ASSERT_EQ(reactor->hits, 1);
    EXPECT_NEAR(later->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f, 1e-5)
        << "advanced in the first frame only";
    EXPECT_FLOAT_EQ(woken->GetCurrentAnimatorStateInfo().normalizedTime, 0);
    Frames(1);
    EXPECT_NEAR(woken->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f, 1e-5);
    EXPECT_NEAR(later->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f, 1e-5);
}

// A looping clip with sprite frames and events, on a warm animator: advancing, sampling (the
// frames' sprites come from the cache) and delivering events take nothing from the heap.
TEST_F(AnimatorTest, AWarmAnimatorAllocatesNothing) {
    if (!testing::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
    auto* hero = GameObject::Create("Looper");
    hero->AddComponent<SpriteRenderer>();
    auto* reactor = hero->AddComponent<Reactor>();
    auto* looping = hero->AddComponent<Animator>();
    auto clip = Clip("Swing", 0.3f, true, 1, 2);
    clip->events = {{0.05f, "Hit"}, {0.25f, "Miss"}};  // away from the frames' ends
    clip->frames = {{0, "characters/a_long_sprite_path/swing_0"},
                    {0.15f, "characters/a_long_sprite_path/swing_1"}};
    looping->AddState("Swing", clip);
    Frames(10);  // every frame shown and every event fired once
    const int hitsBefore = reactor->hits;
    testing::AllocationCount count;
    Frames(30);
    count.Stop();
    EXPECT_EQ(count.Made(), 0);
    EXPECT_EQ(reactor->hits - hitsBefore, 10);
}

}  // namespace
}  // namespace ashvale::engine
