/*
 * Tests skill build plans at two levels. BuildPlanTest drives BuildPlans over a bare hero model
 * with a learning callback the test controls, while BuildPlanManagerTest runs the manager
 * component beside a hero, so that level-ups and saving take part. State passes between plan
 * objects through the save data: a test often writes a count or list there first, loads it with
 * MakePlans, edits or selects, then checks both the object and the stored value. Plans are
 * numbered 1 to 5 in calls but stored under keys ending in 0 to 4, and selection 0 means no plan
 * is followed.
 */
#include "skills/build_plan.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/hero.h"
#include "battle/hero_model.h"
#include "battle/testing/hero_fixture.h"
#include "engine/core/game_object.h"
#include "engine/savefile/save_file.h"
#include "foundation/save/save_manager.h"
#include "services/service_manager.h"
#include "skills/build_plan_manager.h"

namespace ashvale {
namespace {

using Plan = std::vector<std::string>;

// A hero model and a learning operation that behaves like the skill page's: it learns an
// unlocked, unconflicted skill for one point, and refuses the rest.
class BuildPlanTest : public testing::HeroFixture {
  protected:
    // NewGame leaves mee1 mastered, which is why the tests below never see a learn call for it.
    // The points are zeroed last, so a test starts with none and grants exactly what it needs.
    void SetUp() override {
        HeroFixture::SetUp();
        hero.talents.InitializeTalents();
        hero.NewGame(0);
        hero.wallet.SetSkp(0);
    }

    bool Learn(const std::string& key) {
        // Recorded before the checks, so learnCalls also holds refused attempts. Tests that expect
        // no attempt at all depend on this.
        learnCalls.push_back(key);
        if (!unlocked.contains(key) || hero.wallet.Skp() < 1 || hero.skills.IsSkillMastered(key))
            return false;
        hero.skills.Master(key);
        hero.wallet.ReduceSkp(1);
        return true;
    }
    // Load reads whatever the save data holds at this moment, so counts and lists a test prepares
    // must be written before this call. Calling it a second time acts as a restart of the game on
    // the same save. The callbacks capture the fixture and not the local object, so they stay
    // valid in the returned value.
    BuildPlans MakePlans() {
        BuildPlans p([this] { return &hero; }, [this](const std::string& k) { return Learn(k); });
        p.Load();
        return p;
    }
    static engine::SaveFile& Data() { return SaveManager::data(); }

    HeroModel hero{&talentTable};
    std::set<std::string> unlocked{"mee1", "mee2", "ball1", "ball2", "soul-atk", "soul-crt"};
    std::vector<std::string> learnCalls;
};

TEST_F(BuildPlanTest, NewGameHasFivePlansOfTheDefaultSkillStoredAtOnce) {
    BuildPlans plans = MakePlans();
    for (int n = 1; n <= BuildPlans::kPlanCount; ++n) {
        EXPECT_EQ(plans.GetPlanList(n), Plan{"mee1"}) << n;
        EXPECT_TRUE(plans.Conflicted(n).Empty());
        EXPECT_EQ(Data().Load<std::vector<std::string>>(BuildPlans::PlanKey(n)), Plan{"mee1"});
    }
    // Plan numbers start at 1 and key suffixes at 0, so plan n lives under suffix n - 1. Existing
    // saves depend on this spelling.
    EXPECT_EQ(BuildPlans::PlanKey(1), "BuildPlan_0");
    EXPECT_EQ(plans.GetSelectPlan(), 0);
    EXPECT_EQ(plans.PlanUnlockCount(), 0);
    EXPECT_FALSE(plans.GetNextAutoLearnSkillKey());
    EXPECT_EQ(plans.GetNextAutoLearnSkillNum(), 0);
}

TEST_F(BuildPlanTest, PlanPositionsAndPlansOutOfRange) {
    BuildPlans plans = MakePlans();
    ASSERT_TRUE(plans.AddSkillTtoPlan("mee2", 2));
    ASSERT_TRUE(plans.AddSkillTtoPlan("ball1", 2));
    EXPECT_EQ(plans.GetSkillNumberFormPlan("mee1", 2), 0);
    // Positions count from 0: in mee1, mee2, ball1 the last one is at 2. A skill that is absent
    // gives -1, and plan 1 shows that the edits to plan 2 stayed there.
    EXPECT_EQ(plans.GetSkillNumberFormPlan("ball1", 2), 2);
    EXPECT_EQ(plans.GetSkillNumberFormPlan("ball2", 2), -1);
    EXPECT_EQ(plans.GetSkillNumberFormPlan("ball1", 1), -1);
    // 0 and 6 sit just outside the valid 1 to 5. A lookup with a bad number warns and answers -1,
    // while an edit throws.
    for (int bad : {0, 6, -1}) {
        EXPECT_EQ(plans.GetSkillNumberFormPlan("mee1", bad), -1);
        EXPECT_TRUE(LoggedWarningContaining("不存在方案" + std::to_string(bad)));
        EXPECT_THROW(plans.AddSkillTtoPlan("mee2", bad), std::out_of_range);
    }
    // The list handed out is a copy.
    auto copy = plans.GetPlanList(2);
    copy.push_back("ball2");
    EXPECT_EQ(plans.GetPlanList(2), (Plan{"mee1", "mee2", "ball1"}));
}

TEST_F(BuildPlanTest, SoulSkillsConflictInThePlanAndOnlyOneIsTaken) {
    BuildPlans plans = MakePlans();
    ASSERT_TRUE(plans.AddSkillTtoPlan("soul-crt", 1));
    // Taking one soul skill marks the whole group, the taken one included, which is why the stored
    // set has four keys and not three. The marks belong to one plan, so plan 2 stays free.
    for (const char* soul : BuildPlans::kSoulSkills) EXPECT_TRUE(plans.IsSkillConflicted(soul, 1));
    EXPECT_FALSE(plans.IsSkillConflicted("soul-atk", 2));
    EXPECT_EQ(Data().Load<engine::OrderedSet<std::string>>(BuildPlans::ConflictedKey(1)).Size(),
              4u);
    // A second soul skill would make a plan that cannot be followed.
    EXPECT_FALSE(plans.AddSkillTtoPlan("soul-atk", 1));
    EXPECT_EQ(plans.GetPlanList(1), (Plan{"mee1", "soul-crt"}));

    // Removing the soul skill must also lift the marks, or no soul skill could enter this plan
    // again.
    ASSERT_TRUE(plans.RemoveSkillFormPlan("soul-crt", 1));
    EXPECT_TRUE(plans.Conflicted(1).Empty());
    EXPECT_TRUE(plans.AddSkillTtoPlan("soul-atk", 1));
}

TEST_F(BuildPlanTest, RefusedEditsChangeNothingAndSaySo) {
    BuildPlans plans = MakePlans();
    ASSERT_TRUE(plans.AddSkillTtoPlan("mee2", 1));
    struct Case {
        const char* what;
        bool result;
    };
    // The calls run while the array is being filled, in the order written. All four refusals have
    // therefore happened before the first expectation, and the list checked afterwards shows their
    // combined effect.
    const Case cases[] = {
        {"add twice", plans.AddSkillTtoPlan("mee2", 1)},
        {"add empty", plans.AddSkillTtoPlan("", 1)},
        {"remove absent", plans.RemoveSkillFormPlan("ball2", 1)},
        {"remove default", plans.RemoveSkillFormPlan("mee1", 1)},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.result) << c.what;
    EXPECT_TRUE(LoggedWarningContaining("Plan1中没有找到ball2"));
    EXPECT_EQ(plans.GetPlanList(1), (Plan{"mee1", "mee2"}));
    EXPECT_EQ(Data().Load<std::vector<std::string>>("BuildPlan_0"), (Plan{"mee1", "mee2"}));
}

TEST_F(BuildPlanTest, ClearingLeavesTheDefaultSkillAndKeepsTheSelection) {
    BuildPlans plans = MakePlans();
    // The unlock has to come first, because selecting a locked plan is refused.
    ASSERT_EQ(plans.UnlockPlan(), PlanUnlockResult::Unlocked);
    plans.AddSkillTtoPlan("mee2", 1);
    plans.AddSkillTtoPlan("soul-atk", 1);
    ASSERT_TRUE(plans.SetSelectPlan(1));
    plans.ClearPlan(1);
    EXPECT_EQ(plans.GetPlanList(1), Plan{"mee1"});
    EXPECT_TRUE(plans.Conflicted(1).Empty());
    EXPECT_EQ(plans.GetSelectPlan(), 1);
    EXPECT_EQ(Data().Load<std::vector<std::string>>("BuildPlan_0"), Plan{"mee1"});
    EXPECT_TRUE(
        Data().Load<engine::OrderedSet<std::string>>("BuildPlan_ConflictedSkills_0").Empty());
}

TEST_F(BuildPlanTest, UnlockPricesNeedMoreCrystalsThanThePrice) {
    struct Case {
        std::int32_t count, price;
    };
    const Case prices[] = {{0, 0}, {1, 100}, {2, 500}, {3, 1000}, {4, 2000}};
    for (const Case& c : prices) {
        // The count goes into the save before MakePlans, so each round starts with that many plans
        // unlocked without paying for the earlier ones.
        Data().Save(BuildPlans::kUnlockCountKey, c.count);
        BuildPlans plans = MakePlans();
        EXPECT_EQ(plans.GetUnlockPlanCost(), c.price) << c.count;
        // The free first plan has no balance that is too low, so the refusal checks make no sense
        // for it. The next test covers it with an empty wallet.
        if (c.count == 0) continue;
        // Just below and at the price: refused, nothing taken.
        for (std::int32_t balance : {c.price - 1, c.price}) {
            hero.wallet.SetCrystal(balance);
            EXPECT_EQ(plans.UnlockPlan(), PlanUnlockResult::NotEnoughCrystals) << c.count;
            EXPECT_EQ(hero.wallet.Crystal(), balance);
            EXPECT_EQ(plans.PlanUnlockCount(), c.count);
        }
        // The balance must exceed the price. With one plan unlocked the price is 100: balances of
        // 99 and 100 are refused, and 101 pays and leaves 1.
        hero.wallet.SetCrystal(c.price + 1);
        EXPECT_EQ(plans.UnlockPlan(), PlanUnlockResult::Unlocked) << c.count;
        EXPECT_EQ(hero.wallet.Crystal(), 1);
        EXPECT_EQ(plans.PlanUnlockCount(), c.count + 1);
        EXPECT_EQ(Data().Load<std::int32_t>(BuildPlans::kUnlockCountKey), c.count + 1);
    }
}

TEST_F(BuildPlanTest, FirstPlanIsFreeAndAFullSetTakesNoCrystals) {
    BuildPlans plans = MakePlans();
    hero.wallet.SetCrystal(0);
    EXPECT_EQ(plans.UnlockPlan(), PlanUnlockResult::Unlocked);
    EXPECT_EQ(plans.PlanUnlockCount(), 1);

    Data().Save(BuildPlans::kUnlockCountKey, 5);
    BuildPlans full = MakePlans();
    hero.wallet.SetCrystal(5000);
    // A cost of 0 has two meanings: the first plan is free, or there is nothing left to unlock.
    // Callers must look at the result of UnlockPlan to tell them apart.
    EXPECT_EQ(full.GetUnlockPlanCost(), 0);
    EXPECT_TRUE(LoggedWarningContaining("GetUnlockPlanCost超出范围外"));
    EXPECT_EQ(full.UnlockPlan(), PlanUnlockResult::AllUnlocked);
    EXPECT_EQ(hero.wallet.Crystal(), 5000);
    EXPECT_EQ(full.PlanUnlockCount(), 5);

    BuildPlans heroless([] { return nullptr; }, nullptr);
    // Two unlocked plans leave three to buy, so the refusal comes from the absent hero and not
    // from a full set.
    Data().Save(BuildPlans::kUnlockCountKey, 2);
    heroless.Load();
    EXPECT_EQ(heroless.UnlockPlan(), PlanUnlockResult::NoHero);
}

TEST_F(BuildPlanTest, SelectingLearnsTheNextSkillsInOrder) {
    // mee1 and mee2 mastered, three points, ball1 unlocked: ball1 is learned, two points stay.
    Data().Save(BuildPlans::kUnlockCountKey, 1);
    BuildPlans plans = MakePlans();
    plans.AddSkillTtoPlan("mee2", 1);
    plans.AddSkillTtoPlan("ball1", 1);
    hero.skills.Master("mee2");
    hero.wallet.SetSkp(3);
    // Selecting a plan starts learning at once, with no separate AutoLearnSkills call. It skips
    // the mastered mee1 and mee2 and spends one of the three points on ball1.
    ASSERT_TRUE(plans.SetSelectPlan(1));
    EXPECT_TRUE(hero.skills.IsSkillMastered("ball1"));
    EXPECT_EQ(hero.wallet.Skp(), 2);
    EXPECT_FALSE(plans.GetNextAutoLearnSkillKey());
    EXPECT_FALSE(plans.errorSkillKey());
    EXPECT_EQ(Data().Load<std::int32_t>(BuildPlans::kSelectPlanKey), 1);
}

TEST_F(BuildPlanTest, ASkillThatCannotBeLearnedBlocksThePlanUntilItCan) {
    Data().Save(BuildPlans::kUnlockCountKey, 1);
    BuildPlans plans = MakePlans();
    for (const char* k : {"mee2", "ball1", "ball2"}) plans.AddSkillTtoPlan(k, 1);
    hero.skills.Master("mee2");
    hero.wallet.SetSkp(3);
    // ball2 stays unlocked and the points would pay for it, so what keeps it unlearned is the
    // blocked ball1 in front of it. The order of a plan is binding.
    unlocked.erase("ball1");
    ASSERT_TRUE(plans.SetSelectPlan(1));
    EXPECT_EQ(plans.errorSkillKey(), "ball1");
    EXPECT_FALSE(hero.skills.IsSkillMastered("ball2"));  // nothing past the blocked skill
    EXPECT_EQ(hero.wallet.Skp(), 3);
    EXPECT_EQ(plans.GetNextAutoLearnSkillKey(), "ball1");

    unlocked.insert("ball1");
    // The blocked skill is tried again on the next run. Once ball1 can be learned, ball2 follows
    // in the same call, so three points become one, and the error key is cleared.
    EXPECT_EQ(plans.AutoLearnSkills(), 2);
    EXPECT_FALSE(plans.errorSkillKey());
    EXPECT_EQ(hero.wallet.Skp(), 1);
}

TEST_F(BuildPlanTest, LearningStopsWhenThePointsOrThePlanRunOut) {
    Data().Save(BuildPlans::kUnlockCountKey, 2);
    BuildPlans plans = MakePlans();
    for (const char* k : {"mee2", "ball1", "ball2"}) plans.AddSkillTtoPlan(k, 2);
    ASSERT_TRUE(plans.SetSelectPlan(2));
    EXPECT_TRUE(learnCalls.empty());  // no point: nothing is tried

    struct Step {
        std::int32_t points;
        int learned;
        std::int32_t left;
        const char* next;  // null: the plan is done
    };
    // Points carry over from step to step. The third step adds 3, spends 1 on ball2 and leaves 2;
    // the fourth adds 1 to make 3 and learns nothing, because the plan is done.
    const Step steps[] = {
        {1, 1, 0, "ball1"}, {1, 1, 0, "ball2"}, {3, 1, 2, nullptr}, {1, 0, 3, nullptr}};
    for (const Step& s : steps) {
        hero.wallet.AddSkp(s.points);
        EXPECT_EQ(plans.AutoLearnSkills(), s.learned);
        EXPECT_EQ(hero.wallet.Skp(), s.left);
        EXPECT_EQ(plans.GetNextAutoLearnSkillKey(),
                  s.next ? std::optional<std::string>(s.next) : std::nullopt);
    }
    // Exactly three attempts over all steps: neither an empty wallet nor a finished plan reaches
    // the callback.
    EXPECT_EQ(learnCalls, (Plan{"mee2", "ball1", "ball2"}));
}

TEST_F(BuildPlanTest, ALearnThatSpendsNoPointIsNoLearn) {
    // A learning operation that answers yes without learning must not loop or pass the skill.
    Data().Save(BuildPlans::kUnlockCountKey, 1);
    int calls = 0;
    BuildPlans plans([this] { return &hero; }, [&](const std::string&) { return ++calls, true; });
    plans.Load();
    plans.AddSkillTtoPlan("mee2", 1);
    // With two points at hand, a lack of points cannot be what ends the loop. The single call
    // shows that it stops because the balance did not fall, even though the callback returned
    // true.
    hero.wallet.SetSkp(2);
    ASSERT_TRUE(plans.SetSelectPlan(1));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(plans.errorSkillKey(), "mee2");
}

TEST_F(BuildPlanTest, SelectionNeedsAnUnlockedPlanAndStopping) {
    Data().Save(BuildPlans::kUnlockCountKey, 2);
    BuildPlans plans = MakePlans();
    // Plan 3 exists but is locked, since two are unlocked; 6 and -1 are no plans at all. A refusal
    // leaves the selection as it was.
    for (int bad : {3, 6, -1}) EXPECT_FALSE(plans.SetSelectPlan(bad)) << bad;
    EXPECT_EQ(plans.GetSelectPlan(), 0);
    plans.AddSkillTtoPlan("mee2", 2);
    ASSERT_TRUE(plans.SetSelectPlan(2));
    // 0 is a valid selection that stops the following. The point is granted afterwards, so mee2
    // would be learned now if plan 2 were still active.
    ASSERT_TRUE(plans.SetSelectPlan(0));
    hero.wallet.SetSkp(1);
    EXPECT_EQ(plans.AutoLearnSkills(), 0);
    EXPECT_FALSE(hero.skills.IsSkillMastered("mee2"));
    EXPECT_EQ(Data().Load<std::int32_t>(BuildPlans::kSelectPlanKey), 0);
}

TEST_F(BuildPlanTest, PlansComeBackFromTheSaveFile) {
    {
        BuildPlans plans = MakePlans();
        plans.UnlockPlan();
        // The second unlock costs 100 and needs more than that, so 200 is enough. The first one
        // was free.
        hero.wallet.SetCrystal(200);
        plans.UnlockPlan();
        plans.AddSkillTtoPlan("mee2", 2);
        plans.AddSkillTtoPlan("soul-atk", 2);
        plans.SetSelectPlan(2);
    }
    BuildPlans again = MakePlans();
    EXPECT_EQ(again.PlanUnlockCount(), 2);
    EXPECT_EQ(again.GetSelectPlan(), 2);
    EXPECT_EQ(again.GetPlanList(2), (Plan{"mee1", "mee2", "soul-atk"}));
    EXPECT_TRUE(again.IsSkillConflicted("soul-int", 2));
    EXPECT_EQ(again.GetPlanList(1), Plan{"mee1"});
}

TEST_F(BuildPlanTest, OutOfRangeSavedValuesAreClampedWithOneWarning) {
    struct Case {
        std::int32_t count, select;
        std::int32_t wantCount, wantSelect;
        int warnings;
    };
    // The count is repaired before the selection is judged against it. For 9/5 the count becomes
    // 5, which makes selection 5 valid, so there is one warning. For 3/4 the count stands but plan
    // 4 is locked, so the selection falls to 0. For 12/14 both are wrong, which gives two
    // warnings.
    const Case cases[] = {
        {2, 2, 2, 2, 0},  {-3, 0, 0, 0, 1}, {9, 5, 5, 5, 1},   {2, 7, 2, 0, 1},
        {1, -1, 1, 0, 1}, {3, 4, 3, 0, 1},  {12, 14, 5, 0, 2},
    };
    for (const Case& c : cases) {
        Data().Save(BuildPlans::kUnlockCountKey, c.count);
        Data().Save(BuildPlans::kSelectPlanKey, c.select);
        // Warnings pile up over the rounds, so each round compares against the number it started
        // with.
        const int before = CountWarningsContaining("is out of range");
        BuildPlans plans = MakePlans();
        EXPECT_EQ(plans.PlanUnlockCount(), c.wantCount) << c.count << "/" << c.select;
        EXPECT_EQ(plans.GetSelectPlan(), c.wantSelect) << c.count << "/" << c.select;
        EXPECT_EQ(CountWarningsContaining("is out of range") - before, c.warnings);
        // The repaired values are stored, so the next start reads them without a warning.
        EXPECT_EQ(Data().Load<std::int32_t>(BuildPlans::kUnlockCountKey), c.wantCount);
        EXPECT_EQ(Data().Load<std::int32_t>(BuildPlans::kSelectPlanKey), c.wantSelect);
        const int after = CountWarningsContaining("is out of range");
        MakePlans();
        EXPECT_EQ(CountWarningsContaining("is out of range"), after);
    }
    // A value of another type reads as the default.
    Data().Save(BuildPlans::kUnlockCountKey, std::string("three"));
    EXPECT_EQ(MakePlans().PlanUnlockCount(), 0);
}

TEST_F(BuildPlanTest, DamagedPlanListsAreRepaired) {
    // Traced through the repair: the missing mee1 goes to the front, the second mee2 is dropped,
    // soul-int is dropped because soul-atk came first, and ball1 keeps its place.
    Data().Save("BuildPlan_0", Plan{"mee2", "mee2", "soul-atk", "soul-int", "ball1"});
    Data().Save("BuildPlan_1", Plan{});
    // Plan 3 has a stored conflict but no soul skill in its list. After loading the conflict is
    // gone, while plan 1 has conflicts that were never stored: the list decides, not the saved
    // set.
    Data().Save("BuildPlan_ConflictedSkills_2", engine::OrderedSet<std::string>{"soul-atk"});
    BuildPlans plans = MakePlans();
    EXPECT_EQ(plans.GetPlanList(1), (Plan{"mee1", "mee2", "soul-atk", "ball1"}));
    EXPECT_TRUE(plans.IsSkillConflicted("soul-mag", 1));
    EXPECT_EQ(plans.GetPlanList(2), Plan{"mee1"});
    EXPECT_FALSE(plans.IsSkillConflicted("soul-atk", 3));
    EXPECT_EQ(Data().Load<std::vector<std::string>>("BuildPlan_0"),
              (Plan{"mee1", "mee2", "soul-atk", "ball1"}));
    EXPECT_TRUE(LoggedWarningContaining("BuildPlan_0 was damaged"));
}

// The manager of a run: it learns at the hero's level-ups and saves through the save manager.
class BuildPlanManagerTest : public testing::HeroFixture {
  protected:
    // The order matters: the skill table is replaced before the hero is made, and the learning
    // callback is set before the manager exists. The frame at the end lets the new component start
    // up.
    void SetUp() override {
        HeroFixture::SetUp();
        // mee1 - mee2 - ball1 in a line; ball2 stands apart.
        skillTable.clear();
        const std::vector<std::pair<const char*, std::vector<std::string>>> rows = {
            {"mee1", {"mee2"}}, {"mee2", {"mee1", "ball1"}}, {"ball1", {"mee2"}}, {"ball2", {}}};
        for (const auto& [key, links] : rows) {
            SkillBattleData row;
            row.Key() = key;
            row.Link() = links;
            skillTable.push_back(row);
        }
        tables->config.skillBattle.dataArray = skillTable;
        hero = MakeHero();
        // Looks at the points alone and ignores the links, so a plan may learn skills that are not
        // neighbours. The test of the default learn removes it.
        BuildPlanManager::learnSkill = [this](const std::string& key) {
            if (hero->Skp() < 1) return false;
            hero->MasterSkill(key);
            hero->ReduceSkp(1);
            return true;
        };
        manager = engine::GameObject::Create("BuildPlanManager")->AddComponent<BuildPlanManager>();
        Frames(1);
    }
    Hero* hero = nullptr;
    BuildPlanManager* manager = nullptr;
};

TEST_F(BuildPlanManagerTest, LevelUpsLearnAlongTheSelectedPlan) {
    ASSERT_EQ(BuildPlanManager::Instance.Get(), manager);
    BuildPlans& plans = manager->plans();
    plans.UnlockPlan();
    for (const char* k : {"mee2", "ball1", "ball2"}) plans.AddSkillTtoPlan(k, 1);
    hero->SetSkp(0);
    plans.SetSelectPlan(1);

    // Adding exactly the missing experience gives one level and one point. The manager spends the
    // point during the level-up, so the balance is back at 0 without any call from the test.
    hero->AddExp(hero->GetExpNextLv());  // one level, one point
    EXPECT_TRUE(hero->IsSkillMastered("mee2"));
    EXPECT_FALSE(hero->IsSkillMastered("ball1"));
    EXPECT_EQ(hero->Skp(), 0);
    hero->AddExp(hero->GetExpNextLv());
    EXPECT_TRUE(hero->IsSkillMastered("ball1"));
    EXPECT_EQ(plans.GetNextAutoLearnSkillKey(), "ball2");
}

TEST_F(BuildPlanManagerTest, TheSkillTreesLearnIsTheDefault) {
    // Without the callback the manager falls back to the skill tree's own rules, where links
    // count.
    BuildPlanManager::learnSkill.Reset();
    BuildPlans& plans = manager->plans();
    plans.UnlockPlan();
    for (const char* k : {"mee2", "ball2", "ball1"}) plans.AddSkillTtoPlan(k, 1);
    hero->SetSkp(3);
    plans.SetSelectPlan(1);
    // mee2 is learned next to mee1; ball2 has no learned neighbour, so the plan waits there.
    EXPECT_TRUE(hero->IsSkillMastered("mee2"));
    EXPECT_FALSE(hero->IsSkillMastered("ball2"));
    // ball1 is linked to the learned mee2 and could be paid for, but it stands behind ball2 in the
    // plan. One of the three points is spent.
    EXPECT_FALSE(hero->IsSkillMastered("ball1"));
    EXPECT_EQ(plans.errorSkillKey(), "ball2");
    EXPECT_EQ(hero->Skp(), 2);
}

TEST_F(BuildPlanManagerTest, SavingGoesThroughTheSaveManager) {
    std::vector<std::string> reasons;
    // Evaluated from right to left: the lambda is subscribed first, and the resulting subscription
    // is then handed to listeners.
    listeners += SaveManager::OnSaveSucceeded +=
        [&](const std::string& r) { reasons.push_back(r); };
    manager->plans().AddSkillTtoPlan("mee2", 3);
    ASSERT_TRUE(manager->SavePlans());
    EXPECT_EQ(reasons, std::vector<std::string>{BuildPlanManager::kSaveReason});
    // A separate SaveFile opened by name reads what was written to disk, not the data the save
    // manager holds in memory.
    engine::SaveFile disk(SaveManager::kSaveFileName);
    EXPECT_EQ(disk.Load<std::vector<std::string>>("BuildPlan_2"), (Plan{"mee1", "mee2"}));
}

TEST_F(BuildPlanManagerTest, ASecondManagerGoes) {
    auto* second = engine::GameObject::Create("Second")->AddComponent<BuildPlanManager>();
    (void)second;
    // The surplus manager is removed within this frame, and the first one keeps Instance.
    Frames(1);
    EXPECT_EQ(BuildPlanManager::Instance.Get(), manager);
    EXPECT_EQ(engine::FindObjectsOfType<BuildPlanManager>().size(), 1u);
}

}  // namespace
}  // namespace ashvale
