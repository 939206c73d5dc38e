#pragma once
// The game as a player starts it, headless: the game's own tables, the title page's New Game,
// "Home" with every feature the program installs (GameFeatures), so the pages are the ones a
// player sees. The trusted clock is the device clock (offline), and the device's wall clock
// moves with the frames as its steady clock does: what the game times by it (the pause
// between taps, a new monster's guard) then takes the same frames however fast the machine
// runs the test.
#include <gtest/gtest.h>

#include <string>

#include "battle/base_stage.h"
#include "battle/battle_page.h"
#include "battle/exception_stages.h"
#include "battle/hero.h"
#include "battle/map_page.h"
#include "battle/status_page.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/canvas.h"
#include "features/game_features.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/screens/title_page.h"
#include "foundation/screens/view_manager.h"
#include "foundation/shell/layout_check.h"
#include "foundation/trusted_clock.h"
#include "progression/story_panel.h"

namespace ashvale::testing {

class PagesFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Clock::SetWallClock([this] { return wallAtStart.AddSeconds(realNow); });
        engine::DestroyImmediate(canvas);  // the fixture's own canvas is not part of the game
        canvas = nullptr;
    }
    void TearDown() override {
        GameFixture::TearDown();
        engine::Clock::SetWallClock(nullptr);  // it reads this fixture's frames
    }

    // New Game from the title page, until the battle runs behind the shell.
    void StartGame() { EnterFromTitle(true); }
    // Continue from the title page over the data folder's save, the same way.
    void ContinueGame() { EnterFromTitle(false); }
    void EnterFromTitle(bool newGame) {
        // A player reads each story panel and goes on; the stories' own tests watch them.
        readStories.Disconnect();
        if (!watchStories)
            readStories = StoryPanelUiController::OnShown.Connect(
                [](StoryPanelUiController* panel) { panel->Close(); });
        features = InstalledFeatures(GameFeatures());
        (void)engine::SceneManager::LoadSceneAsync(Scenes::kFirstScene);
        Frames(engine::SceneManager::kLoadFrames + 1);
        auto* title = engine::FindObjectOfType<TitlePageUiController>();
        if (newGame)
            title->NewGame();
        else
            title->Continue();
        for (int i = 0; i < 600 && !ViewManager::SceneChangeDone(); ++i) Frames(1);
        ASSERT_TRUE(ViewManager::SceneChangeDone());
        ASSERT_TRUE(GameManager::IsGameStarted);
        Frames(2);
        page = engine::FindObjectOfType<BattlePageUiController>();
        ASSERT_NE(page, nullptr);
    }

    // The stages of the first n areas of the game's table cleared.
    static void ClearAreas(int n) {
        engine::OrderedSet<std::string> set;
        const auto& areas = TableRegistry::Current().AreaDataArray();
        for (int i = 0; i < n && i < static_cast<int>(areas.size()); ++i)
            for (const auto& id : areas[static_cast<std::size_t>(i)].Stages()) set.Add(id);
        BaseStage::ReplaceClearedStages(set);
    }

    // An exception-stage slot open since a minute ago, for `hours` more.
    static ExStageProgress& OpenSlot(const std::string& key, bool clicked = true,
                                     double hours = 2.5) {
        ExStage::LoadStages();
        const engine::DateTime now = TrustedClock::UtcNow();
        ExStageProgress p;
        p.stageKey = key;
        p.clicked = clicked;
        p.hasAppeared = true;
        p.appearActionInvoked = true;
        p.AppearTime = now.AddMinutes(-1);
        p.DisappearTime = now.AddHours(hours);
        ExStage::ProgressList.push_back(p);
        return ExStage::ProgressList.back();
    }

    // The first area cleared and its exception stage open, with the rewards its end popups
    // show (large enough to test their room).
    static void OpenExStageWithRewards() {
        ClearAreas(1);
        OpenSlot("Forest_Ex");
        ExStage::BonusCrystal = 12345;
        ExStage::BonusGold = 1234567;
        ExStage::BonusSoul = 54321;
        ExStage::BonusSpiritNum = 3;
    }

    static bool Shown(const engine::Component* c) {
        return c && c->gameObject()->activeInHierarchy();
    }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : ""; }

    // The topmost window of the modal layer that carries T, if any.
    template <typename T>
    static T* OpenWindow() {
        for (T* w : engine::FindObjectsOfType<T>())
            if (w->gameObject()->activeInHierarchy()) return w;
        return nullptr;
    }

    // A fixed noon, so no test's day ends while it plays; kept across a restart of the game
    // within a test, as the device's clock would be.
    const engine::DateTime wallAtStart{2026, 12, 30, 12, 0, 0};
    BattlePageUiController* page = nullptr;
    InstalledFeatures features;
    bool watchStories = false;
    engine::Connection readStories;
};

// The game drawn offscreen for its sheets: `Shot` draws the screen as a player sees it (its
// tweens over) into a sheet and gives back its pixels; `ExpectLaidOut` runs the layout check
// over a page or window in every language.
class PagesRenderFixture : public PagesFixture {
  protected:
    void TearDown() override {
        engine::Graphics::SetRenderer(nullptr);
        PagesFixture::TearDown();
    }
    std::shared_ptr<engine::Bitmap> Shot(const std::string& file) {
        engine::Graphics::SetRenderer(&renderer);
        Frames(1);
        engine::Tween::KillAll(true);
        Frames(1);
        engine::Graphics::SetRenderer(nullptr);
        EXPECT_TRUE(engine::testing::SaveSheet(renderer, file));
        return renderer.ReadPixels();
    }
    void ExpectLaidOut(engine::GameObject* go, const std::string& name) {
        const auto problems = LayoutCheck::InEveryLanguage(go, name, [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }

    engine::SdlRenderer renderer{1080, 1920};
};

}  // namespace ashvale::testing
