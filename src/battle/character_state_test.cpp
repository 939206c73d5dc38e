// The state machine: which states refuse, replace or live beside the active ones, the chains
// the real states start (an attack's end scouts again, a stun's end scouts, a revival scouts),
// the fall back to scouting, and the durations of knock-back and stun with the ground gate.
#include "battle/character_state.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/testing/view_fixture.h"

namespace ashvale {
namespace {
using C = CharacterStateCode;
using testing::FakeSkill;
using testing::MakeGround;
using testing::MakeView;
using testing::Probe;

std::set<C> Active(const CharacterStateMachine& m) {
    std::set<C> out;
    for (int i = 0; i < static_cast<int>(C::Count); ++i)
        if (m.IsStateActive(static_cast<C>(i))) out.insert(static_cast<C>(i));
    return out;
}

class StateMachineTest : public engine::testing::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        view = MakeView("Knight", {0, 5, 0});
        machine = &view->StateMachine();
    }
    // Pushes a probe of each code, one update each.
    void PushEach(const std::vector<C>& codes) {
        for (C c : codes) {
            machine->Push(std::make_unique<Probe>(c));
            machine->Update();
        }
    }
    CharacterSprite* view = nullptr;
    CharacterStateMachine* machine = nullptr;
};

TEST_F(StateMachineTest, TheTransitionTableDecidesAgainstEveryActiveState) {
    struct Case {
        std::vector<C> active;
        C pushed;
        std::set<C> after;
        bool sameCodeReplaced = false;  // the pushed state took the slot of one of its code
    };
    const Case cases[] = {
        // While dead, everything but knock-back and revival is dropped.
        {{C::Dead}, C::Move, {C::Dead}},
        {{C::Dead}, C::Scout, {C::Dead}},
        {{C::Dead}, C::Attack, {C::Dead}},
        {{C::Dead}, C::Dizzy, {C::Dead}},
        {{C::Dead}, C::Dead, {C::Dead}},
        {{C::Dead}, C::KnockBack, {C::Dead, C::KnockBack}},
        // Revival replaces death, beside a knock-back too; nothing else replaces death.
        {{C::Dead}, C::Reborn, {C::Reborn}},
        {{C::Dead, C::KnockBack}, C::Reborn, {C::KnockBack, C::Reborn}},
        {{C::Reborn}, C::KnockBack, {C::Reborn}},
        {{C::Move}, C::Reborn, {C::Move}},
        // Walking beside scouting; an attack replaces both and refuses a second attack.
        {{C::Scout}, C::Move, {C::Scout, C::Move}},
        {{C::Scout, C::Move}, C::Attack, {C::Attack}},
        {{C::Attack}, C::Attack, {C::Attack}},
        {{C::Attack}, C::Move, {C::Move}},
        {{C::Attack}, C::Scout, {C::Scout}},
        {{C::Attack}, C::KnockBack, {C::Attack, C::KnockBack}},
        // Knock-back replaces walking and lives beside the rest; a second one replaces it.
        {{C::Scout, C::Move}, C::KnockBack, {C::Scout, C::KnockBack}},
        {{C::KnockBack}, C::KnockBack, {C::KnockBack}, true},
        {{C::KnockBack, C::Dizzy}, C::Move, {C::KnockBack, C::Dizzy}},
        // A stun replaces walking, scouting and attacking; a second stun replaces the first.
        {{C::Scout, C::Move}, C::Dizzy, {C::Dizzy}},
        {{C::Attack}, C::Dizzy, {C::Dizzy}},
        {{C::Dizzy}, C::Dizzy, {C::Dizzy}, true},
        {{C::Dizzy}, C::Scout, {C::Dizzy}},
        // Death replaces all but knock-back.
        {{C::Scout, C::Move}, C::Dead, {C::Dead}},
        {{C::KnockBack, C::Dizzy}, C::Dead, {C::KnockBack, C::Dead}},
    };
    for (const auto& c : cases) {
        view = MakeView("Case", {0, 5, 0});
        machine = &view->StateMachine();
        PushEach(c.active);
        CharacterState* before = machine->GetState(c.pushed);
        machine->Push(std::make_unique<Probe>(c.pushed));
        EXPECT_TRUE(machine->IsStateActive(c.pushed) == (before != nullptr));  // queued only
        machine->Update();
        std::string trace = std::string("pushed ") + CharacterStateName(c.pushed) + " onto";
        for (C a : c.active) trace += std::string(" ") + CharacterStateName(a);
        EXPECT_EQ(Active(*machine), c.after) << trace;
        if (before) {
            EXPECT_EQ(machine->GetState(c.pushed) != before, c.sameCodeReplaced) << trace;
        }
    }
}

TEST_F(StateMachineTest, WithNothingActiveTheCharacterScoutsInTheSameUpdate) {
    machine->Update();
    EXPECT_EQ(Active(*machine), std::set<C>{C::Scout});
    PushEach({C::Move});
    machine->Delete(C::Scout);
    machine->Delete(C::Move);
    EXPECT_TRUE(Active(*machine).empty());
    machine->Update();
    EXPECT_EQ(Active(*machine), std::set<C>{C::Scout});
}

TEST_F(StateMachineTest, TheRealStatesChainTheirSuccessors) {
    auto* skill = engine::GameObject::Create("Bite", view->transform())->AddComponent<FakeSkill>();
    Frames(1);  // the view starts: it finds its character
    std::vector<std::string> used;
    engine::ScopedConnection c =
        AttackState::OnSkillUsed.Connect([&](const std::string& n) { used.push_back(n); });

    // An attack ended by a walk: its end pushes a scout, which lives beside the walk.
    machine->Push(std::make_unique<AttackState>(skill));
    machine->Update();
    EXPECT_EQ(Active(*machine), std::set<C>{C::Attack});
    EXPECT_EQ(skill->uses, 1);
    EXPECT_EQ(used, std::vector<std::string>{"Bite"});
    view->OnSkillEvent("Hit");
    EXPECT_EQ(skill->events, std::vector<std::string>{"Hit"});
    machine->Push(std::make_unique<MoveState>());
    machine->Update();
    EXPECT_EQ(Active(*machine), (std::set<C>{C::Move, C::Scout}));

    // An attack ended by a stun: the scout its end pushes is refused by the stun.
    machine->Push(std::make_unique<AttackState>(skill));
    machine->Update();
    machine->Push(std::make_unique<DizzyState>(1.0f));
    machine->Update();
    EXPECT_EQ(Active(*machine), std::set<C>{C::Dizzy});
    EXPECT_TRUE(view->GetCharacter()->isDizzy);
    // A second stun replaces the first; the first's end does not end the stun.
    auto* first = machine->GetState(C::Dizzy);
    machine->Push(std::make_unique<DizzyState>(2.0f));
    machine->Update();
    EXPECT_NE(machine->GetState(C::Dizzy), first);
    EXPECT_EQ(Active(*machine), std::set<C>{C::Dizzy});
    EXPECT_TRUE(view->GetCharacter()->isDizzy);

    // Death, then a revival: the revival scouts, and the scout replaces it in the same update.
    machine->Push(std::make_unique<DeadState>());
    machine->Update();
    EXPECT_EQ(Active(*machine), std::set<C>{C::Dead});
    machine->Push(std::make_unique<KnockBackState>(0.0f, 1.0f));
    machine->Push(std::make_unique<RebornState>());
    machine->Update();
    EXPECT_EQ(Active(*machine), (std::set<C>{C::Scout, C::KnockBack}));

    // The end-of-skill event deletes the attack.
    machine->Delete(C::KnockBack);
    machine->Push(std::make_unique<AttackState>(skill));
    machine->Update();
    view->OnSkillEnd();
    machine->Update();
    EXPECT_EQ(Active(*machine), std::set<C>{C::Scout});
}

TEST_F(StateMachineTest, ScoutingPicksTheFirstUsableSkillInAShuffledOrder) {
    std::vector<FakeSkill*> skills;
    for (const char* n : {"A", "B", "C"})
        skills.push_back(
            engine::GameObject::Create(n, view->transform())->AddComponent<FakeSkill>());
    Frames(1);  // the view's start finds them
    ASSERT_EQ(view->Skills().size(), 3u);
    skills[1]->ready = true;
    Frames(2);
    EXPECT_TRUE(machine->IsStateActive(C::Attack));
    EXPECT_EQ(skills[1]->uses, 1);
    EXPECT_EQ(skills[0]->uses + skills[2]->uses, 0);
}

TEST_F(StateMachineTest, AnAttackWhoseClipHasNoEndEventEndsWithTheClip) {
    // The view's "Attack" clip lasts 1 s and carries no events at all.
    auto* skill = engine::GameObject::Create("Bite", view->transform())->AddComponent<FakeSkill>();
    Frames(1);
    machine->Push(std::make_unique<AttackState>(skill));
    Frames(1);
    ASSERT_TRUE(machine->IsStateActive(C::Attack));
    RunSeconds(0.8);
    EXPECT_TRUE(machine->IsStateActive(C::Attack));
    RunSeconds(0.4);
    EXPECT_FALSE(machine->IsStateActive(C::Attack));
    EXPECT_TRUE(machine->IsStateActive(C::Scout));

    // An animation the animator does not have ends the attack at its first update.
    skill->animation = "Cast";
    machine->Push(std::make_unique<AttackState>(skill));
    Frames(2);
    EXPECT_EQ(skill->uses, 2);
    EXPECT_FALSE(machine->IsStateActive(C::Attack));
}

TEST_F(StateMachineTest, ASkillDestroyedOnItsOwnEndsItsAttackAndLeavesTheList) {
    auto* bite = engine::GameObject::Create("Bite", view->transform())->AddComponent<FakeSkill>();
    auto* claw = engine::GameObject::Create("Claw", view->transform())->AddComponent<FakeSkill>();
    Frames(1);
    ASSERT_EQ(view->Skills().size(), 2u);
    bite->ready = true;
    Frames(2);
    ASSERT_TRUE(machine->IsStateActive(C::Attack));
    ASSERT_EQ(machine->GetState(C::Attack)->Code(), C::Attack);
    EXPECT_EQ(bite->uses, 1);
    engine::DestroyImmediate(bite->gameObject());
    // The attack of the gone skill ends, its entry reads empty, the other skill serves on.
    view->OnSkillEvent("Hit");
    Frames(2);
    EXPECT_FALSE(machine->IsStateActive(C::Attack));
    int empty = 0;
    for (const SkillShowRef& s : view->Skills()) empty += s.Get() == nullptr;
    EXPECT_EQ(empty, 1);
    claw->ready = true;
    Frames(2);
    EXPECT_EQ(claw->uses, 1);
    EXPECT_TRUE(machine->IsStateActive(C::Attack));
}

class StateTimingTest : public engine::testing::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        MakeGround(0);
        view = MakeView("Knight", {0, 0.11f, 0});
        RunSeconds(1);  // falls the last bit and lands
        ASSERT_TRUE(view->IsOnGround());
    }
    bool Has(C c) { return view->StateMachine().IsStateActive(c); }
    CharacterSprite* view = nullptr;
};

TEST_F(StateTimingTest, KnockBackLastsATenthOfASecondAndUntilTheGroundIsReached) {
    // Along the ground: the impulse moves the body at once and ends after 0.1 s.
    view->PushState(std::make_unique<KnockBackState>(2.0f, 0.0f));
    Frames(1);
    EXPECT_TRUE(Has(C::KnockBack));
    EXPECT_NEAR(view->RigidBody()->velocity().x, 2.0f, 1e-3f);  // impulse / mass 1
    RunSeconds(0.07);
    EXPECT_TRUE(Has(C::KnockBack));
    RunSeconds(0.05);
    EXPECT_FALSE(Has(C::KnockBack));
    EXPECT_TRUE(Has(C::Scout));

    // Upwards: it lasts while the character is in the air.
    view->PushState(std::make_unique<KnockBackState>(0.0f, 4.0f));
    RunSeconds(0.3);
    EXPECT_FALSE(view->IsOnGround());
    EXPECT_TRUE(Has(C::KnockBack));
    RunSeconds(1.5);
    EXPECT_TRUE(view->IsOnGround());
    EXPECT_FALSE(Has(C::KnockBack));
}

TEST_F(StateTimingTest, ACharacterBumpedByOneInKnockBackGetsHalfItsForce) {
    auto* other = MakeView("Squire", {0.3f, 0.11f, 0});
    RunSeconds(0.5);
    view->PushState(std::make_unique<KnockBackState>(6.0f, 0.5f));
    KnockBackState* passed = nullptr;
    for (int i = 0; i < 40 && !passed; ++i) {
        Frames(1);
        passed = dynamic_cast<KnockBackState*>(other->StateMachine().GetState(C::KnockBack));
    }
    ASSERT_NE(passed, nullptr);
    EXPECT_FLOAT_EQ(passed->Force.x, 3.0f);
    EXPECT_FLOAT_EQ(passed->Force.y, 0.25f);
}

TEST_F(StateTimingTest, AStunLastsItsDurationWithItsMarkShown) {
    engine::GameObject* mark = view->transform()->Find(CharacterSprite::kDizzyName)->gameObject();
    view->PushState(std::make_unique<DizzyState>(0.5f));
    Frames(1);
    EXPECT_TRUE(view->GetCharacter()->isDizzy);
    EXPECT_TRUE(mark->activeSelf());
    RunSeconds(0.45);
    EXPECT_TRUE(Has(C::Dizzy));
    RunSeconds(0.1);
    EXPECT_FALSE(Has(C::Dizzy));
    EXPECT_FALSE(view->GetCharacter()->isDizzy);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_TRUE(Has(C::Scout));

    auto* bare = MakeView("Page", {2, 0.11f, 0}, /*withDizzy=*/false);
    bare->PushState(std::make_unique<DizzyState>(0.5f));
    Frames(1);
    EXPECT_TRUE(bare->StateMachine().IsStateActive(C::Dizzy));
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors().back(), "[DizzyState](OnActivate) 角色Page缺少眩晕特效。");
}

TEST_F(StateTimingTest, WalkingNeedsTheGroundAndLeavingItStopsTheWalk) {
    Frames(2);
    EXPECT_TRUE(Has(C::Move));  // scouting with no target walks
    EXPECT_GT(std::abs(view->RigidBody()->velocity().x), 0);
    view->PushState(std::make_unique<KnockBackState>(0.0f, 4.0f));
    RunSeconds(0.3);
    EXPECT_FALSE(Has(C::Move));  // replaced, and not pushed again in the air
}

}  // namespace
}  // namespace ashvale
