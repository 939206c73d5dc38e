// Cost of the skill page over the game's own tables: building it (every battle node, talent
// node and link line, the info panel and the reset window), a frame of the shown page while
// nothing changes, and a frame while the page is hidden, drawn by the null renderer.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "battle/hero.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/savefile/save_file.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/language_store.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/text/rich_text_formatter.h"
#include "skills/skill_page.h"
#include "skills/skill_tree_zoom.h"

namespace {

using namespace ashvale;
using namespace ashvale::engine;

constexpr double kFrame = 1.0 / 60;

struct World {
    std::filesystem::path folder;
    NullRenderer renderer;
    GameObject* panel = nullptr;
    std::unique_ptr<LocalizationManager> localization;
    World() {
        StaticState::ResetAll();
        folder = std::filesystem::temp_directory_path() / "ashvale-skill-page-bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SaveFileSettings settings;
        settings.folder = folder;
        settings.flushToDisk = false;
        SaveFile::SetDefaultSettings(settings);
        static const auto tables = ConfigLoader::Load(ConfigLoader::DefaultFolder());
        TableRegistry::Publish(tables);
        localization = std::make_unique<LocalizationManager>();
        localization->Initialize(tables, std::make_shared<MemoryLanguageStore>(
                                             std::string(LocalizationManager::English)));
        RichTextFormatter::InitEngine();
        RichTextFormatter::SetLevelVariable();
        Graphics::SetRenderer(&renderer);
        GameObject::Create(Hero::kObjectName)->AddComponent<Hero>();
        GameObject* canvas = CreateRootCanvas("UI");
        panel = CreateUiObject("2 Skill", canvas->transform());
        static_cast<RectTransform*>(panel->transform())->Stretch(0, 160, 0, 100);
        Engine::Step(kFrame);
    }
    ~World() {
        Graphics::SetRenderer(nullptr);
        localization.reset();
        StaticState::ResetAll();
        std::filesystem::remove_all(folder);
    }
};

void BM_SkillPageBuild(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        SkillManager* page = SkillManager::Build(world.panel);
        benchmark::DoNotOptimize(page);
        state.PauseTiming();
        // The page lives on the panel itself here: take it and everything it built away.
        for (int i = world.panel->transform()->childCount() - 1; i >= 0; --i)
            DestroyImmediate(world.panel->transform()->GetChild(i)->gameObject());
        DestroyImmediate(world.panel->GetComponent<SkillTreeScale>());
        DestroyImmediate(page);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SkillPageBuild)->Unit(benchmark::kMillisecond);

void BM_SkillPageShownIdle(benchmark::State& state) {
    World world;
    SkillManager::Build(world.panel);
    for (int i = 0; i < 5; ++i) Engine::Step(kFrame);  // starts, lays out, draws texts once
    for (auto _ : state) Engine::Step(kFrame);
}
BENCHMARK(BM_SkillPageShownIdle)->Unit(benchmark::kMicrosecond);

void BM_SkillPageHidden(benchmark::State& state) {
    World world;
    SkillManager::Build(world.panel);
    for (int i = 0; i < 5; ++i) Engine::Step(kFrame);
    world.panel->SetActive(false);
    Engine::Step(kFrame);
    for (auto _ : state) Engine::Step(kFrame);
}
BENCHMARK(BM_SkillPageHidden)->Unit(benchmark::kMicrosecond);

// The same world without any page: what a frame costs around it.
void BM_SkillPageNone(benchmark::State& state) {
    World world;
    for (int i = 0; i < 5; ++i) Engine::Step(kFrame);
    for (auto _ : state) Engine::Step(kFrame);
}
BENCHMARK(BM_SkillPageNone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
