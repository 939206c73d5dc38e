/*
 * Schedules the timed exception stages, runs their levels and pays for them. The slots live in
 * ProgressList, loaded once from the save and written back whole; UpdateStages opens and expires
 * them and schedules new ones up to a target count. EnterLevel takes the leaves and loads the
 * stage, whose end fills the static Bonus fields, and ObtainBonus then pays them and counts the
 * level. AreaId names the area being played, and lookups without an area depend on it. Other
 * systems reach all this through the links that Install sets.
 */
#include "battle/exception_stages.h"

#include <algorithm>
#include <cstdio>

#include "battle/hero.h"
#include "battle/hero_math.h"
#include "battle/loop_stage.h"
#include "battle/monster.h"
#include "battle/stage_manager.h"
#include "battle/stage_templates.h"
#include "economy/ads_manager.h"
#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/game/game_stage.h"
#include "foundation/localization/localize.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/shell/notice.h"
#include "foundation/trusted_clock.h"
#include "village/spirits_controller.h"

namespace ashvale {

using engine::DateTime;

std::vector<ExStageProgress> ExStage::ProgressList;
std::string ExStage::AreaId;
std::string ExStage::ReturnStage;
bool ExStage::isLose = false;
std::int32_t ExStage::BonusCrystal = 0;
std::int32_t ExStage::BonusGold = 0;
std::int32_t ExStage::BonusSoul = 0;
std::int32_t ExStage::BonusSpiritNum = 0;
std::string ExStage::BonusSpiritDrop;
std::string ExStage::BonusSpiritPlace;
engine::Event<ExStageProgress&> ExStage::OnExStageAppear;
engine::Event<ExStageProgress&> ExStage::OnExStageDisappear;
engine::Event<> ExStage::OnExStageEnter;
engine::Event<const std::string&> ExStage::OnExStageWin;
engine::Event<> ExStage::OnExStageLose;
engine::Event<std::int32_t> ExStage::OnLeavesUsed;
engine::Event<> ExStage::OnLeavesObtained;
engine::Slot<void(ExStage::EndPopup)> ExStage::showEndPopup;

namespace {
// Guards ProgressList against a second load, which would overwrite changes made in memory.
bool loaded = false;
// An ad of "refresh" asked for by the forced opening and not yet rewarded.
bool refreshAdPending = false;
engine::ScopedConnection refreshAd;
// The level of the last win: won, then recorded in the slot when its rewards are collected.
enum class WonLevel { None, Won, Recorded };
WonLevel wonLevel = WonLevel::None;

const engine::StaticReset reset{"ExStage", [] { ExStage::Reset(); }};

template <typename... Args, typename... Values>
void Raise(engine::Event<Args...>& event, Values&&... values) {
    if (event.HasListeners()) event.Invoke(std::forward<Values>(values)...);
}

bool Synced() {
    return TrustedClock::Synced();
}
DateTime Now() {
    return TrustedClock::UtcNow();
}

// Null until the tables are published, so callers test the pointer before they walk the rows.
const std::vector<ExceptionStageData>* StageRows() {
    return TableRegistry::IsPublished() ? &TableRegistry::Current().ExceptionStageDataArray()
                                        : nullptr;
}
const std::vector<ExceptionLevelData>* LevelRows() {
    return TableRegistry::IsPublished() ? &TableRegistry::Current().ExceptionLevelDataArray()
                                        : nullptr;
}

// Works on slot keys and stage ids alike: both "Forest_2" and "Forest_Ex" give "Forest", and a key
// without an underscore is returned whole.
std::string AreaOfKey(const std::string& key) {
    const auto bar = key.find('_');
    return bar == std::string::npos ? key : key.substr(0, bar);
}

bool AreaHasRows(const std::string& area) {
    const auto* rows = StageRows();
    return rows && std::any_of(rows->begin(), rows->end(),
                               [&](const ExceptionStageData& r) { return r.BelongArea() == area; });
}

bool AreaFullyCleared(const AreaData& area) {
    const auto& stages = area.Stages();
    // An area that lists no stages counts as cleared, since all_of is true for an empty range.
    return std::all_of(stages.begin(), stages.end(),
                       [](const std::string& s) { return BaseStage::IsStageCleared(s); });
}

// int(f x amount) in single precision, f drawn afresh in [lo, hi] for each amount.
std::int32_t Scaled(float lo, float hi, std::int32_t amount) {
    const float f = engine::Random::Range(lo, hi);
    return battle_math::Trunc32(static_cast<double>(f * static_cast<float>(amount)));
}

std::int32_t FreeSpiritPlaces() {
    // Never negative, even when more spirits are held than the maximum allows.
    return std::max(0, SpiritsController::maxAmount() - SpiritsController::hasAmount());
}

void ShowEndPopup(ExStage::EndPopup which) {
    if (ExStage::showEndPopup)
        ExStage::showEndPopup(which);
    else
        engine::Log::Warning("[ExStage] no end popup is registered; the level's end shows nothing");
}
}  // namespace

// ---- the slot ----

std::int32_t ExStageProgress::MaxLevel() const {
    const auto* rows = LevelRows();
    if (!rows) {
        engine::Log::Error(
            "[ExStage.Progress](CurrentLevelData) GameManager.ExceptionLevelDataArray is null.");
        return 0;
    }
    // The count serves as the highest level, so a stage's rows must be numbered from 1 without
    // gaps. With three rows the slot is cleared once clearedLevel reaches 3. A key without rows
    // gives 0, which makes Cleared true at once.
    return static_cast<std::int32_t>(
        std::count_if(rows->begin(), rows->end(),
                      [&](const ExceptionLevelData& r) { return r.Key() == stageKey; }));
}

bool ExStageProgress::Cleared() const {
    return clearedLevel >= MaxLevel();
}

bool ExStageProgress::Disappeared() const {
    // A cleared slot is gone whatever the time; expiry is believed only from a synced clock.
    if (Cleared()) return true;
    return Synced() && DisappearTime <= Now();
}

bool ExStageProgress::Appeared() const {
    // A slot is open from AppearTime inclusive to DisappearTime exclusive. All the questions about
    // appearing answer no while the clock is not synced.
    return Synced() && !Cleared() && AppearTime <= Now() && !Disappeared();
}

bool ExStageProgress::WillAppear() const {
    return Synced() && !Cleared() && Now() < AppearTime;
}

bool ExStageProgress::AppearedOrWillAppear() const {
    return Synced() && !Cleared() && Now() < DisappearTime;
}

std::string ExStageProgress::Area() const {
    return AreaOfKey(stageKey);
}

const ExceptionStageData* ExStageProgress::CurrentStageData() const {
    const auto* rows = StageRows();
    if (!rows) {
        engine::Log::Error(
            "[ExStage.Progress](CurrentStageData) GameManager.ExceptionStageDataArray is null.");
        return nullptr;
    }
    for (const auto& r : *rows)
        if (r.ExceptionStageKey() == stageKey) return &r;
    engine::Log::Error(
        "[ExStage.Progress](CurrentStageData) ExceptionStage配置表中找不到Exception Stage Key为'" +
        stageKey + "'的数据。");
    return nullptr;
}

const ExceptionLevelData* ExStageProgress::CurrentLevelData() const {
    const auto* rows = LevelRows();
    if (!rows) {
        engine::Log::Error(
            "[ExStage.Progress](CurrentLevelData) GameManager.ExceptionLevelDataArray is null.");
        return nullptr;
    }
    // The level to play is the one after the last cleared: clearedLevel 2 looks for the row of
    // level 3. A fully cleared slot therefore finds none and logs an error, so callers handle
    // null.
    const std::int32_t level = battle_math::Sat32(std::int64_t{clearedLevel} + 1);
    for (const auto& r : *rows)
        if (r.Key() == stageKey && r.Level() == level) return &r;
    engine::Log::Errorf(
        "[ExStage.Progress](CurrentLevelData) "
        "ExceptionLevel配置表中找不到Key为'{}'，Level为{}的数据。",
        stageKey, level);
    return nullptr;
}

// ---- static state ----

void ExStage::Reset() {
    ProgressList.clear();
    // Goes together with clearing the list: the next LoadStages reads the slots from the save
    // again.
    loaded = false;
    AreaId.clear();
    ReturnStage.clear();
    isLose = false;
    BonusCrystal = BonusGold = BonusSoul = BonusSpiritNum = 0;
    BonusSpiritDrop.clear();
    BonusSpiritPlace.clear();
    OnExStageAppear.Clear();
    OnExStageDisappear.Clear();
    OnExStageEnter.Clear();
    OnExStageWin.Clear();
    OnExStageLose.Clear();
    OnLeavesUsed.Clear();
    OnLeavesObtained.Clear();
    showEndPopup.Reset();
    refreshAdPending = false;
    wonLevel = WonLevel::None;
    // Dropping the connection keeps an ad still playing from opening a stage after the reset.
    refreshAd = engine::ScopedConnection{};
}

void ExStage::Install() {
    StageTemplates::exStageKind = [](engine::GameObject& stage, const std::string&) {
        stage.AddComponent<ExStage>();
    };
    GameStage::updateExStages = [] { UpdateStages(); };
    Monster::currentExceptionLevel = []() -> const ExceptionLevelData* {
        // Needed because AreaId keeps its value after the player returns to a normal stage;
        // without the check the lookup would still find that area's level.
        if (!IsInExStage()) return nullptr;
        const Progress* slot = GetProgress();
        return slot ? slot->CurrentLevelData() : nullptr;
    };
    BaseStage::exStageAnalyticsPart = []() -> std::string {
        const Progress* slot = GetProgress();
        const ExceptionStageData* row = slot ? slot->CurrentStageData() : nullptr;
        if (!row) return {};
        const std::string& name = row->ExceptionStageName();
        const auto dash = name.find('-');
        if (dash == std::string::npos) return {};
        // Only the first dash is replaced: "a-b" becomes "a_b". A name without a dash gives an
        // empty part.
        return name.substr(0, dash) + "_" + name.substr(dash + 1);
    };
}

void ExStage::LoadStages() {
    if (loaded) return;
    ProgressList = StageSaveStore::LoadExStages<Progress>();
    loaded = true;
}

void ExStage::SaveStages() {
    StageSaveStore::SaveExStages(ProgressList);
}

std::int32_t ExStage::GetTargetExStageCount() {
    // No slots before the first cleared area or before the story key is in the save. After that
    // the count grows in steps: 3 cleared areas give 2 slots, 4 give 3, and 10 or more give 5.
    const std::int32_t a = LoopStage::GetClearedAreas();
    if (a < 1 || !SaveManager::data().KeyExists(kStorySaveKey)) return 0;
    if (a == 1) return 1;
    if (a <= 3) return 2;
    if (a <= 6) return 3;
    if (a <= 9) return 4;
    return 5;
}

void ExStage::UpdateStages() {
    LoadStages();
    // Appear and disappear events may change the list (a listener entering a stage): walk by
    // index.
    for (std::size_t i = 0; i < ProgressList.size(); ++i) {
        Progress& slot = ProgressList[i];
        if (!slot.Appeared() || slot.appearActionInvoked) continue;
        // Raised before the flag is set, and the slot is then fetched again by index, because a
        // listener that adds a slot can move the whole list.
        Raise(OnExStageAppear, slot);
        Progress& s = ProgressList[i];
        s.appearActionInvoked = true;
        if (!s.hasAppeared) {
            const ExceptionStageData* row = s.CurrentStageData();
            // The lifetime starts when the opening is noticed here, not at AppearTime, so time
            // that passed before this update does not shorten it. A missing row gives 0 hours, and
            // the next loop expires the slot at once.
            s.DisappearTime = Now().AddHours(row ? row->Duration() : 0);
        }
        s.hasAppeared = true;
        SaveStages();
    }
    for (std::size_t i = 0; i < ProgressList.size(); ++i) {
        Progress& slot = ProgressList[i];
        if (!slot.Disappeared() || slot.disappearActionInvoked) continue;
        Raise(OnExStageDisappear, slot);
        Progress& s = ProgressList[i];
        s.disappearActionInvoked = true;
        // An expired slot loses its progress.
        if (!s.Cleared()) s.clearedLevel = 0;
        SaveStages();
    }
    const auto active = std::count_if(ProgressList.begin(), ProgressList.end(),
                                      [](const Progress& p) { return p.AppearedOrWillAppear(); });
    // Open and waiting slots both count. With 4 cleared areas the target is 3, so one active slot
    // leaves two to schedule; zero or a negative number schedules nothing.
    const std::int64_t n = std::int64_t{GetTargetExStageCount()} - active;
    bool any = false;
    // Each scheduled slot takes its area out of the candidates, so this stops once no area is
    // left rather than rescheduling a waiting slot.
    for (std::int64_t i = 0; i < n; ++i) {
        if (!PrepareNewExStage()) break;
        any = true;
    }
    if (any) SaveStages();
}

std::vector<std::string> ExStage::CandidateAreas() {
    std::vector<std::string> out;
    if (!TableRegistry::IsPublished()) return out;
    for (const AreaData& area : TableRegistry::Current().AreaDataArray()) {
        // An area qualifies when all its normal stages are cleared, the exception table has rows
        // for it and no slot of it is open or waiting. Each area is listed once, which keeps the
        // draw even.
        if (!AreaFullyCleared(area) || !AreaHasRows(area.Key())) continue;
        const bool busy = std::any_of(
            ProgressList.begin(), ProgressList.end(),
            [&](const Progress& p) { return p.Area() == area.Key() && p.AppearedOrWillAppear(); });
        if (busy || std::find(out.begin(), out.end(), area.Key()) != out.end()) continue;
        out.push_back(area.Key());
    }
    return out;
}

ExStage::Progress* ExStage::PrepareNewExStage() {
    LoadStages();
    const std::vector<std::string> areas = CandidateAreas();
    if (areas.empty()) return nullptr;
    const std::string& area =
        areas[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(areas.size())))];
    Progress* slot = nullptr;
    // An unfinished slot of the area, such as an expired one whose progress was set back to 0, is
    // used again before a new one is added.
    for (Progress& p : ProgressList)
        if (p.Area() == area && !p.Cleared()) {
            slot = &p;
            break;
        }
    if (!slot) slot = NewExStage(area);
    if (!slot) return nullptr;
    ResetAppearTime(*slot);
    return slot;
}

ExStage::Progress* ExStage::NewExStage(const std::string& area) {
    const auto* rows = StageRows();
    // Takes the first row of the area, in table order, that no slot holds yet. When all are held,
    // the area's last row is used again in a fresh slot: with rows 1 and 2 both held, row 2 gets
    // another slot.
    const ExceptionStageData* pick = nullptr;
    const ExceptionStageData* last = nullptr;
    if (rows)
        for (const auto& r : *rows) {
            if (r.BelongArea() != area) continue;
            last = &r;
            const bool held =
                std::any_of(ProgressList.begin(), ProgressList.end(),
                            [&](const Progress& p) { return p.stageKey == r.ExceptionStageKey(); });
            if (!held && !pick) pick = &r;
        }
    if (!pick) {
        if (!last) {
            engine::Log::Error("[ExStage](AddNewExStage) ExceptionStage表中找不到BelongArea为" +
                               area + "的数据。");
            return nullptr;
        }
        engine::Log::Info("[ExStage](AddNewExStage) ExceptionStage表中找不到BelongArea为" + area +
                          "的数据或所有ExStage都打赢了。");
        pick = last;
    }
    Progress slot;
    slot.stageKey = pick->ExceptionStageKey();
    // Growing the vector can move its slots, so pointers and references into ProgressList taken
    // before this call must not be used after it.
    ProgressList.push_back(slot);
    return &ProgressList.back();
}

void ExStage::ResetAppearTime(Progress& slot) {
    slot.clicked = false;
    slot.hasAppeared = false;
    const DateTime now = Now();
    // This draw has to come before the check below: it moves the slot's opening into the future,
    // so the slot does not count itself as open.
    slot.AppearTime = now.AddHours(engine::Random::Range(0.5f, 5.0f));
    const bool noneOpen = std::none_of(ProgressList.begin(), ProgressList.end(),
                                       [](const Progress& p) { return p.Appeared(); });
    // A player early in the game waits less for the first exception stages.
    if (noneOpen && LoopStage::GetClearedAreas() <= 4)
        slot.AppearTime = now.AddHours(engine::Random::Range(0.1f, 1.0f));
    slot.appearActionInvoked = false;
    slot.disappearActionInvoked = false;
    // A placeholder until UpdateStages sees the slot open and sets the real end; a waiting slot
    // cannot expire.
    slot.DisappearTime = DateTime::MaxValue;
    engine::Log::Infof("Exstage Appear{}", slot.AppearTime.ToString("yyyy-MM-dd HH:mm:ss"));
    SaveStages();
}

ExStage::Progress* ExStage::GetProgress(const std::string& area) {
    LoadStages();
    // An empty area means the one being played.
    const std::string& a = area.empty() ? AreaId : area;
    const auto* rows = StageRows();
    if (!rows) return nullptr;
    for (Progress& p : ProgressList) {
        // Cleared slots are passed over, so once the last level is won the area has no slot here.
        // Waiting and expired slots are still returned; HasException adds the check that the slot
        // is open. The pointer leads into ProgressList and lasts only until the list grows.
        if (p.Cleared()) continue;
        for (const auto& r : *rows)
            if (r.ExceptionStageKey() == p.stageKey && r.BelongArea() == a) return &p;
    }
    return nullptr;
}

bool ExStage::HasException(const std::string& area) {
    if (!Synced()) return false;
    const Progress* p = GetProgress(area);
    return p && p->Appeared();
}

bool ExStage::IsExStage(const std::string& stageId) {
    // Matches the "_Ex" that Enter puts after the area when it builds the stage path.
    return stageId.size() >= 3 && stageId.compare(stageId.size() - 3, 3, "_Ex") == 0;
}

bool ExStage::IsInExStage() {
    return IsExStage(CurrentStageId());
}

std::int32_t ExStage::GetWillAppearExstageCount() {
    LoadStages();
    return static_cast<std::int32_t>(
        std::count_if(ProgressList.begin(), ProgressList.end(),
                      [](const Progress& p) { return p.WillAppear(); }));
}

void ExStage::OpenNewExstageByForce() {
    LoadStages();
    // Only the time is moved, for the first waiting slot in the list. The appear event and the
    // slot's end follow at the next UpdateStages.
    auto it = std::find_if(ProgressList.begin(), ProgressList.end(),
                           [](const Progress& p) { return p.WillAppear(); });
    if (it != ProgressList.end())
        it->AppearTime = Now();
    else
        (void)PrepareNewExStage();
    SaveStages();
}

std::vector<ExStage::Boost> ExStage::LevelBoosts(const ExceptionLevelData& level) {
    struct Row {
        const char* title;
        std::int32_t value;
        const char* unit;
    };
    // A title can occur twice, once for the flat bonus and once for the growth per second; the
    // unit tells them apart. Atk 15 shows "+15" and AtkPerSecond 2 shows "+2/s".
    const Row rows[] = {
        {"StatusPageUi_hpTitle", level.MaxHp(), ""},
        {"StatusPageUi_atkTitle", level.Atk(), ""},
        {"StatusPageUi_magTitle", level.Mag(), ""},
        {"StatusPageUi_defTitle", level.Def(), ""},
        {"StatusPageUi_madTitle", level.Mad(), ""},
        {"StatusPageUi_crtTitle", level.Crt(), ""},
        {"StatusPageUi_amrTitle", level.Amr(), ""},
        {"StatusPageUi_penTitle", level.Pen(), ""},
        {"StatusPageUi_hitTitle", level.Hit(), ""},
        {"StatusPageUi_avdTitle", level.Avd(), ""},
        {"StatusPageUi_resTitle", level.Res(), ""},
        {"StatusPageUi_hpRecTitle", level.HpRec(), ""},
        {"ExStage_Buff_TakeHp", level.TakeHp(), "%"},
        {"ExStage_Buff_Dot", level.DotAtk(), "%"},
        {"ExStage_Buff_DizzyProbability", level.DizzyProbability(), "%"},
        {"ExStage_Buff_DizzyDuration", level.DizzyDuration(), ""},
        {"ExStage_Buff_HurtReturn", level.HurtReturn(), "%"},
        {"StatusPageUi_atkTitle", level.AtkPerSecond(), "/s"},
        {"StatusPageUi_magTitle", level.MagPerSecond(), "/s"},
        {"StatusPageUi_defTitle", level.DefPerSecond(), "/s"},
        {"StatusPageUi_madTitle", level.MadPerSecond(), "/s"},
        {"StatusPageUi_crtTitle", level.CrtPerSecond(), "/s"},
        {"StatusPageUi_amrTitle", level.AmrPerSecond(), "/s"},
        {"StatusPageUi_penTitle", level.PenPerSecond(), "/s"},
        {"StatusPageUi_hitTitle", level.HitPerSecond(), "/s"},
        {"StatusPageUi_avdTitle", level.AvdPerSecond(), "/s"},
        {"StatusPageUi_resTitle", level.ResPerSecond(), "/s"},
    };
    std::vector<Boost> out;
    for (const Row& r : rows)
        if (r.value >= 1) out.push_back({r.title, "+" + std::to_string(r.value) + r.unit});
    return out;
}

std::string ExStage::LeafAdTimesText() {
    Hero* hero = Hero::Instance.Get();
    // Without a hero the text is the same as for full leaves.
    if (!hero || hero->Leaf() >= MaxLeaves()) return Localize::Txt("ExStageInfo_Limit");
    return Localize::Txt("ExStageInfo_Remaining") +
           std::to_string(hero->GetWatchAdToGetLeafTimes()) +
           Localize::Txt("ExStageInfo_Numbertext");
}

std::string ExStage::RemainTimeText(const Progress& slot) {
    if (!Synced()) return "??:??:??";
    const DateTime now = Now();
    if (slot.DisappearTime <= now) return "00:00:00";
    // Part seconds are dropped. 3725 seconds show as "01:02:05", and the hours do not wrap at a
    // day, so 100 hours show as "100:00:00".
    const std::int64_t seconds =
        (slot.DisappearTime - now).Ticks() / engine::TimeSpan::TicksPerSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// ---- entering and leaving ----

void ExStage::Enter(const std::string& area) {
    // Set before the load because the level lookup that Install gives the monsters reads it.
    AreaId = area;
    // Going from one exception stage to another keeps the normal stage noted earlier, so the way
    // back never leads to an exception stage.
    if (!IsInExStage()) ReturnStage = CurrentStageId();
    std::string path =
        TableRegistry::IsPublished() ? TableRegistry::Current().GetConfig().exStagePath : "";
    if (path.empty()) path = StageTemplates::kDefaultExStagePath;
    StageManager::LoadStage(path + "/" + area + "_Ex");
    // Reached only when the load did not throw, so a failed entry raises no event and is not
    // tracked.
    Raise(OnExStageEnter);
    TrackStageEnter();
}

void ExStage::CheckEnemyData(const std::string& stageId) const {
    // A stage without an open level would wait for monsters for ever.
    const std::string area = AreaOfKey(stageId);
    const Progress* slot = GetProgress(area);
    if (!slot) throw StageDataError("exception stage \"" + stageId + "\" has no open slot");
    const ExceptionLevelData* level = slot->CurrentLevelData();
    if (!level)
        throw StageDataError("exception stage \"" + stageId + "\" has no row for its next level");
    // The monster list comes in groups of three that begin with the monster's key. Six entries are
    // two groups, checked at indexes 0 and 3; an empty list is refused too.
    if (level->Monster().size() < 3 || level->Monster().size() % 3 != 0)
        throw StageDataError("exception stage \"" + stageId + "\": " + kBadLengthMessage);
    for (std::size_t i = 0; i < level->Monster().size(); i += 3)
        if (!TableRegistry::Current().MonsterDataByKey().Find(level->Monster()[i]))
            throw StageDataError("exception stage \"" + stageId + "\" names the monster \"" +
                                 level->Monster()[i] + "\", which has no row");
}

void ExStage::PrepareEnemy() {
    isLose = false;
    // The area comes from the stage object's own name rather than from AreaId.
    const Progress* slot = GetProgress(AreaOfKey(gameObject()->name));
    const ExceptionLevelData* level = slot ? slot->CurrentLevelData() : nullptr;
    if (!level) throw StageDataError("exception stage \"" + gameObject()->name + "\" has no level");
    BuildEnemyGroup(level->Monster(), 3, true, false);
}

void ExStage::OnBossGroupCleared() {
    // A level ends once: whichever comes first, the cleared boss group or the hero's death, sets
    // levelOver_ and the other is ignored.
    if (isLose || levelOver_) return;
    const Progress* slot = GetProgress();
    const ExceptionLevelData* level = slot ? slot->CurrentLevelData() : nullptr;
    if (!level) return;
    levelOver_ = true;
    const float lo = level->MinOfSuccess(), hi = level->MaxOfSuccess();
    BonusCrystal = Scaled(lo, hi, level->Crystal());
    BonusGold = Scaled(lo, hi, level->Gold());
    BonusSoul = Scaled(lo, hi, level->Soul());
    BonusSpiritNum = Scaled(lo, hi, level->SpiritNum());
    BonusSpiritDrop = level->SpiritDrop();
    const ExceptionStageData* row = slot->CurrentStageData();
    BonusSpiritPlace = row ? row->ExceptionStageName() : std::string();
    const std::string key = level->Key();
    // Has to be set before the popup shows, because ObtainBonus counts the level only when it
    // finds Won.
    wonLevel = WonLevel::Won;
    ShowEndPopup(EndPopup::Win);
    Raise(OnExStageWin, key);
}

void ExStage::HandleHeroDeath(Hero*) {
    if (levelOver_) return;
    const Progress* slot = GetProgress();
    const ExceptionLevelData* level = slot ? slot->CurrentLevelData() : nullptr;
    levelOver_ = true;
    // A defeat pays from its own range of factors and never gives spirits. A missing level still
    // ends the fight, with nothing to pay.
    if (level) {
        const float lo = level->MinOfFailure(), hi = level->MaxOfFailure();
        BonusCrystal = Scaled(lo, hi, level->Crystal());
        BonusGold = Scaled(lo, hi, level->Gold());
        BonusSoul = Scaled(lo, hi, level->Soul());
    } else {
        BonusCrystal = BonusGold = BonusSoul = 0;
    }
    BonusSpiritNum = 0;
    BonusSpiritDrop.clear();
    wonLevel = WonLevel::None;
    ShowEndPopup(EndPopup::Lose);
    isLose = true;
    Raise(OnExStageLose);
}

void ExStage::ObtainBonus(bool doubled) {
    const std::int32_t k = doubled ? 2 : 1;
    if (Hero* hero = Hero::Instance.Get()) {
        // The product is formed in 64 bits and then brought back to 32, so doubling a large bonus
        // cannot wrap into a negative amount.
        hero->AddCrystalWithBuff(battle_math::Sat32(std::int64_t{BonusCrystal} * k), kBonusReason);
        hero->AddGoldWithBuff(battle_math::Sat32(std::int64_t{BonusGold} * k));
        hero->AddSoulWithBuff(battle_math::Sat32(std::int64_t{BonusSoul} * k), kBonusReason);
    }
    // Stored back, so what reads the field later sees the number that fits: 3 spirits doubled make
    // 6, but 4 free places leave 4.
    BonusSpiritNum =
        std::min(battle_math::Sat32(std::int64_t{BonusSpiritNum} * k), FreeSpiritPlaces());
    // A win's rewards and the level they pay for reach the disk together, before the spirits'
    // view or the next popup shows: a restart in between cannot pay the level twice.
    if (wonLevel == WonLevel::Won) {
        StageLevelUp();
        wonLevel = WonLevel::Recorded;
    }
    if (Hero* hero = Hero::Instance.Get()) hero->Save();
    if (!SaveManager::Save("ExStage bonus"))
        engine::Log::Warning("[ExStage](ObtainBonus) the rewards wait for the next save");
}

void ExStage::StageLevelUp() {
    if (Progress* slot = GetProgress()) {
        // This can clear the slot: with three level rows, going from 2 to 3 makes Cleared true and
        // GetProgress no longer finds it.
        slot->clearedLevel = battle_math::Sat32(std::int64_t{slot->clearedLevel} + 1);
        SaveStages();
    }
}

void ExStage::PopupWinNextOrComplete() {
    // Collecting the win's rewards has already counted its level.
    if (wonLevel != WonLevel::Recorded) StageLevelUp();
    wonLevel = WonLevel::None;
    if (HasException()) {
        ReturnToNormalStage();
        return;
    }
    ShowEndPopup(EndPopup::Complete);
}

void ExStage::ReturnToNormalStage() {
    // Without a noted stage, such as after a reset, the save's current stage is used.
    LoopStage::Enter(ReturnStage.empty() ? StageSaveStore::LoadCurrentStage() : ReturnStage);
}

// ---- leaves ----

ExStage::EnterResult ExStage::EnterLevel(const std::string& area) {
    // A copy, because Enter assigns AreaId and the argument may be empty or refer to it.
    const std::string key = area.empty() ? AreaId : area;
    const Progress* slot = GetProgress(key);
    const ExceptionLevelData* level = slot ? slot->CurrentLevelData() : nullptr;
    Hero* hero = Hero::Instance.Get();
    // Everything that can refuse the entry is checked before the leaves are spent, so a refusal
    // costs nothing.
    if (!slot || !level || !slot->Appeared() || !hero) return EnterResult::Refused;
    const std::int32_t cost = level->Cost();
    // The leaves are checked when they are paid, not when the button was drawn.
    if (!hero->SpendLeaf(cost, kEnterReason)) return EnterResult::Refused;
    // Enter changes both fields before the load can fail, so their old values are kept for the way
    // back.
    const std::string areaBefore = AreaId, returnBefore = ReturnStage;
    try {
        Enter(key);
    } catch (const std::runtime_error& e) {
        // The stage cannot load: the leaves go back and the player stays where he is, still
        // in the area he was playing (the level's end reads it).
        hero->AddLeaf(cost);
        AreaId = areaBefore;
        ReturnStage = returnBefore;
        engine::Log::Errorf("[ExStage](EnterLevel) {}", e.what());
        return EnterResult::Refunded;
    }
    // Counted once the leaves stay spent.
    Raise(OnLeavesUsed, cost);
    return EnterResult::Entered;
}

std::int32_t ExStage::MaxLeaves() {
    const Hero* hero = Hero::Instance.Get();
    // No hero means a limit of 0, which the callers read as full.
    if (!hero) return 0;
    return battle_math::Trunc32(static_cast<double>(hero->GetTalentValue("tl-leaf-max", 1, 0)));
}

bool ExStage::CanWatchLeafAd() {
    Hero* hero = Hero::Instance.Get();
    return hero && hero->Leaf() < MaxLeaves() && hero->GetWatchAdToGetLeafTimes() >= 1;
}

std::int32_t ExStage::RollAdLeaves() {
    // The upper bound is excluded, as in the area draw, so an ad gives 1 to 3 leaves.
    return engine::Random::Range(1, 4);
}

std::int32_t ExStage::GrantAdLeaves(std::int32_t roll, Notice& notice) {
    Hero* hero = Hero::Instance.Get();
    // Checked when the reward is paid: the leaves may have filled up, or the day's views run
    // out, while the ad played. A refused reward uses no view.
    if (!hero || !CanWatchLeafAd()) {
        engine::Log::Warning("[ExStage](GrantAdLeaves) leaves full or no ad views left");
        return 0;
    }
    // With 9 of 10 leaves a roll of 3 grants 1. CanWatchLeafAd has just shown that there is room,
    // so the upper bound is at least 1 and the clamp's range is valid.
    const std::int32_t n = std::clamp(roll, 0, MaxLeaves() - hero->Leaf());
    hero->SetLeaf(hero->Leaf() + n);
    hero->ReduceWatchAdToGetLeafTimes();
    Raise(OnLeavesObtained);
    // The leaves and the used view reach the disk together, before the popup shows them.
    hero->Save();
    if (!SaveManager::Save(kLeafAd))
        engine::Log::Warning("[ExStage](GrantAdLeaves) the leaves wait for the next save");
    notice.ShowReward({.leaf = n});
    return n;
}

// ---- forced opening ----

bool ExStage::IsForcedOpenOffered() {
    // Narrower than HasSlotToOpen: the offer needs a slot already waiting, while an opening may
    // also schedule one in a candidate area.
    return SaveManager::data().KeyExists(kStorySaveKey) && GetWillAppearExstageCount() > 0;
}

bool ExStage::HasSlotToOpen() {
    return GetWillAppearExstageCount() > 0 || !CandidateAreas().empty();
}

std::int32_t ExStage::ForcedOpensToday() {
    return DailyCounterStore::GetTodayCount(kOpenCounter);
}

std::int32_t ExStage::GetExstageOpenCost(std::int32_t opensToday) {
    // The argument is the number of forced opens already made today. Counts of 6 and more cost
    // 200; 0 and 1 also reach the default, but OpenByCrystal refuses them before asking for a
    // price.
    switch (opensToday) {
        case 2:
            return 20;
        case 3:
            return 30;
        case 4:
            return 50;
        case 5:
            return 100;
        default:
            return 200;
    }
}

void ExStage::OpenForced() {
    const std::int32_t n = ForcedOpensToday();
    OpenNewExstageByForce();
    DailyCounterStore::SetTodayCount(kOpenCounter, SaturatingAdd(n, 1));
}

bool ExStage::OpenByCrystal() {
    const std::int32_t n = ForcedOpensToday();
    // Nothing left to open (the waiting slot appeared meanwhile): nothing is paid.
    if (n < 2 || !HasSlotToOpen()) return false;
    Hero* hero = Hero::Instance.Get();
    // The balance is checked when the price is paid, not when the window was drawn.
    if (!hero || !hero->SpendCrystal(GetExstageOpenCost(n), kOpenReason)) {
        engine::Log::Warning("[ExStage](OpenByCrystal) not enough crystals");
        return false;
    }
    OpenForced();
    return true;
}

void ExStage::OpenByAd(std::function<void()> opened) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // Set before ShowAds, which may report the end of the ad during the call.
    refreshAdPending = true;
    // Assigning the connection drops the listener of an earlier request, so asking twice does not
    // open twice.
    refreshAd = ads->onAdsFinish.Connect([opened](const std::string& placement) {
        if (placement != "refresh" || !refreshAdPending) return;
        // Cleared before the check below, so one request answers one ad even when nothing is left
        // to open.
        refreshAdPending = false;
        // Checked when the ad pays: an ad that ends after the slot appeared uses no open.
        if (!HasSlotToOpen()) {
            engine::Log::Warning("[ExStage](OpenByAd) nothing left to open");
            return;
        }
        OpenForced();
        if (opened) opened();
    });
    ads->ShowAds("refresh");
}

// ---- developer operations ----

void ExStage::OpenExStage() {
    LoadStages();
    if (std::any_of(ProgressList.begin(), ProgressList.end(),
                    [](const Progress& p) { return p.Appeared(); }))
        return;
    if (ProgressList.empty()) {
        Progress* slot = PrepareNewExStage();
        // PrepareNewExStage needs a fully cleared area; this fallback takes the first unlocked
        // area that has an exception row.
        if (!slot && TableRegistry::IsPublished())
            for (const AreaData& area : TableRegistry::Current().AreaDataArray())
                if (LoopStage::IsAreaUnlocked(area.Key()) && (slot = NewExStage(area.Key()))) break;
        if (slot) slot->AppearTime = Now();
        return;
    }
    Progress& first = ProgressList.front();
    // A cleared slot counts as gone, so its progress goes back to 0 before it can open again.
    if (first.Cleared()) first.clearedLevel = 0;
    first.AppearTime = Now();
    first.appearActionInvoked = false;
}

void ExStage::ReduceExStageAppearTime() {
    LoadStages();
    const DateTime now = Now();
    for (Progress& p : ProgressList)
        if (p.AppearedOrWillAppear() && !p.appearActionInvoked && p.AppearTime > now)
            p.AppearTime = now.AddSeconds(20);
    SaveStages();
}

void ExStage::ReduceExStageDisappearTime() {
    LoadStages();
    const DateTime now = Now();
    // Slots whose opening UpdateStages has not handled yet are left out, since it would overwrite
    // the shortened time with the full duration.
    for (Progress& p : ProgressList)
        if (p.Appeared() && p.appearActionInvoked) p.DisappearTime = now.AddSeconds(30);
    SaveStages();
}

}  // namespace ashvale
