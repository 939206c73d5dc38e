#pragma once
// Puts the real battle into the game: fills the start-up's stage slots (GameStage) with the
// stage host, so the "Home" scene builds the battlefield and the game enters the loop stage.
namespace ashvale {

class BattleGameLink {
  public:
    // Fills GameStage::buildBattleArea, enter, hasCurrentStage, killCount and updateStageSize. The
    // host fills the save's and the audio's current-stage sources itself when it wakes.
    static void Install();
    // The monsters killed since the battlefield was last built.
    static long long Kills();
};

}  // namespace ashvale
