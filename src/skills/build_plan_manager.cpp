/*
 * Ties the plan model to the running game. Waking registers the single instance, loads the plans
 * and then subscribes to two events: a level-up spends points along the selected plan, and closing
 * the panel writes the save. The model reaches the hero and the learning operation through two
 * callbacks that look up their targets on each call.
 */
#include "skills/build_plan_manager.h"

#include "battle/hero.h"
#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/save/save_manager.h"
#include "skills/plan_panel.h"
#include "skills/skill_page.h"
#include "skills/skill_tree_model.h"

namespace ashvale {

engine::Slot<bool(const std::string&)> BuildPlanManager::learnSkill;
engine::Ref<BuildPlanManager> BuildPlanManager::Instance;

namespace {
const engine::StaticReset reset{"BuildPlanManager", [] {
                                    BuildPlanManager::learnSkill.Reset();
                                    BuildPlanManager::Instance.Reset();
                                }};

// The skill page's learning operation: the learn button's rule and effects, page or no page.
bool LearnOnTheSkillPage(const std::string& key) {
    const LearnOutcome outcome = SkillManager::LearnSkillById(key);
    // A refusal is logged with its reason here, because the plans receive no more than true or
    // false.
    if (outcome != LearnOutcome::Learned)
        engine::Log::Infof("[BuildPlanManager](AutoLearnSkills) {}: {}", key, ToString(outcome));
    return outcome == LearnOutcome::Learned;
}

// The callbacks capture nothing, so the plans can be built before a hero exists, follow a replaced
// hero and be copied with the manager.
BuildPlans MakePlans() {
    return BuildPlans(
        []() -> HeroModel* { return Hero::Instance ? &Hero::Instance->model() : nullptr; },
        [](const std::string& key) {
            // The slot is checked at each call, so a fake assigned after the manager was built
            // still takes effect.
            return BuildPlanManager::learnSkill ? BuildPlanManager::learnSkill(key)
                                                : LearnOnTheSkillPage(key);
        });
}
}  // namespace

BuildPlanManager::BuildPlanManager() : plans_(MakePlans()) {}

// Copies the plans but not the connections, whose callbacks belong to the source object; the copy
// makes its own in Awake.
BuildPlanManager::BuildPlanManager(const BuildPlanManager& o) : Component(o), plans_(o.plans_) {}

void BuildPlanManager::Awake() {
    if (BuildPlanManager::Instance && BuildPlanManager::Instance.Get() != this) {
        // There is one; a second copy goes at once.
        engine::Log::Warning("[BuildPlanManager](Awake) a second manager is destroyed");
        // Returning here keeps the second manager from loading or subscribing, so a level-up is
        // not handled twice.
        engine::Destroy(this);
        return;
    }
    BuildPlanManager::Instance = engine::Ref<BuildPlanManager>(this);
    // Loaded before the level-up connection is made, so learning does not run on the constructor's
    // default lists.
    plans_.Load();
    connections_ += Hero::OnLevelUp.Connect(this, [this] { plans_.AutoLearnSkills(); });
    connections_ += MainPanelController::onClose.Connect(this, [this] { SavePlans(); });
}

void BuildPlanManager::OnDestroy() {
    connections_ = engine::ConnectionBag{};
    // A destroyed second copy must not clear the reference to the manager still in use.
    if (BuildPlanManager::Instance.Get() == this) BuildPlanManager::Instance.Reset();
}

// The edits are already in the cached save data, so a failed write leaves them there for a later
// save.
bool BuildPlanManager::SavePlans() {
    if (SaveManager::Save(kSaveReason)) return true;
    engine::Log::Warning("[BuildPlanManager](SavePlans) the plans wait for the next save");
    return false;
}

}  // namespace ashvale
