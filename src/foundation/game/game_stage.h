#pragma once
// What the start-up needs of the battle: the stage host registers these when it is built into
// the game (battle/battle_game_link.h, at start-up), or the display-only battle area
// (battle/display_battle_area.h, the hero on the stage's background) does. Without them the
// "Home" scene has no battle.
#include <string>

#include "engine/core/game_object.h"
#include "engine/event.h"
#include "foundation/game/game_hero.h"

namespace ashvale {

class GameStage {
  public:
    // Builds the battlefield under `area` (the "Home" scene's battle root): the stage host, its
    // camera and the hero. Called once, while the scene is built.
    static inline engine::Slot<void(engine::GameObject* area)> buildBattleArea;
    // Enters a stage by id (the loop stage's Enter).
    static inline engine::Slot<void(const std::string& stageId)> enter;
    // Whether a current stage exists (the scene change waits for it).
    static inline engine::Slot<bool()> hasCurrentStage;
    // The exception stages' one-second update while the clock is synced.
    static inline engine::Slot<void()> updateExStages;
    // The offline bonus attempt at the start of a continued game and at each resume.
    static inline engine::Slot<void()> tryOfflineBonus;
    // The tutorials' start at the end of the scene change.
    static inline engine::Slot<void()> startTutorials;

    // The state a run reports: the stage, the kills and the hero's level and gold. The stage
    // host fills the kill count; without it the kills read 0.
    static inline engine::Slot<long long()> killCount;

    // The hero, registered by the hero itself while it is the hero; null before it wakes.
    static inline engine::Slot<GameHero*()> hero;
    static GameHero* CurrentHero() { return hero ? hero() : nullptr; }
    // Moves the stage to the top bar's height after the bars changed (the settings panel).
    static inline engine::Slot<void()> updateStageSize;

    static void Reset();
};

}  // namespace ashvale
