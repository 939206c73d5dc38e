#pragma once
// The five build plans: saved learning orders of battle skills, each beginning with the
// default skill, and the automatic learning that spends the hero's skill points on the
// selected plan, strictly in order. A plain model over the cached save file and a hero
// model, so tests drive it without a scene; BuildPlanManager (build_plan_manager.h) joins
// it to the hero's level-ups.
//
// Every operation reports what it did: an edit that was refused changes nothing and says
// so, and the unlock never takes crystals for a plan it does not unlock.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/savefile/ordered_set.h"

namespace ashvale {

class HeroModel;

enum class PlanUnlockResult {
    Unlocked,
    NotEnoughCrystals,  // the balance is not above the price
    AllUnlocked,        // the five plans are unlocked already; nothing is spent
    NoHero,             // a paid unlock with no hero to pay it
};

class BuildPlans {
  public:
    static constexpr int kPlanCount = 5;
    static constexpr const char* kDefaultSkill = "mee1";
    static constexpr const char* kPlanKeyPrefix = "BuildPlan_";
    static constexpr const char* kConflictedKeyPrefix = "BuildPlan_ConflictedSkills_";
    static constexpr const char* kSelectPlanKey = "SelectPlan";
    static constexpr const char* kUnlockCountKey = "PlanUnLockCount";
    static constexpr const char* kUnlockReason = "解锁加点预设页";
    // Only one of these can be learned, so a plan holds at most one of them.
    static constexpr std::array<const char*, 4> kSoulSkills = {"soul-atk", "soul-int", "soul-crt",
                                                               "soul-mag"};
    static bool IsSoulSkill(std::string_view key);

    // The hero the plans read and charge; null when there is none.
    using HeroSource = std::function<HeroModel*()>;
    // Learns a battle skill the way the skill page's learn button does; true only when the
    // skill was learned.
    using Learner = std::function<bool(const std::string& key)>;

    BuildPlans(HeroSource hero, Learner learn);

    // Reads the plans from the cached save file, storing the default list of a missing plan
    // at once. A damaged list (not beginning with the default skill, a skill twice, two soul
    // skills) is repaired and a selection or unlock count out of range is clamped, each
    // with one warning naming its key, and the repaired value is stored.
    void Load();

    // ---- reading ----
    // Position of the key in the plan (0 for the default skill), -1 when absent; -1 with a
    // warning for a plan outside 1 .. 5.
    std::int32_t GetSkillNumberFormPlan(std::string_view key, int plan) const;
    bool IsInPlan(std::string_view key, int plan) const {
        return GetSkillNumberFormPlan(key, plan) >= 0;
    }
    bool IsSkillConflicted(std::string_view key, int plan) const;
    std::vector<std::string> GetPlanList(int plan) const;
    const engine::OrderedSet<std::string>& Conflicted(int plan) const;
    // The last skill of the plan (the default skill for an empty plan).
    const std::string& LastSkill(int plan) const;

    // ---- editing (each change is stored at once) ----
    // Appends the key. Refused (false, nothing changes) when it is already in the plan, when
    // it is conflicted there (a second soul skill) or when it is empty. A soul skill marks
    // the four soul skills conflicted.
    bool AddSkillTtoPlan(const std::string& key, int plan);
    // Removes the key. Refused for a key not in the plan (warning) and for the default skill,
    // which every plan keeps. Removing a soul skill frees the four.
    bool RemoveSkillFormPlan(const std::string& key, int plan);
    void ConflictSkill(const std::string& key, bool conflicted, int plan);
    // Leaves only the default skill and no conflict; a selected plan stays selected.
    void ClearPlan(int plan);

    // ---- unlocking and selection ----
    std::int32_t PlanUnlockCount() const { return unlockCount_; }
    // The price of the next plan: 0, 100, 500, 1000, 2000 crystals by the unlock count; 0
    // with a warning when all five are unlocked.
    std::int32_t GetUnlockPlanCost() const;
    // Unlocks the next plan in order. The first is free (after its ad); the others need more
    // crystals than their price, which is taken at the moment of the unlock.
    PlanUnlockResult UnlockPlan();

    int GetSelectPlan() const { return selectPlan_; }
    // Selects an unlocked plan (0 stops), forgets the blocked skill, stores the choice and
    // learns at once. Refused (false) for a plan that is not unlocked.
    bool SetSelectPlan(int plan);
    // The plan the panel shows and edits (1 .. 5).
    int showingPlan = 0;

    // ---- automatic learning ----
    // The first skill of the selected plan the hero has not mastered.
    std::optional<std::string> GetNextAutoLearnSkillKey() const;
    std::int32_t GetNextAutoLearnSkillNum() const { return GetNextAutoLearnSkillKey() ? 1 : 0; }
    // Spends the skill points on the selected plan in order; stops at the first skill that
    // is not learned (remembered as the error skill) or when the points or the plan run out.
    // Returns how many skills it learned.
    int AutoLearnSkills();
    // The skill at which the last automatic learning stopped without learning.
    const std::optional<std::string>& errorSkillKey() const { return errorSkillKey_; }

    static std::string PlanKey(int plan);
    static std::string ConflictedKey(int plan);

  private:
    static void RequirePlan(int plan, const char* what);
    std::size_t Index(int plan, const char* what) const;
    void StorePlan(int plan) const;
    void StoreConflicted(int plan) const;

    HeroSource hero_;
    Learner learn_;
    std::array<std::vector<std::string>, kPlanCount> plans_;
    std::array<engine::OrderedSet<std::string>, kPlanCount> conflicted_;
    int selectPlan_ = 0;
    std::int32_t unlockCount_ = 0;
    std::optional<std::string> errorSkillKey_;
};

}  // namespace ashvale
