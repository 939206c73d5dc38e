/*
 * Computes the map page's view of areas and stages from the config tables, the clear state and the
 * saved trace. A Recommendation is worked out first and handed to Area, Areas and Stages, which
 * merely compare their keys with it. Nothing is cached, so a caller asks again after the state
 * changes. Without published tables the lists and the recommendation come back empty.
 */
#include "battle/map_model.h"

#include <algorithm>
#include <limits>

#include "battle/base_stage.h"
#include "battle/exception_stages.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/stage_save_store.h"
#include "progression/stats_manager.h"

namespace ashvale {

// "Forest_Ex" gives "Forest", so an exception stage's key leads to its area too. An id without a
// bar is returned whole.
std::string MapModel::AreaOf(const std::string& stageId) {
    const auto bar = stageId.find('_');
    return bar == std::string::npos ? stageId : stageId.substr(0, bar);
}

// Keeps the smallest non-negative gap between the hero's power and a stage's. Power 250 against
// stages of 100, 200 and 300 gives gaps of 150, 50 and -50, so the stage of 200 wins.
MapModel::Recommendation MapModel::Recommend(std::int32_t rebirths, std::int32_t heroLevel,
                                             float levelCap, std::int32_t heroPower) {
    Recommendation best;
    // Halved in floating point: with a cap of 101 the limit is 50.5, so level 50 passes and 51
    // does not.
    if (rebirths < 1 || static_cast<float>(heroLevel) > levelCap / 2 ||
        !TableRegistry::IsPublished())
        return best;
    const auto& tables = TableRegistry::Current();
    std::int64_t bestDiff = std::numeric_limits<std::int32_t>::max();
    for (const AreaData& area : tables.AreaDataArray()) {
        if (!LoopStage::IsAreaUnlocked(area.Key())) continue;
        for (const std::string& id : area.Stages()) {
            const StageData* row = tables.StageDataByKey().Find(id);
            if (!row || !LoopStage::IsPreStagesCleared(id)) continue;
            // Taken in 64 bits so that the subtraction cannot overflow. The strict comparison
            // below keeps the earlier stage when two gaps are equal.
            const std::int64_t d = std::int64_t{heroPower} - row->Power();
            if (d >= 0 && d < bestDiff) {
                bestDiff = d;
                best = {area.Key(), id};
            }
        }
    }
    return best;
}

MapModel::Recommendation MapModel::Recommend() {
    Hero* hero = Hero::Instance.Get();
    // A hero that is not initialized yet gives no recommendation, just like a missing one.
    if (!hero || !hero->isInitialized) return {};
    return Recommend(StatsManager::Get("Stats_28"), hero->Level(),
                     hero->GetTalentValue("tl-level", 1, 0), hero->Power());
}

MapModel::AreaState MapModel::Area(const AreaData& area, const Recommendation& r) {
    AreaState s;
    s.key = area.Key();
    s.unlocked = LoopStage::IsAreaUnlocked(area.Key());
    s.exceptionOpen = ExStage::HasException(area.Key());
    s.total = static_cast<std::int32_t>(area.Stages().size());
    s.cleared = static_cast<std::int32_t>(
        std::count_if(area.Stages().begin(), area.Stages().end(),
                      [](const std::string& id) { return BaseStage::IsStageCleared(id); }));
    // The test for emptiness keeps an empty recommendation from matching an area with an empty
    // key.
    s.recommended = !r.area.empty() && r.area == area.Key();
    return s;
}

std::vector<MapModel::AreaState> MapModel::Areas(const Recommendation& r) {
    std::vector<AreaState> out;
    if (!TableRegistry::IsPublished()) return out;
    for (const AreaData& area : TableRegistry::Current().AreaDataArray()) out.push_back(Area(area, r));
    return out;
}

// An unknown area gives an empty list. The trace and the current stage are read once before the
// loop, so all entries describe the same moment.
std::vector<MapModel::StageState> MapModel::Stages(const std::string& areaKey,
                                                   const Recommendation& r) {
    std::vector<StageState> out;
    if (!TableRegistry::IsPublished()) return out;
    const AreaData* area = TableRegistry::Current().AreaDataByKey().Find(areaKey);
    if (!area) return out;
    const std::vector<std::string> trace = StageSaveStore::LoadTrace();
    const std::string current = BaseStage::CurrentStageId();
    for (const std::string& id : area->Stages()) {
        StageState s;
        s.key = id;
        s.reachable = LoopStage::IsPreStagesCleared(id);
        s.cleared = BaseStage::IsStageCleared(id);
        s.current = id == current;
        s.neverVisited = s.reachable && std::find(trace.begin(), trace.end(), id) == trace.end();
        s.recommended = !r.stage.empty() && r.stage == id;
        out.push_back(s);
    }
    return out;
}

}  // namespace ashvale
