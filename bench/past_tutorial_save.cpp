// Makes a data folder whose save is past the tutorial, for the window benchmark (a new game
// keeps pages behind the tutorial's locks). The game itself writes it: a new game started
// headless from the title page, the intro story read, the tutorial skipped as the developer
// panel's command does, a few seconds of the battle, then the game's own save.
//
//     past_tutorial_save DATA_DIR [ASSETS_DIR]
#include <cstdio>
#include <exception>
#include <filesystem>

#include "offline_start.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/preferences.h"
#include "engine/render/asset_paths.h"
#include "engine/settings/paths.h"
#include "engine/settings/settings.h"
#include "features/game_features.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"
#include "foundation/game/game_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/net/time_sync.h"
#include "foundation/save/save_language_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/screens/scenes.h"
#include "foundation/screens/title_page.h"
#include "foundation/screens/view_manager.h"
#include "progression/story_panel.h"
#include "progression/tutorial_manager.h"

namespace {
using namespace ashvale;
using namespace ashvale::engine;

constexpr double kStep = 1.0 / 60;

int Make() {
    (void)Settings::Load();
    bench::StartOfflineGame();
    ConnectionBag connections;
    connections += StoryPanelUiController::OnShown.Connect(
        [](StoryPanelUiController* panel) { panel->Close(); });
    const InstalledFeatures features(GameFeatures());
    (void)SceneManager::LoadSceneAsync(Scenes::kFirstScene);
    TitlePageUiController* title = nullptr;
    for (int i = 0; i < 600 && !title; ++i) {
        Engine::Step(kStep);
        title = FindObjectOfType<TitlePageUiController>();
    }
    if (!title) {
        std::fputs("past_tutorial_save: no title page\n", stderr);
        return 1;
    }
    title->NewGame();
    for (int i = 0; i < 600 && !ViewManager::SceneChangeDone(); ++i) Engine::Step(kStep);
    if (!GameManager::IsGameStarted || !TutorialsManager::Instance) {
        std::fputs("past_tutorial_save: the game did not start\n", stderr);
        return 1;
    }
    TutorialsManager::Instance->Skip();
    for (int i = 0; i < 5 * 60; ++i) Engine::Step(kStep);
    const bool saved = SaveManager::Save("past the tutorial");
    Engine::Shutdown();
    Preferences::Save();
    if (!saved) {
        std::fputs("past_tutorial_save: the save was refused\n", stderr);
        return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: past_tutorial_save DATA_DIR [ASSETS_DIR]\n", stderr);
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        Paths::SetDataDir(argv[1]);
        if (argc == 3) Paths::SetAssetsDir(argv[2]);
        return Make();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "past_tutorial_save: %s\n", e.what());
        return 1;
    }
}
