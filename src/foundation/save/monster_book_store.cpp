/*
 * Holds the defeat counts in process-wide state that Load fills and Save hands to
 * GeneralSaveStore, so counts added in between are lost if Load or Reset comes before Save. The
 * area map is separate: it is built on request from a source that must be set first.
 */
#include "foundation/save/monster_book_store.h"

#include <optional>
#include <stdexcept>

#include "engine/static_state.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/general_save_store.h"

namespace ashvale {

engine::OrderedSet<std::string> MonsterBookStore::newMonster;
engine::Event<const std::string&> MonsterBookStore::OnRedPoint;

namespace {
struct State {
    std::map<std::string, std::int32_t> defeated;
    MonsterBookStore::StageGroupSource source;
    std::optional<MonsterBookStore::StageGroupMap> stageGroup;
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"MonsterBookStore", [] { MonsterBookStore::Reset(); }};
}  // namespace

void MonsterBookStore::Load() {
    S().defeated = GeneralSaveStore::MonsterStatistics();
}
void MonsterBookStore::Save() {
    GeneralSaveStore::SetMonsterStatistics(S().defeated);
}

std::int32_t MonsterBookStore::GetDefeatedCount(const std::string& monster) {
    auto it = S().defeated.find(monster);
    return it == S().defeated.end() ? -1 : it->second;
}

// Three calls for one monster leave 0, 1 and 2: the first only marks it as seen.
void MonsterBookStore::AddToDefeatedList(const std::string& monster) {
    auto& d = S().defeated;
    auto it = d.find(monster);
    if (it != d.end()) {
        it->second = SaturatingAdd(it->second, 1);
        return;
    }
    d.emplace(monster, 0);
    // Listeners run when the count is already 0 but before the monster is in newMonster.
    if (OnRedPoint.HasListeners()) OnRedPoint(monster);
    newMonster.Add(monster);
}

const std::map<std::string, std::int32_t>& MonsterBookStore::DefeatedCounts() {
    return S().defeated;
}

// Dropping the built map ends the life of references MonsterStageGroup returned earlier.
void MonsterBookStore::SetStageGroupSource(StageGroupSource source) {
    S().source = std::move(source);
    S().stageGroup.reset();
}

const MonsterBookStore::StageGroupMap& MonsterBookStore::MonsterStageGroup() {
    auto& s = S();
    if (s.stageGroup) return *s.stageGroup;
    if (!s.source.areas || !s.source.stage)
        throw std::logic_error("MonsterBookStore: no stage-group source set");
    // Built aside and stored only when complete, so a throwing source leaves no partial map.
    StageGroupMap map;
    for (const auto& [area, stages] : s.source.areas()) {
        engine::OrderedSet<std::string> monsters;
        for (const auto& stage : stages) {
            for (const auto& group : s.source.stage(stage)) {
                // A list of seven entries gives those at 0, 3 and 6; repeats within an area
                // collapse in the set.
                for (std::size_t i = 0; i < group.size(); i += 3) monsters.Add(group[i]);
            }
        }
        map.emplace_back(area, std::move(monsters));
    }
    s.stageGroup = std::move(map);
    return *s.stageGroup;
}

void MonsterBookStore::Reset() {
    S() = State{};
    newMonster.Clear();
    OnRedPoint.Clear();
}

}  // namespace ashvale
