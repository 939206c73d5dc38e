// The statistics in the game as the program composes it: a new game from the title page, the
// real battle fighting on its own, and the counters compared with what the run did, in
// memory and in the save file the game writes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/character_state.h"
#include "battle/testing/pages_fixture.h"
#include "engine/savefile/save_file.h"
#include "foundation/game/game_stage.h"
#include "foundation/save/save_manager.h"
#include "progression/stats_manager.h"
#include "skills/skill_page.h"

namespace ashvale {
namespace {

class StatsInPlayTest : public testing::PagesFixture {
  protected:
    void SetUp() override {
        PagesFixture::SetUp();
        used = AttackState::OnSkillUsed.Connect([this](const std::string& s) { ++uses[s]; });
        gained = Hero::OnAddExpInt.Connect([this](std::int32_t x) { experience += x; });
        spent = Hero::OnGoldReduce.Connect([this](std::int32_t x) { gold += x; });
    }

    std::map<std::string, std::int32_t> uses;
    std::int64_t experience = 0, gold = 0;
    engine::ScopedConnection used, gained, spent;
};

TEST_F(StatsInPlayTest, AFightingRunCountsItsKillsSkillsExperienceAndGoldAndSavesThem) {
    StartGame();
    RunSeconds(90);
    Hero* hero = Hero::Instance.Get();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->SpendGold(hero->Gold() / 2));
    hero->SetSkp(hero->Skp() + 100);
    ASSERT_EQ(SkillManager::LearnSkillById("arm-w-1"), LearnOutcome::Learned);
    RunSeconds(30);

    const std::int32_t kills = static_cast<std::int32_t>(GameStage::killCount());
    ASSERT_GT(kills, 0);
    ASSERT_GT(experience, 0);
    ASSERT_GT(gold, 0);
    ASSERT_GT(uses["Melee Attack Asl"], 0);
    const std::pair<const char*, std::int64_t> want[] = {
        {"Stats_9", kills},
        {"Stats_18", uses["Melee Attack Asl"]},
        {"Stats_19", uses["Melee Attack Asl 2"]},
        {"Stats_20", uses["Magic Bullet Asl"]},
        {"Stats_27", experience},
        {"Stats_4", gold},
        {"Stats_8", 1},
        {"Stats_29", 1},
        {"Stats_2", 1},
    };
    for (const auto& [key, value] : want) EXPECT_EQ(StatsManager::Get(key), value) << key;
    EXPECT_GT(StatsManager::Get("Stats_1"), 100);  // seconds played
    EXPECT_GT(StatsManager::Get("Stats_14"), 0);   // damage dealt

    // The game's save writes the counters as they are in play.
    ASSERT_TRUE(SaveManager::Save("test"));
    const auto onDisk =
        engine::SaveFile(SaveManager::kSaveFileName).Load<StatsManager::Dictionary>("Stats");
    EXPECT_EQ(onDisk, StatsManager::CurrentStats());
}

}  // namespace
}  // namespace ashvale
