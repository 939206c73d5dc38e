#pragma once
// The village models over a fresh save system, a synced trusted clock that tests move by
// hand, small tables of their own and a stand-in hero whose talents and balances the test
// sets. The default items: a weapon with three slots opening at levels 1, 5 and 10, and
// the starter armour.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/random/random.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/testing/save_fixture.h"
#include "village/village_links.h"

namespace ashvale::testing {

struct FakeHero {
    std::map<std::string, float> talents;
    std::int32_t gold = 0;
    std::int32_t crystal = 0;
    int powerUpdates = 0;
    std::vector<std::string> spends;
};

// The hero's checked spend: all of it or nothing.
inline bool Spend(std::int32_t& balance, std::int32_t amount) {
    if (amount < 0 || balance < amount) return false;
    balance -= amount;
    return true;
}

inline constexpr const char* kFakeCrystalKey = "Hero/Crystal";

// Makes `hero` the village's hero: its talents, balances and spends.
inline void InstallFakeHero(FakeHero& hero) {
    FakeHero* h = &hero;
    VillageLinks::InstallHero(VillageHeroSource{
        [h](const std::string& k, int, int) {
            const auto it = h->talents.find(k);
            return it == h->talents.end() ? 0.0f : it->second;
        },
        [h] { return h->gold; }, [h] { return h->crystal; },
        [h](std::int32_t amount) { h->gold = std::max(0, h->gold - amount); },
        [h] { ++h->powerUpdates; }, [h](std::int32_t amount) { return Spend(h->gold, amount); },
        [h](std::int32_t amount, const std::string& reason) {
            if (!Spend(h->crystal, amount)) return false;
            h->spends.push_back(reason);
            // Kept in the save as the hero's wallet is, so a restart test sees it.
            SaveManager::data().Save(kFakeCrystalKey, h->crystal);
            return true;
        }});
}

class VillageFixture : public SaveFixture {
  protected:
    static constexpr const char* kCrystalKey = kFakeCrystalKey;

    void SetUp() override {
        SaveFixture::SetUp();
        engine::Random::InitState(1234);
        tables = std::make_shared<TableSet>();
        InstallFakeHero(hero);
        for (const char* t : {"Str", "Atk", "Def", "Crt", "Pen", "Hit", "HuoYao", "ItemSkill"}) {
            EfTypeData e;
            e.Key() = t;
            e.NameEn() = std::string(t) + " name";
            e.DescEn() = std::string(t) + " gives Ef3 points";
            tables->config.efType.dataArray.push_back(e);
        }
        AreaData forest;
        forest.Key() = "Forest";
        forest.NameEn() = "Forest";
        forest.Stages() = {"Forest_1", "Forest_2"};
        tables->config.area.dataArray.push_back(forest);
    }

    // A weapon row: candidates Atk, Crt, Pen, Hit, Def, Str with limit "10*Lv*(1+Rare)" ...
    ItemData& AddItem(const std::string& key, ItemType type = ItemType::Weapon) {
        ItemData row;
        row.Key() = key;
        row.NameEn() = key + " name";
        row.ITEMTYPE() = type;
        row.MaxLv() = 30;
        row.UgGold() = "ROUND(100*POWER(1.5,Lv),0)";
        row.UgCrystal() = "10+Lv";
        row.ReRareGold() = "1000*(Rare+1)";
        row.ReRareCrystal() = "20*(Rare+1)";
        row.ReEfGold() = "500";
        row.ReEfCrystal() = "10*(Rare+1)";
        row.UgTime() = "1";
        row.Ef1Type() = "Atk";
        row.Ef1UnlockLv() = 1;
        row.Ef1Limit() = "10*Lv*(1+Rare)";
        row.Ef2Type() = "Crt";
        row.Ef2UnlockLv() = 5;
        row.Ef2Limit() = "4*Lv";
        row.Ef3Type() = "Pen";
        row.Ef3UnlockLv() = 10;
        row.Ef3Limit() = "5*Lv";
        row.Ef4Type() = "Hit";
        row.Ef4Limit() = "6*Lv";
        row.Ef5Type() = "Def";
        row.Ef5Limit() = "7*Lv";
        row.Ef6Type() = "Str";
        row.Ef6Limit() = "8*Lv";
        tables->config.item.dataArray.push_back(row);
        return tables->config.item.dataArray.back();
    }

    // A scroll row: read for `minutes` (a decimal text) at `price` gold, unlocked by `stage`
    // ("" for none), teaching `skill`.
    ItemData& AddScroll(const std::string& key, const std::string& stage, const std::string& skill,
                        const std::string& price, const std::string& minutes) {
        ItemData row;
        row.Key() = key;
        row.NameEn() = key + " name";
        row.ITEMTYPE() = ItemType::Scroll;
        row.UgGold() = price;
        row.UgTime() = minutes;
        row.PreStage() = stage;
        row.Scroll() = skill;
        tables->config.item.dataArray.push_back(row);
        return tables->config.item.dataArray.back();
    }

    // Spirit tables: every line "code-rank" worth 10 % (basic experience 10), except the
    // lines a test sets; name parts of 3, 1 and 2 rows; a drop row "Forest-1".
    void AddSpiritTables(std::map<std::string, std::string> formulas = {}) {
        const char* codes[] = {"Atk", "Def", "Mag", "Mad", "Crt",   "Amr",
                               "Pen", "Hit", "Avd", "Res", "HpRec", "CdRed",
                               "Hp",  "Str", "Int", "Com", "Dex",   "ItemSkill"};
        const char* ranks[] = {"S", "A", "B", "C", "D", "E"};
        for (const char* code : codes) {
            for (int r = 0; r < 6; ++r) {
                SpiritStatusData row;
                row.Key() = std::string(code) + "-" + ranks[r];
                row.Type() = code;
                row.RANK() = static_cast<SpiritRank>(r);
                const auto f = formulas.find(row.Key());
                row.Status() = f == formulas.end() ? "10" : f->second;
                row.BasicExp() = 10;
                tables->config.spiritStatus.dataArray.push_back(row);
            }
        }
        int key = 1;
        for (auto [type, count] : {std::pair{1, 3}, std::pair{2, 1}, std::pair{3, 2}}) {
            for (int i = 0; i < count; ++i) {
                SpiritNameData n;
                n.Key() = key++;
                n.Type() = type;
                n.En() = "P" + std::to_string(type) + std::to_string(i);
                n.Sc() = "C" + std::to_string(type) + std::to_string(i);
                tables->config.spiritName.dataArray.push_back(n);
            }
        }
        SpiritDropData drop;
        drop.Key() = "Forest-1";
        drop.MinLv() = 1;
        drop.MaxLv() = 3;
        drop.Status1() = 1;
        drop.Status2() = 1;
        drop.Status3() = 1;
        drop.RankS() = 1;
        drop.RankA() = 1;
        drop.Atk() = 1;
        drop.Def() = 1;
        drop.Crt() = 1;
        drop.Itemskill() = 1;
        tables->config.spiritDrop.dataArray.push_back(drop);
    }

    void Publish() { TableRegistry::Publish(tables); }

    // Moves the trusted clock only.
    void PassTrusted(double seconds) { trustedNow = trustedNow.AddSeconds(seconds); }

    std::shared_ptr<TableSet> tables;
    FakeHero hero;
};

}  // namespace ashvale::testing
