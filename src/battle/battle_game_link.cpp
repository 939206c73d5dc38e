#include "battle/battle_game_link.h"

#include "battle/base_stage.h"
#include "battle/battle_scene.h"
#include "battle/loop_stage.h"
#include "battle/stage_manager.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/game/game_stage.h"

namespace ashvale {
namespace {

long long kills = 0;
engine::ScopedConnection killHook;

const engine::StaticReset linkReset{"BattleGameLink", [] {
                                        killHook = engine::ScopedConnection{};
                                        kills = 0;
                                    }};

}  // namespace

long long BattleGameLink::Kills() {
    return kills;
}

void BattleGameLink::Install() {
    // The battlefield lives at the scene's top level (the host finds it by name); the scene's
    // "Battle" root stays as the shell's anchor.
    GameStage::buildBattleArea = [](engine::GameObject*) {
        kills = 0;
        killHook = BaseStage::OnEnemyDieAction.Connect(
            [](const std::string&, const std::string&) { ++kills; });
        BattleScene::Build();
    };
    // A stage that cannot load is named and the game goes on with the stage it had: the
    // start-up's routine must not end in an exception.
    GameStage::enter = [](const std::string& stageId) {
        try {
            LoopStage::Enter(stageId);
        } catch (const StageLoadError& e) {
            engine::Log::Errorf("[BattleGameLink] stage {} could not be entered: {}", stageId,
                                e.what());
        }
    };
    GameStage::hasCurrentStage = [] { return static_cast<bool>(StageManager::CurrentStage); };
    GameStage::killCount = [] { return kills; };
    GameStage::updateStageSize = [] { StageManager::updateStageSize(); };
}

}  // namespace ashvale
