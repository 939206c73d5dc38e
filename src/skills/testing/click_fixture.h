#pragma once
// The click skills' test world: the battle fixture's hero world (save folder, trusted clock,
// wall clock the test moves) with the game's tables published, whose click rows a test may
// replace by its own; the UI texts in English; a hero whose state the game's save collects;
// plain monsters on the stage host's live list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/hero.h"
#include "battle/monster.h"
#include "battle/stage_manager.h"
#include "battle/testing/battle_fixture.h"
#include "data/records.h"
#include "engine/core/game_object.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/language_store.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/save/save_manager.h"
#include "skills/click_skill.h"

namespace ashvale::testing {

inline ClickData ClickRow(const std::string& key, const std::string& efType, std::int32_t ef,
                          std::int32_t line = 0, std::int32_t maxLv = 10,
                          std::int32_t defaultLv = 0, const std::string& sprite = "atk") {
    ClickData row;
    row.Key() = key;
    row.NameEn() = key;
    row.Sprite() = sprite;
    row.EfType() = efType;
    row.Ef() = ef;
    row.UnlockLv() = line;
    row.MaxLv() = maxLv;
    row.DefaultLv() = defaultLv;
    return row;
}

class ClickFixture : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        UseLanguage(std::string(LocalizationManager::English));
    }
    void TearDown() override {
        localization.reset();
        BattleFixture::TearDown();
    }

    static std::shared_ptr<const TableSet> GameTables() {
        static std::shared_ptr<const TableSet> set =
            ConfigLoader::Load(ConfigLoader::DefaultFolder());
        return set;
    }
    void UseLanguage(const std::string& language) {
        localization.reset();
        localization = std::make_unique<LocalizationManager>();
        localization->Initialize(GameTables(), std::make_shared<MemoryLanguageStore>(language));
    }

    std::string Txt(const std::string& key) const { return localization->GetText(key); }

    // The game's tables, with these click rows (the game's own when empty) and these monsters
    // added to the game's.
    void Publish(std::vector<ClickData> clicks = {}, std::vector<MonsterData> monsters = {}) {
        auto set = std::make_shared<TableSet>(*GameTables());
        if (!clicks.empty()) set->config.click.dataArray = std::move(clicks);
        for (auto& m : monsters) set->config.monster.dataArray.push_back(std::move(m));
        set->config.skillTalent.dataArray = talentTable;
        set->config.skillBattle.dataArray = skillTable;
        TableRegistry::Publish(set);
    }

    // A started hero whose balances the game's save collects.
    Hero* StartHero() {
        Hero* hero = MakeHero();
        SaveManager::collectGameState = [] {
            if (Hero::Instance) Hero::Instance->Save();
        };
        return hero;
    }

    // A monster of the row `key` on the live list, out of its invincible first quarter second.
    Monster* AddMonster(const std::string& key) {
        auto* go = engine::GameObject::Create(key);
        auto* m = go->AddComponent<Monster>();
        StageManager::AddMonster(m);
        return m;
    }
    void PassInvincibility() { AdvanceWall(Monster::kInvincibleSeconds + 0.01); }

    static void SetLevel(const std::string& key, std::int32_t lv) {
        ClickSkillModel* m = ClickSkillController::Find(key);
        ASSERT_NE(m, nullptr) << key;
        m->Lv = lv;
        m->SaveLevel();
    }

    std::unique_ptr<LocalizationManager> localization;
};

}  // namespace ashvale::testing
