#include "progression/lucky_spin.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/random/random.h"
#include "progression/testing/online_fixture.h"

namespace ashvale {
namespace {

using engine::DateTime;

class LuckySpinTest : public testing::OnlineFixture {
  protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        Publish();
        engine::Random::InitState(7);
        // A talent score of exactly 100.
        talents["tl-grow"] = 3;
        talents["tl-level"] = 6.9f;
    }
    // Game time passes in frames of 50 ms.
    static void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) ActiveManager::Tick(0.05f);
    }
    // Frames until the wheel stops (a spin takes well under 12 s), so the next wait starts
    // at the stop.
    static void RunOutTheSpin() {
        for (int frame = 0; frame < 240 && ActiveManager::IsSpinning(); ++frame)
            ActiveManager::Tick(0.05f);
        EXPECT_FALSE(ActiveManager::IsSpinning());
    }
    // One whole spin from a wait already over; returns the won slot.
    int Spin() {
        EXPECT_TRUE(ActiveManager::StartRandom());
        RunOutTheSpin();
        return ActiveManager::LitSlot().value_or(-1);
    }
    static std::int32_t Paid() { return Gold() + Soul() + Crystal() + Leaf(); }
};

TEST_F(LuckySpinTest, TheWaitGrowsWithTheSpinsTaken) {
    const float waits[] = {0, 120, 300, 300, 600, std::numeric_limits<float>::lowest()};
    for (int taken = 0; taken < 6; ++taken) EXPECT_EQ(ActiveManager::WaitFor(taken), waits[taken]);
}

// The slots at a talent score of 100 (base 700), and the dip of the base just above 100.
TEST_F(LuckySpinTest, ThePrizesFollowTheTalentScore) {
    EXPECT_FLOAT_EQ(LuckyPrizes::HeroTalentScore(), 100.0f);
    const std::array<std::int32_t, 8> at100{840, 75, 80, 420, 1, 150, 420, 40};
    EXPECT_EQ(LuckyPrizes::Compute(100), at100);
    EXPECT_NEAR(LuckyPrizes::Base(100.5f), 300.53f, 0.01f);
    EXPECT_NEAR(LuckyPrizes::Base(141.4f), 700.0f, 2.0f);
    EXPECT_GT(LuckyPrizes::Base(300), LuckyPrizes::Base(200));
    // The leaf slot never pays more than five.
    EXPECT_EQ(LuckyPrizes::Compute(5000)[4], 5);
}

// A spin pays its won slot once, when the wheel stops, and counts itself; no second spin
// starts while one runs or before the next wait is over.
TEST_F(LuckySpinTest, ASpinRunsAloneAndPaysItsSlotWhenItStops) {
    EXPECT_FALSE(ActiveManager::CanStartSpin());
    Run(0.05f);
    ASSERT_TRUE(ActiveManager::CanStartSpin());
    ASSERT_TRUE(ActiveManager::StartRandom());
    EXPECT_FALSE(ActiveManager::StartRandom());
    Run(1);
    EXPECT_EQ(Paid(), 0);
    EXPECT_TRUE(ActiveManager::IsSpinning());
    RunOutTheSpin();
    const int won = *ActiveManager::LitSlot();
    const std::int32_t prize = ActiveManager::SpinPrizes()[won];
    EXPECT_EQ(Paid(), prize);
    EXPECT_EQ(ActiveManager::TodayRandomTime(), 1);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizeAds[0], ActiveManager::kAdPlacement);
    EXPECT_FALSE(ActiveManager::StartRandom());
    EXPECT_FLOAT_EQ(ActiveManager::GetCurrentCountdownTime(), 120);
    Run(119.8f);
    EXPECT_FALSE(ActiveManager::CanStartSpin());
    Run(0.3f);
    EXPECT_TRUE(ActiveManager::CanStartSpin());
    EXPECT_EQ(Paid(), prize);
}

// Five spins a day; a later game day starts the count again without a return from the
// background, at the next frame.
TEST_F(LuckySpinTest, FiveSpinsADayAndTheNextDayTurnsInALongSession) {
    for (int i = 0; i < 5; ++i) {
        Run(ActiveManager::GetCurrentCountdownTime() + 0.1f);
        (void)Spin();
    }
    EXPECT_FALSE(ActiveManager::IsCanGetToday());
    Run(3600);
    EXPECT_FALSE(ActiveManager::StartRandom());
    EXPECT_EQ(prizes.size(), 5u);
    now = DateTime(2026, 12, 31, 6, 0, 1);
    Run(0.1f);
    EXPECT_EQ(ActiveManager::TodayRandomTime(), 0);
    EXPECT_TRUE(ActiveManager::StartRandom());
}

// The wheel stops on slot n mod 8 for n drawn from 30 to 39: slots 6 and 7 twice as often.
TEST_F(LuckySpinTest, SlotsSixAndSevenComeTwiceAsOften) {
    int counts[8] = {};
    for (int i = 0; i < 200; ++i) {
        ActiveManager::Reset();
        SaveManager::data().Clear();
        Run(0.05f);
        ++counts[Spin()];
    }
    EXPECT_GT(counts[6], 28);
    EXPECT_GT(counts[7], 28);
    for (int slot = 0; slot < 6; ++slot) EXPECT_LT(counts[slot], 32) << slot;
}

// Quitting with 90 s waited toward 120 leaves 30 at the next start; the time away does not
// count.
TEST_F(LuckySpinTest, TheWaitGoesOnAfterARestart) {
    Run(0.05f);
    (void)Spin();
    Run(90);
    ActiveManager::SaveWaitedTime();
    ProgressLinks::SaveNow("On Quit/Pause");
    Restart();
    now = now.AddHours(2);
    EXPECT_NEAR(ActiveManager::GetCurrentCountdownTime(), 30, 0.1);
    EXPECT_EQ(ActiveManager::TodayRandomTime(), 1);
}

// Killed with the prize popup open: the prize and the count are on the disk; after the restart
// the spin is neither paid nor counted again.
TEST_F(LuckySpinTest, APrizeIsSavedBeforeItsPopupShows) {
    Run(0.05f);
    (void)Spin();
    const std::int32_t paid = Paid();
    EXPECT_EQ(Disk().Load(ActiveManager::kTodayCountKey, 0), 1);
    Restart();
    EXPECT_EQ(Paid(), paid);
    EXPECT_EQ(ActiveManager::TodayRandomTime(), 1);
    EXPECT_FALSE(ActiveManager::PendingBonus().has_value());
    ActiveManager::OnAdsFinish(ActiveManager::kAdPlacement, true);
    EXPECT_EQ(Paid(), paid);
}

// The popup's ad pays the prize a second time, once; another placement, a failed ad or a
// closed popup pays nothing.
TEST_F(LuckySpinTest, TheAdPaysTheSecondShareOnce) {
    Run(0.05f);
    (void)Spin();
    const std::int32_t once = Paid();
    ActiveManager::OnAdsFinish("doublesupply", true);
    ActiveManager::OnAdsFinish(ActiveManager::kAdPlacement, false);
    EXPECT_EQ(Paid(), once);
    ActiveManager::OnAdsFinish(ActiveManager::kAdPlacement, true);
    ActiveManager::OnAdsFinish(ActiveManager::kAdPlacement, true);
    EXPECT_EQ(Paid(), 2 * once);
    EXPECT_EQ(OnDisk(QuestRewardType::Gold) + OnDisk(QuestRewardType::Soul) +
                  OnDisk(QuestRewardType::Crystal) + OnDisk(QuestRewardType::Leaf),
              2 * once);
    Run(200);
    (void)Spin();
    ActiveManager::OnBonusClosed();
    const std::int32_t two = Paid();
    ActiveManager::OnAdsFinish(ActiveManager::kAdPlacement, true);
    EXPECT_EQ(Paid(), two);
}

// No wallet: no spin starts.
TEST_F(LuckySpinTest, NoSpinWithoutAWallet) {
    walletThere = false;
    Run(0.05f);
    EXPECT_FALSE(ActiveManager::StartRandom());
    EXPECT_FALSE(ActiveManager::IsSpinning());
}

}  // namespace
}  // namespace ashvale
