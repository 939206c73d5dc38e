#include "economy/money_tree.h"

#include <gtest/gtest.h>

#include "economy/sub_bonus.h"
#include "economy/testing/offers_fixture.h"

namespace ashvale {
namespace {

using engine::DateTime;

class MoneyTreeTest : public testing::OffersFixture {
  protected:
    void SetUp() override {
        OffersFixture::SetUp();
        // Talent score 0: the tree of a new hero (maximum 500, start 290, 1 a second).
        wallet.talentLevel = 0;
        tree().Recalculate();
        tree().lastGetDT = now;
    }
    static MoneyTreeModel& tree() { return *MoneyTree::Model(); }
    static std::int32_t Gold() { return testing::SavedWallet::Read("Gold"); }
};

TEST_F(MoneyTreeTest, TheMaximumFollowsTheTalentScore) {
    const struct {
        float score;
        std::int32_t max;
    } cases[] = {{0, 500},    {80, 500},    {80.5f, 1},         {81, 2},
                 {200, 2600}, {300, 11500}, {1e30f, 2147483000}};
    for (const auto& c : cases) EXPECT_EQ(MoneyTreeModel::MaxForScore(c.score), c.max) << c.score;
}

TEST_F(MoneyTreeTest, TheTreeGrowsFromItsStartToItsMaximum) {
    EXPECT_EQ(tree().curMax, 500);
    EXPECT_EQ(tree().curStart, 290);
    EXPECT_EQ(tree().curGrow, 1);
    EXPECT_EQ(tree().CurMoney(), 290);
    now = now.AddSeconds(10.9);
    EXPECT_EQ(tree().CurMoney(), 300);
    now = now.AddDays(3650);  // a long absence: exactly the maximum
    EXPECT_EQ(tree().CurMoney(), 500);
    now = DateTime(2026, 1, 1);  // a clock earlier than the collection
    EXPECT_EQ(tree().CurMoney(), 290);
}

// Five collections a day without a pack: one free, then the ads; after the fifth nothing
// until 06:00.
TEST_F(MoneyTreeTest, FiveCollectionsADayWithoutAPack) {
    now = DateTime(2026, 12, 30, 10, 0, 0);
    tree().lastGetDT = now;
    tree().todayGet = 0;
    EXPECT_EQ(tree().MaxGet(), 5);
    std::int32_t expected = 0;
    for (int i = 0; i < 5; ++i) {
        now = now.AddMinutes(10);
        const std::int32_t amount = tree().CurMoney();
        ASSERT_TRUE(MoneyTree::Collect(amount)) << i;
        expected += amount;
        EXPECT_EQ(tree().CurMoney(), tree().curStart) << "right after a collection";
    }
    EXPECT_EQ(tree().RemainGet(), 0);
    now = now.AddMinutes(10);
    EXPECT_FALSE(MoneyTree::Collect(tree().CurMoney()));
    EXPECT_FALSE(MoneyTree::OnAdsFinish(MoneyTree::kAdPlacement)) << "a late ad pays nothing";
    EXPECT_EQ(Gold(), expected);
    EXPECT_EQ(tree().allGet, 5);
    now = DateTime(2026, 12, 31, 6, 0, 0);
    EXPECT_EQ(tree().TodayGet(), 0);
    EXPECT_EQ(tree().RemainGet(), 5);
}

// Collecting at 05:59 and at 06:01 makes the second the day's first (free) collection.
TEST_F(MoneyTreeTest, ACollectionAfterSixIsTheNewDaysFirst) {
    now = DateTime(2026, 12, 30, 5, 59, 0);
    tree().lastGetDT = now.AddHours(-1);
    ASSERT_TRUE(MoneyTree::Collect(tree().CurMoney()));
    EXPECT_EQ(tree().TodayGet(), 1);
    now = DateTime(2026, 12, 30, 6, 1, 0);
    EXPECT_EQ(tree().TodayGet(), 0);
    ASSERT_TRUE(MoneyTree::Collect(tree().CurMoney()));
    EXPECT_EQ(tree().TodayGet(), 1);
}

// A refused collection adds no gold and saves nothing; a paid one reaches the disk with the
// tree's record and tells the badge.
TEST_F(MoneyTreeTest, OnlyAPaidCollectionAddsGold) {
    int told = 0;
    bag += MoneyTree::onGotMoney.Connect([&] { ++told; });
    EXPECT_FALSE(MoneyTree::Collect(tree().CurMoney() + 1));
    EXPECT_FALSE(MoneyTree::Collect(0));
    EXPECT_FALSE(MoneyTree::OnAdsFinish("doublemc:L"));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(told, 0);
    ASSERT_TRUE(MoneyTree::OnAdsFinish(MoneyTree::kAdPlacement));
    EXPECT_EQ(Gold(), 290);
    EXPECT_EQ(told, 1);
    engine::SaveFile disk = Disk();
    EXPECT_EQ(disk.Load("Wallet/Gold", 0), 290);
    MoneyTreeModel stored;
    disk.LoadInto(MoneyTree::kSaveKey, stored);
    EXPECT_EQ(stored.todayGet, 1);
    // And it is the same tree after a restart.
    Restart();
    EXPECT_EQ(MoneyTree::Model()->todayGet, 1);
    EXPECT_EQ(MoneyTree::Model()->allGet, 1);
}

TEST_F(MoneyTreeTest, ABoughtPackAddsItsCollections) {
    const PayPackData& left = SubBonus::VipData().at(0);
    ASSERT_TRUE(SubBonus::PaySucceed(left.Productid()));
    EXPECT_EQ(tree().MaxGet(), 5 + left.Adgold());
}

}  // namespace
}  // namespace ashvale
