// Cost of recomputing the hero's stat sheet, as the battle does every frame and on every
// hit: a late-game hero with most stat nodes mastered, talents raised and three items; and
// the whole per-frame recompute with the equipment manager's real items, each linked to a
// spirit of a full collection.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/hero.h"
#include "battle/hero_model.h"
#include "engine/random/random.h"
#include "engine/savefile/save_file.h"
#include "foundation/config/table_registry.h"
#include "foundation/config/table_set.h"
#include "foundation/text/rich_text_formatter.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/spirits_controller.h"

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

// The game's tables for three items with three open slots each, the spirit lines and an area.
std::shared_ptr<TableSet> VillageTables() {
    auto tables = std::make_shared<TableSet>();
    const char* types[] = {"Atk", "Crt", "Pen", "Hit", "Def", "Str", "Hp", "Mag", "Avd"};
    const char* codes[] = {"Atk", "Def",   "Mag",   "Mad", "Crt", "Amr", "Pen", "Hit", "Avd",
                           "Res", "HpRec", "CdRed", "Hp",  "Str", "Int", "Com", "Dex", "ItemSkill"};
    for (const char* t : codes) {
        EfTypeData e;
        e.Key() = t;
        tables->config.efType.dataArray.push_back(e);
    }
    const std::pair<const char*, ItemType> items[] = {{"wp-bench", ItemType::Weapon},
                                                      {"am-bench", ItemType::Armor},
                                                      {"as-bench", ItemType::Accessory}};
    int first = 0;
    for (const auto& [key, kind] : items) {
        ItemData row;
        row.Key() = key;
        row.ITEMTYPE() = kind;
        row.MaxLv() = 100;
        row.UgGold() = "100*Lv";
        row.UgCrystal() = "10+Lv";
        row.ReRareGold() = row.ReRareCrystal() = row.ReEfGold() = row.ReEfCrystal() = "1";
        row.UgTime() = "1";
        std::string* typeColumns[] = {&row.Ef1Type(), &row.Ef2Type(), &row.Ef3Type(),
                                      &row.Ef4Type(), &row.Ef5Type(), &row.Ef6Type()};
        std::string* limitColumns[] = {&row.Ef1Limit(), &row.Ef2Limit(), &row.Ef3Limit(),
                                       &row.Ef4Limit(), &row.Ef5Limit(), &row.Ef6Limit()};
        for (int i = 0; i < 6; ++i) {
            *typeColumns[i] = types[(first + i) % 9];
            *limitColumns[i] = "10*Lv*(1+Rare)";
        }
        row.Ef1UnlockLv() = row.Ef2UnlockLv() = row.Ef3UnlockLv() = 1;
        tables->config.item.dataArray.push_back(row);
        first += 3;
    }
    const char* ranks[] = {"S", "A", "B", "C", "D", "E"};
    for (const char* code : codes) {
        for (int r = 0; r < 6; ++r) {
            SpiritStatusData row;
            row.Key() = std::string(code) + "-" + ranks[r];
            row.Type() = code;
            row.RANK() = static_cast<SpiritRank>(r);
            row.Status() = "12.5";
            row.BasicExp() = 10;
            tables->config.spiritStatus.dataArray.push_back(row);
        }
    }
    AreaData forest;
    forest.Key() = "Forest";
    tables->config.area.dataArray.push_back(forest);
    return tables;
}

// A late-game hero wearing the three items, each made, levelled and linked to one of the last
// spirits of a collection of `spiritCount` (the spirit lookup walks the collection).
struct EquippedHero : LateGameHero {
    std::filesystem::path folder;
    explicit EquippedHero(int spiritCount) {
        folder = std::filesystem::temp_directory_path() / "ashvale-hero-bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::SaveFileSettings settings;
        settings.folder = folder;
        settings.flushToDisk = false;
        engine::SaveFile::SetDefaultSettings(settings);
        engine::Random::InitState(7);
        if (!TableRegistry::IsPublished()) TableRegistry::Publish(VillageTables());
        SpiritsController::models().clear();
        for (int i = 0; i < spiritCount; ++i) SpiritsController::AddCheatSpirit(2, i);
        const auto& spirits = SpiritsController::models();
        std::size_t spirit = spirits.size() - 3;
        for (EquipItemModel* item : EquipmentManager::Models()) {
            for (int lv = 0; lv < 40; ++lv) item->LvUp();
            item->ConnectSpirit(spirits[spirit++]->Key());
            EquipmentManager::Equip(*item);
        }
    }
    ~EquippedHero() { std::filesystem::remove_all(folder); }
};

// What the hero does for its stats every frame: copy the three equipped items' effects (each
// item rewrites its array with its spirit's part), then the whole sheet.
void HeroStatsPerFrameWithEquipment(benchmark::State& state) {
    EquippedHero h(static_cast<int>(state.range(0)));
    const std::int32_t maxHp = h.hero.Sheet(0).MaxHp;
    for (auto _ : state) {
        Hero::CopyEquippedEffects(h.hero.stats);
        benchmark::DoNotOptimize(h.hero.Sheet(maxHp));
    }
}
BENCHMARK(HeroStatsPerFrameWithEquipment)->Arg(3)->Arg(60);

}  // namespace

BENCHMARK_MAIN();
