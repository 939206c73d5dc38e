// Loading the battle art. BM_EnterStage is what the game does to enter a stage: build the
// battlefield and its templates, load the stage and draw its first frame on a screen of the
// given width, then rasterise what the stage can show later too (its monsters, the hero's
// marks and shots); effects wait for their first play and are not counted. The others are the
// raw operation it is measured against: rasterising every rig's sprites, the bullets, the
// backgrounds, the effects and the map from cold caches, and the same from warm caches.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "battle/battle_scene.h"
#include "battle/loop_stage.h"
#include "battle/monster_spawn.h"
#include "battle/stage_manager.h"
#include "battle/bubble_text.h"
#include "engine/animation/rig.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/effects/effects_kit.h"
#include "engine/render/asset_paths.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/savefile/save_file.h"
#include "engine/static_state.h"
#include "engine/testing/temp_data_dir.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"
#include "foundation/config/table_set.h"
#include "foundation/text/rich_text_formatter.h"
#include "foundation/trusted_clock.h"
#include "skills/skill_templates.h"
#include "source_dir.h"

using namespace ashvale::engine;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Sprites(const char* folder) {
    std::vector<std::string> out;
    fs::path base = AssetPaths::In("sprites", "");
    for (auto& e : fs::recursive_directory_iterator(AssetPaths::In("sprites", folder)))
        if (e.path().extension() == ".svg")
            out.push_back(fs::relative(e.path(), base).replace_extension().generic_string());
    return out;
}

// Every rig and the sprites its parts and clips name.
int LoadRigs() {
    int loaded = 0;
    for (auto& e : fs::directory_iterator(AssetPaths::In("art", "rigs"))) {
        auto rig = Rigs::Load(e.path().stem().string());
        for (const auto& p : rig->parts)
            if (!p.sprite.empty()) loaded += !Sprites::Load(p.sprite)->IsPlaceholder();
        for (const auto& c : rig->clips)
            for (const auto& f : c->frames) loaded += !Sprites::Load(f.sprite)->IsPlaceholder();
    }
    return loaded;
}

// Sprites load lazily; asking whether one is a placeholder rasterises it.
int Rasterise(const std::string& path, int w = 0, int h = 0) {
    return !(w > 0 ? Sprites::Load(path, w, h) : Sprites::Load(path))->IsPlaceholder();
}

int LoadAll() {
    int loaded = LoadRigs();
    for (const char* folder : {"Bullets", "Battle", "Stages", "Effects", "Map"})
        for (auto& s : Sprites(folder)) loaded += !Sprites::Load(s)->IsPlaceholder();
    return loaded;
}

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    AssetPaths::SetRoot(std::string(ASHVALE_SOURCE_DIR) + "/assets");
}

void BM_LoadBattleArtCold(benchmark::State& state) {
    Setup();
    int n = 0;
    for (auto _ : state) {
        Sprites::Clear();
        Rigs::Clear();
        n = LoadAll();
        benchmark::DoNotOptimize(n);
    }
    state.counters["sprites"] = n;
}
BENCHMARK(BM_LoadBattleArtCold)->Unit(benchmark::kMillisecond);

// The stage backgrounds alone: the largest pictures.
void BM_LoadStageBackgroundsCold(benchmark::State& state) {
    Setup();
    auto stages = Sprites("Stages");
    for (auto _ : state) {
        Sprites::Clear();
        for (auto& s : stages) benchmark::DoNotOptimize(Rasterise(s));
    }
}
BENCHMARK(BM_LoadStageBackgroundsCold)->Unit(benchmark::kMillisecond);

// The raw operation of entering one stage, rasterising everything at once: every creature
// (a stage uses a few kinds), the shots, the battle marks, the effects and that area's
// background alone; not the map page. The second argument is the background's raster width:
// 1080 (the art's size, a 1080-pixel wide screen) or 540 (its size on the screen of the
// default 540 x 960 window).
void BM_EnterStageArtCold(benchmark::State& state) {
    Setup();
    auto stages = Sprites("Stages");
    std::sort(stages.begin(), stages.end());
    const std::string& background = stages.at(static_cast<size_t>(state.range(0)));
    const int side = static_cast<int>(state.range(1));
    int n = 0;
    for (auto _ : state) {
        Sprites::Clear();
        Rigs::Clear();
        n = LoadRigs();
        for (const char* folder : {"Bullets", "Battle", "Effects"})
            for (auto& s : Sprites(folder)) n += !Sprites::Load(s)->IsPlaceholder();
        n += Rasterise(background, side, side);
        benchmark::DoNotOptimize(n);
    }
    state.SetLabel(background);
    state.counters["sprites"] = n;
}
BENCHMARK(BM_EnterStageArtCold)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 11, 1), {1080, 540}})
    ->Unit(benchmark::kMillisecond);

// Draws nothing, on a window `width` real pixels wide showing the 1080 x 1920 canvas; drawing
// still asks every shown sprite for its pixels.
class Screen final : public Renderer {
  public:
    explicit Screen(int width) : scale_(static_cast<float>(width) / 1080) {}
    int Width() const override { return 1080; }
    int Height() const override { return 1920; }
    float OutputScale() const override { return scale_; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void FillRect(const RectF&, Color) override {}
    void FillRoundedRect(const RectF&, float, Color) override {}
    void DrawRectOutline(const RectF&, Color) override {}
    void DrawBitmap(const Bitmap&, const RectF*, const RectF&, const DrawOptions&) override {}
    void PushClip(const RectF&) override {}
    void PopClip() override {}
    std::shared_ptr<Bitmap> ReadPixels() override { return nullptr; }

  private:
    float scale_;
};

// Everything the current stage can show besides effects: the renderers of the battlefield
// and of the stage's monster templates, without the effects kits' and floating texts' looks
// (made at their first play). Returns how many different pictures that is.
int RasteriseTheStage() {
    std::set<const Sprite*> seen;
    auto take = [&](SpriteRenderer* r) {
        if (!r->sprite || r->GetComponentInParent<EffectsKit>(true) ||
            r->GetComponentInParent<ashvale::BubbleTextManager>(true))
            return;
        if (seen.insert(r->sprite.get()).second) benchmark::DoNotOptimize(r->sprite->Image());
    };
    for (auto* r : FindObjectsOfType<SpriteRenderer>(true)) take(r);
    for (auto* spawn : FindObjectsOfType<ashvale::MonsterSpawn>(true))
        if (GameObject* t = spawn->monsterTemplate.Get())
            for (auto* r : t->GetComponentsInChildren<SpriteRenderer>(true)) take(r);
    return static_cast<int>(seen.size());
}

const std::shared_ptr<const ashvale::TableSet>& GameTables() {
    static const auto tables = ashvale::ConfigLoader::Load(ashvale::ConfigLoader::DefaultFolder());
    return tables;
}

// The n-th stage of an area of the game's tables.
std::string StageOf(std::int64_t area, std::size_t n) {
    return GameTables()->config.area.dataArray.at(static_cast<std::size_t>(area)).Stages().at(n);
}

// A fresh process's state with the hero's world (save folder, trusted clock, formulas), the
// game's tables and the skills, drawing on `screen` (none: nothing draws).
void FreshWorld(const std::filesystem::path& data, Renderer* screen) {
    Engine::Shutdown();
    StaticState::ResetAll();
    AssetPaths::SetRoot(std::string(ASHVALE_SOURCE_DIR) + "/assets");
    SaveFileSettings save;
    save.folder = data;
    save.flushToDisk = false;
    SaveFile::SetDefaultSettings(save);
    ashvale::TrustedClock::Install([] { return DateTime{2026, 12, 30, 12, 0, 0}; },
                                   [] { return true; });
    ashvale::RichTextFormatter::InitEngine();
    ashvale::RichTextFormatter::SetLevelVariable();
    ashvale::TableRegistry::Publish(GameTables());
    ashvale::BattleScene::RegisterTemplates();
    ashvale::SkillTemplates::Install();
    Graphics::SetRenderer(screen);
}

// Enters a stage and shows it: its first frame drawn, then what it shows later rasterised.
int EnterAndShow(const std::string& stage, bool drawn) {
    ashvale::LoopStage::Enter(stage);
    Engine::Step(1.0 / 60);
    return drawn ? RasteriseTheStage() : 0;
}

void EndWorld() {
    Graphics::SetRenderer(nullptr);
    ashvale::TrustedClock::Uninstall();
}

// The first stage of an area from cold caches, as a game that starts there: the battlefield
// built, the stage entered and shown. The second argument is the window's width: 1080, 540
// (the default 540 x 960 window), or 0 (nothing draws, a headless run: the objects and
// templates alone, no pixels).
void BM_EnterStage(benchmark::State& state) {
    Setup();
    const std::string stage = StageOf(state.range(0), 0);
    const int width = static_cast<int>(state.range(1));
    Screen screen(width);
    testing::TempDataDir data;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshWorld(data.Path(), width > 0 ? &screen : nullptr);
        state.ResumeTiming();
        auto battle = ashvale::BattleScene::Build();
        battle.host->CaptureScene();
        n = EnterAndShow(stage, width > 0);
        state.PauseTiming();
        EndWorld();
        state.ResumeTiming();
    }
    state.SetLabel(stage);
    state.counters["sprites"] = n;
}
BENCHMARK(BM_EnterStage)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 11, 1), {1080, 540, 0}})
    ->Unit(benchmark::kMillisecond);

// The area's second stage after its first: the background at that size and the kinds the
// first showed come from the caches; only the new stage's other kinds are rasterised.
void BM_EnterNextStageOfTheArea(benchmark::State& state) {
    Setup();
    const std::string first = StageOf(state.range(0), 0), next = StageOf(state.range(0), 1);
    const int width = static_cast<int>(state.range(1));
    Screen screen(width);
    testing::TempDataDir data;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshWorld(data.Path(), &screen);
        auto battle = ashvale::BattleScene::Build();
        battle.host->CaptureScene();
        EnterAndShow(first, true);
        state.ResumeTiming();
        n = EnterAndShow(next, true);
        state.PauseTiming();
        EndWorld();
        state.ResumeTiming();
    }
    state.SetLabel(next);
    state.counters["sprites"] = n;
}
// A fixed count: each timed millisecond needs about a hundred untimed ones to set it up.
BENCHMARK(BM_EnterNextStageOfTheArea)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 11, 1), {1080, 540}})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_LoadBattleArtWarm(benchmark::State& state) {
    Setup();
    LoadAll();
    for (auto _ : state) benchmark::DoNotOptimize(LoadAll());
}
BENCHMARK(BM_LoadBattleArtWarm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
