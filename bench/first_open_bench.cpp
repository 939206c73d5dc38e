// The first opening of each tab of the bottom bar, offscreen: a new game past its tutorial,
// drawn into an offscreen renderer whose pictures the loading page prepared (as the window
// loop does), then one tab opened and the frame that shows it timed. Each iteration starts
// the game afresh, so every opening is a first one. The renderer draws at the canvas size
// (1080 x 1920), twice the window's side, so pictures rasterised in the timed frame cost more
// here than in the window.
#include <benchmark/benchmark.h>

#include <array>

#include "offline_start.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/asset_paths.h"
#include "engine/render/sdl_renderer.h"
#include "engine/settings/paths.h"
#include "engine/static_state.h"
#include "engine/testing/temp_data_dir.h"
#include "engine/ui/ui_system.h"
#include "features/game_features.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"
#include "foundation/game/game_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/net/time_sync.h"
#include "foundation/save/save_language_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "foundation/screens/title_page.h"
#include "foundation/screens/view_manager.h"
#include "progression/story_panel.h"
#include "progression/tutorial_manager.h"

namespace {
using namespace ashvale;
using namespace ashvale::engine;

constexpr double kStep = 1.0 / 60;

void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Step(kStep);
}

// A new game in the battle with its tutorial skipped, every picture of the built pages
// prepared while the loading page showed.
bool StartPastTheTutorial(SdlRenderer& renderer, ConnectionBag& connections,
                          InstalledFeatures& features) {
    StaticState::ResetAll();
    bench::StartOfflineGame();
    UiSystem::Install();
    Graphics::SetRenderer(&renderer);
    Graphics::SetDrawing(false);  // only the last frames before the opening are drawn
    connections += SceneManager::sceneLoaded().Connect(
        [&renderer](Scene) { UiSystem::PreparePictures(renderer.OutputScale()); });
    connections += StoryPanelUiController::OnShown.Connect(
        [](StoryPanelUiController* panel) { panel->Close(); });
    features = InstalledFeatures(GameFeatures());
    (void)SceneManager::LoadSceneAsync(Scenes::kFirstScene);
    TitlePageUiController* title = nullptr;
    for (int i = 0; i < 600 && !title; ++i) {
        Engine::Step(kStep);
        title = FindObjectOfType<TitlePageUiController>();
    }
    if (!title) return false;
    title->NewGame();
    for (int i = 0; i < 600 && !ViewManager::SceneChangeDone(); ++i) Engine::Step(kStep);
    if (!GameManager::IsGameStarted || !TutorialsManager::Instance) return false;
    TutorialsManager::Instance->Skip();
    Frames(30);
    Graphics::SetDrawing(true);
    Frames(2);
    return true;
}

void BM_FirstOpening(benchmark::State& state) {
    const auto panel = static_cast<UiManager::MainPanel>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            ashvale::engine::testing::TempDataDir dir;
            SdlRenderer renderer(1080, 1920);
            ConnectionBag connections;
            InstalledFeatures features;
            if (!StartPastTheTutorial(renderer, connections, features)) {
                state.SkipWithError("the game did not start");
                break;
            }
            state.ResumeTiming();
            UiManager::SwitchPanel(panel);
            Engine::Step(kStep);
            state.PauseTiming();
            if (UiManager::CurrentActivePanel() != UiManager::kPanelNames[state.range(0)])
                state.SkipWithError("the tab did not open");
            Graphics::SetRenderer(nullptr);
            Engine::Shutdown();
            StaticState::ResetAll();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstOpening)
    ->ArgName("panel")
    ->Arg(static_cast<int>(UiManager::MainPanel::Status))
    ->Arg(static_cast<int>(UiManager::MainPanel::Skill))
    ->Arg(static_cast<int>(UiManager::MainPanel::Village))
    ->Arg(static_cast<int>(UiManager::MainPanel::Map))
    ->Arg(static_cast<int>(UiManager::MainPanel::Book))
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
