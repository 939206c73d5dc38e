// The story panels and the offline bonus in the game as the program composes it: a new game
// from the title page shows the intro over the first stage and stands still, the first clear
// tells the tap attack's story and the tap attack then hits; a process killed in the middle of
// a chain keeps the rows it showed; a restart two hours after quitting pays the offline bonus,
// and a kill after each claim neither loses it nor pays it twice.
#include <gtest/gtest.h>

#include <string>

#include "battle/base_stage.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/testing/pages_fixture.h"
#include "economy/ads_manager.h"
#include "engine/core/engine.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/time/clock.h"
#include "foundation/game/game_stage.h"
#include "foundation/save/save_manager.h"
#include "foundation/text/math_helper.h"
#include "progression/offline_bonus.h"
#include "progression/offline_bonus_popup.h"
#include "progression/story_panel.h"
#include "skills/click_skill.h"
#include "skills/tap_attack.h"

namespace ashvale {
namespace {

class StoryInPlayTest : public testing::PagesFixture {
  protected:
    void SetUp() override {
        PagesFixture::SetUp();
        watchStories = true;
        SetWallClock();
    }
    void SetWallClock() {
        engine::Clock::SetWallClock([this] { return now; });
    }
    // The panel, found while it shows and kept while it hides.
    StoryPanelUiController* Story() {
        if (!story)
            story = engine::Ref<StoryPanelUiController>(
                engine::FindObjectOfType<StoryPanelUiController>());
        return story.Get();
    }
    std::string Showing() {
        StoryPanelUiController* s = Story();
        return s && s->CurrentStory() ? s->CurrentStory()->Key() : "none";
    }
    static bool Seen(const std::string& key) {
        return SaveManager::data().KeyExists("Story/" + key);
    }
    void CloseStories() {
        while (Story() && Story()->IsShowing()) Story()->Close();
        Frames(1);
    }
    // The process is killed (what it saved is on disk, nothing more); a new process continues
    // the game from the title page over the same data folder.
    void Restart() {
        features = InstalledFeatures();
        engine::StaticState::ResetAll();
        PagesFixture::SetUp();
        SetWallClock();
        ContinueGame();
    }
    // Taps the battle's broad button; how many taps reached the tap attack.
    int Tap() {
        int taps = 0;
        engine::ScopedConnection c =
            ClickUiController::OnClickBroadClicked.Connect([&taps] { ++taps; });
        auto* ui = engine::FindObjectOfType<ClickUiController>();
        EXPECT_NE(ui, nullptr);
        if (ui) ui->OnBroadButtonClicked();
        return taps;
    }
    static std::int32_t Gold() { return Hero::Instance ? Hero::Instance->Gold() : -1; }

    engine::DateTime now = engine::DateTime(2026, 3, 1, 9, 0, 0);
    engine::Ref<StoryPanelUiController> story;
};

TEST_F(StoryInPlayTest, ANewGameTellsTheIntroStandingStillAndTheFirstClearUnlocksTheTapAttack) {
    engine::Time::timeScale = 3;  // a developer's speed, which the panels must give back
    StartGame();
    EXPECT_EQ(Showing(), "Intro");
    EXPECT_TRUE(Seen("Intro"));
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_FALSE(Story()->description->text().empty());
    const long long kills = GameStage::killCount();
    RunSeconds(20);
    EXPECT_EQ(GameStage::killCount(), kills) << "the battle stands still under the story";

    Story()->Close();
    EXPECT_EQ(Showing(), "Intro-2");
    EXPECT_EQ(engine::Time::timeScale, 0);
    Story()->Close();
    EXPECT_EQ(Showing(), "none");
    EXPECT_FALSE(Story()->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 3);
    engine::Time::timeScale = 1;
    RunSeconds(20);
    EXPECT_GT(GameStage::killCount(), kills);

    EXPECT_EQ(Tap(), 0) << "the tap attack is locked before its story";
    BaseStage::Current->ClearCurrentStage();
    EXPECT_EQ(Showing(), "Click");
    EXPECT_TRUE(Seen("Click"));
    CloseStories();
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(ClickSkillController::IsUnlocked());
    EXPECT_EQ(Tap(), 1);
}

TEST_F(StoryInPlayTest, AKillInTheMiddleOfAChainKeepsTheRowsShownAndSeenRowsStaySeen) {
    StartGame();
    ASSERT_EQ(Showing(), "Intro");
    Story()->Close();
    ASSERT_EQ(Showing(), "Intro-2");
    Restart();
    EXPECT_TRUE(Seen("Intro"));
    EXPECT_TRUE(Seen("Intro-2"));
    EXPECT_EQ(Showing(), "none") << "the first stage was entered again at the start";
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(StoryInPlayTest, ARestartTwoHoursAfterQuittingPaysTheOfflineBonusOnceThroughKills) {
    StartGame();
    CloseStories();
    RunSeconds(5);
    engine::Application::SetPaused(true);  // the quit path: quit time and save
    const std::int32_t before = Gold();
    now = now.AddHours(2);
    Restart();

    auto* w = OpenWindow<OfflineBonusPopup>();
    ASSERT_NE(w, nullptr);
    const std::int32_t bonus = OfflineBonusManager::getGold();
    ASSERT_GT(bonus, 0);
    EXPECT_GE(Gold(), before + bonus);
    EXPECT_EQ(w->goldText->text(), MathHelper::NumToStr(static_cast<float>(bonus)));
    const std::int32_t paid = Gold();

    // Killed with the window open: the grant was saved with the absence marked paid.
    Restart();
    EXPECT_EQ(OpenWindow<OfflineBonusPopup>(), nullptr);
    EXPECT_GE(Gold(), paid);
    EXPECT_LT(Gold(), paid + bonus);

    // Another absence, doubled by the ad, and killed at once.
    engine::Application::SetPaused(true);
    now = now.AddHours(1);
    Restart();
    w = OpenWindow<OfflineBonusPopup>();
    ASSERT_NE(w, nullptr);
    AdsManager::SetAdSkipPermission();
    const std::int32_t once = Gold();
    const std::int32_t second = OfflineBonusManager::getGold();
    w->OnAdsClick();
    EXPECT_TRUE(w->isDoubled);
    EXPECT_EQ(Gold(), once + second);
    Restart();
    EXPECT_EQ(OpenWindow<OfflineBonusPopup>(), nullptr);
    EXPECT_GE(Gold(), once + second);
    EXPECT_LT(Gold(), once + 2 * second);
}

TEST_F(StoryInPlayTest, TheFirstEntryIntoTheBridgeTellsTheAnomalysStoryOnce) {
    StartGame();
    CloseStories();
    int raised = 0;
    std::string showingThen;
    engine::ScopedConnection c = StoryPanelUiController::OnBridgeStoryShown.Connect([&] {
        ++raised;
        showingThen = Showing();
    });
    LoopStage::Enter("Bridge_2");
    Frames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(showingThen, "none") << "raised before the panel shows";
    EXPECT_EQ(Showing(), "Exception-1");
    EXPECT_TRUE(Seen("Exception-1"));
    CloseStories();
    LoopStage::Enter("Forest_1");
    LoopStage::Enter("Bridge_2");
    Frames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Showing(), "none");
}

}  // namespace
}  // namespace ashvale
