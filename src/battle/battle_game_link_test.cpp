// The start-up's stage slots filled by the real stage host: the battle is built through the
// slot, the game enters stages through it, and the kills it reports span the groups (the
// stage's own count restarts with every group).
#include "battle/battle_game_link.h"

#include <gtest/gtest.h>

#include "battle/monster.h"
#include "battle/stage_manager.h"
#include "battle/testing/stage_fixture.h"
#include "engine/log_base.h"
#include "foundation/game/game_stage.h"
#include "foundation/save/stage_save_store.h"

namespace ashvale {
namespace {
using testing::StageRow;

class BattleGameLinkTest : public testing::StageFixture {
  protected:
    static bool LoggedError(const std::string& text) {
        for (const auto& l : engine::Log::Recent())
            if (l.type == engine::LogType::Error && l.message.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(BattleGameLinkTest, TheSlotsBuildTheBattleEnterTheStageAndCountEveryKill) {
    stages[0] = StageRow("Forest_1", {"Slime", "1", "0", "Wolf", "1", "0"}, {"Treant", "1", "0"});
    Publish();
    BattleGameLink::Install();
    ASSERT_TRUE(GameStage::buildBattleArea && GameStage::enter && GameStage::hasCurrentStage &&
                GameStage::killCount);
    GameStage::buildBattleArea(engine::GameObject::Create("Battle"));
    Frames(1);
    EXPECT_FALSE(GameStage::hasCurrentStage());
    GameStage::enter("Forest_1");
    Frames(1);
    EXPECT_TRUE(GameStage::hasCurrentStage());
    ASSERT_TRUE(StageSaveStore::currentStageSource);
    EXPECT_EQ(StageSaveStore::currentStageSource(), "Forest_1");
    // Two groups of two: the stage's count restarts at the second group, the game's does not.
    KillAlive(3);
    EXPECT_EQ(GameStage::killCount(), 3);
    EXPECT_EQ(BattleGameLink::Kills(), 3);

    // The settings' top bar height moves the stage through the link: (250 - 100) / 1500 up.
    ASSERT_TRUE(GameStage::updateStageSize);
    engine::GameObject* stage = engine::GameObject::Find(StageManager::kStagePath);
    ASSERT_NE(stage, nullptr);
    const float y = stage->transform()->position().y;
    StageManager::sliderTopValue = [] { return 250.0f; };
    GameStage::updateStageSize();
    EXPECT_NEAR(stage->transform()->position().y, y + 0.1f, 1e-5f);

    // A stage that cannot load is named; the game keeps the stage it had and goes on.
    EXPECT_NO_THROW(GameStage::enter("Nowhere_9"));
    EXPECT_TRUE(LoggedError("could not be entered"));
    EXPECT_EQ(StageSaveStore::currentStageSource(), "Forest_1");

    // A new battlefield (a new run) counts from zero.
    GameStage::buildBattleArea(engine::GameObject::Create("Battle"));
    EXPECT_EQ(GameStage::killCount(), 0);
}

}  // namespace
}  // namespace ashvale
