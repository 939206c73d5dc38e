// The real battle, headless: the game's tables and art, the battlefield as "Home" builds it,
// the first stage entered with a hero that has all four skills (two strikes, two bullets), and
// monsters topped up to a fixed number alive (10: a typical stage; 30: the stress stage, whose
// kills drop eight coins each). The monsters come the game's own way, from a monster slot
// (MonsterSpawn) and so from their template's pool, placed at the field's edges; a dead one goes
// back to its pool as the game's do. Monsters take several hits each, so floating numbers,
// knock-backs (the crowd's own, from their rows), stuns, bullets, effects, coins and their texts
// are all running. No renderer. The bench keeps the hero up (hit points refilled at half), so
// the stage stays at its size.
//
// Each iteration is one 60 fps frame of the game (Engine::Step), timed on its own; beside it,
// in the same run, the bare Box2D step of the same bodies: b2World::Step of the battle's own
// world as Box2D times it (its profile), once per fixed step the frame ran. Counters: the frame
// and the bare step in microseconds per 60 fps frame, their
// ratio, simulated game seconds per wall second, heap allocations per warm frame (a global
// operator new counter), and the average live monsters, coins and floating texts.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "battle/battle_scene.h"
#include "battle/battle_templates.h"
#include "battle/bubble_text.h"
#include "battle/character_state.h"
#include "battle/coin_sprite.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/monster.h"
#include "battle/monster_spawn.h"
#include "battle/stage_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/time/clock.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/random/random.h"
#include "engine/render/asset_paths.h"
#include "engine/settings/paths.h"
#include "engine/static_state.h"
#include "engine/testing/temp_data_dir.h"
#include "engine/time.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/save_manager.h"
#include "foundation/text/rich_text_formatter.h"
#include "foundation/trusted_clock.h"
#include "progression/stats_manager.h"
#include "skills/skill_templates.h"

// ---- heap allocations, counted for the whole process ----
// GCC pairs the library's inlined `new` expressions with these replacements and warns about a
// mismatch that is not one: every replacement below allocates with malloc and frees with free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::atomic<std::size_t> g_allocations{0};

// With ASHVALE_ALLOC_SITES=<file>, the measured frames' allocations are also grouped by call
// stack and written to that file as "SITE <count>" lines, each followed by one "<object>
// 0x<offset>" line per frame; tools/bench/alloc_sites.py turns them into source lines. The
// table is fixed-size so that recording allocates nothing itself.
constexpr int kSiteDepth = 24;
constexpr int kMaxSites = 4096;
struct AllocSite {
    void* pcs[kSiteDepth];
    int depth;
    long count;
};
AllocSite g_sites[kMaxSites];
int g_siteCount = 0;
long g_sitesLost = 0;
bool g_recordSites = false;
thread_local bool g_inRecord = false;

void RecordSite() {
    if (!g_recordSites || g_inRecord) return;
    g_inRecord = true;
    void* pcs[kSiteDepth + 1];
    // Frame 0 is this function.
    const int depth = std::max(0, backtrace(pcs, kSiteDepth + 1) - 1);
    void** stack = pcs + 1;
    AllocSite* site = nullptr;
    for (int i = 0; i < g_siteCount && !site; ++i)
        if (g_sites[i].depth == depth && std::memcmp(g_sites[i].pcs, stack, sizeof(void*) * depth) == 0)
            site = &g_sites[i];
    if (!site && g_siteCount < kMaxSites) {
        site = &g_sites[g_siteCount++];
        site->depth = depth;
        site->count = 0;
        std::memcpy(site->pcs, stack, sizeof(void*) * depth);
    }
    if (site)
        ++site->count;
    else
        ++g_sitesLost;
    g_inRecord = false;
}

void CountAllocation() {
    ++g_allocations;
    RecordSite();
}

void WriteSites(const char* path) {
    g_recordSites = false;
    std::sort(g_sites, g_sites + g_siteCount,
              [](const AllocSite& a, const AllocSite& b) { return a.count > b.count; });
    FILE* f = std::fopen(path, "w");
    if (!f) {
        std::fprintf(stderr, "cannot write allocation sites to %s\n", path);
        return;
    }
    if (g_sitesLost) std::fprintf(f, "LOST %ld\n", g_sitesLost);
    for (int i = 0; i < g_siteCount; ++i) {
        std::fprintf(f, "SITE %ld\n", g_sites[i].count);
        for (int k = 0; k < g_sites[i].depth; ++k) {
            Dl_info info;
            if (dladdr(g_sites[i].pcs[k], &info) && info.dli_fname)
                // One byte back: the return address is past the call instruction.
                std::fprintf(f, "%s 0x%lx\n", info.dli_fname,
                             static_cast<unsigned long>(static_cast<char*>(g_sites[i].pcs[k]) -
                                                        static_cast<char*>(info.dli_fbase) - 1));
        }
    }
    std::fclose(f);
    g_siteCount = 0;
    g_sitesLost = 0;
}

void* Allocate(std::size_t n) {
    CountAllocation();
    return std::malloc(n ? n : 1);
}
void* AllocateAligned(std::size_t n, std::align_val_t a) {
    CountAllocation();
    const auto align = static_cast<std::size_t>(a);
    return std::aligned_alloc(align, (std::max<std::size_t>(n, 1) + align - 1) / align * align);
}
}  // namespace

void* operator new(std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = AllocateAligned(n, a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
    if (void* p = AllocateAligned(n, a)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocateAligned(n, a);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {
using namespace ashvale;
using namespace ashvale::engine;
using Wall = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
constexpr int kHeroLevel = 30;
constexpr int kWarmSeconds = 5 * 60;
const char* const kRoster[] = {"Slime", "Wolf", "Mushroom"};

double Micros(Wall::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

class Battle {
  public:
    Battle(int alive, int coins) : alive_(alive), coins_(coins) {
        StaticState::ResetAll();
        Paths::SetDataDir(dir_.Path());
        AssetPaths::SetRoot(Paths::AssetsDir().string());
        SaveManager::ConfigureFromSettings();
        TrustedClock::Install([] { return engine::Clock::Now(); }, [] { return true; });
        RichTextFormatter::InitEngine();
        RichTextFormatter::SetLevelVariable();
        TableRegistry::Publish(ConfigLoader::Load(Paths::AssetsDir() / "config"));
        SaveManager::DataCheck();
        (void)SaveManager::data();
        Random::InitState(7);
        // box2d_us below reads Box2D's step profile, which is measured only when asked for.
        PhysicsWorld::SetStepTiming(true);
        SkillTemplates::Install();
        // The statistics listen to every kill, hit and skill use, as in the game's "Home".
        GameObject::Create("StatsManager")->AddComponent<StatsManager>();
        BattleScene::BuildAndEnter(/*isNewGame=*/true);
        Engine::Step(kFrame);
        hero_ = Hero::Instance.Get();
        for (const char* key : {"mee2", "ball1", "ball2"}) hero_->MasterSkill(key);
        hero_->model().experience.Level = kHeroLevel;
        hero_->SetHp(hero_->MaxHp());
        for (const char* key : kRoster) {
            auto* slot = GameObject::Create(std::string("Bench Slot ") + key)->AddComponent<MonsterSpawn>();
            slot->monsterTemplate = Resources::Load(BattleTemplates::MonsterPath(key));
            slot->count = 1;
            slots_.push_back(slot);
        }
        removed_ = Monster::OnMonsterRemoved.Connect([this](Monster*) { ++kills_; });
        used_ = AttackState::OnSkillUsed.Connect([this](const std::string& skill) {
            if (skill.rfind("Melee Attack", 0) == 0 || skill.rfind("Magic Bullet", 0) == 0) ++heroUses_;
        });
    }
    ~Battle() {
        Engine::Shutdown();
        StaticState::ResetAll();
    }

    // One 60 fps frame of the game, with the stage kept at its size and the hero kept up.
    void Frame() {
        TopUp();
        if (hero_ && hero_->Hp() < hero_->MaxHp() / 2) hero_->SetHp(hero_->MaxHp());
        Engine::Step(kFrame);
    }
    // How many fixed physics steps the frame just run took (the engine's accumulator rule).
    int PhysicsStepsOfFrame() {
        physicsDebt_ += kFrame;
        int n = 0;
        while (physicsDebt_ + Time::fixedDeltaTime * 1e-6 >= Time::fixedDeltaTime) {
            physicsDebt_ -= Time::fixedDeltaTime;
            ++n;
        }
        return n;
    }
    std::size_t Monsters() const { return StageManager::Monsters().size(); }
    std::int64_t Kills() const { return kills_; }
    std::int64_t HeroUses() const { return heroUses_; }
    void ResetKills() { kills_ = heroUses_ = 0; }

  private:
    void TopUp() {
        Transform* root = StageManager::CurrentStage ? StageManager::CurrentStage->transform()->parent()
                                                     : nullptr;
        if (!root) return;
        // One a frame at most, at the field's edges, like a group's spawn.
        if (static_cast<int>(Monsters()) >= alive_) return;
        MonsterSpawn* slot = slots_[static_cast<std::size_t>(next_++) % slots_.size()];
        const float x = Random::Range(0, 2) == 0 ? -0.8f : 0.8f;
        Monster* monster = slot->Spawn().front();
        GameObject* m = monster->gameObject();
        if (m->transform()->parent() != root) m->transform()->SetParent(root, false);
        m->transform()->SetLocalPosition({x, 0.4f, 0});
        {
            // Several hits each, and the stress stage's eight coins a kill.
            monster->maxHp = 6 * kHeroLevel;
            monster->SetHp(monster->maxHp);
            monster->coin = coins_;
            monster->gold = coins_ * 3;
        }
    }

    engine::testing::TempDataDir dir_;
    int alive_, coins_;
    Hero* hero_ = nullptr;
    std::vector<MonsterSpawn*> slots_;
    int next_ = 0;
    double physicsDebt_ = 0;
    std::int64_t kills_ = 0, heroUses_ = 0;
    ScopedConnection removed_, used_;
};

void BM_BattleFrame(benchmark::State& state) {
    const int alive = static_cast<int>(state.range(0));
    const int coins = static_cast<int>(state.range(1));
    auto battle = std::make_unique<Battle>(alive, coins);
    // Warm: the stage fills, every skill has been used, and the pools (monsters, coins, floating
    // texts, spare states) have grown to the crowd's usual peak. They only grow when more are
    // alive at once than ever before, which after twenty seconds still happens every few
    // frames and after five minutes about once in three hundred.
    for (int i = 0; i < 60 * kWarmSeconds; ++i) battle->Frame();
    battle->ResetKills();

    double frameUs = 0, box2dUs = 0, monsters = 0, coinsLive = 0, texts = 0, samples = 0;
    std::size_t allocations = 0;
    std::int64_t frames = 0, allocatingFrames = 0;
    // Only the frames are recorded: the samples below walk the scene.
    const char* sitesPath = std::getenv("ASHVALE_ALLOC_SITES");
    for (auto _ : state) {
        const std::size_t before = g_allocations;
        g_recordSites = sitesPath != nullptr;
        const auto t0 = Wall::now();
        battle->Frame();
        const auto t1 = Wall::now();
        g_recordSites = false;
        const std::size_t made = g_allocations - before;
        allocations += made;
        allocatingFrames += made > 0;
        // Box2D times each of its steps itself: the bare step of the battle's own bodies.
        const int steps = battle->PhysicsStepsOfFrame();
        if (steps > 0)
            box2dUs += 1000.0 * static_cast<double>(PhysicsWorld::World().GetProfile().step) * steps;
        frameUs += Micros(t1 - t0);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (frames % 10 == 0) {
            monsters += static_cast<double>(battle->Monsters());
            coinsLive += static_cast<double>(FindObjectsOfType<CoinSprite>().size());
            texts += static_cast<double>(
                BubbleTextManager::HasInstance() ? BubbleTextManager::Instance()->LiveCount() : 0);
            ++samples;
        }
        ++frames;
    }
    if (sitesPath) WriteSites(sitesPath);
    const double n = static_cast<double>(frames);
    state.counters["frame_us"] = frameUs / n;
    state.counters["box2d_us"] = box2dUs / n;
    state.counters["ratio"] = box2dUs > 0 ? frameUs / box2dUs : 0;
    state.counters["sim_s_per_s"] = frameUs > 0 ? n * kFrame / (frameUs * 1e-6) : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["allocating_frames_pct"] = 100.0 * static_cast<double>(allocatingFrames) / n;
    state.counters["monsters"] = monsters / samples;
    state.counters["coins"] = coinsLive / samples;
    state.counters["texts"] = texts / samples;
    state.counters["hero_skills_per_s"] = static_cast<double>(battle->HeroUses()) / (n * kFrame);
    state.counters["kills_per_s"] = static_cast<double>(battle->Kills()) / (n * kFrame);
}
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"alive", "coins"})
    ->Args({10, 1})
    ->Args({30, 8})
    ->UseManualTime()
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
