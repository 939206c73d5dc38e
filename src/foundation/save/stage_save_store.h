#pragma once
// Typed access to the stage keys of the save file: current stage, cleared stages, the
// player's trace over the map and the exception-stage progress records.
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/savefile/ordered_set.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"

namespace ashvale {

class StageSaveStore {
  public:
    static constexpr const char* kCurrentKey = "Map/Stage/Current";
    static constexpr const char* kExStagesKey = "Map/Stage/ExStages";

    // Filled by the stage host: the id of the stage being played (empty when none).
    static engine::Slot<std::string()> currentStageSource;

    // Stores the current stage id, except inside an exception stage ("_Ex" ids), for ids of
    // two characters or fewer and for "Button".
    static void SaveCurrentStage();
    static std::string LoadCurrentStage();  // "Forest_1" when absent

    static void SaveClearedStages(const engine::OrderedSet<std::string>& stages);
    static engine::OrderedSet<std::string> LoadClearedStages();

    static void SetLastClearedStage(const std::string& id);
    static std::string GetLastClearedStage();

    // The trace: ids each followed by ",", in visiting order, each once.
    static void SaveTrace(const std::string& id);
    static std::vector<std::string> LoadTrace();
    static bool HasTrace();

    // The exception-stage progress records (a record type of the battle code).
    template <typename Progress>
    static void SaveExStages(const std::vector<Progress>& list) {
        SaveManager::data().Save(kExStagesKey, list);
    }
    template <typename Progress>
    static std::vector<Progress> LoadExStages() {
        return StoreRead(kExStagesKey, std::vector<Progress>{});
    }
};

}  // namespace ashvale
