// The three screens a player sees first, rendered offscreen through the game's own renderer:
// the title page, the loading page and the battle of "Home" with its bars
// (screen_title.png, screen_loading.png, screen_home.png, and an empty tab and the battle in
// English and Russian: screen_panel_<language>.png, screen_home_<language>.png). The battle area
// must show the stage, not the empty clear colour. The title page's settings and save list are
// drawn in English and Russian too (title_<language>.png, settings_<language>.png,
// saves_empty_<language>.png, saves_<language>.png), for a person to look at.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/scene_manager.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/ui/ui_system.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "foundation/screens/settings_panel.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/screens/title_page.h"
#include "foundation/screens/view_manager.h"

namespace ashvale {
namespace {
using namespace engine;

class ScreensRender : public ashvale::testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Graphics::clearColor = Color::Black();
        DestroyImmediate(canvas);  // the fixture's own canvas is not part of the game
        canvas = nullptr;
    }
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        GameFixture::TearDown();
    }
    // Draws one frame and writes it; the frames between are run without drawing.
    std::shared_ptr<Bitmap> Shot(const std::string& file) {
        Graphics::SetRenderer(&renderer);
        Frames(1);
        Graphics::SetRenderer(nullptr);
        EXPECT_TRUE(engine::testing::SaveSheet(renderer, file));
        return renderer.ReadPixels();
    }
    // Distinct colours among a grid of pixels in a band of the screen (y from the top).
    int Colours(const Bitmap& b, int top, int bottom) const {
        std::set<std::uint32_t> seen;
        for (int y = top; y < bottom; y += 37)
            for (int x = 5; x < b.Width(); x += 41) seen.insert(b.PixelRGBA(x, y));
        return static_cast<int>(seen.size());
    }
    int BlackShare(const Bitmap& b, int top, int bottom) const {
        int black = 0, all = 0;
        for (int y = top; y < bottom; y += 17)
            for (int x = 3; x < b.Width(); x += 19, ++all) black += (b.PixelRGBA(x, y) >> 8) == 0;
        return 100 * black / all;
    }
    SdlRenderer renderer{1080, 1920};
};

TEST_F(ScreensRender, TitleLoadingAndHome) {
    Scenes::Register();
    (void)SceneManager::LoadSceneAsync(Scenes::kFirstScene);
    Frames(SceneManager::kLoadFrames + 30);
    auto title = Shot("screen_title.png");
    EXPECT_GT(Colours(*title, 100, 1800), 20);

    // The clock is held so the loading page stays up long enough to be seen.
    HoldClock();
    FindObjectOfType<TitlePageUiController>()->NewGame();
    Frames(20);
    ASSERT_TRUE(ViewManager::Instance->loadingPageUiController->gameObject()->activeSelf());
    (void)Shot("screen_loading.png");
    ReleaseClock();
    for (int i = 0; i < 600 && !ViewManager::SceneChangeDone(); ++i) Frames(1);
    ASSERT_TRUE(ViewManager::SceneChangeDone());
    RunSeconds(2);
    auto home = Shot("screen_home.png");
    // The battle area between the bars shows the stage and the hero, never the clear colour.
    EXPECT_GT(Colours(*home, 200, 1700), 20);
    EXPECT_LT(BlackShare(*home, 200, 1700), 5);

    // A currency's hint opens under the top bar.
    FindObjectOfType<TopBarUiController>()->ShowHint(TopBarUiController::ResourceType::Soul);
    (void)Shot("screen_hint.png");

    RunSeconds(TopBarUiController::kHintSeconds + 0.1);  // the hint has gone

    // A tab whose page is not built yet shows its panel empty, titled with the tab's name; in
    // Russian too, whose tab names are the longest.
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        localization->ChangeLanguage(language);
        UiManager::SwitchPanel(UiManager::MainPanel::Status);
        auto panel = Shot(std::string("screen_panel_") + language + ".png");
        EXPECT_GT(Colours(*panel, 200, 1700), 3);
        EXPECT_LT(BlackShare(*panel, 200, 1700), 5);
        UiManager::SwitchPanel(UiManager::MainPanel::Battle);
        EXPECT_GT(Colours(*Shot(std::string("screen_home_") + language + ".png"), 200, 1700), 20);
    }
}

TEST_F(ScreensRender, TitleSettingsAndSavesInEnglishAndRussian) {
    Scenes::Register();
    (void)SceneManager::LoadSceneAsync(Scenes::kFirstScene);
    Frames(SceneManager::kLoadFrames + 2);
    auto* title = FindObjectOfType<TitlePageUiController>();
    ASSERT_NE(title, nullptr);
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        localization->ChangeLanguage(language);
        const std::string suffix = std::string("_") + language + ".png";
        EXPECT_GT(Colours(*Shot("title" + suffix), 100, 1800), 20);
        title->ShowSettings();
        EXPECT_GT(Colours(*Shot("settings" + suffix), 100, 1800), 10);
        title->ShowSaveList();
        EXPECT_GT(Colours(*Shot("saves_empty" + suffix), 100, 1800), 10);
        title->saveListPanel->SetActive(false);
        ASSERT_TRUE(SaveManager::Save("setup"));
        SaveListManager::SnapshotSaveFile();
        title->ShowSaveList();
        EXPECT_GT(Colours(*Shot("saves" + suffix), 100, 1800), 10);
        title->saveListPanel->SetActive(false);
        title->settingsPanel->GetComponent<SettingsPanelUiController>()->Close();
        for (const auto& name : SaveListManager::GetSaveList())
            SaveFile::DeleteFile(std::string(SaveListManager::SLMSaveFolder) + name);
        SaveListManager::Init();
    }
}

}  // namespace
}  // namespace ashvale
