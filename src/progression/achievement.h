#pragma once
// Achievements: long-term goals of several tiers each, tracked from the game's events, the
// battle's damage reports and the cleared stages. Each tier claimed pays soul (twice as much
// after a rewarded ad). One Achievement per row of the achievement table; progress is not
// reset between tiers, so every tier's goal is compared with the same value.
//
// AchievementManager holds the set (static, built on first use) and its operations; its
// component in "Home" starts the tracking with the sources the composition gives it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records.h"
#include "engine/core/component.h"
#include "engine/event.h"
#include "engine/savefile/save_types.h"

namespace ashvale {

class Achievement {
  public:
    enum class AchievementStatus : std::int32_t { Complete = 3, Progressing = 2, AllComplete = 1 };
    // What the save file keeps under the achievement's key.
    struct Record {
        std::int32_t progress = 0;
        std::int32_t gottenReward = -1;
        ASHVALE_SAVE_RECORD(Record, "Achievement", progress, gottenReward)
    };
    static constexpr const char* kRewardReason = "成就";

    // Loads the saved record (a new one is stored). A row the set cannot use (no goals, goals
    // and rewards of different counts, an unknown calculation or reward type) throws
    // std::invalid_argument naming the key.
    explicit Achievement(const AchievementData& row);

    const std::string& Key() const { return key_; }
    AchievementCategory Category() const { return category_; }
    const std::string& CalculationType() const { return calculationType_; }
    const std::string& TargetStr() const { return target_; }
    std::int32_t Progress() const { return record_.progress; }
    std::int32_t GottenReward() const { return record_.gottenReward; }
    std::int32_t CompeletCount() const { return record_.gottenReward + 1; }
    std::int32_t CurrentGoalIndex() const { return currentGoalIndex_; }
    std::int32_t CurrentGoal() const { return goals_[Index(currentGoalIndex_)]; }
    std::int32_t CurrentReward() const { return rewards_[Index(currentGoalIndex_)]; }
    std::int32_t Length() const { return static_cast<std::int32_t>(goals_.size()); }
    AchievementStatus Status() const { return status_; }
    float ProgressPre() const;
    std::string Name() const;
    std::string Desc() const;

    // Sums and values saturate at the 32-bit limit (and never go below 0), so the top goals
    // stay reachable. Kept in memory until StoreChanged.
    void SetProgress(std::int64_t value);
    void RefreshStatus();
    // Claims the current tier: pays its soul (doubled or not) and records the tier in the
    // cached save. False, and nothing changes, when the tier is not complete or the wallet
    // is not there.
    bool GetReward(bool doubled);
    // Writes the record into the cached save; StoreChanged only when it changed since.
    void Save();
    void StoreChanged();

    // Raised when a tier becomes claimable: key and tier index.
    static engine::Event<const std::string&, std::int32_t> OnComplete;

  private:
    static std::size_t Index(std::int32_t i) { return static_cast<std::size_t>(i); }
    const AchievementData& Row() const;

    std::string key_;
    AchievementCategory category_ = AchievementCategory::Adventure;
    std::string calculationType_, target_;
    std::vector<std::int32_t> goals_, rewards_;
    Record record_;
    std::int32_t currentGoalIndex_ = 0;
    AchievementStatus status_ = AchievementStatus::Progressing;
    bool unsaved_ = false;
};

class AchievementManager : public engine::Component {
  public:
    static constexpr const char* kAdTag = "doubleachieve";

    // Every usable achievement in table order; built on first use (rows it cannot use are
    // logged and left out).
    static std::vector<Achievement>& Achievements();
    // Null for a key that no achievement has.
    static Achievement* Find(const std::string& key);

    static engine::Event<> OnAchievementUpdate;
    static engine::Event<const std::string&> OnAchievementUpdateByKey;
    // After a claim that paid: the number of tiers claimed over all achievements.
    static engine::Event<std::int32_t> OnGetReward;

    // Applies a value to an achievement by key (an unknown key is logged).
    static void CounterUpdate(const std::string& key, std::int64_t value);
    // "GrandTotal" adds, "Biggest" keeps the larger (an equal or smaller value raises nothing).
    static void ApplyProgress(Achievement& achievement, std::int64_t value);
    // Sets the progress to a value (an unknown key is logged).
    static void SetAchievement(const std::string& key, std::int64_t value);
    // Claims the current tier; true when it paid. The record and the soul are saved before
    // the events run.
    static bool GetReward(Achievement& achievement, bool doubled);
    // Asks for the ad that doubles the current tier; that tier is paid when the ad rewards.
    static void AdsOnClick(const Achievement& achievement);
    // The ads' finish: "doubleachieve:<key>" pays the tier its ad was asked for, doubled,
    // once. Other placements are ignored; a key no achievement has, or a finish that asked for
    // nothing, is logged.
    static void AdsFinish(const std::string& placement);
    static bool IsAnyAchievementCanGetReward();
    // The number of tiers claimed in all.
    static std::int32_t ClaimedTotal();
    // Writes the progress changed since the last save into the cached save; the game's
    // collection before every save calls it.
    static void StoreProgress();

    // The battle's damage reports.
    static void UpdatePhysicalDamage(std::int32_t amount);
    static void UpdateMagicalDamage(std::int32_t amount);
    static void UpdateCriticalDamage(std::int32_t amount);
    static void UpdateDotDamage(std::int32_t amount);
    // A stage id "<area>_<number>": the area's achievement takes the number (a stage text of
    // another form, or an area without an achievement, is logged).
    static void OnStageCleared(const std::string& stageId);
    // The kill achievements of the monster and of its kind.
    static void OnEnemyDie(const std::string& name, const std::string& kind);
    // "Achievement_58": the finished scrolls.
    static void OnScrollsFinished();

    // Connects the areas' events to the operations above.
    using Sources = std::function<void(engine::ConnectionBag&)>;
    // The sources, then every cleared stage of the stage table, then the finished scrolls.
    static void Begin(const Sources& sources = {});
    Sources sources;

  protected:
    void Start() override;
};

}  // namespace ashvale
