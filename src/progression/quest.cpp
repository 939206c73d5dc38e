/*
 * Keeps the quest chain, counts game events into it and pays its rewards. A Quest joins a table
 * row, looked up by key on each use, with a saved record; the static QuestsManager functions share
 * one State with the quests and the current key. Most handlers go through CounterUpdate, which
 * drops every key but the current one, then CounterUpdateQuest and SetProgress, which stores the
 * record. GetCurrentReward pays, advances the key and then saves. Begin has to run again whenever
 * another save is loaded, because quests and key are cached.
 */
#include "progression/quest.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <stdexcept>

#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_manager.h"
#include "foundation/text/replace_all.h"
#include "progression/quest_links.h"
#include "progression/quest_records.h"
#include "services/analytics_manager.h"

namespace ashvale {

engine::Event<const std::string&> Quest::OnComplete;
engine::Event<> QuestsManager::OnCompleted;
engine::Event<> QuestsManager::OnChanged;

namespace {
using Status = Quest::QuestStatus;
using Keys = std::initializer_list<const char*>;

// The quests re-counted from the game state, by what they count.
constexpr Keys kSkillQuests = {"Quest_1",  "Quest_7",  "Quest_13", "Quest_19", "Quest_23",
                               "Quest_31", "Quest_39", "Quest_47", "Quest_55"};
constexpr Keys kScrollQuests = {"Quest_10", "Quest_18"};
// Those whose goal may already be met when they become current: skills, scrolls, stages.
constexpr Keys kRecountQuests = {"Quest_1",  "Quest_4",  "Quest_7",  "Quest_9",  "Quest_10",
                                 "Quest_13", "Quest_16", "Quest_18", "Quest_19", "Quest_21",
                                 "Quest_23", "Quest_30", "Quest_31", "Quest_38", "Quest_39",
                                 "Quest_46", "Quest_47", "Quest_54", "Quest_55", "Quest_62"};

bool In(const Keys& keys, const std::string& key) {
    return std::any_of(keys.begin(), keys.end(), [&key](const char* k) { return key == k; });
}

// The quests and the current key are caches of the save and the table. An empty currentKey means
// it has not been loaded yet.
struct State {
    std::vector<Quest> quests;
    bool built = false;
    std::string currentKey;
    engine::ConnectionBag sources;
};
// A function-local static is created on first call, so it does not depend on the initialization
// order of other globals.
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"QuestsManager", [] {
                                    S() = State{};
                                    Quest::OnComplete.Clear();
                                    QuestsManager::OnCompleted.Clear();
                                    QuestsManager::OnChanged.Clear();
                                }};

using progress_records::Saturate;
void StoreCurrentKey() {
    SaveManager::data().Save(QuestsManager::kCurrentQuestSaveKey, S().currentKey);
}

// The whole list can be passed each time, because CounterUpdate ignores the keys that are not
// current.
void CountAll(const Keys& keys, std::int64_t value) {
    for (const char* k : keys) QuestsManager::CounterUpdate(k, value);
}
}  // namespace

// ---- Quest ----

Quest::Quest(std::string key) : key_(std::move(key)) {
    bool stored = progress_records::Load("Quest", key_, record_);
    // A negative stored count is treated like a missing record: it becomes 0 and is written back
    // below.
    if (record_.progress < 0) {
        record_.progress = 0;
        stored = false;
    }
    if (!stored) Save();
    RefreshStatus();
    if (status_ == Status::Complete) OnComplete(key_);
}

const QuestData& Quest::Row() const {
    const QuestData* row = TableRegistry::Current().QuestDataByKey().Find(key_);
    // A key without a table row throws, so Goal, Reward and the other row getters never work on a
    // missing row.
    if (!row) throw std::logic_error("没有找到对应的任务Key：" + key_);
    return *row;
}

std::int32_t Quest::Goal() const {
    return Row().Goal();
}
std::int32_t Quest::Reward() const {
    return Row().Reward();
}
QuestRewardType Quest::RewardType() const {
    return Row().REWARDTYPE();
}
QuestCalculationType Quest::CalculationType() const {
    return Row().CALCULATIONTYPE();
}
const std::string& Quest::TargetStr() const {
    return Row().Target();
}

std::string Quest::Desc() const {
    // A count past the goal (skills mastered beyond it) reads as the goal reached.
    const std::int32_t goal = Goal();
    // With a goal of 10 and a count of 12 the text reads "10/10".
    return ReplaceAll(
        Localize::SelectDesc(Row()), "{1}",
        std::to_string(std::min(record_.progress, goal)) + "/" + std::to_string(goal));
}

float Quest::ProgressPre() const {
    const std::int32_t goal = Goal();
    // A goal of 0 or less counts as full, which also avoids dividing by zero. Otherwise 3 of 4
    // gives 0.75.
    if (goal <= 0) return 1.0f;
    return std::clamp(static_cast<float>(record_.progress) / static_cast<float>(goal), 0.0f, 1.0f);
}

void Quest::SetProgress(std::int64_t value) {
    const std::int32_t v = Saturate(value);
    // An unchanged value stores nothing and fires nothing, which includes a count already at the
    // limit.
    if (v == record_.progress) return;
    record_.progress = v;
    // The status follows the new progress before the record is stored, so OnComplete listeners run
    // ahead of the Save below.
    RefreshStatus();
    Save();
}

void Quest::RefreshStatus() {
    if (record_.progress < Goal()) {
        status_ = Status::Progressing;
        return;
    }
    // Fires only on the step into Complete, and before status_ changes, so a listener that reads
    // Status still sees the old one. Progress that falls below the goal and reaches it again fires
    // once more.
    if (status_ != Status::Complete) OnComplete(key_);
    status_ = Status::Complete;
}

std::int32_t Quest::GetReward(bool doubled) {
    if (status_ != Status::Complete || record_.gottenReward) {
        engine::Log::Warningf("试图重复获取{}的奖励", key_);
        return 0;
    }
    // Widened to 64 bits before doubling: 1,500,000,000 doubled is 3,000,000,000, which would
    // overflow 32 bits, and Saturate then limits it.
    const std::int32_t amount = Saturate(static_cast<std::int64_t>(Reward()) * (doubled ? 2 : 1));
    // Payment comes before the paid mark, so a refused payment leaves the quest complete and
    // claimable later.
    if (!ProgressLinks::Pay(RewardType(), amount, AddResReason)) {
        engine::Log::Warningf("[Quest](GetReward) {}: no wallet to pay, nothing claimed", key_);
        return 0;
    }
    record_.gottenReward = true;
    // "Quest_12" is tracked as "act_mission_12". A key without an underscore is used whole, since
    // npos + 1 wraps to 0.
    AnalyticsManager::Track("act_mission_" + key_.substr(key_.find('_') + 1));
    RefreshStatus();
    Save();
    return amount;
}

void Quest::Save() const {
    SaveManager::data().Save(key_, record_);
}

// ---- QuestsManager ----

std::vector<Quest>& QuestsManager::Quests() {
    auto& s = S();
    if (!s.built) {
        // Set before the loop because a Quest's constructor can fire OnComplete; a listener that
        // calls Quests() then gets the list so far instead of starting a second build.
        s.built = true;
        const auto& rows = TableRegistry::Current().QuestDataArray();
        // Room for every row up front means no reallocation during the build, so pointers to
        // earlier quests stay valid.
        s.quests.reserve(rows.size());
        for (const QuestData& row : rows) s.quests.emplace_back(row.Key());
    }
    return s.quests;
}

const std::string& QuestsManager::CurrentQuestKey() {
    auto& s = S();
    if (s.currentKey.empty()) {
        const auto& quests = Quests();
        // An empty table makes the chain start out as already over.
        const std::string first = quests.empty() ? std::string(AllCompleteMark) : quests[0].Key();
        s.currentKey = SaveManager::data().Load(kCurrentQuestSaveKey, first);
        // A stored but empty key also falls back to the first quest; otherwise it would be loaded
        // again on every call.
        if (s.currentKey.empty()) s.currentKey = first;
    }
    return s.currentKey;
}

bool QuestsManager::IsAllComplete() {
    return CurrentQuestKey() == AllCompleteMark;
}

Quest* QuestsManager::GetCurrentQuest() {
    const std::string& key = CurrentQuestKey();
    if (key == AllCompleteMark) return nullptr;
    // The pointer goes into the shared vector and stays valid until Begin or the static reset
    // drops the quests.
    for (auto& q : Quests())
        if (q.Key() == key) return &q;
    engine::Log::Errorf("Quest {} is not found.", key);
    return nullptr;
}

void QuestsManager::CounterUpdate(const std::string& key, std::int64_t value) {
    if (key != CurrentQuestKey()) return;
    if (Quest* q = GetCurrentQuest()) CounterUpdateQuest(*q, value);
}

void QuestsManager::CounterUpdateQuest(Quest& q, std::int64_t value) {
    // GrandTotal adds to the count, while Biggest only ever raises it: from 3, a value of 5 makes
    // 8 in the first case and 5 in the second.
    if (q.CalculationType() == QuestCalculationType::GrandTotal) {
        q.SetProgress(static_cast<std::int64_t>(q.Progress()) + value);
    } else if (q.CalculationType() == QuestCalculationType::Biggest) {
        // Without a new best there are no events and nothing to store.
        if (!UpdateBiggest(q, value)) return;
    } else {
        engine::Log::Errorf("没有找到Key:{}的对应任务统计方式", q.Key());
        return;
    }
    if (q.Status() == Status::Complete) OnCompleted();
    OnChanged();
    (void)CurrentQuestKey();
    StoreCurrentKey();
}

bool QuestsManager::UpdateBiggest(Quest& q, std::int64_t value) {
    // Progress never goes down here: at 5, a re-count of 4 returns false and leaves 5.
    const auto raise = [&q](std::int64_t n) {
        if (q.Progress() >= n) return false;
        q.SetProgress(n);
        return true;
    };
    // Zero is reserved for "re-count", so a real value of 0 cannot be reported. The source of the
    // re-count is then the stage target if there is one, else the key's list.
    if (value != 0) return raise(value);
    // A cleared stage counts as 1, so clearing it again changes nothing.
    if (!q.TargetStr().empty()) return ProgressLinks::IsStageCleared(q.TargetStr()) && raise(1);
    if (In(kSkillQuests, q.Key())) return raise(ProgressLinks::MasteredSkillCount());
    if (In(kScrollQuests, q.Key())) return raise(ProgressLinks::FinishedScrollCount());
    engine::Log::Errorf("没有找到{}对应的CheckIsFinish方法", q.Key());
    return false;
}

void QuestsManager::RefreshCurrentQuest() {
    // A copy, because the key is a reference into the shared state that handlers run by the count
    // could change.
    const std::string key = CurrentQuestKey();
    if (In(kRecountQuests, key)) CounterUpdate(key, 0);
}

bool QuestsManager::GetCurrentReward() {
    if (IsAllComplete()) return false;
    Quest* q = GetCurrentQuest();
    if (!q) return false;
    // Checked before GetReward, which would return 0 for a paid quest and leave the chain stuck on
    // it.
    if (q->GottenReward()) {
        // Paid by a run that ended before the chain moved on: move on, pay nothing again.
        engine::Log::Warningf("试图重复获取{}的奖励", q->Key());
        ToNextQuest();
        ProgressLinks::SaveNow(Quest::AddResReason);
        return false;
    }
    const QuestRewardType currency = q->RewardType();
    const std::int32_t paid = q->GetReward(false);
    // Only a payment moves the chain on.
    if (paid == 0) return false;
    ToNextQuest();
    // The reward, its quest marked paid and the next current quest reach the disk together.
    ProgressLinks::SaveNow(Quest::AddResReason);
    if (ProgressLinks::notice) {
        Notice::Reward shown;
        // Just the field of the paid currency is filled; the others keep their defaults.
        switch (currency) {
            case QuestRewardType::Gold:
                shown.gold = paid;
                break;
            case QuestRewardType::Crystal:
                shown.crystal = paid;
                break;
            case QuestRewardType::Soul:
                shown.soul = paid;
                break;
            case QuestRewardType::Leaf:
                shown.leaf = paid;
                break;
        }
        ProgressLinks::notice->ShowReward(shown);
    }
    return true;
}

void QuestsManager::ToNextQuest() {
    auto& quests = Quests();
    // Copied because currentKey is overwritten below.
    const std::string key = CurrentQuestKey();
    const auto it = std::find_if(quests.begin(), quests.end(),
                                 [&key](const Quest& q) { return q.Key() == key; });
    // A current key that names no quest leaves the chain where it is, but listeners are still told
    // to refresh.
    if (it == quests.end()) {
        engine::Log::Errorf("Quest {} is not found.", key);
        OnChanged();
        return;
    }
    if (std::next(it) != quests.end()) {
        S().currentKey = std::next(it)->Key();
        // Skills, scrolls or stages finished earlier count at once, so the new quest may already
        // be complete when it is first shown.
        RefreshCurrentQuest();
    } else {
        S().currentKey = AllCompleteMark;
    }
    // Needed even after the re-count, which stores the key only when it changed something. This
    // goes to the save data; GetCurrentReward follows it with SaveNow.
    StoreCurrentKey();
    OnChanged();
}

void QuestsManager::SetCurrentQuestComplete() {
    Quest* q = GetCurrentQuest();
    if (!q) {
        engine::Log::Warning("[Quest](SetCurrentQuestComplete) no current quest");
        return;
    }
    engine::Log::Infof("当前任务：{}（{}/{}）", q->Desc(), q->Progress(), q->Goal());
    // Reaches Complete through SetProgress, so Quest::OnComplete can fire, but
    // QuestsManager::OnCompleted does not.
    q->SetProgress(q->Goal());
    engine::Log::Infof("已经设定为（{}/{}）", q->Progress(), q->Goal());
    OnChanged();
}

void QuestsManager::OnSkillLearned() {
    CountAll(kSkillQuests, 0);
}
void QuestsManager::OnReborn() {
    // Passes 0, so the mastered skills are read afresh instead of being added to.
    CountAll(kSkillQuests, 0);
    CounterUpdate("Quest_22", 1);
}
void QuestsManager::OnAchievementClaimed() {
    CounterUpdate("Quest_2", 1);
}
void QuestsManager::OnEnemyDie() {
    CountAll({"Quest_3", "Quest_8", "Quest_15", "Quest_20", "Quest_29", "Quest_37", "Quest_45",
              "Quest_53", "Quest_61"},
             1);
}
void QuestsManager::OnStageClearEverytime(const std::string& stageId) {
    for (auto& q : Quests()) {
        if (q.TargetStr() != stageId) continue;
        // Bypasses the current-key filter, so a stage quest further down the chain can be complete
        // before its turn. The first quest with this target takes the count and the search ends.
        CounterUpdateQuest(q, 1);
        return;
    }
}
void QuestsManager::OnEquipLevelUp(ItemType kind) {
    switch (kind) {
        case ItemType::Weapon:
            CountAll({"Quest_5", "Quest_24", "Quest_32", "Quest_40", "Quest_48", "Quest_56"}, 1);
            break;
        case ItemType::Armor:
            CountAll({"Quest_11", "Quest_26", "Quest_34", "Quest_42", "Quest_50", "Quest_58"}, 1);
            break;
        case ItemType::Accessory:
            CountAll({"Quest_12", "Quest_27", "Quest_35", "Quest_43", "Quest_51", "Quest_59"}, 1);
            break;
        // Other item kinds count for no quest.
        default:
            break;
    }
}
void QuestsManager::OnWeaponRebuilt() {
    CountAll({"Quest_6", "Quest_25", "Quest_33", "Quest_41", "Quest_49", "Quest_57"}, 1);
}
void QuestsManager::OnScrollFinished() {
    CountAll(kScrollQuests, 0);
}
void QuestsManager::OnTalentLevelUp() {
    CountAll({"Quest_14", "Quest_17"}, 1);
}
void QuestsManager::OnBoxOpened() {
    CountAll({"Quest_28", "Quest_36", "Quest_44", "Quest_52", "Quest_60"}, 1);
}

void QuestsManager::Begin(const Sources& sources) {
    auto& s = S();
    // The old connections go first, so a second Begin does not count each event twice.
    s.sources.Clear();
    // A game started again in this process (a new game, a loaded save) reads its own chain.
    s.quests.clear();
    s.built = false;
    s.currentKey.clear();
    if (sources) sources(s.sources);
    // Comes last because it reads the current key, which rebuilds the chain from the save after
    // the caches were dropped.
    RefreshCurrentQuest();
}

void QuestsManager::Start() {
    Begin(sources);
}

}  // namespace ashvale
