/*
 * Runs the achievement set against a fixture that stands in for the game around it: tables, save,
 * wallet, ads and error log. A test adds table rows, publishes them, then feeds counters, cleared
 * stages, claims or ad finishes and checks progress, status, soul and what was logged. The set is
 * static and built on first use, so rows and saved records must be in place before Start or Begin.
 * Expected balances are running sums, so the steps inside a test depend on their order.
 */
#include "progression/achievement.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "progression/testing/progress_fixture.h"

namespace ashvale {
namespace {

using Status = Achievement::AchievementStatus;
constexpr auto kSoul = QuestRewardType::Soul;

// Adds row builders and a record of the reported claims to the shared fixture.
class AchievementTest : public testing::ProgressFixture {
  protected:
    // Returns the row just added so that a test can spoil one field of it. Use the reference at
    // once, before another Add grows the array.
    AchievementData& Add(const std::string& key, std::vector<std::int32_t> goals,
                         std::vector<std::int32_t> rewards, const std::string& calc = "GrandTotal",
                         const std::string& target = "") {
        AchievementData row;
        row.Key() = key;
        row.NameEn() = key;
        row.CalculationType() = calc;
        row.Goal() = std::move(goals);
        row.Reward() = std::move(rewards);
        // The reward type the set accepts; the test of unusable rows overwrites it to get a row
        // refused.
        row.RewardType() = "soul";
        row.Target() = target;
        tables->config.achievement.dataArray.push_back(row);
        return tables->config.achievement.dataArray.back();
    }
    // A stage row needs no more than its key here, because the area and number are read from the
    // id text.
    void AddStage(const std::string& id) {
        StageData s;
        s.Key() = id;
        tables->config.stage.dataArray.push_back(s);
    }
    // Publishes the tables and counts the claims reported from now on.
    void Start() {
        // Publishing comes first: the next call builds the set from the published tables, and rows
        // added after that would not be in it.
        Publish();
        (void)AchievementManager::Achievements();
        // Connected after the set is built, so totals holds just the claims the test itself makes.
        claims = AchievementManager::OnGetReward.Connect(
            [this](std::int32_t total) { totals.push_back(total); });
    }
    // Throws on an unknown key, so a mistyped key fails the test with its name instead of
    // dereferencing null. It looks the key up afresh on each call, so no reference is carried over
    // a restart that rebuilds the set.
    static Achievement& A(const std::string& key) {
        Achievement* a = AchievementManager::Find(key);
        if (!a) throw std::logic_error("no achievement " + key);
        return *a;
    }

    std::vector<std::int32_t> totals;
    // Declared after totals and therefore destroyed before it, so the callback is disconnected
    // while the vector it appends to still exists.
    engine::ScopedConnection claims;
};

TEST_F(AchievementTest, GoalsTenAndFiftyAtSixtyClaimIntoASecondTierThatIsAtOnceComplete) {
    Add("Achievement_1", {10, 50}, {20, 30});
    Start();
    // A new game stores every achievement at first use.
    EXPECT_TRUE(SaveManager::data().KeyExists("Achievement_1"));
    EXPECT_EQ(A("Achievement_1").GottenReward(), -1);

    // 60 passes both goals, 10 and 50, but the status speaks for the current tier alone, which is
    // still the first.
    AchievementManager::CounterUpdate("Achievement_1", 60);
    EXPECT_EQ(A("Achievement_1").Status(), Status::Complete);
    EXPECT_TRUE(AchievementManager::IsAnyAchievementCanGetReward());

    ASSERT_TRUE(AchievementManager::GetReward(A("Achievement_1"), false));
    EXPECT_EQ(A("Achievement_1").CurrentGoalIndex(), 1);
    EXPECT_EQ(A("Achievement_1").Status(), Status::Complete);  // progress is not reset
    EXPECT_EQ(Balance(kSoul), 20);

    // The second tier pays 30 on top of the first 20, which gives the 50 checked below, and no
    // tier is left.
    ASSERT_TRUE(AchievementManager::GetReward(A("Achievement_1"), false));
    EXPECT_EQ(A("Achievement_1").Status(), Status::AllComplete);
    EXPECT_EQ(Balance(kSoul), 50);
    EXPECT_FALSE(AchievementManager::IsAnyAchievementCanGetReward());

    // A claim of nothing pays nothing and reports nothing.
    EXPECT_FALSE(AchievementManager::GetReward(A("Achievement_1"), false));
    EXPECT_EQ(Balance(kSoul), 50);
    // The event carries the running number of claimed tiers, not the soul paid: 1, then 2. The
    // refused third claim adds no entry.
    EXPECT_EQ(totals, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(reasons, (std::vector<std::string>{"成就", "成就"}));
}

TEST_F(AchievementTest, ProgressSumsPastTheThirtyTwoBitLimitStopAtItAndReachTheTopGoal) {
    // The top goal, 2000000000, lies just below the 32-bit maximum of 2147483647, so a sum that
    // wrapped around would never reach it.
    Add("Achievement_29", {50000, 2000000000}, {10, 20});
    Add("Achievement_13", {10}, {5}, "Biggest");
    Start();
    AchievementManager::CounterUpdate("Achievement_29", 1500000000);
    // The true sum is 3000000000, which does not fit, so progress stays at 2147483647.
    AchievementManager::CounterUpdate("Achievement_29", 1500000000);
    EXPECT_EQ(A("Achievement_29").Progress(), std::numeric_limits<std::int32_t>::max());
    ASSERT_TRUE(AchievementManager::GetReward(A("Achievement_29"), false));
    EXPECT_EQ(A("Achievement_29").Status(), Status::Complete);  // the top goal is reached
    // Adding at the limit must leave the value there rather than wrap to a negative one.
    AchievementManager::CounterUpdate("Achievement_29", 5);
    EXPECT_EQ(A("Achievement_29").Progress(), std::numeric_limits<std::int32_t>::max());

    // "Biggest" given its own value again changes nothing and reports nothing.
    int updates = 0;
    engine::ScopedConnection c =
        AchievementManager::OnAchievementUpdate.Connect([&updates] { ++updates; });
    // The first 7 beats the starting 0 and raises the one update. The equal 7 and the smaller 3
    // raise none.
    AchievementManager::CounterUpdate("Achievement_13", 7);
    AchievementManager::CounterUpdate("Achievement_13", 7);
    AchievementManager::CounterUpdate("Achievement_13", 3);
    EXPECT_EQ(A("Achievement_13").Progress(), 7);
    EXPECT_EQ(updates, 1);
}

TEST_F(AchievementTest, RowsTheSetCannotUseAreLoggedAndTheOthersWork) {
    Add("Achievement_1", {1}, {10});
    // The bad rows break one rule each: no goals, two goals with one reward, an unknown
    // calculation, and a reward type other than soul. Good rows stand on both sides, so a build
    // that stopped at the first bad row would lose Achievement_6.
    Add("Achievement_2", {}, {});
    Add("Achievement_3", {1, 2}, {10});
    Add("Achievement_4", {1}, {10}, "Average");
    Add("Achievement_5", {1}, {10}).RewardType() = "gold";
    Add("Achievement_6", {1}, {10});
    Start();
    // Comparing the whole key list also checks that table order survives the gaps.
    std::vector<std::string> keys;
    for (const auto& a : AchievementManager::Achievements()) keys.push_back(a.Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"Achievement_1", "Achievement_6"}));
    for (const char* bad : {"Achievement_2", "Achievement_3", "Achievement_4", "Achievement_5"})
        EXPECT_EQ(ErrorsContaining(std::string("row ") + bad + " left out"), 1u) << bad;
    // Counting a key left out is logged, not thrown into the event that counted it.
    EXPECT_NO_THROW(AchievementManager::CounterUpdate("Achievement_3", 1));
    AchievementManager::CounterUpdate("Achievement_6", 1);
    EXPECT_EQ(A("Achievement_6").Status(), Status::Complete);
}

TEST_F(AchievementTest, ClearedStagesCountByNumberAndBadStageTextsAreLogged) {
    Add("Achievement_1", {1, 3, 5}, {10, 20, 30}, "Biggest", "Forest");
    Add("Achievement_2", {1, 2}, {10, 20}, "Biggest", "Relic");
    Add("Achievement_58", {1, 2}, {10, 20}, "Biggest");
    for (const char* s : {"Forest_1", "Forest_2", "Ghost_1", "Relic_1", "Relic_2"}) AddStage(s);
    // Ghost has no achievement and stands before the Relic stages, so Relic reaching 2 proves that
    // the walk continued past the error.
    cleared = {"Forest_1", "Forest_2", "Ghost_1", "Relic_1", "Relic_2"};
    scrolls = 2;
    Publish();
    // The walk over the cleared stages logs the area without an achievement and goes on.
    AchievementManager::Begin();
    // Two stages of an area were cleared, and "Biggest" takes the higher number, 2. With
    // "GrandTotal" the same walk would have given 1 + 2 = 3.
    EXPECT_EQ(A("Achievement_1").Progress(), 2);
    EXPECT_EQ(A("Achievement_2").Progress(), 2);
    EXPECT_EQ(A("Achievement_58").Progress(), 2);
    EXPECT_EQ(ErrorsContaining("Cant find achievement for stage Ghost"), 1u);

    // The cases run in order on one achievement, so forest is the running progress: it starts at
    // 2, rises to 4 and must stay there. Reading "Forest_9z" as 9 would show up as a wrong value.
    const struct {
        const char* id;
        std::int32_t forest;
        const char* logged;
    } cases[] = {{"Forest_4", 4, nullptr},
                 {"Forest_3", 4, nullptr},  // "Biggest": an earlier stage lowers nothing
                 {"Forest_x", 4, "is not <area>_<number>"},
                 {"Forest", 4, "is not <area>_<number>"},
                 {"Forest_", 4, "is not <area>_<number>"},
                 {"_5", 4, "is not <area>_<number>"},
                 {"Forest_9z", 4, "is not <area>_<number>"}};
    for (const auto& c : cases) {
        // Several cases log the same text, so the count is taken before the call and compared as a
        // difference of one.
        const std::size_t before = c.logged ? ErrorsContaining(c.logged) : 0;
        EXPECT_NO_THROW(AchievementManager::OnStageCleared(c.id)) << c.id;
        EXPECT_EQ(A("Achievement_1").Progress(), c.forest) << c.id;
        if (c.logged) {
            EXPECT_EQ(ErrorsContaining(c.logged), before + 1) << c.id;
        }
    }
}

TEST_F(AchievementTest, AClaimWithoutAWalletPaysNothingChangesNothingAndReportsNothing) {
    Add("Achievement_1", {5}, {20});
    Start();
    AchievementManager::CounterUpdate("Achievement_1", 5);
    walletThere = false;
    EXPECT_FALSE(AchievementManager::GetReward(A("Achievement_1"), false));
    EXPECT_EQ(A("Achievement_1").GottenReward(), -1);
    // The refused claim must leave the tier claimable, or the player would lose it. That is why
    // the same claim succeeds once the wallet is back, and why its total is 1 and not 2.
    EXPECT_EQ(A("Achievement_1").Status(), Status::Complete);
    EXPECT_TRUE(totals.empty());
    walletThere = true;
    EXPECT_TRUE(AchievementManager::GetReward(A("Achievement_1"), false));
    EXPECT_EQ(totals, std::vector<std::int32_t>{1});
}

TEST_F(AchievementTest, AnAdDoublesTheTierItWasAskedForOnce) {
    Add("Achievement_1", {10, 20}, {20, 30});
    Start();
    AchievementManager::CounterUpdate("Achievement_1", 25);  // both tiers reached
    AchievementManager::AdsOnClick(A("Achievement_1"));
    // The placement carries the tag and the key but no tier; the tier the ad was asked for is
    // remembered apart from it.
    ASSERT_EQ(ads, std::vector<std::string>{"doubleachieve:Achievement_1"});

    AchievementManager::AdsFinish(ads[0]);
    EXPECT_EQ(Balance(kSoul), 40);  // a tier of 20, doubled
    EXPECT_EQ(A("Achievement_1").CurrentGoalIndex(), 1);
    // The same ad finishing again pays neither that tier nor the next one.
    AchievementManager::AdsFinish(ads[0]);
    // The second tier is complete at this point and could be paid, so an unchanged 40 shows that a
    // repeated finish does not slide on to the next tier.
    EXPECT_EQ(Balance(kSoul), 40);
    EXPECT_EQ(A("Achievement_1").Status(), Status::Complete);
    EXPECT_EQ(totals, std::vector<std::int32_t>{1});

    // An ad asked for a tier the player then claims without it pays nothing when it ends.
    AchievementManager::AdsOnClick(A("Achievement_1"));
    // Claiming without the ad adds the plain 30, so 40 becomes 70. The late finish of ads[1] then
    // finds its tier already claimed and adds nothing.
    ASSERT_TRUE(AchievementManager::GetReward(A("Achievement_1"), false));
    AchievementManager::AdsFinish(ads[1]);
    EXPECT_EQ(Balance(kSoul), 70);
    EXPECT_EQ(A("Achievement_1").Status(), Status::AllComplete);
}

TEST_F(AchievementTest, AdFinishesThatNameNothingAreLoggedNotThrown) {
    Add("Achievement_1", {1}, {20});
    Start();
    // Makes the tier claimable, so the zero balance at the end comes from the finishes being
    // turned down and not from a lack of anything to pay.
    AchievementManager::CounterUpdate("Achievement_1", 1);
    const struct {
        const char* placement;
        const char* logged;  // an error logged, or nothing
    } cases[] = {{"doubleachieve:Achievement_99", "没有找到对应的成就Key：Achievement_99"},
                 {"doubleachieve:", "没有找到对应的成就Key："},
                 {"doubleachieve:Achievement_1", nullptr},  // no ad was asked for: a warning
                 {"wishtree", nullptr},
                 {"talentreset:Achievement_1", nullptr}};
    for (const auto& c : cases) {
        const std::size_t before = c.logged ? ErrorsContaining(c.logged) : 0;
        EXPECT_NO_THROW(AchievementManager::AdsFinish(c.placement)) << c.placement;
        if (c.logged) {
            EXPECT_EQ(ErrorsContaining(c.logged), before + 1) << c.placement;
        }
    }
    EXPECT_EQ(Balance(kSoul), 0);
    EXPECT_EQ(A("Achievement_1").Status(), Status::Complete);
}

TEST_F(AchievementTest, AnUnreadableRecordStartsAnewAndTheOthersLoad) {
    Add("Achievement_1", {10}, {20});
    Add("Achievement_2", {10, 20}, {20, 30});
    // Both records are written before Start, because they are read when the set is built. The
    // first is a plain string where a record is expected.
    SaveManager::data().Save("Achievement_1", std::string("not a record"));
    SaveManager::data().Save("Achievement_2",
                             Achievement::Record{.progress = 15, .gottenReward = 0});
    Start();
    EXPECT_EQ(A("Achievement_1").Progress(), 0);
    EXPECT_EQ(A("Achievement_1").GottenReward(), -1);
    EXPECT_EQ(A("Achievement_2").Progress(), 15);
    // Tier 0 is already claimed, so the current goal is the second one, 20, and a progress of 15
    // is still short of it.
    EXPECT_EQ(A("Achievement_2").CurrentGoalIndex(), 1);
    EXPECT_EQ(A("Achievement_2").Status(), Status::Progressing);
}

TEST_F(AchievementTest, AGameStartedAgainInTheProcessReadsItsOwnRecords) {
    Add("Achievement_1", {10}, {20});
    Start();
    AchievementManager::CounterUpdate("Achievement_1", 10);
    ASSERT_TRUE(AchievementManager::GetReward(A("Achievement_1"), false));
    // Empties the cached save while the set built earlier still holds progress 10 and one claimed
    // tier. Begin has to read the records again, or those old values would show up in the new
    // game.
    SaveManager::data().Clear();  // a new game
    AchievementManager::Begin();
    EXPECT_EQ(A("Achievement_1").Progress(), 0);
    EXPECT_EQ(A("Achievement_1").GottenReward(), -1);
    EXPECT_EQ(A("Achievement_1").Status(), Status::Progressing);
}

TEST_F(AchievementTest, AProcessKilledAfterEachClaimKeepsItOnceAndLosesNothing) {
    Add("Achievement_1", {10, 50, 100}, {20, 30, 40});
    Start();
    // 60 meets the goals 10 and 50 but not 100, so two tiers can be claimed before more progress
    // is needed.
    AchievementManager::CounterUpdate("Achievement_1", 60);
    ASSERT_TRUE(AchievementManager::GetReward(A("Achievement_1"), false));

    Restart();
    EXPECT_EQ(Balance(kSoul), 20);
    EXPECT_EQ(A("Achievement_1").Progress(), 60);  // saved with the claim
    EXPECT_EQ(A("Achievement_1").GottenReward(), 0);
    EXPECT_EQ(A("Achievement_1").Status(), Status::Complete);
    AchievementManager::AdsOnClick(A("Achievement_1"));
    // Pays the second tier doubled: 30 * 2 = 60, which with the 20 kept from before the restart
    // makes 80.
    AchievementManager::AdsFinish(ads.back());

    Restart();
    EXPECT_EQ(Balance(kSoul), 20 + 60);
    EXPECT_EQ(A("Achievement_1").GottenReward(), 1);
    // The third goal is 100 and progress is still 60.
    EXPECT_EQ(A("Achievement_1").Status(), Status::Progressing);
    // The ad's finish arriving late, after the restart, pays nothing more.
    AchievementManager::AdsFinish("doubleachieve:Achievement_1");
    EXPECT_EQ(Balance(kSoul), 80);
    // Progress without a claim waits for the game's next save; a crash before it loses it.
    AchievementManager::CounterUpdate("Achievement_1", 40);
    EXPECT_EQ(A("Achievement_1").Status(), Status::Complete);
    Restart();
    EXPECT_EQ(A("Achievement_1").Progress(), 60);
    AchievementManager::CounterUpdate("Achievement_1", 40);
    // The order matters: StoreProgress moves the changed progress into the cached save, and Save
    // then writes that to disk. Saving first would leave the 40 out.
    AchievementManager::StoreProgress();
    ASSERT_TRUE(SaveManager::Save("test"));
    Restart();
    EXPECT_EQ(A("Achievement_1").Progress(), 100);
    ASSERT_TRUE(AchievementManager::GetReward(A("Achievement_1"), false));
    Restart();
    EXPECT_EQ(A("Achievement_1").Status(), Status::AllComplete);
    // 20 + 60 + 40 = 120. The balance in memory and the one on disk are both checked, so a payment
    // that was never written would be noticed.
    EXPECT_EQ(Balance(kSoul), 120);
    EXPECT_EQ(OnDisk(kSoul), 120);
}

}  // namespace
}  // namespace ashvale
