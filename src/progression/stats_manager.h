#pragma once
// The player's lifetime statistics: the counters "Stats_1" to "Stats_65", fed by game events
// and by direct calls from the battle. Each counter's row of the statistics table says how a
// new value applies: "GrandTotal" adds it, "Biggest" keeps the larger. Counters stay within
// 0 .. 999999999. The counters live in memory; the save's collection of the game state
// (StoreStats) writes them into the save document under "Stats", so a hit never serialises
// the dictionary.
//
// The component's start loads the counters, starts the one-second play-time tick and follows
// the game's events: the game's start, the village's (equipment, scrolls, spirits), the
// stages' kills, the skills' misses, uses and learning, rebirths, exception stages and their
// leaves, the characters' deaths, regeneration and damage over time, and the hero's spending,
// experience and stat getters. Sources not built yet (achievements, the spirit merge window,
// the older spirit inventory) connect OnGetReward, OnCompromise and UpdateSpirit to their
// events when they land; a handler called before the start counts nothing.
//
// The statistics stand below the areas that feed them: they name none of them. Whoever
// creates the manager gives it its Sources, which connect the areas' events to the handlers
// below.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/event.h"

namespace ashvale {

class StatsManager : public engine::Component {
  public:
    using Dictionary = std::map<std::string, std::int32_t>;
    static constexpr std::int32_t kMaxValue = 999'999'999;

    // The counters; every table key is present once LoadStats has run.
    static Dictionary& CurrentStats();
    // A counter's value, 0 when absent.
    static std::int32_t Get(const std::string& key);
    static engine::Event<> OnUpdate;

    // Applies one value to one counter. A key without a statistics row, or a row of another
    // type, throws (a fault of the tables).
    static void AddStat(const std::string& key, std::int32_t value);
    // Writes the counters into the save document when they changed since the last write.
    // The game's collection before every save calls it.
    static void StoreStats();
    // The stored dictionary with every table key (missing ones at 0). Stored values that do
    // not fit (negative, too large, not a whole number) are repaired with one warning.
    static void LoadStats();
    // Connects the areas' events (the village's, the stages', the skills', the hero's ...) to
    // the handlers below, into the bag it is given.
    using Sources = std::function<void(engine::ConnectionBag&)>;
    // LoadStats, the game's start and the given sources, and the handlers below from now on.
    // The component's start runs it with its `sources`, then starts the one-second tick.
    static void Begin(const Sources& sources = {});
    static bool Started();

    static void UpdatePhysicalDamage(std::int32_t amount);
    static void UpdateMagicalDamage(std::int32_t amount);
    static void UpdateCriticalDamage(std::int32_t amount);
    static void UpdateDotDamage(std::int32_t amount);
    static void UpdateDirectDamage(std::int32_t amount);
    static void UpdateHpAbsorb(std::int32_t amount);
    // Makes "Stats_51".."Stats_53" the numbers of spirits with one, two and three lines.
    static void UpdateSpirit(std::int32_t one, std::int32_t two, std::int32_t three);

    // Handlers of events raised elsewhere, each named after its event.
    static void OnPlaySecond();                        // the one-second tick
    static void OnGameStart();                         // GameManager.OnGameStart
    static void OnGetReward(std::int32_t total);       // AchievementManager
    static void OnGoldReduce(std::int32_t amount);     // Hero
    static void OnSoulReduce(std::int32_t amount);     // Hero
    static void OnCrystalReduce(std::int32_t amount);  // Hero
    static void OnLeavesUsed(std::int32_t amount);     // ExStage
    static void OnSkillLearned();                      // SkillIcon
    static void OnEnemyDieAction(const std::string& name, const std::string& kind);  // BaseStage
    static void OnMiss(const std::string& targetName);      // ActiveSkillShow
    static void OnDieString(const std::string& name);       // Character
    static void OnSkillUsed(const std::string& skillName);  // AttackState
    static void OnExStageEnter();                           // ExStage
    static void OnExStageWin(const std::string& levelKey);  // ExStage
    static void OnExStageLose();                            // ExStage
    static void OnLevelUpInt(std::int32_t level);           // Hero
    static void OnAddExpInt(std::int32_t amount);           // Hero
    static void OnReborn();                                 // StatusManager
    static void OnGetAtk(std::int32_t value);               // Hero's stat getters
    static void OnGetMag(std::int32_t value);
    static void OnGetDef(std::int32_t value);
    static void OnGetMad(std::int32_t value);
    static void OnGetCrt(std::int32_t value);
    static void OnGetAmr(std::int32_t value);
    static void OnGetPen(std::int32_t value);
    static void OnGetHit(std::int32_t value);
    static void OnGetAvd(std::int32_t value);
    static void OnGetRes(std::int32_t value);
    static void OnGetCdRed(std::int32_t value);
    static void OnGetHpRec(std::int32_t amount);    // Character
    static void OnCompromise(CompromiseMode mode);  // SpiritCompromiseUiView
    // The village's: an equipment level-up (with the kind's highest level now), the number
    // of finished scrolls after an upgrade, rebuilds, rarity and effect rerolls, a new spirit
    // with its number of lines.
    static void OnEquipLevelUp(ItemType kind, std::int32_t highestLevel);
    static void OnScrollsFinished(std::int32_t finished);
    static void OnEquipRebuild(ItemType kind);
    static void OnEquipReRare(ItemType kind);
    static void OnEquipReEffect(ItemType kind);
    static void OnSpiritCreated(std::int32_t lines);

    // What Start passes to Begin; set by whoever creates the component.
    Sources sources;

  protected:
    void Start() override;

  private:
    engine::ScopedConnection tick_;
};

}  // namespace ashvale
