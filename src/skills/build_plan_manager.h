#pragma once
// The one build-plan manager of a run: it owns the plans (build_plan.h), loads them when
// created, learns along the selected plan after every level-up of the hero, and writes the
// save through the save manager when the plan panel closes. Others reach it through
// BuildPlanManager::Instance.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "skills/build_plan.h"

namespace ashvale {

class BuildPlanManager : public engine::Component {
  public:
    // The reason of the save written when the plan panel closes.
    static constexpr const char* kSaveReason = "Build plan";

    // The learning operation (true only when the skill was learned). Without an assignment
    // it is the skill page's SkillManager::LearnSkillById, the rule and effects of its learn
    // button, page or no page; tests assign fakes.
    static engine::Slot<bool(const std::string& key)> learnSkill;
    // The manager of "Home", set by the manager itself when it wakes (it lives in a later scene
    // than the services).
    static engine::Ref<BuildPlanManager> Instance;

    BuildPlanManager();
    BuildPlanManager(const BuildPlanManager& o);
    BuildPlanManager& operator=(const BuildPlanManager&) = delete;

    BuildPlans& plans() { return plans_; }
    const BuildPlans& plans() const { return plans_; }

    // Writes the cached save file through the save manager's protocol; false when it failed
    // (logged).
    bool SavePlans();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    BuildPlans plans_;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
