#pragma once
// The build-plan panel: five plan tabs (the locked ones with an unlock button), the plan's
// own copy of the battle-skill tree where it is recorded (plan_tree.h), a summary of the
// selected plan and its next skill, and the clear, use or stop and return buttons. It edits
// the plans through the build-plan manager and never holds a rule of its own; closing it
// saves through the save manager.
//
// The skill page shows it ("Prefabs/UI/Build Plan Panel") over its battle-skill tree and
// hides it again on `onClose`.
#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"

namespace ashvale {

class BuildPlans;
class BuildPlanTreeController;
class CommonConfirmWindow;

class MainPanelController : public engine::Component, public INavigationWindow {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Build Plan Panel";
    static constexpr int kPlanCount = 5;

    // Raised when the panel closes (the manager saves, the skill page shows its tree again).
    static engine::Event<> onClose;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> resetBtn;   // clear
    engine::Ref<engine::Button> useBtn;     // use or stop
    engine::Ref<engine::Button> returnBtn;  // return
    std::array<engine::Ref<engine::Toggle>, kPlanCount> planTgl;
    std::array<engine::Ref<engine::Text>, kPlanCount> planTxt;
    // Unlock buttons of plans 2 to 5 (index 0 stays empty).
    std::array<engine::Ref<engine::Button>, kPlanCount> planUnlockBtn;
    engine::Ref<engine::Text> infoTxt;
    engine::Ref<engine::Text> needSkpTxt;
    engine::Ref<BuildPlanTreeController> buildPlanTree;

    // The plan the panel shows (not the selected one).
    int ShownPlan() const { return shownPlan_; }
    bool Started() const { return started_; }

    void ShowPlan(int plan);
    void RefreshPlanView(int plan);
    void UpdateUi();
    void RefreshPlanLocks();
    void SyncPlanToggles();
    static void SetToggleSilently(engine::Toggle* toggle, bool on);
    void OnPlanToggled(int plan, bool on);

    // Each opens its confirm window and returns it; the apply action does the change.
    CommonConfirmWindow* ConfirmClearPlan();
    void ClearSelectedPlan();
    CommonConfirmWindow* ConfirmUseOrStopPlan();
    void UseSelectedPlan();
    void StopPlan();
    CommonConfirmWindow* ShowUnlockPlanConfirm();
    // Unlocks the next plan; shows the result window and returns whether it unlocked.
    bool UnlockPlan();

    bool IsCanBack() const override { return true; }
    // Raises onClose and hides the panel.
    void Close() override;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static BuildPlans* Plans();
    static CommonConfirmWindow* OpenConfirm(const std::string& title, const std::string& desc,
                                            std::function<void()> apply);
    int shownPlan_ = 1;
    bool started_ = false;
    engine::ConnectionBag connections_;
};

class BuildPlanPanelTemplates {
  public:
    static void Register();
};

}  // namespace ashvale
