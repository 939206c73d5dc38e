// The boss button through a loop-stage visit, and the auto-boss: its activations by kind and
// game day, the time left, the one end timer, and a restart while it runs.
#include "battle/boss_challenge.h"

#include <gtest/gtest.h>

#include "battle/hero.h"
#include "battle/testing/stage_fixture.h"
#include "economy/ads_manager.h"
#include "economy/sub_bonus.h"
#include "engine/core/game_object.h"
#include "foundation/save/save_manager.h"

namespace ashvale {
namespace {
using State = BossChallenge::State;

class BossChallengeTest : public testing::StageFixture {
  protected:
    std::string RunningGroup() const {
        auto* root = BaseStage::Current->SpawnersRoot()->gameObject();
        return root->ChildAt(static_cast<std::size_t>(BaseStage::Current->CurrentGroupIndex))->name;
    }
};

TEST_F(BossChallengeTest, ThePressedButtonStartsTheBossGroupAtTheNextGroupChoice) {
    BossChallenge boss;
    StageManager::isBossBtnBeTouched = [&] { return boss.pressed(); };
    int ready = 0, started = 0;
    listeners += LoopStage::OnBossReady.Connect([&] {
        ++ready;
        (void)boss.OnBossReady(false);
    });
    listeners += LoopStage::OnBossGroupStart.Connect([&] {
        ++started;
        boss.OnBossGroupStart();
    });
    listeners += LoopStage::OnBossCleared.Connect([&] { boss.Reset(); });
    BuildBattle();
    LoopStage::Enter("Forest_1");
    Frames(1);
    EXPECT_EQ(boss.state(), State::Searching);

    // Full progress: the next choice offers the boss and picks another staff group.
    BaseStage::MapProgress = 100;
    RunSeconds(6);
    KillAlive(3);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(boss.state(), State::Ready);
    EXPECT_EQ(RunningGroup(), "Staff");
    // Pressed during that staff group: the boss comes at the choice after it.
    boss.Press();
    EXPECT_EQ(boss.state(), State::Pressed);
    RunSeconds(6);
    KillAlive(3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(boss.state(), State::BossFight);
    EXPECT_EQ(RunningGroup(), "Boss");
    KillAlive(1);
    EXPECT_TRUE(BaseStage::IsStageCleared("Forest_1"));
    EXPECT_EQ(boss.state(), State::Searching);
    EXPECT_FALSE(boss.pressed());
}

TEST_F(BossChallengeTest, WithTheAutoBossOnTheButtonIsPressedAtOnce) {
    BossChallenge boss;
    EXPECT_FALSE(boss.OnBossReady(true));
    EXPECT_EQ(boss.state(), State::Pressed);
    EXPECT_TRUE(boss.pressed());
    // A second offer while pressed changes nothing.
    EXPECT_FALSE(boss.OnBossReady(false));
    EXPECT_EQ(boss.state(), State::Pressed);
    boss.Reset();
    EXPECT_TRUE(boss.OnBossReady(false));
    EXPECT_EQ(boss.state(), State::Ready);
}

class AutoBossTest : public testing::StageFixture {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        BuildBattle();
        controller = engine::GameObject::Create("AutoBoss")->AddComponent<AutoBossController>();
        listeners += AutoBossController::onActive.Connect([this] { ++actives; });
        listeners += AutoBossController::onActiveOver.Connect([this] { ++overs; });
        Frames(1);
    }
    // Moves the trusted clock and the real clock together, frame by frame.
    void Pass(double seconds) {
        const int frames = static_cast<int>(seconds / step + 0.5);
        for (int i = 0; i < frames; ++i) {
            trustedNow = trustedNow.AddSeconds(step);
            Frames(1);
        }
    }
    AutoBossController* controller = nullptr;
    int actives = 0, overs = 0;
};

TEST_F(AutoBossTest, AnActivationRunsFor180SecondsWithItsTimeLeft) {
    EXPECT_FALSE(AutoBossController::IsAutoBossBtnActive());
    AutoBossController::SetFreeActive();
    EXPECT_EQ(actives, 1);
    EXPECT_TRUE(AutoBossController::IsAutoBossBtnActive());
    EXPECT_EQ(AutoBossController::GetTimeLeft(), 180);
    trustedNow = trustedNow.AddSeconds(59.5);
    EXPECT_EQ(AutoBossController::GetTimeLeft(), 120);
    trustedNow = trustedNow.AddSeconds(-59.5);
    Pass(179);
    EXPECT_EQ(overs, 0);
    Pass(1.5);
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(AutoBossController::IsAutoBossBtnActive());
}

// Every activation used to start a timer of its own, so a second activation within the 180 s
// ended the auto-boss at the first one's end. One timer runs; each activation restarts it.
TEST_F(AutoBossTest, OneEndTimerRunsWhateverTheNumberOfActivations) {
    Hero::Instance->AddCrystal(200);
    AutoBossController::SetFreeActive();
    Pass(100);
    ASSERT_TRUE(AutoBossController::ActiveByCrystal());
    ASSERT_TRUE(AutoBossController::ActiveByCrystal());
    EXPECT_EQ(actives, 3);
    EXPECT_EQ(Hero::Instance->Crystal(), 100);
    Pass(100);
    EXPECT_EQ(overs, 0) << "the first activation's end passed";
    Pass(81);
    EXPECT_EQ(overs, 1);
    Pass(200);
    EXPECT_EQ(overs, 1);
}

TEST_F(AutoBossTest, CrystalsAreCheckedWhenThePriceIsPaid) {
    Hero::Instance->AddCrystal(49);
    EXPECT_FALSE(AutoBossController::ActiveByCrystal());
    EXPECT_EQ(Hero::Instance->Crystal(), 49);
    EXPECT_EQ(actives, 0);
    Hero::Instance->AddCrystal(1);
    EXPECT_TRUE(AutoBossController::ActiveByCrystal());
    EXPECT_EQ(Hero::Instance->Crystal(), 0);
}

TEST_F(AutoBossTest, FreeAndAdActivationsAreEachOnceAGameDayTurningAt6) {
    trustedNow = engine::DateTime{2026, 12, 30, 5, 59, 0};
    EXPECT_TRUE(AutoBossController::CanFreeActiveToday());
    AutoBossController::SetFreeActive();
    EXPECT_FALSE(AutoBossController::CanFreeActiveToday());
    trustedNow = engine::DateTime{2026, 12, 30, 6, 0, 0};
    EXPECT_TRUE(AutoBossController::CanFreeActiveToday()) << "a new game day at 06:00";
    AutoBossController::SetFreeActive();
    EXPECT_FALSE(AutoBossController::CanFreeActiveToday());

    // The ad pays only for an ad asked for here.
    AdsManager* ads = AdsManager::Instance();
    ads->onAdsFinish.Invoke(AutoBossController::kAdPlacement);
    EXPECT_TRUE(AutoBossController::CanAdActiveToday());
    AdsManager::SetAdSkipPermission();
    AutoBossController::ShowAd();
    EXPECT_FALSE(AutoBossController::CanAdActiveToday());
    EXPECT_EQ(actives, 3);
}

TEST_F(AutoBossTest, ARestartDuringAnActivationKeepsItAndEndsItOnTime) {
    AutoBossController::SetFreeActive();
    Pass(100);
    // A new controller (the game started again) finds the activation still running.
    engine::DestroyImmediate(controller->gameObject());
    AutoBossController::Reset();
    listeners += AutoBossController::onActiveOver.Connect([this] { ++overs; });
    engine::GameObject::Create("AutoBoss 2")->AddComponent<AutoBossController>();
    Frames(1);
    EXPECT_TRUE(AutoBossController::IsAutoBossBtnActive());
    ASSERT_TRUE(AutoBossController::TimerRemaining());
    EXPECT_NEAR(*AutoBossController::TimerRemaining(), 80, 0.1);
    Pass(79);
    EXPECT_EQ(overs, 0);
    Pass(1.5);
    EXPECT_EQ(overs, 1);
}

TEST_F(AutoBossTest, AVipIsAlwaysOnAndNeverEnds) {
    SubBonus::SetVip(false, true);
    EXPECT_TRUE(AutoBossController::IsAutoBossBtnActive());
    AutoBossController::SetFreeActive();
    EXPECT_FALSE(AutoBossController::TimerRemaining());
    Pass(200);
    EXPECT_EQ(overs, 0);
    EXPECT_TRUE(AutoBossController::IsAutoBossBtnActive());
}

}  // namespace
}  // namespace ashvale
