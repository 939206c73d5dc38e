#pragma once
// The component on every stage object: turns the stage's enemy-group lists into spawners,
// spawns the running group's monsters on their timers, pays and counts each kill, tells a
// finished boss group from a staff group, clears the stage (first-clear time, cleared set,
// save, events, first-clear bonus) and sends the stage analytics. The stage kinds decide how
// groups are built and chosen, what a finished boss group means and what the hero's death
// does.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/stage_events.h"
#include "data/table_schema.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/savefile/ordered_set.h"

namespace ashvale::engine {
class Transform;
}

namespace ashvale {

class Character;
class Hero;
class Monster;
class MonsterSpawn;
class ServiceData;

// Enemy data of a stage that cannot make a playable stage: one message naming the stage and
// what is wrong.
class StageDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class BaseStage : public engine::Component, public StageEvents {
  public:
    static constexpr const char* kSpawnersName = "Monster Spawners";
    static constexpr const char* kTooShortMessage =
        "怪物组数据不足生产一只怪物，请检查Stage数据表单及文件";
    static constexpr const char* kBadLengthMessage =
        "怪物组数据长度不符合预期，请检查Stage数据表单及文件";

    BaseStage() = default;
    // A copy (Instantiate) is a fresh stage: no groups running, no monsters.
    BaseStage(const BaseStage& o) : Component(o), StageEvents(o) {}
    BaseStage& operator=(const BaseStage&) = delete;

    // ---- instance state ----
    std::vector<engine::Ref<Monster>> AliveMonsters;
    std::int32_t CurrentGroupIndex = -1;
    float GroupStartTime = 0;
    std::int32_t GroupTotal = 0;
    std::int32_t KillCount = 0;
    std::vector<engine::Ref<MonsterSpawn>> CurrentGroupSpawners;

    // ---- static state ----
    static engine::Ref<BaseStage> Current;
    static float MapProgress;  // 0 .. 100

    static engine::Event<> OnStageLoaded;
    static engine::Event<const std::string&, const std::string&> OnEnemyDieAction;  // name, type
    static engine::Event<const std::string&> OnRedPoint;
    static engine::Event<const std::string&> OnNewClearStage;
    static engine::Event<const std::string&> OnStageClear;
    static engine::Event<const std::string&> OnStageClearEverytime;

    // ---- registrations ----
    // Opens a page of the UI shell by name ("StageClearInfo"); nothing without the shell.
    static engine::Slot<void(const std::string&)> openGo;
    // Calendar days played (the game manager's GetGameDay); 0 without it.
    static engine::Slot<std::int32_t()> gameDaySource;
    // The common analytics values the stage cannot read itself (equipment, scrolls, spirits),
    // appended in their order by their owners; nothing without them.
    static engine::Slot<void(ServiceData&)> analyticsValuesSource;
    // The "{1}_{2}" part of the stage event names inside an exception stage (the exception
    // stages fill it); without it no stage event is sent there.
    static engine::Slot<std::string()> exStageAnalyticsPart;

    // ---- the kinds' operations ----
    virtual void PrepareEnemy() = 0;
    // The child index of "Monster Spawners" to run next.
    virtual std::int32_t ChooseNextGroup() = 0;
    virtual void OnMonsterDie(Monster* monster);
    virtual void OnBossGroupCleared();
    virtual void HandleHeroDeath(Hero* hero) = 0;
    // Refuses, before anything is replaced, a stage whose enemy data would build no group or
    // name a monster without a row or template (StageDataError). Nothing to check by default.
    virtual void CheckEnemyData(const std::string& /*stageId*/) const {}
    // The stage's fight has already ended (an exception level won): a later death of the hero
    // changes nothing and is not reported as a loss.
    virtual bool IsFightOver() const { return false; }

    // Builds one group from a flat list of (monster key, count, appear second) triples as the
    // last child of "Monster Spawners". Throws StageDataError with the two messages above.
    void BuildEnemyGroup(const TextList& list, int stride, bool isBoss, bool isBuff);
    void SpawnNextEnemyGroup();
    void ClearCurrentStage();
    void GrantFirstClearBonus();
    engine::Transform* SpawnersRoot();
    std::vector<Monster*> GetCurAliveEnemies() const;

    static bool IsStageCleared(const std::string& stageId);
    static const engine::OrderedSet<std::string>& GetClearedStageSet();
    static void SaveClearedStages();
    // Replaces the cached cleared set (the save's stage-progress repair) and writes it.
    static void ReplaceClearedStages(const engine::OrderedSet<std::string>& stages);
    static std::string CurrentStageId();
    static std::int32_t GetAreaIndex(const std::string& areaKey);  // 1-based; -1 when absent

    // ---- analytics ----
    static void TrackStageEnter();
    static void TrackBossStart();
    static void TrackStageLost();
    static void TrackAreaUnlocks();
    static ServiceData BuildAnalyticsParams(std::int32_t times);

    // ---- developer operations (never part of normal play; neither saves) ----
    static void UnlockAllStage();
    static void UnlockStage(std::int32_t areaCount, std::int32_t relicCount);

    // The stage is being replaced: raises OnStageDestroy now (once), so what belongs to it
    // (coins, shots, monster views) goes before the next stage's monsters exist, whichever
    // frame the engine ends the object in.
    void EndStage();

    // Drops the cached cleared set (the next use reads it from the save again).
    static void ForgetClearedStages();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Set at the start, removed at the destruction.
    engine::Connection heroDie_;
    engine::Connection bossStart_;
    // Every live monster's kill listener of this stage is dropped (the stage ends or restarts).
    void DropKillListeners();

  private:
    bool ended_ = false;
    std::uint32_t groupVersion_ = 0;  // counts the groups begun: a spawn may begin the next
    void OnHeroDie(Character* character);
    void Spawn(MonsterSpawn& spawner);
    // "{1}_{2}" of the stage events (area index and stage number, or the exception stage).
    static std::optional<std::string> StageAnalyticsPart();
    static void TrackStageEvent(const std::string& suffix);
};

}  // namespace ashvale
