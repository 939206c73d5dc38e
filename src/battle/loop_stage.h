#pragma once
// The stage kind of the normal area stages: random staff groups one after another without
// end, search progress from every kill, the boss group once the progress is full and the boss
// button pressed, a clear that starts the loop again, and a recovery 2.5 s after the hero
// dies. Also answers which stages and areas are open.
#include <string>

#include "battle/base_stage.h"

namespace ashvale {

class AreaData;
class StageData;

class LoopStage : public BaseStage {
  public:
    static constexpr float kRecoverySeconds = 2.5f;

    static engine::Event<const std::string&> OnEnter;
    static engine::Event<> OnSpiritStoryDue;
    static engine::Event<> OnClearedStageEntered;
    static engine::Event<> OnUnclearedStageEntered;
    static engine::Event<> OnBossReady;
    static engine::Event<> OnBossGroupStart;
    static engine::Event<> OnBossCleared;
    static engine::Event<const std::string&> OnLastBossCleared;
    static engine::Event<Hero*> OnHeroDie;
    static engine::Event<> OnRestart;
    static engine::Event<> OnHeroRecovered;

    // ---- registrations ----
    // Whether the battle tab of the bottom bar is on (the shell); true without it.
    static engine::Slot<bool()> isBattleTabOn;

    // Loads the loop stage `stageId` and announces it. Throws StageLoadError for a stage the
    // host cannot load (the current stage stays).
    static void Enter(const std::string& stageId);

    static bool IsPreStagesCleared(const std::string& stageId);
    static bool IsAreaUnlocked(const std::string& areaKey);
    static bool IsAreaUnlocked(const std::string& areaKey, const AreaData*& area);
    static std::int32_t GetClearedAreas();
    // The last stage of the last area: its clears raise OnLastBossCleared.
    static std::string LastStageId();

    // The search progress a kill of `searchPoint` adds at talent value `mapTalent` and random
    // factor `r` (in [0.7, 1.3]), in single precision.
    static float ProgressOfKill(float searchPoint, float mapTalent, float r);
    // The progress as the stage status panel shows it: whole percent, never 100 before the
    // boss is ready and never above 100.
    static std::int32_t ShownProgress(float progress);

    // The stage row's enemy data builds at least one group and names monsters with rows.
    static void CheckStageRow(const StageData& row);

    void PrepareEnemy() override;
    std::int32_t ChooseNextGroup() override;
    void OnMonsterDie(Monster* monster) override;
    void OnBossGroupCleared() override;
    void HandleHeroDeath(Hero* hero) override;
    void CheckEnemyData(const std::string& stageId) const override;

  protected:
    void OnApplicationQuit() override;

  private:
    engine::Routine Recover();
};

}  // namespace ashvale
