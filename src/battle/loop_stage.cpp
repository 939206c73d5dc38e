/*
 * Drives a stage that repeats its enemy groups until the boss falls, and answers which stages and
 * areas are open. Enter loads the stage through StageManager and then raises the entry events. The
 * stage object finds its table row by its own name and builds its groups from it. Kills add to
 * MapProgress, which ChooseNextGroup reads together with the boss button to pick a staff group or
 * the boss group. A hero's death starts the Recover coroutine, which sets the progress back to
 * zero and spawns again. The events are static, so listeners connect to the class and not to one
 * stage object.
 */
#include "battle/loop_stage.h"

#include <algorithm>
#include <cmath>

#include "battle/hero.h"
#include "battle/monster.h"
#include "battle/stage_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/log.h"
#include "engine/pool/object_pool.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/save_manager.h"
#include "village/spirits_controller.h"

namespace ashvale {

using engine::GameObject;

engine::Event<const std::string&> LoopStage::OnEnter;
engine::Event<> LoopStage::OnSpiritStoryDue;
engine::Event<> LoopStage::OnClearedStageEntered;
engine::Event<> LoopStage::OnUnclearedStageEntered;
engine::Event<> LoopStage::OnBossReady;
engine::Event<> LoopStage::OnBossGroupStart;
engine::Event<> LoopStage::OnBossCleared;
engine::Event<const std::string&> LoopStage::OnLastBossCleared;
engine::Event<Hero*> LoopStage::OnHeroDie;
engine::Event<> LoopStage::OnRestart;
engine::Event<> LoopStage::OnHeroRecovered;
engine::Slot<bool()> LoopStage::isBattleTabOn;

namespace {
// Static events outlive every stage object, so their listeners stay connected until this reset
// drops them. An event added to the class needs its own line here.
const engine::StaticReset reset{"LoopStage", [] {
                                    LoopStage::OnEnter.Clear();
                                    LoopStage::OnSpiritStoryDue.Clear();
                                    LoopStage::OnClearedStageEntered.Clear();
                                    LoopStage::OnUnclearedStageEntered.Clear();
                                    LoopStage::OnBossReady.Clear();
                                    LoopStage::OnBossGroupStart.Clear();
                                    LoopStage::OnBossCleared.Clear();
                                    LoopStage::OnLastBossCleared.Clear();
                                    LoopStage::OnHeroDie.Clear();
                                    LoopStage::OnRestart.Clear();
                                    LoopStage::OnHeroRecovered.Clear();
                                    LoopStage::isBattleTabOn.Reset();
                                }};

template <typename... Args, typename... Values>
void Raise(engine::Event<Args...>& event, Values&&... values) {
    if (event.HasListeners()) event.Invoke(std::forward<Values>(values)...);
}

// Null means either that no tables are published or that the id has no row; callers cannot tell
// the two apart.
const StageData* StageRow(const std::string& id) {
    return TableRegistry::IsPublished() ? TableRegistry::Current().StageDataByKey().Find(id)
                                        : nullptr;
}

// Falls back to the built-in folder when no tables are published or the config leaves the path
// empty. Enter adds "/" and the id, so Forest_1 loads from "Prefabs/Stages/Loop/Forest_1".
std::string LoopStagePath() {
    std::string path =
        TableRegistry::IsPublished() ? TableRegistry::Current().GetConfig().loopStagePath : "";
    return path.empty() ? "Prefabs/Stages/Loop" : path;
}

// The size test comes first because size() - 3 is unsigned and would wrap on a shorter id.
// "Forest_Ex" has 9 characters, so the compare starts at index 6 and matches.
bool IsExStageId(const std::string& id) {
    return id.size() >= 3 && id.compare(id.size() - 3, 3, "_Ex") == 0;
}
}  // namespace

// A load that throws leaves before any event is raised, so listeners do not hear of a stage that
// was not entered. OnEnter carries the requested id, while the later choices use the id the stage
// host reports.
void LoopStage::Enter(const std::string& stageId) {
    StageManager::LoadStage(LoopStagePath() + "/" + stageId);
    Raise(OnEnter, stageId);
    const std::string current = CurrentStageId();
    const engine::SaveFile& data = SaveManager::data();
    const bool battleTab = isBattleTabOn ? isBattleTabOn() : true;
    // Raised again at every entry that meets these conditions until the save holds "Story/Spirit";
    // nothing here writes that key.
    if (SpiritsController::hasAmount() >= 1 && battleTab && !IsExStageId(current) &&
        data.KeyExists("Story/Exception-1") && !data.KeyExists("Story/Spirit"))
        Raise(OnSpiritStoryDue);
    if (IsStageCleared(current))
        Raise(OnClearedStageEntered);
    else
        Raise(OnUnclearedStageEntered);
    TrackStageEnter();
}

// A row without previous stages, or with blank entries alone, counts as open, which is how a first
// stage becomes reachable. An unknown id is logged and counts as closed.
bool LoopStage::IsPreStagesCleared(const std::string& stageId) {
    const StageData* row = StageRow(stageId);
    if (!row) {
        engine::Log::Errorf(
            "[LoopStage](IsPreStagesCleared) LoopStage spreadsheet has no data of ID {}", stageId);
        return false;
    }
    for (const std::string& pre : row->PreStage())
        if (!pre.empty() && !IsStageCleared(pre)) return false;
    return true;
}

bool LoopStage::IsAreaUnlocked(const std::string& areaKey) {
    const AreaData* area = nullptr;
    return IsAreaUnlocked(areaKey, area);
}

// An area is open when the stages before its first stage are cleared. The out parameter is set
// even when the answer is false: null for an unknown area, the row for a locked one.
bool LoopStage::IsAreaUnlocked(const std::string& areaKey, const AreaData*& area) {
    area = TableRegistry::IsPublished() ? TableRegistry::Current().AreaDataByKey().Find(areaKey)
                                        : nullptr;
    if (!area || area->Stages().empty()) return false;
    return IsPreStagesCleared(area->Stages().front());
}

std::int32_t LoopStage::GetClearedAreas() {
    if (!TableRegistry::IsPublished()) return 0;
    std::int32_t n = 0;
    for (const AreaData& area : TableRegistry::Current().AreaDataArray()) {
        const auto& stages = area.Stages();
        if (std::all_of(stages.begin(), stages.end(),
                        [](const std::string& s) { return IsStageCleared(s); }))
            ++n;
    }
    return n;
}

// Walks back from the last area and passes over areas without stages. The result is empty when
// there is none, so OnBossGroupCleared tests its own id for emptiness before comparing.
std::string LoopStage::LastStageId() {
    if (!TableRegistry::IsPublished()) return {};
    const auto& areas = TableRegistry::Current().AreaDataArray();
    for (auto it = areas.rbegin(); it != areas.rend(); ++it)
        if (!it->Stages().empty()) return it->Stages().back();
    return {};
}

// The talent is a percentage on top of the base: 2 points at talent 50 and r = 1.1 give 1.1 * (2 +
// 1) = 3.3.
float LoopStage::ProgressOfKill(float searchPoint, float mapTalent, float r) {
    return r * (searchPoint + searchPoint * mapTalent / 100.0f);
}

std::int32_t LoopStage::ShownProgress(float progress) {
    // Written as a negated test so that NaN also ends here and never reaches the integer cast.
    if (!(progress > 0)) return 0;
    return static_cast<std::int32_t>(std::floor(std::min(progress, 100.0f)));
}

// A group is a flat list of triples that start with a monster key, such as {"Slime", "1", "0"}.
// Two entries are too short, four are a bad length, and an empty list is passed over. The tables
// must be published, since the monster lookup reads them without asking.
void LoopStage::CheckStageRow(const StageData& row) {
    const std::string& id = row.Key();
    const TextList* lists[] = {&row.MonsterGroup1(), &row.MonsterGroup2(), &row.MonsterGroup3(),
                               &row.MonsterGroup4(), &row.BossGroup()};
    bool any = false;
    for (const TextList* list : lists) {
        if (list->empty()) continue;
        any = true;
        if (list->size() < 3) throw StageDataError("stage \"" + id + "\": " + kTooShortMessage);
        if (list->size() % 3 != 0)
            throw StageDataError("stage \"" + id + "\": " + kBadLengthMessage);
        for (std::size_t i = 0; i < list->size(); i += 3) {
            const std::string& key = (*list)[i];
            if (!TableRegistry::Current().MonsterDataByKey().Find(key))
                throw StageDataError("stage \"" + id + "\": its enemy group names the monster \"" +
                                     key + "\", which has no row in the monster table");
        }
    }
    if (!any)
        throw StageDataError("stage \"" + id +
                             "\" has no enemy group: it would wait for monsters forever");
}

void LoopStage::CheckEnemyData(const std::string& stageId) const {
    const StageData* row = StageRow(stageId);
    if (!row) throw StageDataError("stage \"" + stageId + "\" has no row in the stage table");
    CheckStageRow(*row);
}

// The object's name serves as the stage id, so it must equal the row's key. The boss group is
// built last to agree with ChooseNextGroup, which returns the last index for it.
void LoopStage::PrepareEnemy() {
    const std::string id = gameObject()->name;
    const StageData* row = StageRow(id);
    if (!row) throw StageDataError("stage \"" + id + "\" has no row in the stage table");
    BuildEnemyGroup(row->MonsterGroup1(), 3, false, false);
    BuildEnemyGroup(row->MonsterGroup2(), 3, false, false);
    BuildEnemyGroup(row->MonsterGroup3(), 3, false, false);
    BuildEnemyGroup(row->MonsterGroup4(), 3, false, false);
    BuildEnemyGroup(row->BossGroup(), 3, true, true);
}

// With five groups the boss has index 4 and the staff draw covers 0 to 3. A pressed button has no
// effect here until the progress is full.
std::int32_t LoopStage::ChooseNextGroup() {
    const auto c = static_cast<std::int32_t>(SpawnersRoot()->gameObject()->ChildCount());
    const bool full = MapProgress >= 100;
    const bool pressed = StageManager::IsBossButtonPressed();
    if (full && pressed) {
        Raise(OnBossGroupStart);
        return c - 1;
    }
    // Raised at every choice made while the progress is full and the button is not pressed, so
    // listeners must bear repeated calls.
    if (full) Raise(OnBossReady);
    // Any staff group, each with the same chance (an empty range gives its lower end).
    return engine::Random::Range(0, c - 1);
}

void LoopStage::OnMonsterDie(Monster* monster) {
    // Read before the base class handles the death, so the gain does not depend on the state that
    // leaves the monster in.
    const float searchPoint = monster->searchPoint;
    BaseStage::OnMonsterDie(monster);
    const float r = engine::Random::Range(0.7f, 1.3f);
    const float t = Hero::Instance ? Hero::Instance->GetTalentValue("tl-map", 1, 0) : 0.0f;
    // Capped at exactly 100, the value ChooseNextGroup tests for: 98 plus a gain of 3.3 stays at
    // 100.
    MapProgress = std::min(100.0f, MapProgress + ProgressOfKill(searchPoint, t, r));
}

void LoopStage::OnBossGroupCleared() {
    BaseStage::OnBossGroupCleared();
    Raise(OnBossCleared);
    const std::string id = CurrentStageId();
    // Raised at every clear of that stage's boss, not just the first.
    if (!id.empty() && id == LastStageId()) Raise(OnLastBossCleared, id);
    SpawnNextEnemyGroup();
    // The loop goes on without a new load, so the event is raised here to tell listeners that the
    // running stage now counts as cleared.
    Raise(OnClearedStageEntered);
}

void LoopStage::HandleHeroDeath(Hero* hero) {
    Raise(OnHeroDie, hero);
    StartCoroutine(Recover());
}

engine::Routine LoopStage::Recover() {
    co_await engine::WaitForSeconds(kRecoverySeconds);
    // Looked up after the wait and not carried across it, because the hero may be gone by then.
    if (Hero* hero = Hero::Instance.Get()) {
        hero->SetHp(hero->MaxHp());
        hero->dot = 0;
    }
    // Zeroed before the spawn below, so that a group choice made there no longer finds the
    // progress full.
    MapProgress = 0;
    // The monsters go back to their pools; each leaves the host's live list at once, so nothing
    // reads them in the rest of this frame.
    DropKillListeners();
    // An entry may no longer lead to a monster; it is skipped here and dropped by the clear after
    // the loop.
    for (const auto& m : AliveMonsters) {
        if (Monster* monster = m.Get()) {
            StageManager::RemoveMonster(monster);
            monster->Remove();
            engine::Pools::Despawn(monster->gameObject());
        }
    }
    AliveMonsters.clear();
    SpawnNextEnemyGroup();
    // Raised after the spawn call, so listeners run once the stage has started again.
    Raise(OnRestart);
    Raise(OnHeroRecovered);
}

void LoopStage::OnApplicationQuit() {
    BaseStage::OnApplicationQuit();
    OnHeroDie.Clear();
    OnRestart.Clear();
}

}  // namespace ashvale
