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
#include "engine/ui/rect_transform.h"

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

// An animator on "Rig" scaling "Arm/Hand" and fading its sprite, and the tree changes after
// which the path must lead somewhere else (or nowhere): each case changes the tree between
// frames and names the object the next frames animate.
class AnimatorBindingTest : public testing::WorldFixture {
  public:
    void Build() {
        made.clear();
        rig = GameObject::Create("Rig");
        arm = GameObject::Create("Arm", rig->transform());
        thumb = GameObject::Create("Thumb", arm->transform());
        hand = GameObject::Create("Hand", arm->transform());
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Wave";
        clip->curves = {{"Arm/Hand", AnimatedProperty::ScaleX, {{0, 2}}},
                        {"Arm/Hand", AnimatedProperty::ColorA, {{0, 0.5f}}}};
        rig->AddComponent<Animator>()->AddState("Wave", clip);
        Frames(2);
    }
    void Frame() { Frames(1); }
    GameObject* Make(const char* name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent->transform());
        made.emplace_back(go);
        return go;
    }
    GameObject* rig = nullptr;
    GameObject* arm = nullptr;
    GameObject* thumb = nullptr;
    GameObject* hand = nullptr;
    std::vector<Ref<GameObject>> made;
};

TEST_F(AnimatorBindingTest, FollowsThePathAfterTheTreeChanges) {
    using Change = std::function<GameObject*(AnimatorBindingTest&)>;
    const struct {
        const char* name;
        Change change;  // returns the object the path leads to afterwards
    } cases[] = {
        {"nothing changes", [](AnimatorBindingTest& t) { return t.hand; }},
        {"an arm with a hand is put first",
         [](AnimatorBindingTest& t) {
             GameObject* arm = t.Make("Arm", t.rig);
             arm->transform()->SetAsFirstSibling();
             return t.Make("Hand", arm);
         }},
        {"the hand is renamed",
         [](AnimatorBindingTest& t) {
             t.hand->name = "Fist";
             return static_cast<GameObject*>(nullptr);
         }},
        {"an earlier sibling is renamed to the hand's name",
         [](AnimatorBindingTest& t) {
             t.thumb->name = "Hand";
             return t.thumb;
         }},
        {"the arm is renamed",
         [](AnimatorBindingTest& t) {
             t.arm->name = "Leg";
             return static_cast<GameObject*>(nullptr);
         }},
        {"the hand moves to the rig",
         [](AnimatorBindingTest& t) {
             t.hand->transform()->SetParent(t.rig->transform());
             return static_cast<GameObject*>(nullptr);
         }},
        {"the hand is destroyed",
         [](AnimatorBindingTest& t) {
             Destroy(t.hand);
             return static_cast<GameObject*>(nullptr);
         }},
        {"the hand is destroyed at once and another is made",
         [](AnimatorBindingTest& t) {
             DestroyImmediate(t.hand);
             return t.Make("Hand", t.arm);
         }},
        {"the hand gets a sprite renderer",
         [](AnimatorBindingTest& t) {
             t.hand->AddComponent<SpriteRenderer>();
             return t.hand;
         }},
        {"the rig is switched off and on",
         [](AnimatorBindingTest& t) {
             t.rig->SetActive(false);
             t.rig->SetActive(true);
             return t.hand;
         }},
        {"the hand is replaced while the rig is off",
         [](AnimatorBindingTest& t) {
             t.rig->SetActive(false);
             DestroyImmediate(t.hand);
             GameObject* hand = t.Make("Hand", t.arm);
             t.rig->SetActive(true);
             return hand;
         }},
        {"the hand's first sprite renderer is removed after a frame",
         [](AnimatorBindingTest& t) {
             auto* first = t.hand->AddComponent<SpriteRenderer>();
             t.hand->AddComponent<SpriteRenderer>();
             t.Frame();
             DestroyImmediate(first);
             return t.hand;
         }},
        {"a later hand is put first after a frame",
         [](AnimatorBindingTest& t) {
             GameObject* second = t.Make("Hand", t.arm);
             t.Frame();
             second->transform()->SetAsFirstSibling();
             return second;
         }},
        {"the hand's transform is replaced",
         [](AnimatorBindingTest& t) {
             t.hand->AddComponent<RectTransform>();
             return t.hand;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Ref<GameObject> before(hand);
        Ref<GameObject> expected(c.change(*this));
        std::vector<Ref<GameObject>> all = made;
        all.insert(all.end(), {before, Ref<GameObject>(thumb)});
        for (auto& r : all)
            if (r) r->transform()->SetLocalScale({1, 1, 1});
        Frames(2);  // a deferred destroy takes effect at the end of the first
        for (auto& r : all) {
            if (!r) continue;
            SCOPED_TRACE(r->name);
            EXPECT_FLOAT_EQ(r->transform()->localScale().x, r == expected ? 2 : 1);
            if (auto* sr = r->GetComponent<SpriteRenderer>()) {
                EXPECT_FLOAT_EQ(sr->color.a, r == expected ? 0.5f : 1);
            }
        }
    }
}

// Activates "Flag" and scales "Hand"; the flag's component renames an object to "Hand" when it
// is enabled, in the middle of the pose.
class RenamesOnEnable : public Component {
  public:
    GameObject* other = nullptr;

  protected:
    void OnEnable() override {
        if (other) other->name = "Hand";
    }
};

TEST_F(AnimatorBindingTest, ACurveAfterAnActivationSeesWhatTheActivationChanged) {
    auto clip = std::make_shared<AnimationClip>();
    clip->curves = {{"Flag", AnimatedProperty::Active, {{0, 1}}},
                    {"Other", AnimatedProperty::ScaleY, {{0, 3}}},
                    {"Hand", AnimatedProperty::ScaleX, {{0, 4}}}};
    GameObject* root = GameObject::Create("Root");
    GameObject* flag = GameObject::Create("Flag", root->transform());
    GameObject* other = GameObject::Create("Other", root->transform());
    flag->AddComponent<RenamesOnEnable>()->other = other;
    flag->SetActive(false);
    auto* animator = root->AddComponent<Animator>();
    animator->AddState("Show", clip);  // entered at once: flag shown, Other renamed
    EXPECT_TRUE(flag->activeSelf());
    EXPECT_FLOAT_EQ(other->transform()->localScale().y, 1) << "renamed before its curve";
    EXPECT_FLOAT_EQ(other->transform()->localScale().x, 4);
}

}  // namespace
}  // namespace ashvale::engine
