#include "economy/promotion.h"

#include <gtest/gtest.h>

#include "economy/testing/offers_fixture.h"
#include "foundation/save/counter_store.h"

namespace ashvale {
namespace {

using engine::DateTime;

class PromotionTest : public testing::OffersFixture {
  protected:
    void SetUp() override {
        OffersFixture::SetUp();
        PrController::showGachaVip = [this] { ++shown; };
    }
    int shown = 0;
};

// Armed by a trigger, shown at the next check once a game day; the day turns at 06:00.
TEST_F(PromotionTest, TheGachaVipPromotionShowsOnceAGameDayAfterATrigger) {
    const std::string key = PrController::kGachaVip;
    struct Step {
        DateTime at;
        int triggers, checks;
        int shownAfter;
    };
    const Step steps[] = {
        {DateTime(2026, 12, 30, 10, 0, 0), 0, 1, 0},  // never triggered
        {DateTime(2026, 12, 30, 10, 0, 0), 1, 2, 1},  // a trigger, two checks: one show
        {DateTime(2026, 12, 30, 12, 0, 0), 2, 1, 1},  // shown today: armed, then disarmed
        {DateTime(2026, 12, 31, 5, 59, 0), 1, 1, 1},  // still the same game day
        {DateTime(2026, 12, 31, 6, 0, 0), 0, 1, 1},   // a new day, but not armed
        {DateTime(2026, 12, 31, 6, 0, 0), 1, 1, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at.ToString("MM/dd HH:mm"));
        now = s.at;
        for (int i = 0; i < s.triggers; ++i) PrController::Trigger(key);
        for (int i = 0; i < s.checks; ++i) (void)PrController::IsShouldShow(key);
        EXPECT_EQ(shown, s.shownAfter);
        EXPECT_FALSE(PrController::IsArmed(key));
    }
    EXPECT_EQ(DailyCounterStore::GetTodayCount(PrController::TriggerTimesKey(key)), 1);
    EXPECT_EQ(DailyCounterStore::GetTodayCount(PrController::ShowTimesKey(key)), 1);
}

TEST_F(PromotionTest, AnotherKeyIsArmedAndDisarmedButNeverShows) {
    PrController::Trigger("Pr_Other");
    EXPECT_TRUE(PrController::IsArmed("Pr_Other"));
    EXPECT_FALSE(PrController::IsShouldShow("Pr_Other"));
    EXPECT_FALSE(PrController::IsArmed("Pr_Other"));
    EXPECT_EQ(shown, 0);
}

TEST_F(PromotionTest, ARestartForgetsTheArmedFlagButNotTheDaysCount) {
    PrController::Trigger(PrController::kGachaVip);
    ASSERT_TRUE(SaveManager::Save("test"));
    Restart();
    EXPECT_EQ(
        DailyCounterStore::GetTodayCount(PrController::TriggerTimesKey(PrController::kGachaVip)),
        1);
    EXPECT_FALSE(PrController::IsShouldShow(PrController::kGachaVip));
    EXPECT_EQ(shown, 0);
}

// The window's close is a check: a trigger and two closings open the crystal shop once.
TEST_F(PromotionTest, ClosingTheOffersWindowShowsThePromotionOnTheCrystalShop) {
    SubBonusUi* ui = BuildWindow();
    PrController::showGachaVip = [] { SubBonusUi::OpenCrystalShop(); };
    PrController::Trigger(PrController::kGachaVip);
    SubBonusUi::OpenCrystalShop("Popup");
    ui->Close();
    EXPECT_TRUE(ui->IsOpen()) << "the promotion opened it again";
    EXPECT_EQ(ui->CurrentTab(), OfferTab::CrystalShop);
    ui->Close();
    EXPECT_FALSE(ui->IsOpen());
}

}  // namespace
}  // namespace ashvale
