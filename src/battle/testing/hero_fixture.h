#pragma once
// A headless world for the hero: a fresh data folder holding the save file, a synced trusted
// clock driven by the test, the shared formula engine and small talent and battle-skill
// tables with the game's formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/hero.h"
#include "data/records.h"
#include "engine/core/game_object.h"
#include "engine/event.h"
#include "engine/log_base.h"
#include "engine/savefile/save_file.h"
#include "engine/testing/temp_data_dir.h"
#include "engine/testing/world_fixture.h"
#include "foundation/config/table_registry.h"
#include "foundation/config/table_set.h"
#include "foundation/save/save_manager.h"
#include "foundation/text/rich_text_formatter.h"
#include "foundation/trusted_clock.h"

namespace ashvale::testing {

inline SkillTalentData TalentRow(const std::string& key, std::int32_t maxLv, const std::string& ef1,
                                 const std::string& ugSoul = "100+50*Lv") {
    SkillTalentData row;
    row.Key() = key;
    row.MaxLv() = maxLv;
    row.Ef1() = ef1;
    row.Ef2() = "0";
    row.Ef3() = "Lv*3";
    row.UgSoul() = ugSoul;
    return row;
}

// The talents the hero reads, with the game's own formulas.
inline std::vector<SkillTalentData> HeroTalentTable() {
    return {
        TalentRow("tl-level", 100, "30+10*Lv"),
        TalentRow("tl-basic-str", 50, "2*Lv"),
        TalentRow("tl-basic-int", 50, "2*Lv"),
        TalentRow("tl-basic-com", 50, "2*Lv"),
        TalentRow("tl-basic-dex", 50, "2*Lv"),
        TalentRow("tl-gold", 50, "5*Lv"),
        TalentRow("tl-exp", 50, "5*Lv"),
        TalentRow("tl-soul", 50, "5*Lv"),
        TalentRow("tl-crystal", 25, "2*Lv"),
        TalentRow("tl-offline", 30, "10*Lv"),
        TalentRow("tl-spirit-crystal", 20, "5*Lv"),
        TalentRow("tl-leaf-get", 25, "MAX(10,60-2*Lv)"),
        TalentRow("tl-leaf-max", 25, "5+Lv"),
        TalentRow("tl-defalt-lv", 25, "2*Lv"),
    };
}

inline std::vector<SkillBattleData> HeroSkillTable() {
    std::vector<SkillBattleData> rows;
    for (const char* key : {"mee1", "mee2", "ball1", "ball2", "soul-int", "str-e-1"}) {
        SkillBattleData row;
        row.Key() = key;
        rows.push_back(row);
    }
    return rows;
}

class HeroFixture : public engine::testing::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        InstallHeroServices();
    }
    // The save folder, the trusted clock and the formula variables the hero reads; again after
    // a test's simulated restart has reset the process's state.
    void InstallHeroServices() {
        engine::SaveFileSettings s;
        s.folder = dataDir.Path();
        s.flushToDisk = false;
        engine::SaveFile::SetDefaultSettings(s);
        TrustedClock::Install([this] { return trustedNow; }, [this] { return synced; });
        RichTextFormatter::InitEngine();
        RichTextFormatter::SetLevelVariable();
    }
    void TearDown() override {
        TrustedClock::Uninstall();
        WorldFixture::TearDown();
    }

    // A hero on an object named "Hero", started (one frame run). Publishes `tables` unless
    // the test published its own.
    Hero* MakeHero() {
        if (!TableRegistry::IsPublished()) TableRegistry::Publish(tables);
        auto* go = engine::GameObject::Create(Hero::kObjectName);
        auto* hero = go->AddComponent<Hero>();
        hero->skillTalentAsset = &talentTable;
        hero->skillBattleAsset = &skillTable;
        Frames(1);
        return hero;
    }

    bool LoggedWarningContaining(const std::string& text) const {
        return CountWarningsContaining(text) > 0;
    }
    static int CountWarningsContaining(const std::string& text) {
        const auto& lines = engine::Log::Recent();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return l.type == engine::LogType::Warning && l.message.find(text) != std::string::npos;
        }));
    }

    engine::testing::TempDataDir dataDir;
    engine::DateTime trustedNow{2026, 12, 30, 12, 0, 0};
    bool synced = true;
    // Listeners the test connects, held for the test's length.
    engine::ConnectionBag listeners;
    std::vector<SkillTalentData> talentTable = HeroTalentTable();
    std::vector<SkillBattleData> skillTable = HeroSkillTable();
    // The neighbours' tables (scrolls, statistics, packs), empty unless a test fills them.
    std::shared_ptr<TableSet> tables = std::make_shared<TableSet>();
};

}  // namespace ashvale::testing
