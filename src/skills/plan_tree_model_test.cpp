/*
 * Runs the plan tree model against a real BuildPlans and HeroModel over a small hand-made skill
 * table. The fixture starts with plan 1 holding only mee1; the tests then record nodes along the
 * links and read back states, actions, hints and line looks. The tree copies its state from the
 * plans, so a test that changes the scrolls or the selected plan directly must call Refresh before
 * checking.
 */
#include "skills/plan_tree_model.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/hero_model.h"
#include "battle/testing/hero_fixture.h"
#include "skills/build_plan.h"

namespace ashvale {
namespace {

// An empty preSkill means the node has no required skill and is never Locked.
SkillBattleData Row(const std::string& key, std::vector<std::string> links,
                    const std::string& preSkill = "") {
    SkillBattleData row;
    row.Key() = key;
    row.Link() = std::move(links);
    row.PreSkill() = preSkill;
    return row;
}

// mee1 - mee2 - ball1 - ball2, with the four soul skills off ball1, a node behind ball2's
// scroll and one that requires its own scroll.
class PlanTreeTest : public testing::HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero.talents.InitializeTalents();
        hero.NewGame(0);
        SaveManager::data().Save(BuildPlans::kUnlockCountKey, 1);
        plans.Load();
        // Comes last because the tree reads the loaded plans; before it the nodes are all Locked
        // with number -1.
        Refresh();
    }
    void Refresh() { tree.Refresh(plans, 1, unlocked); }
    // Dereferences without a check, so the key must be one of the rows below.
    const BuildPlanTree::Node& N(const std::string& key) const { return *tree.Find(key); }

    // Members are initialised in declaration order, and tree keeps pointers into rows, so rows
    // must stay declared before it. The link to "nowhere" has no row and is dropped by the
    // constructor.
    std::vector<SkillBattleData> rows{
        Row("mee1", {"mee2"}),
        Row("mee2", {"mee1", "ball1"}),
        Row("ball1", {"mee2", "ball2", "soul-atk", "soul-int", "soul-crt", "soul-mag"}),
        Row("ball2", {"ball1", "str-e-1"}),
        Row("soul-atk", {"ball1"}),
        Row("soul-int", {"ball1"}),
        Row("soul-crt", {"ball1"}),
        Row("soul-mag", {"ball1"}),
        Row("str-e-1", {"ball2", "nowhere"}, "ball2"),
        Row("self", {"mee1"}, "self"),
    };
    // ball2 and self are left out on purpose: they are the unread scrolls the tests depend on.
    std::set<std::string> scrollsRead{"mee1",     "mee2",     "ball1",    "soul-atk",
                                      "soul-int", "soul-crt", "soul-mag", "str-e-1"};
    // Reads the set at each call, so a scroll inserted later counts from the next Refresh.
    BuildPlanTree::Unlocked unlocked = [this](const std::string& k) {
        return scrollsRead.contains(k);
    };
    HeroModel hero{&talentTable};
    BuildPlans plans{[this] { return &hero; }, [](const std::string&) { return false; }};
    BuildPlanTree tree{rows};
};

TEST_F(PlanTreeTest, RecordedNodesAreNumberedAndOnlyTheLastCanBeUndone) {
    // The order matters: each node needs a neighbour already in the plan, so ball1 would be
    // refused before mee2.
    for (const char* k : {"mee2", "ball1", "soul-crt"})
        ASSERT_TRUE(tree.Record(k, plans, unlocked)) << k;
    // Three calls give four entries, because mee1 was in the plan from the start.
    EXPECT_EQ(plans.GetPlanList(1),
              (std::vector<std::string>{"mee1", "mee2", "ball1", "soul-crt"}));
    struct Case {
        const char* key;
        std::int32_t number;
        PlanNodeAction action;
    };
    // ball2 has a recorded neighbour in ball1, yet offers nothing because its scroll is unread.
    const Case cases[] = {{"mee1", 0, PlanNodeAction::None},
                          {"mee2", 1, PlanNodeAction::None},
                          {"ball1", 2, PlanNodeAction::None},
                          {"soul-crt", 3, PlanNodeAction::Undo},
                          {"ball2", -1, PlanNodeAction::None}};
    for (const Case& c : cases) {
        EXPECT_EQ(N(c.key).number, c.number) << c.key;
        EXPECT_EQ(tree.ActionOf(c.key), c.action) << c.key;
    }
    EXPECT_EQ(N("mee2").state, PlanNodeState::Recorded);
    // Undo from the end only; the default skill stays.
    EXPECT_FALSE(tree.Undo("ball1", plans, unlocked));
    EXPECT_FALSE(tree.Undo("mee1", plans, unlocked));
    EXPECT_TRUE(tree.Undo("soul-crt", plans, unlocked));
    // With soul-crt gone, ball1 is the plan's last skill and takes over the undo. soul-crt is
    // recordable again because ball1 is still recorded.
    EXPECT_EQ(tree.ActionOf("ball1"), PlanNodeAction::Undo);
    EXPECT_EQ(N("soul-crt").state, PlanNodeState::Visible);
    EXPECT_TRUE(N("soul-crt").canRecord);
}

TEST_F(PlanTreeTest, ANodeNeedsARecordedNeighbourAndItsScroll) {
    struct Case {
        const char* key;
        PlanNodeState state;
        bool canRecord;
        const char* hint;
    };
    // Only mee1 is recorded here, so mee2 has its neighbour and ball1 does not. str-e-1 has its
    // own scroll read but requires ball2's, so it is Locked, and locked nodes give no hint. self
    // requires its own scroll and therefore stays Visible with a lock mark.
    const Case cases[] = {
        {"mee2", PlanNodeState::Visible, true, ""},
        {"ball1", PlanNodeState::Visible, false, "SkillIcon_subTxt_needNeighborSkill"},
        // Both reasons: the scroll is named first, as on the skill page.
        {"ball2", PlanNodeState::Visible, false, "SkillIcon_subTxt_needScroll"},
        {"str-e-1", PlanNodeState::Locked, false, ""},  // ball2's scroll is unread
        {"self", PlanNodeState::Visible, false, "SkillIcon_subTxt_needScroll"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(N(c.key).state, c.state) << c.key;
        EXPECT_EQ(N(c.key).canRecord, c.canRecord) << c.key;
        EXPECT_EQ(tree.HintOf(c.key), c.hint) << c.key;
    }
    EXPECT_TRUE(N("str-e-1").lockMark);
    EXPECT_TRUE(N("self").lockMark);
    EXPECT_FALSE(tree.Record("ball1", plans, unlocked));
    // A refused record must leave the plan untouched.
    EXPECT_EQ(plans.GetPlanList(1), std::vector<std::string>{"mee1"});

    // Next to a recorded node but behind an unread scroll: the hint names the scroll.
    tree.Record("mee2", plans, unlocked);
    tree.Record("ball1", plans, unlocked);
    EXPECT_EQ(tree.HintOf("ball2"), "SkillIcon_subTxt_needScroll");
    scrollsRead.insert("ball2");
    // The insert alone changes nothing in the stored states. After the refresh ball2 can be
    // recorded, and str-e-1 turns Visible because its required scroll is now read.
    Refresh();
    EXPECT_EQ(tree.ActionOf("ball2"), PlanNodeAction::Record);
    EXPECT_EQ(N("str-e-1").state, PlanNodeState::Visible);
}

TEST_F(PlanTreeTest, ASoulSkillHidesTheLinesOfTheOtherThree) {
    // The three unrecorded soul skills now conflict with soul-atk. Their neighbour ball1 is
    // recorded and their scrolls are read, so the conflict alone blocks them.
    for (const char* k : {"mee2", "ball1", "soul-atk"}) tree.Record(k, plans, unlocked);
    EXPECT_EQ(tree.LineLook("ball1", "soul-atk"), PlanLineLook::Lit);
    for (const char* other : {"soul-int", "soul-crt", "soul-mag"}) {
        EXPECT_EQ(tree.LineLook("ball1", other), PlanLineLook::Hidden) << other;
        // The reversed keys must give the same look, since the view draws a line from each end.
        EXPECT_EQ(tree.LineLook(other, "ball1"), PlanLineLook::Hidden) << other;
        EXPECT_EQ(tree.ActionOf(other), PlanNodeAction::None) << other;
        EXPECT_EQ(tree.HintOf(other), "SkillIcon_subTxt_skillConflict") << other;
        EXPECT_FALSE(tree.Record(other, plans, unlocked)) << other;
    }
    EXPECT_EQ(tree.LineLook("mee1", "mee2"), PlanLineLook::Lit);
    // ball2 is outside the plan but not in conflict, so its line is Dark and not Hidden.
    EXPECT_EQ(tree.LineLook("ball1", "ball2"), PlanLineLook::Dark);
    // Another plan shows its own content.
    tree.Refresh(plans, 2, unlocked);
    // Plan 2 holds no soul skill, so the conflict is gone along with the recorded numbers.
    EXPECT_EQ(tree.LineLook("ball1", "soul-int"), PlanLineLook::Dark);
    EXPECT_EQ(N("mee2").number, -1);
}

TEST_F(PlanTreeTest, TheSelectedPlansNextSkillAndWhereLearningStopped) {
    tree.Record("mee2", plans, unlocked);
    tree.Record("ball1", plans, unlocked);
    Refresh();
    // Plan 1 is shown but not yet selected, and only a selected plan has a next skill.
    EXPECT_FALSE(N("mee2").isNext);  // not the selected plan
    hero.wallet.SetSkp(1);
    ASSERT_TRUE(plans.SetSelectPlan(1));  // the learning refuses, so it stops at mee2
    Refresh();
    // mee1 is the default skill, so the first one still to learn is mee2. It carries both flags,
    // while ball1 further along has none.
    EXPECT_TRUE(N("mee2").isNext);
    EXPECT_TRUE(N("mee2").isError);
    EXPECT_FALSE(N("ball1").isNext);
}

}  // namespace
}  // namespace ashvale
