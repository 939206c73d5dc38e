// Cost of recomputing the hero's stat sheet, as the battle does every frame and on every
// hit: a late-game hero with most stat nodes mastered, talents raised and three items.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/hero_model.h"
#include "foundation/text/rich_text_formatter.h"

namespace {

using namespace ashvale;

SkillTalentData Row(const std::string& key, const std::string& ef1) {
    SkillTalentData row;
    row.Key() = key;
    row.MaxLv() = 50;
    row.Ef1() = ef1;
    return row;
}

std::vector<SkillTalentData> Talents() {
    return {Row("tl-level", "30+10*Lv"),
            Row("tl-basic-str", "2*Lv"),
            Row("tl-basic-int", "2*Lv"),
            Row("tl-basic-com", "2*Lv"),
            Row("tl-basic-dex", "2*Lv"),
            Row("tl-gold", "5*Lv"),
            Row("tl-exp", "5*Lv"),
            Row("tl-soul", "5*Lv"),
            Row("tl-crystal", "2*Lv"),
            Row("tl-offline", "10*Lv"),
            Row("tl-spirit-crystal", "5*Lv"),
            Row("tl-leaf-get", "MAX(10,60-2*Lv)"),
            Row("tl-leaf-max", "5+Lv"),
            Row("tl-defalt-lv", "2*Lv")};
}

struct LateGameHero {
    std::vector<SkillTalentData> table = Talents();
    HeroModel hero{&table};
    LateGameHero() {
        RichTextFormatter::InitEngine();
        hero.talents.InitializeTalents();
        hero.NewGame(0);
        hero.experience.Level = 180;
        hero.stats.strRate = 2.3f;
        hero.stats.intRate = 1.1f;
        hero.stats.dexRate = 1.6f;
        for (const char* t : {"tl-basic-str", "tl-basic-int", "tl-basic-com", "tl-basic-dex"})
            hero.talents.SetLevel(t, 25);
        // Every other stat node, so the groups have work and the bit tests both answers.
        for (std::size_t i = 0; i < HeroSkillSet::kNodeCount; i += 2)
            hero.skills.Master(std::string(HeroSkillSet::KeyOf(static_cast<StatNode>(i))));
        for (std::size_t i = 0; i < 17; ++i) {
            hero.stats.WeaponEffectValues[i] = static_cast<std::int32_t>(10 + i);
            hero.stats.ArmorEffectValues[i] = static_cast<std::int32_t>(5 * i);
            hero.stats.AccessoryEffectValues[i] = static_cast<std::int32_t>(i * i);
        }
    }
};

// The whole sheet at full hit points.
void HeroStatSheetPerFrame(benchmark::State& state) {
    LateGameHero h;
    const std::int32_t maxHp = h.hero.Sheet(0).MaxHp;
    for (auto _ : state) benchmark::DoNotOptimize(h.hero.Sheet(maxHp));
}
BENCHMARK(HeroStatSheetPerFrame);

// The same at low hit points, where every low-hit-point group is added.
void HeroStatSheetLowHitPoints(benchmark::State& state) {
    LateGameHero h;
    const std::int32_t low = h.hero.Sheet(0).MaxHp / 20;
    for (auto _ : state) benchmark::DoNotOptimize(h.hero.Sheet(low));
}
BENCHMARK(HeroStatSheetLowHitPoints);

// A talent level bought since the last frame: the four attribute talents are evaluated
// again once (each new level is a formula evaluation, then remembered).
void HeroStatSheetAfterTalentChange(benchmark::State& state) {
    LateGameHero h;
    std::int32_t lv = 0;
    for (auto _ : state) {
        h.hero.talents.SetLevel("tl-basic-str", ++lv % 50);
        benchmark::DoNotOptimize(h.hero.Sheet(1000));
    }
}
BENCHMARK(HeroStatSheetAfterTalentChange);

}  // namespace

BENCHMARK_MAIN();
