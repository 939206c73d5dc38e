/*
 * Keeps five ordered skill lists, each with a set of conflicted skills, and learns along the
 * selected one. Callers number plans from 1, while the arrays and save keys count from 0. Load
 * must run before the other operations count on saved state, because the constructor fills in
 * nothing but default lists. Each edit changes memory first and then stores the changed part in
 * the cached save data. Selecting a plan leads straight into AutoLearnSkills, which asks
 * GetNextAutoLearnSkillKey for a skill, hands it to the learner and checks the hero afterwards.
 */
#include "skills/build_plan.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "battle/hero_model.h"
#include "engine/log.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"

namespace ashvale {

namespace {
// Indexed by the number of plans already unlocked, so entry 1 (100) is the price of plan 2.
// UnlockPlan skips payment at count 0 and so does not charge entry 0. If kPlanCount grew without
// new prices here, the array would still compile and the added entries would be 0.
constexpr std::array<std::int32_t, BuildPlans::kPlanCount> kUnlockPrices = {0, 100, 500, 1000,
                                                                            2000};
}  // namespace

// Compares text, not pointers, because the searched value is a string_view.
bool BuildPlans::IsSoulSkill(std::string_view key) {
    return std::find(kSoulSkills.begin(), kSoulSkills.end(), key) != kSoulSkills.end();
}

// Save keys count from 0: plan 1 is stored under "BuildPlan_0" and plan 5 under "BuildPlan_4".
// Dropping the subtraction would shift existing saves by one plan.
std::string BuildPlans::PlanKey(int plan) {
    return kPlanKeyPrefix + std::to_string(plan - 1);
}

std::string BuildPlans::ConflictedKey(int plan) {
    return kConflictedKeyPrefix + std::to_string(plan - 1);
}

BuildPlans::BuildPlans(HeroSource hero, Learner learn)
    : hero_(std::move(hero)), learn_(std::move(learn)) {
    // Gives each list its first element before Load runs, so LastSkill can call back() on a fresh
    // object.
    for (auto& p : plans_) p = {kDefaultSkill};
}

void BuildPlans::RequirePlan(int plan, const char* what) {
    // Plan 0 throws too, although SetSelectPlan accepts 0 as "no plan". The text names the caller,
    // for example "BuildPlans::LastSkill: no plan 6".
    if (plan < 1 || plan > kPlanCount)
        throw std::out_of_range(std::string("BuildPlans::") + what + ": no plan " +
                                std::to_string(plan));
}

std::size_t BuildPlans::Index(int plan, const char* what) const {
    RequirePlan(plan, what);
    return static_cast<std::size_t>(plan - 1);
}

// Stores the whole list, not the change. Index throws while the arguments are evaluated, so a bad
// plan number writes nothing.
void BuildPlans::StorePlan(int plan) const {
    SaveManager::data().Save(PlanKey(plan), plans_[Index(plan, "StorePlan")]);
}

void BuildPlans::StoreConflicted(int plan) const {
    SaveManager::data().Save(ConflictedKey(plan), conflicted_[Index(plan, "StoreConflicted")]);
}

// ---- loading ---------------------------------------------------------------------------------

void BuildPlans::Load() {
    auto& data = SaveManager::data();
    for (int plan = 1; plan <= kPlanCount; ++plan) {
        const std::size_t i = static_cast<std::size_t>(plan - 1);
        const std::string conflictedKey = ConflictedKey(plan);
        conflicted_[i] = StoreRead<engine::OrderedSet<std::string>>(data, conflictedKey, {});

        const std::string planKey = PlanKey(plan);
        // Presence is checked apart from the read so that a missing plan is stored quietly, while
        // a present but malformed one is also logged.
        const bool present = data.KeyExists(planKey);
        const auto stored =
            present ? StoreRead<std::vector<std::string>>(data, planKey, {kDefaultSkill})
                    : std::vector<std::string>{kDefaultSkill};
        // A plan is the default skill followed by distinct skills, at most one of them a soul
        // skill; anything else comes from a damaged file and is cut back to that shape.
        std::vector<std::string> repaired{kDefaultSkill};
        bool soulTaken = false;
        // Keeps the first occurrence and the stored order. For example, {"arm-low-1", "mee1",
        // "soul-atk", "soul-int", "arm-low-1"} becomes {"mee1", "arm-low-1", "soul-atk"}: the
        // default skill moves to the front, the second soul skill and the repeat are dropped.
        for (const std::string& key : stored) {
            // In a healthy list this also skips the leading default skill, which repaired already
            // holds.
            if (key.empty() || std::find(repaired.begin(), repaired.end(), key) != repaired.end())
                continue;
            if (IsSoulSkill(key)) {
                if (soulTaken) continue;
                soulTaken = true;
            }
            repaired.push_back(key);
        }
        plans_[i] = std::move(repaired);
        if (!present) {
            StorePlan(plan);
        } else if (plans_[i] != stored) {
            engine::Log::Warningf("[BuildPlanManager](Load) {} was damaged and is repaired",
                                  planKey);
            StorePlan(plan);
        }
        // The soul conflicts follow the plan's content.
        engine::OrderedSet<std::string> conflicts = conflicted_[i];
        // Touches just the four soul keys. Other conflicts found in the stored set are kept.
        for (const char* soul : kSoulSkills) {
            if (soulTaken)
                conflicts.Add(soul);
            else
                conflicts.Remove(soul);
        }
        // The work was done on a copy, so a set that already matches its plan causes neither a
        // warning nor a write.
        if (!(conflicts == conflicted_[i])) {
            engine::Log::Warningf(
                "[BuildPlanManager](Load) {} did not match its plan and is repaired",
                conflictedKey);
            conflicted_[i] = std::move(conflicts);
            StoreConflicted(plan);
        }
    }

    // The unlock count has to be settled before the selection, whose upper limit it is.
    std::int32_t count = StoreRead<std::int32_t>(data, kUnlockCountKey, 0);
    if (count < 0 || count > kPlanCount) {
        engine::Log::Warningf("[BuildPlanManager](Load) {} = {} is out of range 0 .. {}",
                              kUnlockCountKey, count, kPlanCount);
        count = std::clamp<std::int32_t>(count, 0, kPlanCount);
        data.Save(kUnlockCountKey, count);
    }
    unlockCount_ = count;

    // Unlike the count, a bad selection is not clamped to the nearest limit: with two plans
    // unlocked, a stored 4 becomes 0, not 2.
    std::int32_t select = StoreRead<std::int32_t>(data, kSelectPlanKey, 0);
    // Only an unlocked plan can have been selected. Out of range it reads as no plan, the
    // end of the range that spends nothing the player did not choose.
    if (select < 0 || select > unlockCount_) {
        engine::Log::Warningf("[BuildPlanManager](Load) {} = {} is out of range 0 .. {}",
                              kSelectPlanKey, select, unlockCount_);
        select = 0;
        data.Save(kSelectPlanKey, select);
    }
    selectPlan_ = select;
    // The blocked skill is not saved, so a load starts without one. Load learns nothing itself,
    // even with a plan selected and points left.
    errorSkillKey_.reset();
}

// ---- reading ---------------------------------------------------------------------------------

std::int32_t BuildPlans::GetSkillNumberFormPlan(std::string_view key, int plan) const {
    // Answers a bad plan number with -1 instead of throwing as Index does, so IsInPlan gives false
    // for it.
    if (plan < 1 || plan > kPlanCount) {
        engine::Log::Warningf("不存在方案{}，请确认：GetSkillNumberFormPlan(\"{}\",{})", plan, key,
                              plan);
        return -1;
    }
    const auto& list = plans_[static_cast<std::size_t>(plan - 1)];
    const auto it = std::find(list.begin(), list.end(), key);
    return it == list.end() ? -1 : static_cast<std::int32_t>(it - list.begin());
}

// Also true for the soul skill the plan already holds, since all four are marked together.
bool BuildPlans::IsSkillConflicted(std::string_view key, int plan) const {
    return conflicted_[Index(plan, "IsSkillConflicted")].Contains(std::string(key));
}

// Returns a copy, so a caller can edit the plan while walking the list.
std::vector<std::string> BuildPlans::GetPlanList(int plan) const {
    return plans_[Index(plan, "GetPlanList")];
}

const engine::OrderedSet<std::string>& BuildPlans::Conflicted(int plan) const {
    return conflicted_[Index(plan, "Conflicted")];
}

// The reference points into the list and must not be kept across an edit of the plan or a Load.
// back() is valid because every path that writes a list leaves the default skill in it.
const std::string& BuildPlans::LastSkill(int plan) const {
    return plans_[Index(plan, "LastSkill")].back();
}

// ---- editing ---------------------------------------------------------------------------------

bool BuildPlans::AddSkillTtoPlan(const std::string& key, int plan) {
    // Index comes first, so a bad plan number throws before the key is looked at. Adding to the
    // selected plan does not start learning; that waits for the next AutoLearnSkills call.
    auto& list = plans_[Index(plan, "AddSkillTtoPlan")];
    if (key.empty() || std::find(list.begin(), list.end(), key) != list.end() ||
        IsSkillConflicted(key, plan))
        return false;
    list.push_back(key);
    StorePlan(plan);
    // Adding "soul-atk" marks all four, so a later "soul-int" is refused by the conflict check
    // above. Each ConflictSkill call stores the set again.
    if (IsSoulSkill(key))
        for (const char* soul : kSoulSkills) ConflictSkill(soul, true, plan);
    return true;
}

bool BuildPlans::RemoveSkillFormPlan(const std::string& key, int plan) {
    auto& list = plans_[Index(plan, "RemoveSkillFormPlan")];
    const auto it = std::find(list.begin(), list.end(), key);
    if (it == list.end()) {
        engine::Log::Warningf("Plan{}中没有找到{}", plan, key);
        return false;
    }
    if (it == list.begin()) return false;  // every plan begins with the default skill
    list.erase(it);
    StorePlan(plan);
    // Freeing all four is right because the plan held no other soul skill.
    if (IsSoulSkill(key))
        for (const char* soul : kSoulSkills) ConflictSkill(soul, false, plan);
    return true;
}

// Changes the mark alone and leaves the plan's list as it is. A mark set here on a soul skill
// lasts until the next Load at most if it disagrees with the list; marks on other keys survive
// loading.
void BuildPlans::ConflictSkill(const std::string& key, bool conflicted, int plan) {
    auto& set = conflicted_[Index(plan, "ConflictSkill")];
    if (conflicted)
        set.Add(key);
    else
        set.Remove(key);
    StoreConflicted(plan);
}

void BuildPlans::ClearPlan(int plan) {
    const std::size_t i = Index(plan, "ClearPlan");
    plans_[i] = {kDefaultSkill};
    // Drops marks on ordinary skills too, not just the soul ones.
    conflicted_[i].Clear();
    StorePlan(plan);
    StoreConflicted(plan);
    engine::Log::Infof("清空方案{}", plan);
}

// ---- unlocking and selection -----------------------------------------------------------------

std::int32_t BuildPlans::GetUnlockPlanCost() const {
    // Keeps the index inside the price table, which has no entry for count 5. The 0 returned here
    // equals the first plan's price, so a caller must check PlanUnlockCount to tell "free" from
    // "none left".
    if (unlockCount_ < 0 || unlockCount_ >= kPlanCount) {
        engine::Log::Warning("GetUnlockPlanCost超出范围外");
        return 0;
    }
    return kUnlockPrices[static_cast<std::size_t>(unlockCount_)];
}

PlanUnlockResult BuildPlans::UnlockPlan() {
    if (unlockCount_ >= kPlanCount) {
        engine::Log::Warning("解锁模板页已达上限");
        return PlanUnlockResult::AllUnlocked;
    }
    // The first plan needs neither hero nor crystals. From the second on, a missing hero ends the
    // call before anything is spent.
    if (unlockCount_ > 0) {
        HeroModel* hero = hero_ ? hero_() : nullptr;
        if (!hero) return PlanUnlockResult::NoHero;
        const std::int32_t price = GetUnlockPlanCost();
        // The price must be exceeded, not met.
        if (hero->wallet.Crystal() <= price) return PlanUnlockResult::NotEnoughCrystals;
        // Payment comes before the count rises, so a refused spend leaves the plan locked. At a
        // price of 100, a balance of 100 has already been turned away above, and 101 gets this
        // far.
        if (!hero->wallet.SpendCrystal(price, kUnlockReason))
            return PlanUnlockResult::NotEnoughCrystals;
    }
    // Raised after the price was read, because the price depends on the old count. The new plan is
    // not selected by this.
    ++unlockCount_;
    SaveManager::data().Save(kUnlockCountKey, unlockCount_);
    return PlanUnlockResult::Unlocked;
}

bool BuildPlans::SetSelectPlan(int plan) {
    if (plan < 0 || plan > unlockCount_) {
        engine::Log::Warningf("[BuildPlanManager](SetSelectPlan) plan {} is not unlocked", plan);
        return false;
    }
    selectPlan_ = plan;
    // Must come before AutoLearnSkills, which may set a new blocked skill that a later reset would
    // erase.
    errorSkillKey_.reset();
    SaveManager::data().Save(kSelectPlanKey, static_cast<std::int32_t>(selectPlan_));
    // With plan 0 this returns at once. The result is ignored, so a selection succeeds even when
    // nothing could be learned.
    AutoLearnSkills();
    return true;
}

// ---- automatic learning ----------------------------------------------------------------------

std::optional<std::string> BuildPlans::GetNextAutoLearnSkillKey() const {
    if (selectPlan_ < 1 || selectPlan_ > kPlanCount) return std::nullopt;
    HeroModel* hero = hero_ ? hero_() : nullptr;
    if (!hero) return std::nullopt;
    // Scans from the front each time, so skills mastered by other means are passed over. An empty
    // result can mean no selected plan, no hero or a finished plan.
    for (const std::string& key : plans_[static_cast<std::size_t>(selectPlan_ - 1)])
        if (!hero->skills.IsSkillMastered(key)) return key;
    return std::nullopt;
}

int BuildPlans::AutoLearnSkills() {
    if (selectPlan_ < 1 || selectPlan_ > kPlanCount) return 0;
    HeroModel* hero = hero_ ? hero_() : nullptr;
    if (!hero) return 0;
    int learned = 0;
    // Each round that continues has lowered the points, so the loop ends. With three points and
    // two unmastered skills costing one each, it learns both, finds no next key and returns 2 with
    // one point left.
    while (hero->wallet.Skp() >= 1) {
        const auto key = GetNextAutoLearnSkillKey();
        if (!key) break;
        const std::int32_t before = hero->wallet.Skp();
        const bool ok = learn_ && learn_(*key);
        // A learn that spent no point, or left the skill unmastered, did not happen.
        if (!ok || hero->wallet.Skp() >= before || !hero->skills.IsSkillMastered(*key)) {
            // Stops instead of trying the next skill, which keeps the plan's order strict.
            errorSkillKey_ = *key;
            break;
        }
        // Cleared on success alone: a call that starts without points leaves the earlier blocked
        // skill in place.
        errorSkillKey_.reset();
        ++learned;
    }
    return learned;
}

}  // namespace ashvale
