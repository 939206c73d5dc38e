#pragma once
// A headless battle built the way the game builds it (BattleScene::Build): small monster,
// stage and area tables of the test's own, the stage camera, the stage root with the hero,
// the stage host with its edges. Monsters have no skills, so nothing fights until the test
// deals a hit.
#include <memory>
#include <string>
#include <vector>

#include "battle/base_stage.h"
#include "battle/battle_scene.h"
#include "battle/loop_stage.h"
#include "battle/stage_manager.h"
#include "battle/testing/battle_fixture.h"
#include "foundation/config/table_set.h"

namespace ashvale::testing {

inline StageData StageRow(const std::string& key, TextList staff1, TextList boss,
                          TextList preStage = {}, TextList staff2 = {}) {
    StageData row;
    row.Key() = key;
    row.En() = key;
    row.PreStage() = std::move(preStage);
    row.MonsterGroup1() = std::move(staff1);
    row.MonsterGroup2() = std::move(staff2);
    row.BossGroup() = std::move(boss);
    row.Gold() = 300;
    row.Soul() = 20;
    row.Crystal() = 5;
    row.Leaf() = 2;
    return row;
}

inline AreaData AreaRow(const std::string& key, TextList stages) {
    AreaData row;
    row.Key() = key;
    row.Stages() = std::move(stages);
    return row;
}

class StageFixture : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        monsters = {MonsterRow("Slime", 40, 6, 12, 3), MonsterRow("Wolf", 60, 10, 20, 2),
                    MonsterRow("Treant", 500, 30, 100, 4)};
        monsters[0].Exp() = 10;
        monsters[1].Exp() = 7;
        monsters[2].Exp() = 50;
        monsters[2].SearchPoint() = 0;
        stages = {
            StageRow("Forest_1", {"Slime", "2", "0", "Wolf", "1", "5"}, {"Treant", "1", "0"}),
            StageRow("Forest_2", {"Wolf", "3", "0"}, {"Treant", "1", "0"}, {"Forest_1"}),
            StageRow("Bridge_1", {"Slime", "1", "0"}, {"Treant", "1", "0"}, {"Forest_2"}),
        };
        areas = {AreaRow("Forest", {"Forest_1", "Forest_2"}), AreaRow("Bridge", {"Bridge_1"})};
        talentTable.push_back(TalentRow("tl-map", 20, "10*Lv"));
    }

    void Publish() {
        auto set = std::make_shared<TableSet>();
        set->config.monster.dataArray = monsters;
        set->config.stage.dataArray = stages;
        set->config.area.dataArray = areas;
        set->config.rootOfStageObjects = "Stage Root";
        set->config.monsterPath = BattleTemplates::kDefaultMonsterPath;
        set->config.hero = BattleTemplates::kDefaultHeroPath;
        set->config.loopStagePath = "Prefabs/Stages/Loop";
        set->config.exStagePath = "Prefabs/Stages/Exception";
        set->config.skillTalent.dataArray = talentTable;
        set->config.skillBattle.dataArray = skillTable;
        TableRegistry::Publish(set);
        BattleScene::RegisterTemplates();  // as the battle feature does after the tables
    }

    // Publishes the tables, builds the battle and runs its first frame.
    void BuildBattle() {
        Publish();
        battle = BattleScene::Build();
        Frames(1);
    }

    // Kills a monster as a hit would.
    static void Kill(Monster* m) { m->SetHp(0); }

    // The live monsters of the running stage.
    static std::vector<Monster*> Alive() { return BaseStage::Current->GetCurAliveEnemies(); }

    // Kills every live monster of the running group, one per frame, until `kills` are done.
    void KillAlive(int kills) {
        for (int i = 0; i < kills; ++i) {
            auto alive = Alive();
            ASSERT_FALSE(alive.empty()) << "kill " << i;
            Kill(alive.front());
            Frames(1);
        }
    }

    std::vector<MonsterData> monsters;
    std::vector<StageData> stages;
    std::vector<AreaData> areas;
    BattleScene::Objects battle;
};

}  // namespace ashvale::testing
