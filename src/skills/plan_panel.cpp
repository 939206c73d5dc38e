#include "skills/plan_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/ui_kit.h"
#include "services/service_manager.h"
#include "skills/build_plan.h"
#include "skills/build_plan_manager.h"
#include "skills/plan_tree.h"

namespace ashvale {
using namespace engine;
using ui_place::Child;
using ui_place::Fill;

engine::Event<> MainPanelController::onClose;

namespace {
const StaticReset reset{"MainPanelController", [] { MainPanelController::onClose.Clear(); }};

std::string Replace(std::string text, std::string_view tag, const std::string& value) {
    for (std::size_t at = text.find(tag); at != std::string::npos;
         at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
    return text;
}

std::string SkillName(const std::string& key) {
    if (TableRegistry::IsPublished())
        if (const auto* row = TableRegistry::Current().SkillBattleDataByKey().Find(key))
            return Localize::SelectName(*row);
    return key;
}

void SetLabel(const Ref<Button>& button, const std::string& text) {
    if (!button) return;
    if (auto* t = button->GetComponentInChildren<Text>(true)) t->SetText(text);
}
}  // namespace

BuildPlans* MainPanelController::Plans() {
    return ServiceManager::BuildPlanManager ? &ServiceManager::BuildPlanManager->plans() : nullptr;
}

CommonConfirmWindow* MainPanelController::OpenConfirm(const std::string& title,
                                                      const std::string& desc,
                                                      std::function<void()> apply) {
    CommonConfirmWindow* w = CommonConfirmWindow::Create(title, desc, std::move(apply), nullptr);
    Modal::Open(w->gameObject(), false, true);
    return w;
}

// ---- life ------------------------------------------------------------------------------------

void MainPanelController::Start() {
    Ref<MainPanelController> self = this;
    auto bind = [&](const Ref<Button>& b, void (MainPanelController::*f)()) {
        if (!b) return;
        b->onClick.AddListener([self, f] {
            if (self) (self.Get()->*f)();
        });
    };
    if (resetBtn)
        resetBtn->onClick.AddListener([self] {
            if (self) self->ConfirmClearPlan();
        });
    if (useBtn)
        useBtn->onClick.AddListener([self] {
            if (self) self->ConfirmUseOrStopPlan();
        });
    bind(returnBtn, &MainPanelController::Close);
    connections_ += BuildPlanIcon::OnRecord.Connect(this, [this] { UpdateUi(); });
    connections_ += BuildPlanIcon::OnReset.Connect(this, [this] { UpdateUi(); });
    connections_ += LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
    for (int n = 1; n <= kPlanCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (planTgl[i])
            planTgl[i]->onValueChanged.AddListener([self, n](bool on) {
                if (self) self->OnPlanToggled(n, on);
            });
        if (planUnlockBtn[i])
            planUnlockBtn[i]->onClick.AddListener([self] {
                if (self) self->ShowUnlockPlanConfirm();
            });
    }
    RefreshPlanLocks();
    SyncPlanToggles();
    started_ = true;
}

void MainPanelController::OnEnable() {
    NavigationManager::Push(this);
    if (started_) {
        RefreshPlanLocks();
        SyncPlanToggles();
    }
}

void MainPanelController::OnDisable() {
    NavigationManager::Pop();
}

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

void MainPanelController::ShowPlan(int plan) {
    shownPlan_ = plan;
    if (BuildPlans* plans = Plans()) plans->showingPlan = plan;
    RefreshPlanView(plan);
}

void MainPanelController::RefreshPlanView(int plan) {
    if (buildPlanTree) buildPlanTree->ShowSkillTree(plan);
    UpdateUi();
}

void MainPanelController::RefreshPlanLocks() {
    const BuildPlans* plans = Plans();
    const std::int32_t count = plans ? plans->PlanUnlockCount() : 0;
    for (int n = 1; n <= kPlanCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (planTxt[i])
            planTxt[i]->SetText(
                Replace(Localize::Txt("BuildPlan_PlanName"), "{0}", std::to_string(n)));
        if (n == 1) continue;
        const bool unlocked = count >= n;
        if (planTgl[i]) planTgl[i]->SetInteractable(unlocked);
        if (planTxt[i]) planTxt[i]->gameObject()->SetActive(unlocked);
        if (planUnlockBtn[i]) planUnlockBtn[i]->gameObject()->SetActive(!unlocked);
    }
}

void MainPanelController::SyncPlanToggles() {
    const BuildPlans* plans = Plans();
    int shown = plans ? plans->GetSelectPlan() : 0;
    if (shown < 1 || shown > kPlanCount) shown = 1;
    for (auto& t : planTgl) SetToggleSilently(t.Get(), false);
    const auto i = static_cast<std::size_t>(shown - 1);
    if (planTgl[i])
        planTgl[i]->SetIsOn(true);
    else
        ShowPlan(shown);
}

void MainPanelController::UpdateUi() {
    const BuildPlans* plans = Plans();
    const int selected = plans ? plans->GetSelectPlan() : 0;
    if (title) title->SetText(Localize::Txt("BuildPlan_Plan"));
    // Light letters on the wooden tabs, dark ones on the paper face of the shown plan.
    for (std::size_t i = 0; i < planTgl.size(); ++i)
        if (planTxt[i])
            planTxt[i]->SetColor(planTgl[i] && planTgl[i]->isOn() ? UiKit::Ink::Dark
                                                                  : UiKit::Ink::Light);
    SetLabel(resetBtn, Localize::Txt("BuildPlan_Clear"));
    SetLabel(useBtn, Localize::Txt(shownPlan_ == selected ? "BuildPlan_Stop" : "BuildPlan_Use"));
    SetLabel(returnBtn, Localize::Txt("BuildPlan_Return"));
    if (!plans) return;
    std::string info = Localize::Txt("BuildPlan_Info_SelectPlan") + " " +
                       (selected > 0 ? Replace(Localize::Txt("BuildPlan_PlanName"), "{0}",
                                               std::to_string(selected))
                                     : Localize::Txt("BuildPlan_Info_SelectPlan_Null")) +
                       "\n";
    if (selected > 0) {
        info += Localize::Txt("BuildPlan_Info_NextSkill") + " ";
        if (const auto next = plans->GetNextAutoLearnSkillKey()) {
            const std::string name = SkillName(*next);
            info += plans->errorSkillKey() ? "<color=#FF0000FF>" + name + "</color>" : name;
        } else {
            info += Localize::Txt("BuildPlan_Info_NextSkill_Null");
        }
    }
    if (infoTxt) infoTxt->SetText(info);
    if (needSkpTxt)
        needSkpTxt->SetText(
            Localize::Txt("BuildPlan_Info_NeedSkp") + " " +
            std::to_string(static_cast<int>(plans->GetPlanList(shownPlan_).size()) - 1));
}

// ---- buttons ---------------------------------------------------------------------------------

CommonConfirmWindow* MainPanelController::ConfirmClearPlan() {
    Ref<MainPanelController> self = this;
    return OpenConfirm(
        Localize::Txt("BuildPlan_Title_Clear"),
        Replace(Localize::Txt("BuildPlan_Desc_Clear"), "{1}", std::to_string(shownPlan_)), [self] {
            if (self) self->ClearSelectedPlan();
        });
}

void MainPanelController::ClearSelectedPlan() {
    if (BuildPlans* plans = Plans()) plans->ClearPlan(shownPlan_);
    RefreshPlanView(shownPlan_);
}

CommonConfirmWindow* MainPanelController::ConfirmUseOrStopPlan() {
    const BuildPlans* plans = Plans();
    const int selected = plans ? plans->GetSelectPlan() : 0;
    Ref<MainPanelController> self = this;
    if (shownPlan_ == selected) {
        return OpenConfirm(
            Localize::Txt("BuildPlan_Title_Stop"),
            Replace(Localize::Txt("BuildPlan_Desc_Stop"), "{1}", std::to_string(selected)), [self] {
                if (self) self->StopPlan();
            });
    }
    return OpenConfirm(
        Localize::Txt("BuildPlan_Title_Use"),
        Replace(Localize::Txt("BuildPlan_Desc_Use"), "{1}", std::to_string(shownPlan_)), [self] {
            if (self) self->UseSelectedPlan();
        });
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

CommonConfirmWindow* MainPanelController::ShowUnlockPlanConfirm() {
    Log::Info("ShowUnlock");
    const BuildPlans* plans = Plans();
    const std::string price =
        "<color=#FDECB5>" + std::to_string(plans ? plans->GetUnlockPlanCost() : 0) + "</color>";
    Ref<MainPanelController> self = this;
    return OpenConfirm(Localize::Txt("BuildPlan_UnlockPlan_Title"),
                       Replace(Localize::Txt("BuildPlan_UnlockPlan_Desc"), "{1}", price), [self] {
                           if (self) self->UnlockPlan();
                       });
}

bool MainPanelController::UnlockPlan() {
    BuildPlans* plans = Plans();
    const bool ok = plans && plans->UnlockPlan() == PlanUnlockResult::Unlocked;
    if (ok) RefreshPlanLocks();
    OpenConfirm(Localize::Txt("BuildPlan_UnlockPlan_Title"),
                Localize::Txt(ok ? "BuildPlan_UnlockPlan_Succeed" : "BuildPlan_UnlockPlan_Failed"),
                nullptr);
    return ok;
}

// ---- template --------------------------------------------------------------------------------

namespace {

Button* BottomButton(const std::string& name, GameObject* row, UiKit::ButtonStyle style) {
    GameObject* go = CreateUiObject(name, row->transform());
    auto* le = go->AddComponent<LayoutElement>();
    le->preferredWidthValue = 300;
    le->preferredHeightValue = 136;
    return UiKit::MakeButton(go, style, 48);
}

GameObject* BuildPanel() {
    GameObject* root = GameObject::Create<RectTransform>("Build Plan Panel");
    static_cast<RectTransform*>(root->transform())->Stretch();
    auto* p = root->AddComponent<MainPanelController>();
    UiKit::Panel(root);
    GameObject* ribbon = Child("Header", root, {0.5f, 1}, {0.5f, 1}, -330, -88, -330, -36);
    p->title = UiKit::Ribbon(ribbon, 58);

    // The five plan tabs.
    GameObject* tabs = Child("Plans", root, {0, 1}, {1, 1}, 50, -(120 + 150), 50, 120);
    auto* row = tabs->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childForceExpandWidth = true;
    row->childForceExpandHeight = true;
    auto* group = tabs->AddComponent<ToggleGroup>();
    for (int n = 1; n <= MainPanelController::kPlanCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        GameObject* tab = CreateUiObject("Plan" + std::to_string(n), tabs->transform());
        Image* back = UiKit::SlicedImage(tab, "UI/Kit/Tab/Normal");
        back->SetRaycastTarget(true);
        Image* on = UiKit::SlicedImage(Fill("Selected", tab), "UI/Kit/Tab/Selected");
        on->SetRaycastTarget(false);
        Text* label = UiKit::Label(Fill("Label", tab, 8), 40, UiKit::Ink::Light,
                                   TextAnchor::MiddleCenter, true);
        label->SetHorizontalOverflow(Text::Overflow::Overflow);
        auto* toggle = tab->AddComponent<Toggle>();
        toggle->targetGraphic = Ref<Graphic>(back);
        toggle->graphic = Ref<Graphic>(on);
        toggle->SetGroup(group);
        p->planTgl[i] = toggle;
        p->planTxt[i] = label;
        if (n > 1) {
            GameObject* unlock =
                Child("Unlock", tab, {0.5f, 0.5f}, {0.5f, 0.5f}, -62, -52, -62, -52);
            Button* b = UiKit::MakeButton(unlock, UiKit::ButtonStyle::Blue, 58);
            if (auto* t = b->GetComponentInChildren<Text>(true)) t->SetText("+");
            p->planUnlockBtn[i] = b;
        }
    }

    // The tree between the tabs and the summary.
    GameObject* treeArea = Child("Tree", root, {0, 0}, {1, 1}, 40, 40 + 136 + 30 + 170, 40, 290);
    p->buildPlanTree = BuildPlanTreeTemplates::BuildTree(treeArea);

    GameObject* summary =
        Child("Summary", root, {0, 0}, {1, 0}, 50, 40 + 136 + 20, 50, -(40 + 136 + 20 + 160));
    UiKit::Card(summary)->SetRaycastTarget(false);
    p->infoTxt = UiKit::Label(Child("Info", summary, {0, 0}, {0.68f, 1}, 30, 10, 10, 10), 38,
                              UiKit::Ink::Dark, TextAnchor::MiddleLeft, false);
    p->needSkpTxt = UiKit::Label(Child("NeedSkp", summary, {0.68f, 0}, {1, 1}, 10, 10, 30, 10), 36,
                                 UiKit::Ink::Soft, TextAnchor::MiddleRight, true);

    GameObject* buttons = Child("Buttons", root, {0, 0}, {1, 0}, 40, 40, 40, -(40 + 136));
    auto* layout = buttons->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 30;
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    p->resetBtn = BottomButton("Clear", buttons, UiKit::ButtonStyle::Cancel);
    p->useBtn = BottomButton("Use", buttons, UiKit::ButtonStyle::Confirm);
    p->returnBtn = BottomButton("Return", buttons, UiKit::ButtonStyle::Neutral);
    return root;
}

}  // namespace

void BuildPlanPanelTemplates::Register() {
    BuildPlanTreeTemplates::Register();
    Resources::Register(MainPanelController::kTemplatePath, BuildPanel);
}

}  // namespace ashvale
