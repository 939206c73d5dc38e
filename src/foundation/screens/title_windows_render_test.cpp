// The title page and its two windows a new player opens first (settings, saves), drawn
// offscreen in English and Russian into the build folder (title_<language>.png,
// settings_<language>.png, saves_<language>.png, saves_empty_<language>.png) for a person
// to look at; each frame must show the page, not an empty screen.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/scene_manager.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/ui_system.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/screens/scenes.h"
#include "foundation/screens/settings_panel.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/screens/title_page.h"

namespace ashvale {
namespace {
using namespace engine;

class TitleWindowsRender : public ashvale::testing::GameFixture {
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
    // Distinct colours on a grid over the frame.
    int Shot(const std::string& file) {
        Graphics::SetRenderer(&renderer);
        Frames(1);
        Graphics::SetRenderer(nullptr);
        EXPECT_TRUE(renderer.SavePng(file));
        auto b = renderer.ReadPixels();
        std::set<std::uint32_t> seen;
        for (int y = 5; y < b->Height(); y += 37)
            for (int x = 5; x < b->Width(); x += 41) seen.insert(b->PixelRGBA(x, y));
        return static_cast<int>(seen.size());
    }
    SdlRenderer renderer{1080, 1920};
};

TEST_F(TitleWindowsRender, TitleSettingsAndSavesInEnglishAndRussian) {
    Scenes::Register();
    (void)SceneManager::LoadSceneAsync(Scenes::kFirstScene);
    Frames(SceneManager::kLoadFrames + 2);
    auto* title = FindObjectOfType<TitlePageUiController>();
    ASSERT_NE(title, nullptr);
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        localization->ChangeLanguage(language);
        const std::string suffix = std::string("_") + language + ".png";
        EXPECT_GT(Shot("title" + suffix), 20);
        title->ShowSettings();
        EXPECT_GT(Shot("settings" + suffix), 10);
        title->ShowSaveList();
        EXPECT_GT(Shot("saves_empty" + suffix), 10);
        title->saveListPanel->SetActive(false);
        ASSERT_TRUE(SaveManager::Save("setup"));
        SaveListManager::SnapshotSaveFile();
        title->ShowSaveList();
        EXPECT_GT(Shot("saves" + suffix), 10);
        title->saveListPanel->SetActive(false);
        title->settingsPanel->GetComponent<SettingsPanelUiController>()->Close();
        for (const auto& name : SaveListManager::GetSaveList())
            SaveFile::DeleteFile(std::string(SaveListManager::SLMSaveFolder) + name);
        SaveListManager::Init();
    }
}

}  // namespace
}  // namespace ashvale
