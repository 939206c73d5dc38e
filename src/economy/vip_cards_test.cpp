#include "economy/vip_cards.h"

#include <gtest/gtest.h>

#include "economy/sub_bonus.h"
#include "economy/testing/offers_fixture.h"

namespace ashvale {
namespace {

using engine::DateTime;

class VipCardsTest : public testing::OffersFixture {
  protected:
    const PayPackData& Card(bool left) { return *VipCards::Row(left); }
    void Buy(bool left) { ASSERT_TRUE(SubBonus::PaySucceed(Card(left).Productid())); }
    std::int32_t Gold() { return testing::SavedWallet::Read("Gold"); }
};

TEST_F(VipCardsTest, TheShippedCardsPayADailyReward) {
    for (const bool left : {true, false}) {
        const PayPackData& row = Card(left);
        EXPECT_GT(row.Gold(), 0) << row.Key();
        EXPECT_GT(row.Soul(), 0) << row.Key();
        EXPECT_GT(row.Crystal(), 0) << row.Key();
        EXPECT_GT(row.Leaf(), 0) << row.Key();
    }
    // A handful of extra money-tree collections, not twenty.
    EXPECT_LE(Card(true).Adgold(), 3);
}

// Bought at 05:30: claimable at once, and again from 06:00, a new game day.
TEST_F(VipCardsTest, ACardBoughtBeforeSixIsClaimableAgainFromSix) {
    now = DateTime(2026, 12, 30, 5, 30, 0);
    Buy(true);
    EXPECT_TRUE(SubBonus::IsVipL());
    EXPECT_TRUE(VipCards::IsClaimable(true));
    ASSERT_TRUE(VipCards::Claim(true, false));
    EXPECT_FALSE(VipCards::IsClaimable(true));
    EXPECT_FALSE(VipCards::Claim(true, false)) << "a second claim the same game day";
    now = DateTime(2026, 12, 30, 5, 59, 59);
    EXPECT_FALSE(VipCards::IsClaimable(true));
    now = DateTime(2026, 12, 30, 6, 0, 0);
    EXPECT_TRUE(VipCards::IsClaimable(true));
}

// Days 0 to 30 show 30 down to 0 days left; day 31 offers the price, and the flag goes off at
// the next check (the start or a day turn), not only when the tab refreshes.
TEST_F(VipCardsTest, ACardRunsThirtyOneDaysThenItsFlagGoesOff) {
    const DateTime bought = now;
    Buy(false);
    for (int day = 0; day <= 30; ++day) {
        now = bought.AddDays(day).AddHours(23);
        EXPECT_TRUE(VipCards::IsActive(false)) << day;
        EXPECT_EQ(VipCards::DaysLeft(false), 30 - day) << day;
    }
    now = bought.AddDays(31);
    EXPECT_FALSE(VipCards::IsActive(false));
    EXPECT_FALSE(VipCards::IsClaimable(false));
    EXPECT_TRUE(SubBonus::IsVipR());
    VipCards::CheckLapse();
    EXPECT_FALSE(SubBonus::IsVipR());
    EXPECT_FALSE(SaveManager::data().Load(SubBonus::kIsVipRKey, true));
    // Lapsed while the game was closed: off at the start.
    SubBonus::SetVip(false, true);
    Restart();
    EXPECT_FALSE(SubBonus::IsVipR());
}

TEST_F(VipCardsTest, AClockTurnedBackNeverGivesNegativeDays) {
    Buy(true);
    now = now.AddDays(-3);
    EXPECT_EQ(VipCards::DaysSincePurchase(true), 0);
    EXPECT_EQ(VipCards::DaysLeft(true), 30);
}

// A doubled claim grants exactly twice; the next plain claim the row's amounts again.
TEST_F(VipCardsTest, ADoubledClaimGrantsExactlyTwice) {
    const PayPackData& row = Card(true);
    Buy(true);
    ASSERT_TRUE(VipCards::OnAdsFinish(VipCards::AdPlacement(true)));
    EXPECT_EQ(Gold(), 2 * row.Gold());
    EXPECT_EQ(testing::SavedWallet::Read("Soul"), 2 * row.Soul());
    EXPECT_EQ(testing::SavedWallet::Read("Crystal"), 2 * row.Crystal());
    EXPECT_EQ(testing::SavedWallet::Read("Leaf"), 2 * row.Leaf());
    now = now.AddDays(1);
    ASSERT_TRUE(VipCards::Claim(true, false));
    EXPECT_EQ(Gold(), 3 * row.Gold());
    EXPECT_EQ(Card(true).Gold(), row.Gold()) << "the row never changes";
    // The claim reached the disk with its grant.
    EXPECT_EQ(Disk().Load("Wallet/Gold", 0), 3 * row.Gold());
}

// An ad that ends after the card was claimed, or for no card, pays nothing; an unknown side
// is logged, not thrown.
TEST_F(VipCardsTest, AnAdPaysOnlyAClaimableCard) {
    Buy(true);
    ASSERT_TRUE(VipCards::Claim(true, false));
    const std::int32_t held = Gold();
    const struct {
        const char* placement;
    } cases[] = {{"doublemc:L"}, {"doublemc:R"}, {"doublemc:X"},
                 {"doublemc"},   {"wishtree"},   {"diamond"}};
    for (const auto& c : cases) {
        EXPECT_NO_THROW(EXPECT_FALSE(VipCards::OnAdsFinish(c.placement))) << c.placement;
        EXPECT_EQ(Gold(), held) << c.placement;
    }
}

// Bought again after it lapsed: another 31 days, claimable at once.
TEST_F(VipCardsTest, ABuyAfterTheLapseStartsANewPeriod) {
    const DateTime first = now;
    Buy(true);
    ASSERT_TRUE(VipCards::Claim(true, false));
    now = first.AddDays(40);
    VipCards::CheckLapse();
    ASSERT_FALSE(SubBonus::IsVipL());
    Buy(true);
    EXPECT_TRUE(SubBonus::IsVipL());
    EXPECT_EQ(VipCards::DaysLeft(true), 30);
    EXPECT_TRUE(VipCards::IsClaimable(true));
}

}  // namespace
}  // namespace ashvale
