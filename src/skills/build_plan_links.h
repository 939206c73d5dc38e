#pragma once
// Puts the build plans into the skill page: its plan button opens the plan panel over the
// page once a plan is unlocked, or else offers the first plan for a rewarded ad
// ("skillpreset"); closing the panel shows the page's tree again.
#include <string>

namespace ashvale {

class BuildPlanLinks {
  public:
    static constexpr const char* kAdPlacement = "skillpreset";
    // Fills SkillManager::openBuildPlan; once per process.
    static void Install();
    static void Reset();
    // The plan button's action (also for tests).
    static void OpenBuildPlan();
    // The rewarded ad's answer: only "skillpreset" unlocks the first plan.
    static void OnBuildPlanUnlockAdFinished(const std::string& placement);
};

}  // namespace ashvale
