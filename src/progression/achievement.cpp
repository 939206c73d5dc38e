/*
 * Tracks tiered achievements and pays soul for each tier reached. The list is built from the
 * config table on first use, joined with the progress in the save. Game events arrive as counter
 * updates, stage clears and enemy deaths, pass through ApplyProgress or SetAchievement, and change
 * the progress in memory until StoreProgress or a claim puts it into the save data. A claim pays
 * first, then moves to the next tier, saves at once and raises the events. Begin must run again
 * when another save is played, because it drops the list and counts the stages already cleared.
 */
#include "progression/achievement.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/analytics/engine_analytics.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_manager.h"
#include "progression/quest_links.h"
#include "progression/quest_records.h"
#include "services/analytics_manager.h"

namespace ashvale {

engine::Event<const std::string&, std::int32_t> Achievement::OnComplete;
engine::Event<> AchievementManager::OnAchievementUpdate;
engine::Event<const std::string&> AchievementManager::OnAchievementUpdateByKey;
engine::Event<std::int32_t> AchievementManager::OnGetReward;

namespace {
using Status = Achievement::AchievementStatus;

struct State {
    // Find and FindOrLog hand out pointers into this vector, so they are valid only until Begin or
    // the reset empties it.
    std::vector<Achievement> list;
    bool built = false;
    // The tier each achievement's doubling ad was asked for, until the ad pays it.
    std::map<std::string, std::int32_t> askedAds;
    // Maps a key to its position in list, not in the table: a row that is left out takes no
    // position.
    std::map<std::string, std::size_t> index;
    engine::ConnectionBag sources;
};
// Created on first call, so other static objects may use it whatever the order of initialisation.
State& S() {
    static State s;
    return s;
}
// Returns everything static here to its initial state, including the subscribers of all four
// events.
const engine::StaticReset reset{"AchievementManager", [] {
                                    S() = State{};
                                    Achievement::OnComplete.Clear();
                                    AchievementManager::OnAchievementUpdate.Clear();
                                    AchievementManager::OnAchievementUpdateByKey.Clear();
                                    AchievementManager::OnGetReward.Clear();
                                }};

using progress_records::Saturate;
bool IsCalculation(const std::string& t) {
    return t == "GrandTotal" || t == "Biggest";
}

// The general event goes out before the one that carries the key.
void RaiseUpdate(const std::string& key) {
    AchievementManager::OnAchievementUpdate();
    AchievementManager::OnAchievementUpdateByKey(key);
}
}  // namespace

// ---- Achievement ----

Achievement::Achievement(const AchievementData& row)
    : key_(row.Key()),
      category_(row.ACHIEVEMENTTYPE()),
      calculationType_(row.CalculationType()),
      target_(row.Target()),
      goals_(row.Goal()),
      rewards_(row.Reward()) {
    // Later code indexes the last tier as Length() - 1, so an empty list must never get through.
    if (goals_.empty() || rewards_.empty())
        throw std::invalid_argument("对应成就Key（" + key_ + ")的目标或奖赏为空，请确认");
    // One index serves both lists, so a missing reward would be read out of bounds at claim time.
    if (goals_.size() != rewards_.size())
        throw std::invalid_argument("对应成就Key（" + key_ + ")的目标数量和奖赏数量不一致，请确认");
    if (!IsCalculation(calculationType_))
        throw std::invalid_argument("没有找到Key:" + key_ + "的对应成就统计方式");
    // A claim pays soul; a tier of any other kind could only be claimed for nothing.
    if (row.RewardType() != "soul")
        throw std::invalid_argument("成就Key（" + key_ + ")的奖赏类型\"" + row.RewardType() +
                                    "\"不能领取");
    const bool stored = progress_records::Load("Achievement", key_, record_);
    // A stored tier beyond the table's (the table lost tiers) is the last one claimed.
    const bool repaired =
        record_.gottenReward < -1 || record_.gottenReward >= Length() || record_.progress < 0;
    // gottenReward is the index of the last claimed tier, -1 for none. With three tiers a stored 5
    // becomes 2, and a negative progress becomes 0.
    record_.gottenReward = std::clamp(record_.gottenReward, -1, Length() - 1);
    record_.progress = std::max(record_.progress, 0);
    if (!stored || repaired) Save();
    // The tier being worked on is the one after the last claimed, but never past the end: with
    // three tiers, -1 gives 0, 1 gives 2, and 2 stays 2.
    currentGoalIndex_ = std::min(record_.gottenReward + 1, Length() - 1);
    RefreshStatus();
    if (status_ == Status::Complete) OnComplete(key_, currentGoalIndex_);
}

const AchievementData& Achievement::Row() const {
    // Looked up on each call instead of keeping a pointer, so a newly published table is followed.
    // A key that is gone throws.
    const AchievementData* row = TableRegistry::Current().AchievementDataByKey().Find(key_);
    if (!row) throw std::logic_error("没有找到对应的成就Key：" + key_);
    return *row;
}

float Achievement::ProgressPre() const {
    const std::int32_t goal = CurrentGoal();
    // A goal of zero or less counts as reached, which also avoids dividing by zero.
    if (goal <= 0) return 1.0f;
    return std::clamp(static_cast<float>(record_.progress) / static_cast<float>(goal), 0.0f, 1.0f);
}

std::string Achievement::Name() const {
    return Localize::SelectName(Row());
}

std::string Achievement::Desc() const {
    return Localize::SelectDesc(Row());
}

void Achievement::SetProgress(std::int64_t value) {
    const std::int32_t v = Saturate(value);
    // Compared after saturating, so pushing a value beyond the limit again changes nothing and
    // marks nothing for saving.
    if (v == record_.progress) return;
    record_.progress = v;
    RefreshStatus();
    // Kept in memory until the game saves (StoreChanged): the damage reports change three
    // achievements on every hit.
    unsaved_ = true;
}

// With goals 10, 50 and 100 and progress 60, tier 0 is Complete; after its claim tier 1 is too,
// and after that claim tier 2 is Progressing at 60 of 100. AllComplete needs the last tier
// claimed, not just reached.
void Achievement::RefreshStatus() {
    if (record_.progress < CurrentGoal()) {
        status_ = Status::Progressing;
    } else if (currentGoalIndex_ == Length() - 1 && record_.gottenReward + 1 == Length()) {
        status_ = Status::AllComplete;
    } else {
        // Raised only on entering Complete, so further progress on a tier waiting to be claimed
        // doesn't announce it again.
        if (status_ != Status::Complete) OnComplete(key_, currentGoalIndex_);
        status_ = Status::Complete;
    }
}

bool Achievement::GetReward(bool doubled) {
    if (status_ != Status::Complete) return false;
    // Doubled in 64 bits first: a reward of 1,500,000,000 would overflow 32 bits when doubled, and
    // is saturated instead.
    const std::int32_t amount =
        Saturate(static_cast<std::int64_t>(CurrentReward()) * (doubled ? 2 : 1));
    // Paid before anything is recorded, so a refused payment leaves the tier claimable.
    if (!ProgressLinks::Pay(QuestRewardType::Soul, amount, kRewardReason)) {
        engine::Log::Warningf("[Achievement](GetReward) {}: no wallet to pay, nothing claimed",
                              key_);
        return false;
    }
    ServiceData data;
    data.Set("key", key_);
    data.Set("achievementLv", currentGoalIndex_ + 1);
    AnalyticsManager::Track("act_achievement_getreward", data);
    // Must come before the index moves on, or the next tier would be recorded as claimed.
    record_.gottenReward = currentGoalIndex_;
    // After the last tier the index stays, and gottenReward then equals it, which RefreshStatus
    // reads as AllComplete.
    if (currentGoalIndex_ + 1 < Length()) ++currentGoalIndex_;
    RefreshStatus();
    Save();
    return true;
}

void Achievement::Save() {
    SaveManager::data().Save(key_, record_);
    unsaved_ = false;
}

void Achievement::StoreChanged() {
    if (unsaved_) Save();
}

// ---- AchievementManager ----

std::vector<Achievement>& AchievementManager::Achievements() {
    auto& s = S();
    if (!s.built) {
        // Set before the loop because the constructors raise OnComplete: a handler that asks for
        // the list gets what is built so far instead of starting a second build.
        s.built = true;
        for (const AchievementData& row : TableRegistry::Current().AchievementDataArray()) {
            try {
                s.list.emplace_back(row);
                s.index.emplace(row.Key(), s.list.size() - 1);
            } catch (const std::invalid_argument& e) {
                // One row the set cannot use leaves the others working.
                engine::Log::Errorf("[Achievement] row {} left out: {}", row.Key(), e.what());
            }
        }
        OnAchievementUpdate();
    }
    return s.list;
}

Achievement* AchievementManager::Find(const std::string& key) {
    auto& list = Achievements();
    const auto it = S().index.find(key);
    return it == S().index.end() ? nullptr : &list[it->second];
}

void AchievementManager::StoreProgress() {
    // With no list there is no changed progress, so storing must not build one.
    if (!S().built) return;
    for (auto& a : S().list) a.StoreChanged();
}

namespace {
Achievement* FindOrLog(const std::string& key, const char* where) {
    Achievement* a = AchievementManager::Find(key);
    if (!a) engine::Log::Errorf("[Achievement]({}) 没有找到对应的成就Key：{}", where, key);
    return a;
}
}  // namespace

void AchievementManager::CounterUpdate(const std::string& key, std::int64_t value) {
    if (Achievement* a = FindOrLog(key, "CounterUpdate")) ApplyProgress(*a, value);
}

// GrandTotal adds the value to the progress; Biggest keeps the highest. From 7, a value of 5 gives
// 12 in the first case and changes nothing in the second.
void AchievementManager::ApplyProgress(Achievement& a, std::int64_t value) {
    std::int64_t next = 0;
    if (a.CalculationType() == "GrandTotal") {
        // Summed in 64 bits: the setter saturates at the 32-bit limit.
        next = static_cast<std::int64_t>(a.Progress()) + value;
    } else {
        if (a.Progress() >= value) return;
        next = value;
    }
    a.SetProgress(next);
    RaiseUpdate(a.Key());
}

void AchievementManager::SetAchievement(const std::string& key, std::int64_t value) {
    Achievement* a = FindOrLog(key, "SetAchievement");
    if (!a) return;
    const std::int32_t before = a->Progress();
    a->SetProgress(value);
    // Compares the stored progress and not value, since the setter may have saturated it.
    if (a->Progress() != before) RaiseUpdate(key);
}

std::int32_t AchievementManager::ClaimedTotal() {
    std::int64_t total = 0;
    for (const auto& a : Achievements()) total += a.CompeletCount();
    return Saturate(total);
}

bool AchievementManager::GetReward(Achievement& a, bool doubled) {
    // The soul and the new record are in the save data when this returns true, but not yet written
    // out.
    if (!a.GetReward(doubled)) return false;
    // The soul and the claimed tier reach the disk together, before anyone shows them.
    ProgressLinks::SaveNow(Achievement::kRewardReason);
    engine::EngineAnalytics::CustomEvent("AchievementStep",
                                         {{"key", a.Key()}, {"step", a.GottenReward() + 1}});
    if (a.Status() == Status::AllComplete)
        engine::EngineAnalytics::CustomEvent("AchievementUnlocked", {{"key", a.Key()}});
    RaiseUpdate(a.Key());
    OnGetReward(ClaimedTotal());
    return true;
}

void AchievementManager::AdsOnClick(const Achievement& a) {
    if (!ProgressLinks::showAd) {
        engine::Log::Warning("[Achievement](AdsOnClick) no ads in this game");
        return;
    }
    // Remembers the tier, because the ad ends later and the player may have claimed it by then.
    // Asking again for the same key replaces the entry.
    S().askedAds[a.Key()] = a.CurrentGoalIndex();
    ProgressLinks::showAd(std::string(kAdTag) + ":" + a.Key());
}

void AchievementManager::AdsFinish(const std::string& placement) {
    const auto colon = placement.find(':');
    // The whole text before the first colon must equal the tag, so placements of other features
    // are ignored without a log line.
    if (colon == std::string::npos || placement.compare(0, colon, kAdTag) != 0) return;
    const std::string key = placement.substr(colon + 1);
    Achievement* a = FindOrLog(key, "AdsFinish");
    if (!a) return;
    auto& asked = S().askedAds;
    const auto it = asked.find(key);
    if (it == asked.end()) {
        engine::Log::Warningf("[Achievement](AdsFinish) {}: no doubling was asked for", key);
        return;
    }
    const std::int32_t tier = it->second;
    // Removed before the tier is checked or paid, so one request is answered at most once, even if
    // the ad is reported twice.
    asked.erase(it);
    // A plain claim made during the ad moves the index or ends the Complete status; without this
    // check the doubling would go to a tier it was not asked for.
    if (a->CurrentGoalIndex() != tier || a->Status() != Status::Complete) {
        engine::Log::Warningf("[Achievement](AdsFinish) {}: tier {} is no longer to claim", key,
                              tier + 1);
        return;
    }
    (void)GetReward(*a, true);
}

bool AchievementManager::IsAnyAchievementCanGetReward() {
    for (const auto& a : Achievements())
        if (a.Status() == Status::Complete) return true;
    return false;
}

void AchievementManager::UpdatePhysicalDamage(std::int32_t amount) {
    // Every physical hit counts towards 28 and 29, which magical hits also feed, and towards 30,
    // which they don't.
    for (const char* k : {"Achievement_28", "Achievement_29", "Achievement_30"})
        CounterUpdate(k, amount);
}
void AchievementManager::UpdateMagicalDamage(std::int32_t amount) {
    for (const char* k : {"Achievement_28", "Achievement_29", "Achievement_31"})
        CounterUpdate(k, amount);
}
void AchievementManager::UpdateCriticalDamage(std::int32_t amount) {
    CounterUpdate("Achievement_32", amount);
}
void AchievementManager::UpdateDotDamage(std::int32_t amount) {
    CounterUpdate("Achievement_33", amount);
}

void AchievementManager::OnStageCleared(const std::string& stageId) {
    // Split at the last underscore, so an area name may contain some itself: "Dark_Forest_3" is
    // area "Dark_Forest", number 3.
    const auto sep = stageId.rfind('_');
    std::int32_t number = 0;
    const char* first = stageId.data() + (sep == std::string::npos ? 0 : sep + 1);
    const char* last = stageId.data() + stageId.size();
    const auto [end, ec] = std::from_chars(first, last, number);
    // Refuses an id with no underscore, an empty area, a number that is missing or too large, and
    // text after the number, as in "Forest_12a".
    if (sep == std::string::npos || sep == 0 || ec != std::errc() || end != last) {
        engine::Log::Errorf("[Achievement] stage id \"{}\" is not <area>_<number>", stageId);
        return;
    }
    const std::string area = stageId.substr(0, sep);
    for (auto& a : Achievements()) {
        if (a.TargetStr() != area) continue;
        ApplyProgress(a, number);
        return;
    }
    engine::Log::Errorf("[Achievement] Cant find achievement for stage {}", area);
}

// A death can count twice, once for the enemy's name and once for its kind.
void AchievementManager::OnEnemyDie(const std::string& name, const std::string& kind) {
    const auto& rows = TableRegistry::Current().AchievementDataArray();
    // Asks the table and not the list, which tells a target no achievement mentions, which is
    // normal, from one whose row was left out of the list.
    const auto named = [&rows](const std::string& target) {
        return !target.empty() && std::any_of(rows.begin(), rows.end(),
                                              [&](const auto& r) { return r.Target() == target; });
    };
    const auto apply = [](const std::string& target) {
        for (auto& a : Achievements()) {
            if (a.TargetStr() != target) continue;
            ApplyProgress(a, 1);
            return true;
        }
        return false;
    };
    // A name in the table with no achievement in the list is logged, and the kind is then not
    // counted either.
    if (named(name) && !apply(name)) {
        engine::Log::Errorf("[Achievement] Cant find achievement for monster {}", name);
        return;
    }
    if (named(kind)) (void)apply(kind);
}

void AchievementManager::OnScrollsFinished() {
    // Sets the full count and adds nothing to the old one, so calling it again does no harm.
    SetAchievement("Achievement_58", ProgressLinks::FinishedScrollCount());
}

void AchievementManager::Begin(const Sources& sources) {
    auto& s = S();
    // Earlier connections go first; otherwise, after a second Begin, each game event would be
    // counted twice.
    s.sources.Clear();
    // A game started again in this process (a new game, a loaded save) reads its own records.
    s.list.clear();
    // Emptied together with the list, whose positions it holds. The next access builds both again
    // from the current save.
    s.index.clear();
    s.built = false;
    s.askedAds.clear();
    if (sources) sources(s.sources);
    // Stages cleared before the tracking began count once each; a stage the set cannot place
    // is logged and the walk goes on.
    for (const StageData& stage : TableRegistry::Current().StageDataArray())
        if (ProgressLinks::IsStageCleared(stage.Key())) OnStageCleared(stage.Key());
    OnScrollsFinished();
}

void AchievementManager::Start() {
    Begin(sources);
}

}  // namespace ashvale
