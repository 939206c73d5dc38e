#include "economy/limited_pack.h"

#include <gtest/gtest.h>

#include "economy/daily_pack.h"
#include "economy/offer_records.h"
#include "economy/pay_manager.h"
#include "economy/reward_receivers.h"
#include "economy/sub_bonus.h"
#include "economy/testing/offers_fixture.h"

namespace ashvale {
namespace {

using engine::DateTime;

// The store is started, so a payment reaches it; spirits land in the saved wallet.
class LimitPackTest : public testing::OffersFixture {
  protected:
    void SetUp() override {
        OffersFixture::SetUp();
        RewardReceivers::grantRandomSpirits = [](std::int32_t n, const std::string&) {
            SaveManager::data().Save("Wallet/Spirits", testing::SavedWallet::Read("Spirits") + n);
        };
        PayManager::StartUp();
        Frames(2);
    }
};

TEST_F(LimitPackTest, TheCountdownText) {
    const struct {
        std::int32_t seconds;
        const char* text;
    } cases[] = {{1799, "29:59"}, {65, "1:5"}, {60, "1:0"}, {9, "0:9"}};
    for (const auto& c : cases) EXPECT_EQ(LimitPack::CountDownStr(c.seconds), c.text);
}

// Opened at 05:50 it ends at 06:20, and a new offer may open from then, on the new day.
TEST_F(LimitPackTest, AnOfferOpenedBeforeSixAllowsAnotherAfterItEnds) {
    now = DateTime(2026, 12, 30, 5, 50, 0);
    ASSERT_TRUE(LimitPack::IsCanActive());
    LimitPack::InitPackToday(0);
    EXPECT_EQ(LimitPack::CountDownSecond(), 1800);
    now = now.AddSeconds(1);
    EXPECT_EQ(LimitPack::CountDownStr(), "29:59");
    EXPECT_FALSE(LimitPack::IsCanActive());
    now = DateTime(2026, 12, 30, 6, 19, 59);
    EXPECT_EQ(LimitPack::CountDownSecond(), 1);
    EXPECT_FALSE(LimitPack::IsCanActive());
    now = DateTime(2026, 12, 30, 6, 20, 0);
    EXPECT_EQ(LimitPack::CountDownSecond(), 0);
    EXPECT_TRUE(LimitPack::IsCanActive());
}

TEST_F(LimitPackTest, AnOfferOpenedAtSevenAllowsNoOtherThatDay) {
    now = DateTime(2026, 12, 30, 7, 0, 0);
    LimitPack::InitPackToday(1);
    now = DateTime(2026, 12, 30, 7, 31, 0);
    EXPECT_LT(LimitPack::CountDownSecond(), 1);
    EXPECT_FALSE(LimitPack::IsCanActive());
    now = DateTime(2026, 12, 31, 5, 59, 0);
    EXPECT_FALSE(LimitPack::IsCanActive());
    now = DateTime(2026, 12, 31, 6, 0, 0);
    EXPECT_TRUE(LimitPack::IsCanActive());
}

// The day's offer is on disk when it opens; a clock turned back never lengthens it.
TEST_F(LimitPackTest, TheOfferIsSavedWhenItOpensAndNeverLengthened) {
    LimitPack::InitPackToday(1);
    EXPECT_EQ(Disk().Load(LimitPack::kTodayPackKey, -1), 1);
    now = now.AddSeconds(600);
    Restart();
    EXPECT_EQ(LimitPack::TodayPack(), 1);
    EXPECT_EQ(LimitPack::CountDownSecond(), 1200) << "a restart resumes the countdown";
    now = now.AddHours(-5);
    EXPECT_EQ(LimitPack::CountDownSecond(), 1800);
}

TEST_F(LimitPackTest, AStoredKindOutsideTheRowsIsNoOffer) {
    for (const std::int32_t stored : {2, -7, 1000}) {
        SaveManager::data().Save(LimitPack::kTodayPackKey, stored);
        SaveManager::data().Save(LimitPack::kActiveTimeKey, now);
        LimitPack::Init();
        EXPECT_EQ(LimitPack::TodayPack(), -1) << stored;
        EXPECT_EQ(LimitPack::Row(), nullptr) << stored;
        EXPECT_EQ(LimitPack::CountDownSecond(), -1) << stored;
    }
}

TEST_F(LimitPackTest, NoCountdownBeforeTheClockIsSynced) {
    LimitPack::InitPackToday(0);
    TrustedClock::Install([this] { return now; }, [] { return false; });
    EXPECT_EQ(LimitPack::CountDownSecond(), -1);
}

// The payment starts only while the offer runs; a late delivery is granted all the same and
// ends the offer, also across a restart.
TEST_F(LimitPackTest, APaymentNeedsTheCountdownButALateDeliveryIsGranted) {
    LimitPack::InitPackToday(0);
    const PayPackData row = *LimitPack::Row();
    now = now.AddSeconds(1800);
    EXPECT_FALSE(LimitPack::Pay());
    EXPECT_TRUE(billing->requests.empty());
    ASSERT_TRUE(SubBonus::PaySucceed(row.Productid()));
    EXPECT_EQ(testing::SavedWallet::Read("Soul"), row.Soul());
    EXPECT_EQ(LimitPack::TodayPack(), -1);
    EXPECT_EQ(Disk().Load(LimitPack::kTodayPackKey, 0), -1);
}

TEST_F(LimitPackTest, ABoughtOfferIsOverForTheDay) {
    LimitPack::InitPackToday(1);
    ASSERT_TRUE(LimitPack::Pay());
    ASSERT_EQ(billing->requests.size(), 1u);
    ASSERT_TRUE(SubBonus::PaySucceed(billing->requests[0]));
    EXPECT_EQ(LimitPack::CountDownSecond(), -1);
    now = now.AddMinutes(5);
    Restart();
    EXPECT_EQ(LimitPack::CountDownSecond(), -1);
    EXPECT_FALSE(LimitPack::IsCanActive());
    // Another offer's purchase changes nothing.
    LimitPack::InitPackToday(0);
    ASSERT_TRUE(SubBonus::PaySucceed(SubBonus::DailyPackData()[0].Productid()));
    EXPECT_EQ(LimitPack::TodayPack(), 0);
}

// A daily pack bought at 05:59 can be bought again at 06:00.
TEST_F(LimitPackTest, DailyPacksOnceAGameDay) {
    EXPECT_FALSE(DailyPackRules::HasBoughtToday());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(DailyPackRules::IsCanBuy(i));
    now = DateTime(2026, 12, 30, 5, 59, 0);
    ASSERT_TRUE(SubBonus::PaySucceed(SubBonus::DailyPackData()[1].Productid()));
    EXPECT_TRUE(DailyPackRules::HasBoughtToday());
    EXPECT_FALSE(DailyPackRules::IsCanBuy(1));
    EXPECT_TRUE(DailyPackRules::IsCanBuy(0));
    now = DateTime(2026, 12, 30, 6, 0, 0);
    EXPECT_TRUE(DailyPackRules::IsCanBuy(1));
    EXPECT_FALSE(DailyPackRules::HasBoughtToday());
}

// A delivery of an earlier sale pack (a second order of a pack since bought) is still paid.
TEST_F(LimitPackTest, ALateSalePackDeliveryIsGranted) {
    const auto& sales = SubBonus::SalePackDatas();
    ASSERT_GE(sales.size(), 2u);
    ASSERT_TRUE(SubBonus::PaySucceed(sales[0].Productid()));
    ASSERT_EQ(SubBonus::CurSalePackData(), &sales[1]);
    const std::int32_t gold = testing::SavedWallet::Read("Gold");
    ASSERT_TRUE(SubBonus::PaySucceed(sales[0].Productid()));
    EXPECT_EQ(testing::SavedWallet::Read("Gold"), gold + sales[0].Gold());
    EXPECT_EQ(SubBonus::CurSalePackData(), &sales[1]);
}

}  // namespace
}  // namespace ashvale
