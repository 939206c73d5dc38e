// A new hero in the first stage of the game's own tables, built as start-up builds "Home"
// (the skill registrations installed, then the battlefield): nobody deals a hit but the
// characters' skills. Within a few simulated minutes the hero's own skills kill monsters, the
// kills pay experience and gold, the hero gains levels, and the search progress brings the
// boss (the boss button's press is the seam the battle page fills), which falls too.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/base_stage.h"
#include "battle/battle_scene.h"
#include "battle/character_state.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/monster.h"
#include "battle/stage_manager.h"
#include "battle/testing/battle_fixture.h"
#include "skills/active_skill_show.h"
#include "skills/skill_templates.h"

namespace ashvale {
namespace {

class FirstStageFight : public testing::BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        PublishDefaultTables();
        SkillTemplates::Install();
        battle = BattleScene::BuildAndEnter(/*isNewGame=*/true);
        Frames(1);
        listeners += AttackState::OnSkillUsed.Connect(
            [this](const std::string& skill) { ++skillUses[skill]; });
        listeners += BaseStage::OnEnemyDieAction.Connect(
            [this](const std::string& name, const std::string&) { ++kills[name]; });
        listeners += LoopStage::OnBossReady.Connect([this] { ++bossReady; });
        listeners += LoopStage::OnBossGroupStart.Connect([this] { ++bossGroups; });
        listeners += LoopStage::OnBossCleared.Connect([this] { ++bossCleared; });
        listeners += LoopStage::OnHeroDie.Connect([this](Hero*) { ++heroDeaths; });
    }

    // Runs whole simulated seconds until `done` holds or `limit` seconds have passed.
    template <typename Done>
    bool RunUntil(double limit, Done done) {
        for (double t = 0; t < limit; ++t) {
            if (done()) return true;
            RunSeconds(1);
        }
        return done();
    }
    int Kills() const {
        int n = 0;
        for (const auto& [name, count] : kills) n += count;
        return n;
    }

    BattleScene::Objects battle;
    std::map<std::string, int> skillUses, kills;
    int bossReady = 0, bossGroups = 0, bossCleared = 0, heroDeaths = 0;
};

TEST_F(FirstStageFight, ANewHeroFightsLevelsUpAndTheSearchBringsTheBoss) {
    ASSERT_TRUE(StageManager::CurrentStage);
    EXPECT_EQ(StageManager::CurrentStage->name, "Forest_1");
    Hero* hero = Hero::Instance.Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Level(), 1);
    EXPECT_EQ(hero->Gold(), 0);

    // The first minute: only the characters' skills deal hits.
    RunSeconds(60);
    EXPECT_GT(skillUses["Melee Attack Asl"], 0);  // the hero's basic strike, used by itself
    EXPECT_GT(Kills(), 5);
    EXPECT_GT(hero->Gold(), 0);
    EXPECT_GT(hero->Level(), 1);  // experience earned: levels gained
    EXPECT_GT(hero->Exp() + hero->Level(), 2);
    EXPECT_EQ(heroDeaths, 0) << "a new hero should outlast the first stage's groups";

    // The progress fills with the kills; with the boss button pressed the next choice is the
    // boss group, and the hero brings the boss down.
    ASSERT_TRUE(RunUntil(240, [&] { return bossReady > 0; })) << BaseStage::MapProgress;
    EXPECT_FLOAT_EQ(BaseStage::MapProgress, 100);
    StageManager::isBossBtnBeTouched = [] { return true; };
    ASSERT_TRUE(RunUntil(120, [&] { return bossGroups > 0; }));
    const int treantsBefore = kills["Treant"];
    ASSERT_TRUE(RunUntil(180, [&] { return bossCleared > 0; }));
    EXPECT_EQ(kills["Treant"], treantsBefore + 1);
    EXPECT_FLOAT_EQ(BaseStage::MapProgress, 0);
    EXPECT_TRUE(BaseStage::IsStageCleared("Forest_1"));
}

}  // namespace
}  // namespace ashvale
