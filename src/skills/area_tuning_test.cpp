// The game's own tables hold every area open to the hero they were tuned for
// (tools/tables/balance.py): a hero at the level with which the idle player reaches the
// area, with its skill points spent along the tuning's build (the basic strike's branch), the
// talents its soul buys there and, for the last areas, the growth rates of rebirths, enters
// the area's first stage with the boss button held and beats the boss within half an hour of
// simulated play (a search there takes about a hundred kills) without dying over and over. A
// monster row tuned too strong for its area shows here as a wall; one that no boss clear
// follows shows as a stage the search never finishes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/base_stage.h"
#include "battle/battle_scene.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/stage_manager.h"
#include "battle/testing/battle_fixture.h"
#include "skills/skill_templates.h"

namespace ashvale {
namespace {

// The tuning's build: one skill point a level, in the order the skill page lists the nodes the
// basic strike reaches (the idle player's order).
const std::vector<std::string> kTuningBuild = {
    "soul-atk", "arm-low-1", "arm-low-2", "arm-low-3", "arm-w-1", "atk-se-1", "avd-se-1",
    "cd-se-1", "cd-se-2", "arm-low-4", "com-nw-1", "crt-nw-1", "def-s-1", "dex-buff-int-1",
    "hit-low-1", "dex-buff-int-2", "dex-buff-int-3", "hit-low-2", "hit-low-3", "hit-se-1",
    "hp-rec-ne-1", "hp-rec-w-1", "mad-nw-1", "mag-ne-1", "mee1-blood-1", "mee1-blood-2",
    "mee1-blood-3", "mee1-blood-4", "mee1-blood-low-1", "mee1-blood-low-2", "mee1-blood-low-3",
    "mee1-com-1", "mee1-com-2", "mee1-com-3", "mee1-com-4", "mee1-mag-1", "mee1-mag-2",
    "mee1-mag-3", "mee1-mag-4", "mee1-mag-5", "mee1-slow-1", "mee1-slow-2", "mee1-slow-3",
    "mee1-slow-4", "mee1-week-1", "mee1-week-2", "mee1-week-3", "pen-e-1", "pen-e-2", "pen-w-1",
    "res-sw-1", "res-sw-2", "res-sw-3", "str-n-1", "survive-nw-1", "survive-nw-2"};

struct TunedHero {
    const char* stage;
    int level;
    float rates;      // each of the four growth rates
    int talentLevel;  // each of the four attribute talents
    int raceLevel;    // each of the five talents of damage to a race
};

class StageTuning : public testing::BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        PublishDefaultTables();
        SkillTemplates::Install();
        battle = BattleScene::BuildAndEnter(/*isNewGame=*/true);
        Frames(1);
        listeners += LoopStage::OnHeroDie.Connect([this](Hero*) { ++deaths; });
        listeners += LoopStage::OnBossCleared.Connect([this] { ++bossClears; });
        StageManager::isBossBtnBeTouched = [] { return true; };
    }

    void MakeHero(const TunedHero& c) {
        Hero* hero = Hero::Instance.Get();
        hero->model().experience.Level = c.level;
        for (int i = 0; i < c.level - 1 && i < static_cast<int>(kTuningBuild.size()); ++i)
            hero->MasterSkill(kTuningBuild[static_cast<std::size_t>(i)]);
        hero->strRate() = hero->comRate() = hero->dexRate() = hero->intRate() = c.rates;
        const auto raise = [hero](const char* talent, int level) {
            while (hero->GetTalentLv(talent) < level) {
                hero->AddSoul(hero->GetTalentCost(talent));
                ASSERT_TRUE(hero->UpgradeTalentLv(talent)) << talent;
            }
        };
        for (const char* talent : {"tl-basic-str", "tl-basic-int", "tl-basic-com", "tl-basic-dex"})
            raise(talent, c.talentLevel);
        for (const char* talent :
             {"tl-dmg-animal", "tl-dmg-plant", "tl-dmg-inorganic", "tl-dmg-orc", "tl-dmg-ghost"})
            raise(talent, c.raceLevel);
    }

    BattleScene::Objects battle;
    int deaths = 0, bossClears = 0;
};

TEST_F(StageTuning, EveryAreaOpensToTheHeroItWasTunedFor) {
    // The tuning's heroes (balance.py): the level leaving the area before, the talents of the
    // soul earned to it (the attribute talents also stand for the equipment's levels of the
    // last areas, at most their top level) and the last areas' growth rates.
    const std::vector<TunedHero> cases = {
        {"Relic_1", 18, 1.0f, 4, 0},         {"Bridge_1", 24, 1.0f, 9, 0},
        {"Village_1", 30, 1.0f, 10, 0},      {"Mine_1", 36, 1.0f, 10, 0},
        {"Hill_1", 42, 1.0f, 10, 6},         {"Planum_1", 48, 1.0f, 13, 7},
        {"Oasis_1", 54, 1.0f, 13, 7},        {"Swamp_1", 60, 1.0f, 13, 9},
        {"Island_1", 66, 1.65f, 28, 14},     {"IceCave_1", 72, 1.7f, 39, 14},
        {"DragonCave_1", 78, 1.85f, 50, 17},
    };
    for (const TunedHero& c : cases) {
        SCOPED_TRACE(c.stage);
        MakeHero(c);
        LoopStage::Enter(c.stage);
        Frames(2);
        ASSERT_EQ(BaseStage::CurrentStageId(), c.stage);
        deaths = bossClears = 0;
        for (int second = 0; second < 1800 && bossClears == 0; ++second) RunSeconds(1);
        EXPECT_GT(bossClears, 0) << "no boss clear in half an hour; deaths " << deaths;
        EXPECT_LE(deaths, 4) << "the hero dies over and over";
    }
}

}  // namespace
}  // namespace ashvale
