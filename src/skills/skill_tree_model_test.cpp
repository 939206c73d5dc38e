// The battle-skill tree: node states from the hero's sets, learning for a skill point with
// its prerequisites, the refusals and what they leave untouched, and the soul skills
// excluding one another.
#include "skills/skill_tree_model.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/testing/hero_fixture.h"
#include "engine/log_base.h"
#include "engine/static_state.h"

namespace ashvale {
namespace {

// Builds one table row. Every row gets the same coordinate and icon size, so no test here may rely
// on where a node sits. A row that names no power has 10.
SkillBattleData Row(const std::string& key, std::vector<std::string> link,
                    const std::string& preSkill = {}, std::int32_t power = 10) {
    SkillBattleData r;
    r.Key() = key;
    r.Link() = std::move(link);
    r.PreSkill() = preSkill;
    r.Power() = power;
    r.Coordinate() = {2, 2};
    r.ICONSIZETYPE() = IconSizeType::Medium;
    return r;
}

// mee1 (learned at start) - mee2 (behind its scroll) - gated (behind mee2's scroll);
// mee1 - a-1 - a-2; mee1 - each soul skill.
std::vector<SkillBattleData> Table() {
    // Each link is written at both ends: mee1 lists a-1 and a-1 lists mee1. The order inside a
    // list matters too, as a test reads a-1's neighbours by position. A skill behind its own
    // scroll names itself as preSkill, which is what sets mee2 apart from gated.
    return {Row("mee1", {"mee2", "a-1", "soul-atk", "soul-int", "soul-crt", "soul-mag"}),
            Row("mee2", {"mee1", "gated"}, "mee2", 50),
            Row("gated", {"mee2"}, "mee2"),
            Row("a-1", {"mee1", "a-2"}, "", 15),
            Row("a-2", {"a-1"}, "", 20),
            Row("soul-atk", {"mee1"}),
            Row("soul-int", {"mee1"}),
            Row("soul-crt", {"mee1"}),
            Row("soul-mag", {"mee1"})};
}

// A hero made of plain sets and counters. It is copyable, so a test can keep a snapshot and
// compare the hero with it after a refusal.
class FakeHero : public SkillTreeHero {
  public:
    bool IsSkillMastered(const std::string& k) const override { return mastered.contains(k); }
    bool IsSkillConflicted(const std::string& k) const override { return conflicted.contains(k); }
    // Inverted on purpose: a key counts as unlocked unless it is listed in unread, so only the
    // scrolls that matter have to be named.
    bool IsSkillUnlocked(const std::string& k) const override { return !unread.contains(k); }
    std::int32_t Skp() const override { return skp; }
    void MasterSkill(const std::string& k) override { mastered.insert(k); }
    void ConflictSkill(const std::string& k, bool on) override {
        if (on)
            conflicted.insert(k);
        else
            conflicted.erase(k);
    }
    void ReduceSkp(std::int32_t a) override { skp -= a; }
    void OnSkillLearned(std::int32_t p) override { power += p; }

    // The start most tests build on: mee1 learned, mee2's scroll unread, three points to spend and
    // no power, so power later equals the sum of what was learned.
    std::set<std::string> mastered{"mee1"}, conflicted, unread{"mee2"};
    std::int32_t skp = 3, power = 0;
};

class BattleSkillTreeTest : public ::testing::Test {
  protected:
    // The learned event is static and outlives the fixture, so shared state is put back before
    // each test.
    void SetUp() override { engine::StaticState::ResetAll(); }
    // The key must be in the table: the result of Find is dereferenced at once, so a missing key
    // is tested through Check and Learn instead.
    const BattleSkillTree::Node& N(const char* key) { return *tree.Find(key); }
    // Must stay above tree: members are initialised in declaration order, and tree is built from
    // rows. The reverse order of destruction also lets rows outlive it.
    std::vector<SkillBattleData> rows = Table();
    BattleSkillTree tree{rows};
    FakeHero hero;
};

TEST_F(BattleSkillTreeTest, StatesComeFromTheHerosSets) {
    tree.Refresh(hero);
    // state and canLearn are separate answers. a-1 and a-2 are both Learnable, but only a-1
    // touches the learned mee1; a-2's one neighbour, a-1, is not learned yet, so its canLearn is
    // false.
    const struct {
        const char* key;
        SkillIconState state, look;
        bool canLearn;
    } cases[] = {
        {"mee1", SkillIconState::Activated, SkillIconState::Activated, false},
        // Its own scroll unread: shown, not locked.
        {"mee2", SkillIconState::Visible, SkillIconState::Visible, false},
        {"gated", SkillIconState::Locked, SkillIconState::Locked, false},
        {"a-1", SkillIconState::Learnable, SkillIconState::Learnable, true},
        {"a-2", SkillIconState::Learnable, SkillIconState::Learnable, false},
        {"soul-atk", SkillIconState::Learnable, SkillIconState::Learnable, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(N(c.key).state, c.state) << c.key;
        EXPECT_EQ(N(c.key).look, c.look) << c.key;
        EXPECT_EQ(N(c.key).canLearn, c.canLearn) << c.key;
    }
    // Neighbours in table order.
    ASSERT_EQ(N("a-1").links.size(), 2u);
    // links holds indices into Nodes(), not keys, so each one is resolved before it is compared.
    EXPECT_EQ(tree.Nodes()[N("a-1").links[0]].key, "mee1");
    EXPECT_EQ(tree.Nodes()[N("a-1").links[1]].key, "a-2");
}

TEST_F(BattleSkillTreeTest, LearningNeedsTheScrollANeighbourAndAPoint) {
    const struct {
        const char* what;
        std::function<void(FakeHero&)> arrange;
        const char* key;
        LearnOutcome expected;
    } cases[] = {
        {"next to a learned skill", [](FakeHero&) {}, "a-1", LearnOutcome::Learned},
        {"no learned neighbour", [](FakeHero&) {}, "a-2", LearnOutcome::NeedNeighbour},
        {"own scroll unread", [](FakeHero&) {}, "mee2", LearnOutcome::NeedScroll},
        {"behind another skill's scroll", [](FakeHero&) {}, "gated", LearnOutcome::Locked},
        {"scroll read", [](FakeHero& h) { h.unread.clear(); }, "mee2", LearnOutcome::Learned},
        {"no skill point", [](FakeHero& h) { h.skp = 0; }, "a-1", LearnOutcome::NoSkillPoint},
        {"negative points", [](FakeHero& h) { h.skp = -2; }, "a-1", LearnOutcome::NoSkillPoint},
        {"learned before", [](FakeHero&) {}, "mee1", LearnOutcome::AlreadyLearned},
        {"no such node", [](FakeHero&) {}, "nope", LearnOutcome::UnknownSkill},
        {"another soul skill learned",
         [](FakeHero& h) {
             // The learned soul skill is in the conflicted set as well, the same state that
             // learning one leaves behind.
             h.mastered.insert("soul-crt");
             h.conflicted = {"soul-atk", "soul-int", "soul-crt", "soul-mag"};
         },
         "soul-atk", LearnOutcome::Conflicted},
    };
    for (const auto& c : cases) {
        FakeHero h;
        c.arrange(h);
        // Copied after arrange, so a difference found later comes from the tree and not from the
        // case's own setup.
        const FakeHero before = h;
        // The tree is shared by all cases and still carries the previous hero's states until it is
        // refreshed.
        tree.Refresh(h);
        // Check goes first because a successful Learn changes the hero; asked afterwards, it would
        // find the skill already learned.
        EXPECT_EQ(tree.Check(c.key, h), c.expected) << c.what;
        EXPECT_EQ(tree.Learn(c.key, h), c.expected) << c.what;
        if (c.expected == LearnOutcome::Learned) {
            EXPECT_TRUE(h.mastered.contains(c.key)) << c.what;
            EXPECT_EQ(h.skp, before.skp - 1) << c.what;
            // The fake's power starts at 0, so one learning leaves exactly the node's power: 15
            // for a-1, 50 for mee2.
            EXPECT_EQ(h.power, N(c.key).power) << c.what;
            EXPECT_EQ(N(c.key).state, SkillIconState::Activated) << c.what;
        } else {
            // A refusal changes nothing.
            EXPECT_EQ(h.mastered, before.mastered) << c.what;
            EXPECT_EQ(h.skp, before.skp) << c.what;
            EXPECT_EQ(h.power, 0) << c.what;
        }
    }
    // The unknown key goes through both Check and Learn, yet exactly one error with this text is
    // expected from the whole loop.
    int errors = 0;
    for (const auto& l : engine::Log::Recent())
        errors += l.type == engine::LogType::Error && l.message == "找不到该id的技能";
    EXPECT_EQ(errors, 1);
}

TEST_F(BattleSkillTreeTest, LearningANodeOpensItsNeighbourAndIsAnnounced) {
    std::vector<std::string> learned;
    auto c = BattleSkillTree::OnSkillLearned.Connect(
        [&](const std::string& k) { learned.push_back(k); });
    tree.Refresh(hero);
    EXPECT_FALSE(N("a-2").canLearn);
    ASSERT_EQ(tree.Learn("a-1", hero), LearnOutcome::Learned);
    // No Refresh is called in between: Learn itself has to bring the neighbours' states up to
    // date.
    EXPECT_TRUE(N("a-2").canLearn);
    EXPECT_EQ(tree.Learn("a-2", hero), LearnOutcome::Learned);
    EXPECT_EQ(learned, (std::vector<std::string>{"a-1", "a-2"}));
    // 3 points less two learnings leaves 1, and the power is 15 + 20 = 35.
    EXPECT_EQ(hero.skp, 1);
    EXPECT_EQ(hero.power, 35);
}

TEST_F(BattleSkillTreeTest, ASoulSkillExcludesTheOtherThree) {
    ASSERT_EQ(tree.Learn("soul-atk", hero), LearnOutcome::Learned);
    // All four are marked, the learned one included. Being learned therefore has to win over being
    // conflicted, or soul-atk would not stay Activated below.
    for (const char* soul : BattleSkillTree::kSoulSkills)
        EXPECT_TRUE(hero.conflicted.contains(soul)) << soul;
    for (const char* other : {"soul-int", "soul-crt", "soul-mag"}) {
        EXPECT_EQ(N(other).look, SkillIconState::Visible) << other;
        EXPECT_EQ(tree.Learn(other, hero), LearnOutcome::Conflicted) << other;
        // Its line to the learned mee1 disappears, the learned one's stays lit.
        EXPECT_EQ(SkillTreeLayout::BattleLineColor(true, false, false, true),
                  SkillTreeLayout::kLineHiddenColor);
    }
    EXPECT_EQ(N("soul-atk").state, SkillIconState::Activated);
    // Only the first learning was paid for, 3 - 1 = 2; the three refused ones took nothing.
    EXPECT_EQ(hero.skp, 2);

    // A hero loaded with a learned soul skill but no conflicts gets them at the refresh.
    FakeHero loaded;
    // Put straight into the set, bypassing Learn, so no conflict has been recorded yet. Refresh
    // must write to the hero here, not just read it.
    loaded.mastered.insert("soul-mag");
    tree.Refresh(loaded);
    EXPECT_EQ(loaded.conflicted.size(), 4u);
    EXPECT_EQ(N("soul-atk").look, SkillIconState::Visible);
}

TEST_F(BattleSkillTreeTest, ResetLocksEveryNodeUntilTheNextRefresh) {
    tree.Refresh(hero);
    // Takes no hero, so only the nodes are cleared; what the hero has learned brings the states
    // back at the next Refresh.
    tree.ResetStates();
    for (const auto& n : tree.Nodes()) EXPECT_EQ(n.state, SkillIconState::Locked) << n.key;
    hero.mastered = {"mee1"};
    tree.Refresh(hero);
    EXPECT_EQ(N("mee1").state, SkillIconState::Activated);
    EXPECT_EQ(N("a-1").state, SkillIconState::Learnable);
}

// The game's hero through its adapter: a point spent, the skill mastered, the power added.
class HeroSkillTreeAccessTest : public ashvale::testing::HeroFixture {};

TEST_F(HeroSkillTreeAccessTest, LearningOnTheHeroSpendsAPointAndAddsThePower) {
    skillTable = Table();
    Hero* h = MakeHero();
    // Two points are just enough for a-1 and soul-int. After that soul-mag is refused as
    // Conflicted although no point is left, so the conflict is reported ahead of the missing
    // point. a-2 has a learned neighbour by then and fails for the point alone.
    h->SetSkp(2);
    // Read before learning, so the check below holds whatever power the hero starts with.
    const std::int32_t powerBefore = h->SkillPower();
    BattleSkillTree tree(skillTable);
    HeroSkillTreeAccess access;
    access.CacheUnlocked(true);
    tree.Refresh(access);
    EXPECT_EQ(tree.Learn("a-1", access), LearnOutcome::Learned);
    EXPECT_TRUE(h->IsSkillMastered("a-1"));
    EXPECT_EQ(h->Skp(), 1);
    EXPECT_EQ(h->SkillPower(), powerBefore + 15);
    EXPECT_EQ(tree.Learn("soul-int", access), LearnOutcome::Learned);
    EXPECT_TRUE(h->IsSkillConflicted("soul-mag"));
    EXPECT_EQ(tree.Learn("soul-mag", access), LearnOutcome::Conflicted);
    EXPECT_EQ(tree.Learn("a-2", access), LearnOutcome::NoSkillPoint);
    EXPECT_EQ(h->Skp(), 0);
}

}  // namespace
}  // namespace ashvale
