#pragma once
// The build-plan panel: five plan tabs (the locked ones with an unlock button), the plan's
// own copy of the battle-skill tree where it is recorded (plan_tree.h), a summary of the
// selected plan and its next skill, and the clear, use or stop and return buttons. It edits
// the plans through the build-plan manager and never holds a rule of its own; closing it
// saves through the save manager.
//
// The skill page builds it (Create) over its battle-skill tree, once, and hides it again on
// `onClose`. Its questions (clear, use, stop, unlock and the unlock's
// result) are windows of its own page, drawn over it. The layout is plan_panel_view.cpp.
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

// One of the panel's questions: a window with its text, its answer and its way back (a
// result has only the answer).
struct PlanQuestion {
    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Button> applyBtn, cancelBtn;
};

class MainPanelController : public engine::Component, public INavigationWindow {
  public:
    static constexpr const char* kName = "Build Plan Panel";
    static constexpr int kPlanCount = 5;

    // Raised when the panel closes (the manager saves, the skill page shows its tree again).
    static engine::Event<> onClose;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> resetBtn;   // clear
    engine::Ref<engine::Button> useBtn;     // use or stop
    engine::Ref<engine::Text> useTxt;       // its label, which names what it does
    engine::Ref<engine::Button> returnBtn;  // return
    std::array<engine::Ref<engine::Toggle>, kPlanCount> planTgl;
    std::array<engine::Ref<engine::Text>, kPlanCount> planTxt;
    // Unlock buttons of plans 2 to 5 (index 0 stays empty).
    std::array<engine::Ref<engine::Button>, kPlanCount> planUnlockBtn;
    engine::Ref<engine::Text> infoTxt;
    engine::Ref<engine::Text> needSkpTxt;
    engine::Ref<BuildPlanTreeController> buildPlanTree;
    PlanQuestion clearAsk, useAsk, stopAsk, unlockAsk, unlockedNote, unlockFailedNote;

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

    // Each opens its question and returns it; its answer does the change.
    const PlanQuestion* ConfirmClearPlan();
    void ClearSelectedPlan();
    const PlanQuestion* ConfirmUseOrStopPlan();
    void UseSelectedPlan();
    void StopPlan();
    const PlanQuestion* ShowUnlockPlanConfirm();
    // Unlocks the next plan; shows the result window and returns whether it unlocked.
    bool UnlockPlan();

    bool IsCanBack() const override { return true; }
    // Raises onClose and hides the panel.
    void Close() override;

    // Builds the panel filling `parent`, shown. It is built where it shows rather than copied
    // from a template, so its texts keep following the language.
    static MainPanelController* Create(engine::Transform* parent);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static BuildPlans* Plans();
    // The plan in use (0 for none), and the price of the next plan as the unlock asks it.
    static int SelectedPlan();
    static std::string PriceText();
    const PlanQuestion* Ask(const PlanQuestion& q);
    void Answer(PlanQuestion& q, void (MainPanelController::*onApply)());
    void UnlockPlanAnswered() { UnlockPlan(); }
    int shownPlan_ = 1;
    bool started_ = false;
    engine::ConnectionBag connections_;
};

class BuildPlanPanelTemplates {
  public:
    // The tree's node template.
    static void Register();
};

}  // namespace ashvale
