/*
 * Runs a fight as a loop of groups: SpawnNextEnemyGroup() collects the spawners of the chosen
 * group, Update() fires them as their seconds come due, and the kill listener leads to
 * OnMonsterDie(), which starts the next group or clears the stage. BuildEnemyGroup() has to run
 * beforehand, since the chosen index refers to the child order it creates. The stage's id is its
 * object's name, and the static helpers find it through Current. The cleared stages sit in one
 * file-wide cache, loaded on first use and shared by the queries, the clearing code and the
 * developer operations.
 */
#include "battle/base_stage.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/battle_templates.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/monster.h"
#include "battle/monster_spawn.h"
#include "battle/stage_manager.h"
#include "economy/bonus_pop_up.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/time/clock.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/monster_book_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/shell/modal.h"
#include "progression/stats_manager.h"
#include "services/analytics_manager.h"
#include "services/service_interfaces.h"

namespace ashvale {

using engine::GameObject;

engine::Ref<BaseStage> BaseStage::Current;
float BaseStage::MapProgress = 0;
engine::Event<> BaseStage::OnStageLoaded;
engine::Event<const std::string&, const std::string&> BaseStage::OnEnemyDieAction;
engine::Event<const std::string&> BaseStage::OnRedPoint;
engine::Event<const std::string&> BaseStage::OnNewClearStage;
engine::Event<const std::string&> BaseStage::OnStageClear;
engine::Event<const std::string&> BaseStage::OnStageClearEverytime;
engine::Slot<void(const std::string&)> BaseStage::openGo;
engine::Slot<std::int32_t()> BaseStage::gameDaySource;
engine::Slot<void(ServiceData&)> BaseStage::analyticsValuesSource;
engine::Slot<std::string()> BaseStage::exStageAnalyticsPart;

namespace {
// Empty means not loaded yet, which is different from a loaded set without stages. Code that
// writes through it calls GetClearedStageSet() first, because dereferencing an empty optional is
// undefined.
std::optional<engine::OrderedSet<std::string>> clearedStages;

// Covers the static members defined above and the cache. A new static needs its own line here, or
// its value outlives the reset.
const engine::StaticReset reset{"BaseStage", [] {
                                    BaseStage::Current.Reset();
                                    BaseStage::MapProgress = 0;
                                    BaseStage::OnStageLoaded.Clear();
                                    BaseStage::OnEnemyDieAction.Clear();
                                    BaseStage::OnRedPoint.Clear();
                                    BaseStage::OnNewClearStage.Clear();
                                    BaseStage::OnStageClear.Clear();
                                    BaseStage::OnStageClearEverytime.Clear();
                                    BaseStage::openGo.Reset();
                                    BaseStage::gameDaySource.Reset();
                                    BaseStage::analyticsValuesSource.Reset();
                                    BaseStage::exStageAnalyticsPart.Reset();
                                    clearedStages.reset();
                                }};

template <typename... Args, typename... Values>
void Raise(engine::Event<Args...>& event, Values&&... values) {
    if (event.HasListeners()) event.Invoke(std::forward<Values>(values)...);
}

// The whole text must be one number: "12" gives 12, while "", "12a", "3.5" and values beyond 32
// bits throw. from_chars accepts a minus sign, so "-1" passes and is dealt with where the counts
// are summed.
std::int32_t ParseCount(const std::string& text, const std::string& stageId) {
    std::int32_t v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || ptr != text.data() + text.size())
        throw StageDataError("stage \"" + stageId + "\": \"" + text +
                             "\" is not a whole number in an enemy group");
    return v;
}

// The size test comes first because size() - 3 is unsigned and would wrap around for a shorter id.
bool IsExStageId(const std::string& id) {
    return id.size() >= 3 && id.compare(id.size() - 3, 3, "_Ex") == 0;
}

std::int32_t RoundHalfEven(float v) {
    const float r = std::nearbyint(v);
    if (!(r > -2147483648.0f)) return std::numeric_limits<std::int32_t>::min();
    if (!(r < 2147483648.0f)) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

// x + x * talent / 100 in single precision, to the nearest (halves to even).
std::int32_t Buffed(std::int32_t x, const char* talent) {
    // Without a hero the percentage is 0. With x = 50 and a talent value of 25 the sum is 62.5,
    // which rounds to 62.
    const float t = Hero::Instance ? Hero::Instance->GetTalentValue(talent, 1, 0) : 0.0f;
    const float fx = static_cast<float>(x);
    return RoundHalfEven(fx + fx * t / 100.0f);
}

std::int32_t GameDay() {
    return BaseStage::gameDaySource ? BaseStage::gameDaySource() : 0;
}
}  // namespace

// ---- cleared set ----

const engine::OrderedSet<std::string>& BaseStage::GetClearedStageSet() {
    // Reads the store once; ForgetClearedStages() or the static reset makes the next call read it
    // again.
    if (!clearedStages) clearedStages = StageSaveStore::LoadClearedStages();
    return *clearedStages;
}

bool BaseStage::IsStageCleared(const std::string& stageId) {
    return GetClearedStageSet().Contains(stageId);
}

void BaseStage::SaveClearedStages() {
    StageSaveStore::SaveClearedStages(GetClearedStageSet());
}

// The cache is filled before saving, so SaveClearedStages() writes the new set instead of loading
// the old one.
void BaseStage::ReplaceClearedStages(const engine::OrderedSet<std::string>& stages) {
    clearedStages = stages;
    SaveClearedStages();
}

void BaseStage::ForgetClearedStages() {
    clearedStages.reset();
}

// Empty when no stage is current, which is also the case after the current stage's EndStage().
std::string BaseStage::CurrentStageId() {
    BaseStage* stage = Current.Get();
    return stage && stage->gameObject() ? stage->gameObject()->name : std::string();
}

// The index is the row's position in the area table and becomes part of the stage event names, so
// reordering the rows changes those names.
std::int32_t BaseStage::GetAreaIndex(const std::string& areaKey) {
    if (!TableRegistry::IsPublished()) return -1;
    const auto& areas = TableRegistry::Current().AreaDataArray();
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (areas[i].Key() == areaKey) return static_cast<std::int32_t>(i + 1);
    return -1;
}

// Skips references whose monster is gone. The returned raw pointers do not follow later
// destruction, so use them at once.
std::vector<Monster*> BaseStage::GetCurAliveEnemies() const {
    std::vector<Monster*> out;
    for (const auto& m : AliveMonsters)
        if (m) out.push_back(m.Get());
    return out;
}

// ---- lifecycle ----

void BaseStage::Awake() {
    Current = this;
}

void BaseStage::Start() {
    if (Hero* hero = Hero::Instance.Get()) {
        hero->SetHp(hero->MaxHp());
        hero->dot = 0;
        heroDie_ = hero->OnDie.Connect([this](Character* c) { OnHeroDie(c); });
    }
    MapProgress = 0;
    // Runs before OnStageLoaded, so its listeners find the first group chosen and GroupTotal
    // counted.
    SpawnNextEnemyGroup();
    Raise(OnStageLoaded);
    TrackAreaUnlocks();
    bossStart_ = LoopStage::OnBossGroupStart.Connect([] { TrackBossStart(); });
}

// May run twice, once when the stage is replaced and again from OnDestroy(). The disconnecting
// steps can be repeated; ended_ keeps the event to one raise and is set beforehand, so a listener
// that calls back in here returns early.
void BaseStage::EndStage() {
    heroDie_.Disconnect();
    bossStart_.Disconnect();
    DropKillListeners();
    StopAllCoroutines();
    // The next stage's Awake() may already have taken Current, and that reference must survive the
    // end of the old stage.
    if (Current.Get() == this) Current.Reset();
    if (ended_) return;
    ended_ = true;
    Raise(OnStageDestroy);
}

void BaseStage::DropKillListeners() {
    for (const auto& m : AliveMonsters)
        if (Monster* monster = m.Get()) monster->ClearKillListener(this);
}

void BaseStage::OnDestroy() {
    EndStage();
}

// If stages are destroyed after this, EndStage() still runs but finds no OnStageDestroy listeners
// to call.
void BaseStage::OnApplicationQuit() {
    OnStageLoaded.Clear();
    OnStageDestroy.Clear();
}

void BaseStage::OnHeroDie(Character* character) {
    if (IsFightOver()) return;
    HandleHeroDeath(dynamic_cast<Hero*>(character));
    TrackStageLost();
}

// ---- groups ----

engine::Transform* BaseStage::SpawnersRoot() {
    // Looks the root up by name and creates it on the first call, so groups built later join the
    // same parent and keep their order.
    GameObject* self = gameObject();
    for (std::size_t i = 0; i < self->ChildCount(); ++i)
        if (self->ChildAt(i)->name == kSpawnersName) return self->ChildAt(i)->transform();
    return GameObject::Create(kSpawnersName, self->transform())->transform();
}

void BaseStage::BuildEnemyGroup(const TextList& list, int stride, bool isBoss, bool isBuff) {
    if (list.empty()) return;
    // With a stride of 3, two entries are too short and seven fail the multiple test. The stride
    // is tested for zero or less before the modulo, which would otherwise divide by zero. It must
    // be at least 3, since each step of the loop reads three entries.
    if (static_cast<int>(list.size()) < stride) throw StageDataError(kTooShortMessage);
    if (stride <= 0 || list.size() % static_cast<std::size_t>(stride) != 0)
        throw StageDataError(kBadLengthMessage);
    const std::string stageId = gameObject()->name;
    // The name is functional: OnMonsterDie() recognises a boss group by "Boss".
    GameObject* group = GameObject::Create(isBoss ? "Boss" : "Staff", SpawnersRoot());
    const std::string prefix = TableRegistry::IsPublished()
                                   ? TableRegistry::Current().GetConfig().monsterPath
                                   : std::string(BattleTemplates::kDefaultMonsterPath);
    for (std::size_t i = 0; i < list.size(); i += static_cast<std::size_t>(stride)) {
        GameObject* slot = GameObject::Create(list[i], group->transform());
        auto* spawn = slot->AddComponent<MonsterSpawn>();
        spawn->monsterTemplate = engine::Resources::Load(
            (prefix.empty() ? BattleTemplates::kDefaultMonsterPath : prefix) + std::string("/") +
            list[i]);
        spawn->count = ParseCount(list[i + 1], stageId);
        spawn->appearTime = static_cast<float>(ParseCount(list[i + 2], stageId));
        spawn->isBuff = isBuff;
    }
}

void BaseStage::SpawnNextEnemyGroup() {
    CurrentGroupIndex = ChooseNextGroup();
    CurrentGroupSpawners.clear();
    // Changes with each group begun, so an Update() loop still on the stack notices the replaced
    // list even if the new one has the same length.
    ++groupVersion_;
    GroupTotal = 0;
    engine::Transform* root = SpawnersRoot();
    GameObject* spawners = root->gameObject();
    if (CurrentGroupIndex >= 0 &&
        static_cast<std::size_t>(CurrentGroupIndex) < spawners->ChildCount()) {
        GameObject* group = spawners->ChildAt(static_cast<std::size_t>(CurrentGroupIndex));
        // The group's slots are its children (BuildEnemyGroup), walked in place: a group begins
        // at every few kills.
        for (std::size_t c = 0; c < group->ChildCount(); ++c) {
            MonsterSpawn* s = group->ChildAt(c)->GetComponent<MonsterSpawn>();
            if (!s) continue;
            CurrentGroupSpawners.emplace_back(s);
            // Negative counts add nothing, so counts of 3, -1 and 4 make 7. The sum is taken in 64
            // bits and capped, as it could otherwise overflow.
            GroupTotal = static_cast<std::int32_t>(
                std::min<std::int64_t>(std::int64_t{GroupTotal} + std::max(0, s->count),
                                       std::numeric_limits<std::int32_t>::max()));
        }
    } else {
        // The spawner list is empty and GroupTotal is 0 here, so nothing spawns until another
        // group is begun.
        engine::Log::Errorf("[BaseStage](SpawnNextEnemyGroup) stage \"{}\" has no group {}",
                            gameObject()->name, CurrentGroupIndex);
    }
    KillCount = 0;
    GroupStartTime = static_cast<float>(engine::Time::time);
}

void BaseStage::Update() {
    const float elapsed = static_cast<float>(engine::Time::time) - GroupStartTime;
    // A spawn may end the group (a kill in a listener) and start the next one, which replaces
    // the list: stop as soon as it was replaced. (Walking the list itself, not a copy of it
    // every frame.)
    const std::uint32_t group = groupVersion_;
    for (std::size_t i = 0; i < CurrentGroupSpawners.size(); ++i) {
        MonsterSpawn* s = CurrentGroupSpawners[i].Get();
        // Seconds count from the start of the group: a slot with appearTime 5 in a group begun at
        // 120 waits until the clock reaches 125.
        if (!s || s->appearTime > elapsed) continue;
        // Cleared before spawning, so the slot fires once. Afterwards would be too late, as
        // Spawn() can replace the list and index i would then hit a slot of the new group.
        CurrentGroupSpawners[i].Reset();
        Spawn(*s);
        if (groupVersion_ != group) break;
    }
}

void BaseStage::Spawn(MonsterSpawn& spawner) {
    for (Monster* m : spawner.Spawn()) {
        if (spawner.isBuff) {
            m->ApplyBossBuff();
            // The buff grew it where it spawned: it still fits the field and drops in from
            // under the header.
            StageManager::FitIntoField(*m->gameObject());
        }
        AliveMonsters.emplace_back(m);
        const std::string& name = m->gameObject()->name;
        // At spawn a name is added only if the book answers -1 for it; OnMonsterDie() adds it at
        // the kill without that test.
        if (MonsterBookStore::GetDefeatedCount(name) == -1)
            MonsterBookStore::AddToDefeatedList(name);
        // The lambda captures nothing and gets the stage back as owner, so the cast relies on this
        // being the registered component. Kills that arrive after EndStage() are ignored.
        m->SetKillListener(this, [](engine::Component& owner, Monster& monster) {
            auto& stage = static_cast<BaseStage&>(owner);
            if (!stage.ended_) stage.OnMonsterDie(&monster);
        });
    }
}

// ---- kills and clears ----

void BaseStage::OnMonsterDie(Monster* monster) {
    // Done before any listener runs, so GetCurAliveEnemies() no longer lists the dead monster.
    // References to monsters that are already gone are swept out too.
    std::erase_if(AliveMonsters,
                  [monster](const engine::Ref<Monster>& m) { return !m || m.Get() == monster; });
    const std::string name = monster->gameObject()->name;
    MonsterBookStore::AddToDefeatedList(name);
    if (Hero* hero = Hero::Instance.Get()) {
        hero->AddExpWithBuff(monster->exp);
        hero->AddGoldWithBuff(monster->gold);
    }
    Raise(OnEnemyDieAction, name, monster->type);
    StageManager::Income.Add(Buffed(monster->exp, "tl-exp"), Buffed(monster->gold, "tl-gold"));
    KillCount += 1;
    // Compares with the group's planned total, not with the monsters on the field. In a group of 5
    // whose first 2 are dead, the stage waits for the spawners still to come.
    if (KillCount < GroupTotal) return;
    GameObject* spawners = SpawnersRoot()->gameObject();
    const bool boss =
        CurrentGroupIndex >= 0 &&
        static_cast<std::size_t>(CurrentGroupIndex) < spawners->ChildCount() &&
        spawners->ChildAt(static_cast<std::size_t>(CurrentGroupIndex))->name == "Boss";
    if (boss)
        OnBossGroupCleared();
    else
        SpawnNextEnemyGroup();
}

void BaseStage::OnBossGroupCleared() {
    // Raised before the clear is recorded, so a listener asking IsStageCleared() still gets the
    // state from before this victory.
    Raise(OnRedPoint, CurrentStageId());
    ClearCurrentStage();
    MapProgress = 0;
}

void BaseStage::ClearCurrentStage() {
    const std::string id = CurrentStageId();
    engine::SaveFile& data = SaveManager::data();
    // The clear time and the cleared set are separate records. If the set loses a stage, clearing
    // it again raises OnStageClear but not OnNewClearStage.
    if (!data.KeyExists("ClearTime_" + id)) {
        data.Save("ClearTime_" + id, engine::Clock::Now());
        Raise(OnNewClearStage, id);
    }
    if (!IsStageCleared(id)) {
        const StageData* row = TableRegistry::IsPublished()
                                   ? TableRegistry::Current().StageDataByKey().Find(id)
                                   : nullptr;
        if (row && row->Soul() > 0 && openGo) openGo("StageClearInfo");
        // Called only to make sure the cache is loaded before the next line writes through it.
        GetClearedStageSet();
        clearedStages->Add(id);
        // Ids ending in "_Ex" join the cleared set but do not become the last cleared stage.
        if (!IsExStageId(id)) StageSaveStore::SetLastClearedStage(id);
        SaveClearedStages();
        // Saved before OnStageClear is raised, so listeners run with the clear already written.
        SaveManager::Save("Clear stage");
        Raise(OnStageClear, id);
        // Comes after the stage joined the set, as this clear may be the one that opens an area.
        TrackAreaUnlocks();
    }
    GrantFirstClearBonus();
    Raise(OnStageClearEverytime, id);
}

void BaseStage::GrantFirstClearBonus() {
    const std::string id = CurrentStageId();
    const std::string counter = "StageBonus_" + id;
    // The bonus has its own counter, so it is paid once per stage even if the cleared set is
    // replaced or forgotten.
    if (CounterStore::GetCount(counter) >= 1) return;
    const StageData* row =
        TableRegistry::IsPublished() ? TableRegistry::Current().StageDataByKey().Find(id) : nullptr;
    // Returns before counting, so the bonus stays open and a later clear can still pay it.
    if (!row) {
        engine::Log::Error("没有找到该关卡的数据");
        return;
    }
    if (Hero* hero = Hero::Instance.Get()) {
        hero->AddSoul(row->Soul(), "击杀BOSS");
        hero->AddGold(row->Gold());
        hero->AddCrystal(row->Crystal(), "击杀BOSS");
        hero->AddLeaf(row->Leaf(), "击杀BOSS");
    }
    // The reward is granted and counted whether or not the popup can show (no template or no
    // modal layer yet): the popup only tells the player.
    try {
        GameObject* popup = BonusPopUp::Create(0, row->Soul(), row->Gold(), row->Crystal(),
                                               row->Leaf(), false, false, "");
        if (row->Spirit() > 0)
            if (auto* p = popup->GetComponent<BonusPopUp>())
                p->SetCloseBtnOpenSpiritWnd(row->Spirit(), id);
        // Without a modal layer nothing would show the created popup, so it is destroyed instead
        // of being left in the scene.
        if (Modal::IsInitialized())
            Modal::Open(popup, false, true);
        else
            engine::Destroy(popup);
    } catch (const std::logic_error& e) {
        engine::Log::Warningf("[BaseStage](GrantFirstClearBonus) no reward popup: {}", e.what());
    }
    CounterStore::Count(counter, 1);
}

// ---- analytics ----

std::optional<std::string> BaseStage::StageAnalyticsPart() {
    const std::string id = CurrentStageId();
    if (id.empty()) return std::nullopt;
    if (IsExStageId(id)) {
        std::string part = exStageAnalyticsPart ? exStageAnalyticsPart() : std::string();
        if (part.empty()) return std::nullopt;
        return part;
    }
    const auto bar = id.find('_');
    if (bar == std::string::npos) return std::nullopt;
    // Splits at the first underscore: "Forest_3" becomes "1_3" if Forest is the first area row. An
    // area that is not in the table yields -1 as its index.
    return std::to_string(GetAreaIndex(id.substr(0, bar))) + "_" + id.substr(bar + 1);
}

// Without a hero the fields are still set, to 0 or an empty string, so the events keep the same
// keys.
ServiceData BaseStage::BuildAnalyticsParams(std::int32_t times) {
    ServiceData d;
    d.Set("times", times);
    Hero* hero = Hero::Instance.Get();
    d.Set("reborn", StatsManager::Get("Stats_28"));
    d.Set("lv", hero ? hero->Level() : 0);
    d.Set("firstSkill", hero ? hero->GetFirstMasteredSkill() : std::string());
    d.Set("skillCount", hero ? hero->GetMasteredSkillCount() : 0);
    if (analyticsValuesSource) analyticsValuesSource(d);
    d.Set("gold", hero ? hero->Gold() : 0);
    d.Set("crystal", hero ? hero->Crystal() : 0);
    d.Set("soul", hero ? hero->Soul() : 0);
    d.Set("skp", hero ? hero->Skp() : 0);
    d.Set("leaf", hero ? hero->Leaf() : 0);
    d.Set("day", GameDay());
    return d;
}

// The event name doubles as its counter's key, so times is counted per stage and kind of event. An
// "enter" whose count comes back as 1 is sent a second time with "_first" appended and the same
// values.
void BaseStage::TrackStageEvent(const std::string& suffix) {
    const auto part = StageAnalyticsPart();
    if (!part) return;
    const std::string name = "act_stage_" + *part + "_" + suffix;
    const std::int32_t times = CounterStore::Count(name, 1);
    const ServiceData values = BuildAnalyticsParams(times);
    AnalyticsManager::Track(name, values);
    if (suffix == "enter" && times == 1) AnalyticsManager::Track(name + "_first", values);
}

void BaseStage::TrackStageEnter() {
    TrackStageEvent("enter");
}

void BaseStage::TrackBossStart() {
    // Exception stages send no boss event, even when exStageAnalyticsPart supplies a name.
    if (IsExStageId(CurrentStageId())) return;
    TrackStageEvent("boss");
}

void BaseStage::TrackStageLost() {
    TrackStageEvent("lost");
}

void BaseStage::TrackAreaUnlocks() {
    if (!TableRegistry::IsPublished() || IsExStageId(CurrentStageId())) return;
    for (const AreaData& area : TableRegistry::Current().AreaDataArray()) {
        const std::string counter = "AnalyticsUnlock_" + area.Key();
        // The counter limits the report to one per area, however often stages start or are
        // cleared.
        if (CounterStore::GetCount(counter) != 0 || !LoopStage::IsAreaUnlocked(area.Key()))
            continue;
        std::string lower = area.Key();
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        AnalyticsManager::Track("act_unlock_" + lower, ServiceData{{"day", GameDay()}});
        CounterStore::Count(counter, 1);
    }
}

// ---- developer operations ----

void BaseStage::UnlockAllStage() {
    if (!TableRegistry::IsPublished()) return;
    GetClearedStageSet();
    for (const StageData& row : TableRegistry::Current().StageDataArray()) {
        // Changes only the cache, yet a later SaveClearedStages() writes the whole set, these
        // entries included.
        clearedStages->Add(row.Key());
        engine::Log::Info(row.Key());
    }
}

void BaseStage::UnlockStage(std::int32_t areaCount, std::int32_t relicCount) {
    GetClearedStageSet();
    auto add = [](const std::string& area, std::int32_t last) {
        for (std::int32_t i = 1; i <= last; ++i) clearedStages->Add(area + std::to_string(i));
    };
    if (areaCount >= 1) add("Forest_", 10);
    const char* areas[] = {"Bridge_", "Village_", "Mine_", "Hill_", "Planum_"};
    // areaCount opens areas cumulatively: 1 gives Forest_1 to Forest_10, 3 adds stages 1 to 8 of
    // Bridge and Village, and 6 or more opens all five listed here. Relic stages depend on
    // relicCount alone, and 0 or less adds none.
    for (int i = 0; i < 5; ++i)
        if (areaCount >= i + 2) add(areas[i], 8);
    add("Relic_", relicCount);
}

}  // namespace ashvale
