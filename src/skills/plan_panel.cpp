/*
 * Connects the panel's widgets to the build plans and redraws them after a change. Start wires the
 * buttons and tabs; a tab turned on leads through ShowPlan to the tree and the texts, while a
 * button opens a question whose apply answer makes the change. The shown plan lives in the panel
 * and the plan in use in BuildPlans, and the two may differ. The plans are looked up at each use,
 * so the panel also runs with no manager.
 */
#include "skills/plan_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/text/replace_all.h"
#include "skills/build_plan.h"
#include "skills/build_plan_manager.h"
#include "skills/plan_tree.h"

namespace ashvale {
using namespace engine;

engine::Event<> MainPanelController::onClose;

namespace {
const StaticReset reset{"MainPanelController", [] { MainPanelController::onClose.Clear(); }};

// Falls back to the key itself while no tables are published or when the key has no row.
std::string SkillName(const std::string& key) {
    if (TableRegistry::IsPublished())
        if (const auto* row = TableRegistry::Current().SkillBattleDataByKey().Find(key))
            return Localize::SelectName(*row);
    return key;
}
}  // namespace

BuildPlans* MainPanelController::Plans() {
    return BuildPlanManager::Instance ? &BuildPlanManager::Instance->plans() : nullptr;
}

int MainPanelController::SelectedPlan() {
    const BuildPlans* plans = Plans();
    return plans ? plans->GetSelectPlan() : 0;
}

std::string MainPanelController::PriceText() {
    const BuildPlans* plans = Plans();
    // A deep amber: the price reads on the window's paper (a pale cream would vanish on it).
    return "<color=#B06A12>" + std::to_string(plans ? plans->GetUnlockPlanCost() : 0) + "</color>";
}

// Shown, the window's text is written again (it names the plan or the price of now).
const PlanQuestion* MainPanelController::Ask(const PlanQuestion& q) {
    q.window->SetActive(true);
    q.window->transform()->SetAsLastSibling();
    return &q;
}

// Called once per question: a second call would add the listeners again and run the answer twice
// per tap. The listeners hold Refs and test them, as the window or the panel may be gone by then.
// A null `onApply` makes a window that only closes.
void MainPanelController::Answer(PlanQuestion& q, void (MainPanelController::*onApply)()) {
    Ref<MainPanelController> self = this;
    Ref<GameObject> window = q.window;
    if (q.cancelBtn)
        q.cancelBtn->onClick.AddListener([window] {
            if (window) window->SetActive(false);
        });
    q.applyBtn->onClick.AddListener([self, window, onApply] {
        // Closed first: the answer may open the next window (the unlock's result).
        if (window) window->SetActive(false);
        if (self && onApply) (self.Get()->*onApply)();
    });
}

// ---- life ------------------------------------------------------------------------------------

void MainPanelController::Start() {
    Ref<MainPanelController> self = this;
    resetBtn->onClick.AddListener([self] {
        if (self) self->ConfirmClearPlan();
    });
    useBtn->onClick.AddListener([self] {
        if (self) self->ConfirmUseOrStopPlan();
    });
    returnBtn->onClick.AddListener([self] {
        if (self) self->Close();
    });
    Answer(clearAsk, &MainPanelController::ClearSelectedPlan);
    Answer(useAsk, &MainPanelController::UseSelectedPlan);
    Answer(stopAsk, &MainPanelController::StopPlan);
    Answer(unlockAsk, &MainPanelController::UnlockPlanAnswered);
    Answer(unlockedNote, nullptr);
    Answer(unlockFailedNote, nullptr);
    connections_ += BuildPlanIcon::OnRecord.Connect(this, [this] { UpdateUi(); });
    connections_ += BuildPlanIcon::OnReset.Connect(this, [this] { UpdateUi(); });
    connections_ += LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
    for (int n = 1; n <= kPlanCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        planTgl[i]->onValueChanged.AddListener([self, n](bool on) {
            if (self) self->OnPlanToggled(n, on);
        });
        // Plan 1 has no unlock button. The others don't pass their number on: with one plan
        // unlocked, the button on tab 5 still asks for plan 2.
        if (planUnlockBtn[i])
            planUnlockBtn[i]->onClick.AddListener([self] {
                if (self) self->ShowUnlockPlanConfirm();
            });
    }
    RefreshPlanLocks();
    // Has to follow the wiring above: it turns a tab on with notice, and that listener is what
    // first shows a plan.
    SyncPlanToggles();
    started_ = true;
}

void MainPanelController::OnEnable() {
    NavigationManager::Push(this);
    // Until Start has wired the tabs there is nothing to sync; a later opening reads the locks and
    // the plan in use again.
    if (started_) {
        RefreshPlanLocks();
        SyncPlanToggles();
    }
}

void MainPanelController::OnDisable() {
    // A question left open goes with the panel (the skill page's tabs can hide it).
    for (PlanQuestion* q :
         {&clearAsk, &useAsk, &stopAsk, &unlockAsk, &unlockedNote, &unlockFailedNote})
        if (q->window) q->window->SetActive(false);
    NavigationManager::Pop(this);
}

// Listeners run while the panel is still active; hiding it then brings OnDisable, which closes
// open questions and pops the panel.
void MainPanelController::Close() {
    if (onClose.HasListeners()) onClose.Invoke();
    gameObject()->SetActive(false);
}

// ---- plans -----------------------------------------------------------------------------------

void MainPanelController::SetToggleSilently(Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

void MainPanelController::OnPlanToggled(int plan, bool on) {
    // The toggle turned off is told first; the plan of the one turned on is shown.
    if (on) ShowPlan(plan);
}

// The one place that changes `shownPlan_`, and it does so before the redraw, because UpdateUi
// reads the field.
void MainPanelController::ShowPlan(int plan) {
    shownPlan_ = plan;
    if (BuildPlans* plans = Plans()) plans->showingPlan = plan;
    RefreshPlanView(plan);
}

void MainPanelController::RefreshPlanView(int plan) {
    buildPlanTree->ShowSkillTree(plan);
    UpdateUi();
}

// With a count of 2, tab 2 can be tapped and shows its name, while tabs 3 to 5 show their unlock
// button instead. No manager counts as 0 and locks all four.
void MainPanelController::RefreshPlanLocks() {
    const BuildPlans* plans = Plans();
    const std::int32_t count = plans ? plans->PlanUnlockCount() : 0;
    for (int n = 2; n <= kPlanCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const bool unlocked = count >= n;
        planTgl[i]->SetInteractable(unlocked);
        planTxt[i]->gameObject()->SetActive(unlocked);
        planUnlockBtn[i]->gameObject()->SetActive(!unlocked);
    }
}

void MainPanelController::SyncPlanToggles() {
    int shown = SelectedPlan();
    // No plan in use (0) falls to plan 1, and the range check keeps the index below valid.
    if (shown < 1 || shown > kPlanCount) shown = 1;
    // The tabs go off unheard first, so SetIsOn is a real change even for a tab that was already
    // on, and its listener redraws the plan.
    for (auto& t : planTgl) SetToggleSilently(t.Get(), false);
    planTgl[static_cast<std::size_t>(shown - 1)]->SetIsOn(true);
}

void MainPanelController::UpdateUi() {
    const BuildPlans* plans = Plans();
    const int selected = SelectedPlan();
    // Light letters on the wooden tabs, dark ones on the paper face of the shown plan.
    for (std::size_t i = 0; i < planTgl.size(); ++i)
        planTxt[i]->SetColor(planTgl[i]->isOn() ? UiKit::Ink::Dark : UiKit::Ink::Light);
    // Bound by key, not set as plain text, so the label follows the language. With no plan in use
    // `selected` is 0, which matches no tab, and the label offers the use.
    useTxt->GetComponent<kit::LocalizedText>()->Bind(
        shownPlan_ == selected ? ui_text::BuildPlanStop : ui_text::BuildPlanUse);
    if (!plans) return;
    std::string info = Localize::Txt("BuildPlan_Info_SelectPlan") + " " +
                       (selected > 0 ? ReplaceAll(Localize::Txt("BuildPlan_PlanName"), "{0}",
                                                  std::to_string(selected))
                                     : Localize::Txt("BuildPlan_Info_SelectPlan_Null"));
    if (selected > 0) {
        info += "\n" + Localize::Txt("BuildPlan_Info_NextSkill") + " ";
        if (const auto next = plans->GetNextAutoLearnSkillKey()) {
            const std::string name = SkillName(*next);
            info += plans->errorSkillKey() ? "<color=#FF0000FF>" + name + "</color>" : name;
        } else {
            info += Localize::Txt("BuildPlan_Info_NextSkill_Null");
        }
    }
    infoTxt->SetText(info);
    // The default skill is in the list but needs no point: "mee1" and three more give 4 - 1 = 3.
    // This counts the shown plan, while the summary above tells of the plan in use.
    needSkpTxt->SetText(
        Localize::Txt("BuildPlan_Info_NeedSkp") + " " +
        std::to_string(static_cast<int>(plans->GetPlanList(shownPlan_).size()) - 1));
}

// ---- buttons ---------------------------------------------------------------------------------

const PlanQuestion* MainPanelController::ConfirmClearPlan() {
    return Ask(clearAsk);
}

void MainPanelController::ClearSelectedPlan() {
    if (BuildPlans* plans = Plans()) plans->ClearPlan(shownPlan_);
    RefreshPlanView(shownPlan_);
}

// With plan 2 in use, tab 2 asks to stop and tab 1 asks to use.
const PlanQuestion* MainPanelController::ConfirmUseOrStopPlan() {
    return Ask(shownPlan_ == SelectedPlan() ? stopAsk : useAsk);
}

void MainPanelController::UseSelectedPlan() {
    if (BuildPlans* plans = Plans())
        if (!plans->SetSelectPlan(shownPlan_))
            Log::Warning("[MainPanelController](UseSelectedPlan) the plan is not unlocked");
    RefreshPlanView(shownPlan_);
}

void MainPanelController::StopPlan() {
    if (BuildPlans* plans = Plans()) plans->SetSelectPlan(0);
    RefreshPlanView(shownPlan_);
}

const PlanQuestion* MainPanelController::ShowUnlockPlanConfirm() {
    Log::Info("ShowUnlock");
    return Ask(unlockAsk);
}

// No manager counts as a failed unlock. Only a success changes the locks, and the shown plan
// stays, so the new tab still has to be tapped.
bool MainPanelController::UnlockPlan() {
    BuildPlans* plans = Plans();
    const bool ok = plans && plans->UnlockPlan() == PlanUnlockResult::Unlocked;
    if (ok) RefreshPlanLocks();
    Ask(ok ? unlockedNote : unlockFailedNote);
    return ok;
}

}  // namespace ashvale
