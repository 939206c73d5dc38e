// Loading the battle art: every rig file and the sprites its parts and clips name, the
// bullets, the stage backgrounds, the effects and the map, from cold caches (what entering
// the battle costs once), and the same loads from warm caches.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "engine/animation/rig.h"
#include "engine/render/asset_paths.h"
#include "engine/render/sprite.h"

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
        for (auto& s : stages) benchmark::DoNotOptimize(Sprites::Load(s));
    }
}
BENCHMARK(BM_LoadStageBackgroundsCold)->Unit(benchmark::kMillisecond);

// What entering one stage loads: every creature (an upper bound: a stage uses a few kinds),
// the shots, the battle marks, the effects and that area's background alone; not the map page.
// The second argument is the background's raster width: 1080 (the art's size, a 1080-pixel
// wide screen) or 540 (its size on the screen of the default 540 x 960 window).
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
        n += !Sprites::Load(background, side, side)->IsPlaceholder();
        benchmark::DoNotOptimize(n);
    }
    state.SetLabel(background);
    state.counters["sprites"] = n;
}
BENCHMARK(BM_EnterStageArtCold)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 11, 1), {1080, 540}})
    ->Unit(benchmark::kMillisecond);

void BM_LoadBattleArtWarm(benchmark::State& state) {
    Setup();
    LoadAll();
    for (auto _ : state) benchmark::DoNotOptimize(LoadAll());
}
BENCHMARK(BM_LoadBattleArtWarm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
