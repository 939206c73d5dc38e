/*
 * Connects the skill page's plan button to the plan panel. Install hooks the button and the
 * panel's close event; a press then either shows the panel or, while no plan is unlocked, asks the
 * player to watch an ad. The ad's finish event comes back to OnBuildPlanUnlockAdFinished, which
 * unlocks the first plan and reports it. The event connections sit in one shared state, which
 * Reset clears so that Install can run again.
 */
#include "skills/build_plan_links.h"

#include "economy/ads_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/modal.h"
#include "skills/build_plan_manager.h"
#include "skills/plan_panel.h"
#include "skills/plan_tree.h"
#include "skills/skill_page.h"
#include "skills/skill_tree_zoom.h"

namespace ashvale {
namespace {

struct State {
    bool installed = false;
    engine::Connection adFinished, panelClosed;
};
// Built on first use, so it does not depend on the order in which static objects of different
// source files are initialised.
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"BuildPlanLinks", [] { BuildPlanLinks::Reset(); }};

constexpr const char* kPanelName = MainPanelController::kName;

void Notice(const std::string& title, const std::string& desc, std::function<void()> apply) {
    CommonConfirmWindow* w = CommonConfirmWindow::Create(title, desc, std::move(apply), nullptr);
    Modal::Open(w->gameObject(), false, true);
}

// The page's tree comes back when the panel closes.
void CloseBuildPlan() {
    // The page may be gone by the time the panel closes, so both it and its tree are checked.
    if (SkillManager::Instance && SkillManager::Instance->treeArea)
        SkillManager::Instance->treeArea->SetActive(true);
}

void ShowPanel() {
    if (!SkillManager::Instance) return;
    engine::GameObject* host = SkillManager::Instance->gameObject();
    // A panel made earlier is found by name under the page and reused, so closing and reopening
    // does not build another.
    engine::Transform* found = host->transform()->Find(kPanelName);
    engine::GameObject* panel = found ? found->gameObject() : nullptr;
    if (!panel) {
        panel = MainPanelController::Create(host->transform())->gameObject();
        // The page's zoom scales the plan tree too.
        if (auto* zoom = host->GetComponent<SkillTreeScale>())
            if (auto* p = panel->GetComponent<MainPanelController>(); p && p->buildPlanTree) {
                // Needed just once, when the panel is created, since the reused panel keeps the
                // same tree.
                zoom->buildPlanScrollRect = p->buildPlanTree->scrollView;
                zoom->contentBuildPlanSkill = p->buildPlanTree->battleSkillContent;
            }
    }
    SkillManager::Instance->HideInfo();
    // The panel carries its own tree; the page's is hidden under it.
    if (SkillManager::Instance->treeArea) SkillManager::Instance->treeArea->SetActive(false);
    // Moved to the end of the page's children on each opening, so siblings added since then do not
    // cover it.
    panel->transform()->SetAsLastSibling();
    panel->SetActive(true);
}

}  // namespace

void BuildPlanLinks::Install() {
    auto& s = S();
    // A second call would otherwise connect the close event again.
    if (s.installed) return;
    s.installed = true;
    SkillManager::openBuildPlan = [] { OpenBuildPlan(); };
    s.panelClosed = MainPanelController::onClose.Connect([] { CloseBuildPlan(); });
}

void BuildPlanLinks::Reset() {
    auto& s = S();
    s.adFinished.Disconnect();
    s.panelClosed.Disconnect();
    s.installed = false;
}

void BuildPlanLinks::OpenBuildPlan() {
    if (!BuildPlanManager::Instance) {
        engine::Log::Warning("[SkillManager](OpenBuildPlan) no build-plan manager");
        return;
    }
    // One unlocked plan is enough to open the panel; further plans do not pass through the ad.
    if (BuildPlanManager::Instance->plans().PlanUnlockCount() > 0) {
        ShowPanel();
        return;
    }
    Notice(Localize::Txt("BuildPlan_Unlock_Title"), Localize::Txt("BuildPlan_Unlock_Desc"), [] {
        // Looked up when the player confirms, not when the question appears, because the manager
        // may have changed in between.
        AdsManager* ads = AdsManager::Instance();
        if (!ads) return;
        auto& s = S();
        // An ad that was started but not finished can leave a listener behind; it is dropped
        // before a new one is connected.
        s.adFinished.Disconnect();
        // Connected before ShowAds, since an ad may reward at once, inside that call.
        s.adFinished = ads->onAdsFinish.Connect(
            [](const std::string& placement) { OnBuildPlanUnlockAdFinished(placement); });
        ads->ShowAds(kAdPlacement);
    });
}

void BuildPlanLinks::OnBuildPlanUnlockAdFinished(const std::string& placement) {
    if (placement != kAdPlacement) return;
    // Ends listening before the unlock. A further finish event with this placement would call
    // UnlockPlan again, and from the second plan on that costs crystals.
    S().adFinished.Disconnect();
    if (!BuildPlanManager::Instance) return;
    // Success is announced but the panel stays closed; the player presses the button again to open
    // it.
    if (BuildPlanManager::Instance->plans().UnlockPlan() != PlanUnlockResult::Unlocked) return;
    Notice(Localize::Txt("BuildPlan_Unlock_Title"), Localize::Txt("BuildPlan_Unlock_Succeed"),
           nullptr);
}

}  // namespace ashvale
