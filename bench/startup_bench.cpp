// Cold start of the game, headless: from nothing loaded (tables, save, scenes, sprites) to the
// first frame of the battle, entering the game as soon as the title page is up. Also the
// table load alone, which is the largest single step.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "battle/hero.h"
#include "offline_start.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/asset_paths.h"
#include "engine/settings/paths.h"
#include "engine/static_state.h"
#include "engine/testing/temp_data_dir.h"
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

namespace {
using namespace ashvale;
using namespace ashvale::engine;

void ColdStart(const std::filesystem::path& data) {
    StaticState::ResetAll();
    Paths::SetDataDir(data);
    bench::StartOfflineGame();
    const InstalledFeatures features(GameFeatures());  // the program's composition
    (void)SceneManager::LoadSceneAsync(Scenes::kFirstScene);
    constexpr double step = 1.0 / 60;
    TitlePageUiController* title = nullptr;
    for (int i = 0; i < 600 && !title; ++i) {
        Engine::Step(step);
        title = FindObjectOfType<TitlePageUiController>();
    }
    title->NewGame();
    for (int i = 0;
         i < 600 && !(GameManager::IsGameStarted && GameManager::IsSceneLoadingComplete()); ++i)
        Engine::Step(step);
    Engine::Step(step);  // the first battle frame
}

void BM_ColdStartToFirstBattleFrame(benchmark::State& state) {
    for (auto _ : state) {
        ashvale::engine::testing::TempDataDir dir;  // a fresh machine: no save, no settings
        ColdStart(dir.Path());
        if (!GameManager::IsGameStarted) state.SkipWithError("the game did not start");
        state.PauseTiming();
        Engine::Shutdown();
        StaticState::ResetAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToFirstBattleFrame)->Unit(benchmark::kMillisecond);

void BM_LoadTables(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ConfigLoader::Load(Paths::AssetsDir() / "config"));
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
