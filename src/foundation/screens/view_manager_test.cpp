// The scene change from the title into "Home" behind the loading page: the steps for a new and
// a continued game, the pages it waits for and their deadline, the loading page's texts and
// back key.
#include "foundation/screens/view_manager.h"

#include <gtest/gtest.h>

#include "battle/display_battle_area.h"
#include "battle/hero.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/probe.h"
#include "engine/ui/camera_fade.h"
#include "foundation/game/game_stage.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_version.h"
#include "foundation/screens/scenes.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/screens/title_page.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/navigation_manager.h"

namespace ashvale {
namespace {
using engine::GameObject;
using Panel = UiManager::MainPanel;

// Each test starts on the loaded title page and enters the game through the title's own buttons,
// so ChangeScene runs as it does in play, in simulated frames.
class ViewManagerTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Scenes::Register();
        (void)engine::SceneManager::LoadSceneAsync(Scenes::kFirstScene);
        // The scene load takes several frames, so the title page can be looked up only after they
        // have run.
        Frames(engine::SceneManager::kLoadFrames + 1);
        title = engine::FindObjectOfType<TitlePageUiController>();
        ASSERT_NE(title, nullptr);
    }
    // The loading page, kept up by a clock that does not sync.
    LoadingPageUiController* HeldLoadingPage() {
        // The clock is held before the game starts: ChangeScene counts its battle deadline from
        // the sync, so with no sync no deadline can take the page down.
        HoldClock();
        title->NewGame();
        Frames(2);
        return ViewManager::Instance->loadingPageUiController.Get();
    }
    GameObject* Loading() const {
        return ViewManager::Instance->loadingPageUiController->gameObject();
    }
    // Frames until the change is done, at most `seconds` of simulated time.
    bool RunChange(double seconds) {
        // The budget counts from this call, not from the start of the change. Calling with 9 and
        // then 3 therefore covers 12 seconds of one change, which is how the deadline tests look
        // just before and just after a 10 second limit.
        for (int i = 0; i < static_cast<int>(seconds / step) && !ViewManager::SceneChangeDone();
             ++i)
            Frames(1);
        // Reads the flag again, so a change that ends in the very last frame still counts; one
        // already done returns true without running a frame.
        return ViewManager::SceneChangeDone();
    }
    static bool Logged(const std::string& part) {
        for (const auto& e : Errors())
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
    TitlePageUiController* title = nullptr;
};

// The parameter is true for a new game and false for a continued one.
class ViewManagerChange : public ViewManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ViewManagerChange, NewAndContinuedGamesTakeTheSameStepsAndEndOnTheBattle) {
    const bool newGame = GetParam();
    if (newGame) {
        title->NewGame();
    } else {
        // Continuing needs a save to go on from, so fresh data is written first.
        SaveVersion::NewData();
        ASSERT_TRUE(SaveManager::Save("setup"));
        title->Continue();
    }
    Frames(1);
    // ChangeScene turns the page on before its first wait, so one frame is enough to see it.
    EXPECT_TRUE(Loading()->activeSelf());
    // Five seconds is below both 10 second deadlines, so a change that ended only by giving up on
    // the battle or a page would fail here.
    ASSERT_TRUE(RunChange(5));
    EXPECT_FALSE(Loading()->activeSelf());
    EXPECT_FALSE(ViewManager::Instance->titlePage->activeSelf());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, Scenes::kHomeScene);
    // The change switches to the panel of each expected page while it waits, so it must switch
    // back to the battle at the end.
    EXPECT_EQ(UiManager::CurrentActivePanel(), "Battle");
    EXPECT_TRUE(GameManager::IsGameStarted);
    EXPECT_EQ(GameManager::EnteredStage(), "Forest_1");
    EXPECT_EQ(analytics->Count("act_loadtime"), 1);
    // Both deadlines log an error, so an empty list also shows that none was reached. The message
    // is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}
INSTANTIATE_TEST_SUITE_P(NewOrContinued, ViewManagerChange, ::testing::Bool(),
                         [](const auto& info) {
                             return std::string(info.param ? "NewGame" : "Continue");
                         });

TEST_F(ViewManagerTest, APageThatNeverReportsIsNamedAtItsDeadlineAndTheChangeGoesOn) {
    // The builder is set before the game starts so that it is in place when "Home" builds its
    // panels. It announces the page and nothing ever reports it ready.
    Scenes::SetPanelBuilder(Panel::Skill,
                            [](GameObject*) { PageReadiness::Expect("SkillUi", Panel::Skill); });
    title->NewGame();
    // 10 - 1 = 9 seconds in, the change must still be waiting; the 3 seconds below bring the total
    // to 12, past the deadline with room for the load before it.
    EXPECT_FALSE(RunChange(PageReadiness::kDeadlineSeconds - 1));
    EXPECT_TRUE(Loading()->activeSelf());
    ASSERT_TRUE(RunChange(3));
    EXPECT_TRUE(Logged("page \"SkillUi\" is not ready"));
    EXPECT_FALSE(Loading()->activeSelf());
    EXPECT_EQ(UiManager::CurrentActivePanel(), "Battle");
}

TEST_F(ViewManagerTest, APageThatReportsReadyIsWaitedForWithItsTabOn) {
    struct Probe {
        int framesSeen = 0;
        bool opened = false;
    };
    // Shared, because the builder and the update callback each keep a copy and the test reads the
    // counts afterwards.
    auto probe = std::make_shared<Probe>();
    Scenes::SetPanelBuilder(Panel::Book, [probe](GameObject* panel) {
        PageReadiness::Expect("AchievementUi", Panel::Book);
        // Builds its rows over frames while its panel is showing.
        auto* rows = panel->AddComponent<engine::testing::Probe>();
        rows->recordUpdates = false;
        rows->onUpdate = [probe](engine::testing::Probe&) {
            probe->opened = true;
            // The exact comparison reports once, on frame 30, while the count may go on rising;
            // hence the "at least 30" check below.
            if (++probe->framesSeen == 30) PageReadiness::ReportReady("AchievementUi");
        };
    });
    title->NewGame();
    ASSERT_TRUE(RunChange(5));
    EXPECT_TRUE(probe->opened);
    EXPECT_GE(probe->framesSeen, 30);
    // The deadline error carries the page's name, so its absence means the page was waited for and
    // not given up on.
    EXPECT_FALSE(Logged("AchievementUi"));
    EXPECT_EQ(UiManager::CurrentActivePanel(), "Battle");
}

TEST_F(ViewManagerTest, LoadingPageSaysSyncingUntilTheClockSyncsAndIgnoresTheBackKey) {
    HoldClock();
    title->NewGame();
    Frames(10);
    auto* page = ViewManager::Instance->loadingPageUiController.Get();
    ASSERT_TRUE(page->gameObject()->activeSelf());
    EXPECT_EQ(page->LoadingText()->text(), Localize::Txt("LoadingPageUi_TimeSync"));
    // The page answers false to IsCanBack and its Close does nothing, so the key must leave it up.
    NavigationManager::Back();
    Frames(1);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    ReleaseClock();
    Frames(1);
    EXPECT_EQ(page->LoadingText()->text(), Localize::Txt("LoadingPageUi_Txt"));
    // The battle deadline starts at the sync, so the frames spent on hold are not taken from it.
    EXPECT_TRUE(RunChange(5));
}

TEST_F(ViewManagerTest, ALoadingPageShownAfterTheSyncSaysLoading) {
    // The sync is over before the page exists, so its onSynced handler is not called for it; the
    // text can come only from the check in the page's Start.
    TimeSync::SetOfflineMode(true);
    TimeSync::Sync();
    ASSERT_TRUE(TimeSync::Synced());
    title->NewGame();
    Frames(2);
    EXPECT_EQ(ViewManager::Instance->loadingPageUiController->LoadingText()->text(),
              Localize::Txt("LoadingPageUi_Txt"));
}

TEST_F(ViewManagerTest, TheLoadingPageFitsInEveryLanguageWithEitherText) {
    auto* page = HeldLoadingPage();
    ASSERT_TRUE(page->gameObject()->activeSelf());
    // Pairs each method that sets a text with the key the label must show after it, so both texts
    // go through the same layout check.
    const struct {
        const char* name;
        void (LoadingPageUiController::*show)();
        const char* key;
    } cases[] = {{"syncing", &LoadingPageUiController::ShowTimeSyncText, "LoadingPageUi_TimeSync"},
                 {"loading", &LoadingPageUiController::ShowLoadingText, "LoadingPageUi_Txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (page->*c.show)();
        const auto problems =
            LayoutCheck::InEveryLanguage(page->gameObject(), "Loading Page", [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
        // The shown text follows the language it was switched back to.
        EXPECT_EQ(page->LoadingText()->text(), Localize::Txt(c.key));
    }
    ReleaseClock();
}

TEST_F(ViewManagerTest, TheLoadingTextFollowsALanguageChangeWhileThePageIsUp) {
    auto* page = HeldLoadingPage();
    // Nothing sets the text again here: the label is bound to a key and must redraw itself. The
    // expected words are spelled out, so a failed lookup cannot match itself.
    localization->ChangeLanguage(LocalizationManager::Russian);
    Frames(1);
    EXPECT_EQ(page->LoadingText()->text(), "Синхронизация времени...");
    ReleaseClock();
    Frames(1);
    EXPECT_EQ(page->LoadingText()->text(), "Загрузка...");
}

TEST_F(ViewManagerTest, TheChangeRunsOncePerRun) {
    title->NewGame();
    // The started flag is set before the first wait and stays set, so a second pass must not run;
    // it would send the load time twice.
    title->NewGame();
    ASSERT_TRUE(RunChange(5));
    EXPECT_EQ(analytics->Count("act_loadtime"), 1);
}

// The stage host's registration: its builder makes the battlefield, and the start-up enters
// the stage through it (a fake host here).
TEST_F(ViewManagerTest, ARegisteredStageHostBuildsTheBattleAndEntersTheStage) {
    auto entered = std::make_shared<std::vector<std::string>>();
    GameStage::buildBattleArea = [entered](GameObject* root) {
        GameObject::Create(Hero::kObjectName, root->transform())->AddComponent<Hero>();
        GameStage::enter = [entered](const std::string& id) { entered->push_back(id); };
        // Reports a stage only after enter has been called, so the change cannot finish on the
        // hero alone.
        GameStage::hasCurrentStage = [entered] { return !entered->empty(); };
    };
    title->NewGame();
    ASSERT_TRUE(RunChange(5));
    ASSERT_EQ(entered->size(), 1u);
    EXPECT_EQ(entered->front(), "Forest_1");
    // The registered builder takes the place of the display battlefield; finding one here would
    // mean both were built.
    EXPECT_EQ(engine::FindObjectOfType<DisplayBattleArea>(), nullptr);
}

TEST_F(ViewManagerTest, ABattleThatNeverComesIsNamedAtItsDeadlineAndTheScreenIsNotLeftBlack) {
    GameStage::buildBattleArea = [](GameObject*) {};  // no hero, no stage
    title->NewGame();
    EXPECT_FALSE(RunChange(ViewManager::kBattleDeadlineSeconds - 1));
    ASSERT_TRUE(RunChange(3));
    EXPECT_TRUE(Logged("the battle is not ready"));
    // The closing fade lasts 0.6 seconds, so one second is enough for the black to be gone.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(engine::CameraFade::alpha(), 0);
}

}  // namespace
}  // namespace ashvale
