#pragma once
// The monster compendium's memory: defeat counts per monster (kept in memory between saves),
// the monsters first seen since start, and which monsters can appear in each area.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "engine/savefile/ordered_set.h"

namespace ashvale {

class MonsterBookStore {
  public:
    // What the stage-group map is built from: the areas in table order with their stage
    // ids, and a stage's monster lists (its four groups and its boss group). The table
    // registry fills it; a stage id an area lists must resolve (an unknown one throws).
    struct StageGroupSource {
        std::function<std::vector<std::pair<std::string, std::vector<std::string>>>()> areas;
        std::function<std::vector<std::vector<std::string>>(const std::string& stageId)> stage;
    };
    using StageGroupMap = std::vector<std::pair<std::string, engine::OrderedSet<std::string>>>;

    static void Load();  // the defeat counts := "MonsterStatistics"
    static void Save();  // stores them under "MonsterStatistics"
    // The count, or -1 for a monster never seen.
    static std::int32_t GetDefeatedCount(const std::string& monster);
    // First call for a monster stores 0 (seen), raises OnRedPoint and marks it new; every
    // later call adds 1 (saturating).
    static void AddToDefeatedList(const std::string& monster);
    static const std::map<std::string, std::int32_t>& DefeatedCounts();

    static engine::OrderedSet<std::string> newMonster;
    static engine::Event<const std::string&> OnRedPoint;

    static void SetStageGroupSource(StageGroupSource source);
    // Area key -> monster keys of its stages (every third entry of each list, from the
    // first), built on first use and kept; sets keep first-insertion order.
    static const StageGroupMap& MonsterStageGroup();
    static void Reset();
};

}  // namespace ashvale
