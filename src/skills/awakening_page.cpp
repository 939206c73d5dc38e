#include "skills/awakening_page.h"

#include <fmt/format.h>

#include <string>

#include "battle/hero.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/log_base.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {
using namespace engine;
using ui_place::Child;
using ui_place::Fill;
using ui_place::Root;

namespace {

std::int32_t HeroLevel() {
    return Hero::Instance ? Hero::Instance->Level() : 0;
}

float HeroLevelCap() {
    return Hero::Instance ? Hero::Instance->GetTalentValue(Awakening::kLevelCapTalent, 1, 0) : 0;
}

const std::vector<AwakenData>& AwakenTable() {
    static const std::vector<AwakenData> none;
    if (!TableRegistry::IsPublished()) return none;
    return TableRegistry::Current().GetSceneTables().awaken.dataArray;
}

// The level cap as the page writes it: a whole value without decimals, independent of the
// locale.
std::string CapText(float cap) {
    return fmt::format("{}", cap);
}

std::string Replace(std::string text, std::string_view tag, const std::string& value) {
    for (std::size_t at = text.find(tag); at != std::string::npos;
         at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
    return text;
}

// A band across the top of its parent: `top` below the parent's top edge, `height` tall.
GameObject* TopBand(const std::string& name, GameObject* parent, float inset, float top,
                    float height) {
    return Child(name, parent, {0, 1}, {1, 1}, inset, -(top + height), inset, top);
}

Text* SetButtonLabel(Button* button, const std::string& text) {
    if (!button) return nullptr;
    auto* label = button->GetComponentInChildren<Text>(true);
    if (label) label->SetText(text);
    return label;
}

}  // namespace

// ---- panel -----------------------------------------------------------------------------------

AwakenPanelController* AwakenPanelController::Open() {
    GameObject* go = Modal::Open(kTemplatePath, false, true);
    return go ? go->GetComponent<AwakenPanelController>() : nullptr;
}

void AwakenPanelController::Awake() {
    Awakening::Load();
    if (closeButton) {
        Ref<AwakenPanelController> self = this;
        closeButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
}

void AwakenPanelController::Start() {
    connections_ += Hero::OnLevelUp.Connect(this, [this] { RefreshLevelTexts(); });
    connections_ +=
        LocalizationManager::OnLanguageChange.Connect(this, [this] { RefreshLevelTexts(); });
}

void AwakenPanelController::OnEnable() {
    NavigationManager::Push(this);
    OnSetup();
    RefreshLevelTexts();
}

void AwakenPanelController::OnDisable() {
    NavigationManager::Pop();
    ClearRows();
}

// Hiding (not Modal::Close) lets the modal layer move its dim under the window left open.
void AwakenPanelController::Close() {
    gameObject()->SetActive(false);
}

void AwakenPanelController::ClearRows() {
    if (!content) return;
    std::vector<GameObject*> rows;
    for (int i = 0; i < content->childCount(); ++i)
        rows.push_back(content->GetChild(i)->gameObject());
    for (GameObject* row : rows) DestroyImmediate(row);
}

void AwakenPanelController::OnSetup() {
    ClearRows();
    if (!content) return;
    GameObject* tmpl = Resources::Load(AwakenInfoController::kTemplatePath);
    if (!tmpl) {
        Log::Error("[AwakenPanelController](OnSetup) no row template");
        return;
    }
    for (const std::int32_t slot : Awakening::SlotLevels(HeroLevel())) {
        auto* row = Instantiate(tmpl, content.Get())->GetComponent<AwakenInfoController>();
        const auto key = Awakening::MasteredAt(slot);
        const AwakenData* data = nullptr;
        if (key)
            for (const AwakenData& r : AwakenTable())
                if (r.Key() == *key) {
                    data = &r;
                    break;
                }
        if (data)
            row->OnSetupWithData(slot, AwakenAbility::FromRow(*data));
        else if (key)  // kept, but no longer in the table: its key stands for its name
            row->OnSetupWithData(slot, AwakenAbility{*key, *key, "", "", 0, 0});
        else
            row->OnSetup(slot);
    }
}

std::vector<AwakenInfoController*> AwakenPanelController::Rows() const {
    std::vector<AwakenInfoController*> out;
    if (!content) return out;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* r = content->GetChild(i)->GetComponent<AwakenInfoController>()) out.push_back(r);
    return out;
}

void AwakenPanelController::RefreshLabels() {
    if (title) title->SetText(Localize::Txt("Awaken_Title"));
    if (levelLabel) levelLabel->SetText(Localize::Txt("Awaken_Level"));
    if (maxLevelLabel) maxLevelLabel->SetText(Localize::Txt("Awaken_MaxLevel"));
    if (nextLabel) nextLabel->SetText(Localize::Txt("Awaken_NextLevel"));
    if (countLabel) countLabel->SetText(Localize::Txt("Awaken_Count"));
}

void AwakenPanelController::RefreshLevelTexts() {
    RefreshLabels();
    const std::int32_t lv = HeroLevel();
    const std::int32_t slots = Awakening::GetAwakenSlotCount(lv);
    if (level) level->SetText(std::to_string(lv));
    if (maxLevel) maxLevel->SetText(CapText(HeroLevelCap()));
    if (nextAwakenLevel) nextAwakenLevel->SetText(std::to_string(Awakening::NextAwakenLevel(lv)));
    if (masteredAbilitiesCount) masteredAbilitiesCount->SetText(std::to_string(slots));
    if (emptyHint) {
        emptyHint->SetText(Replace(Localize::Txt("Awaken_NoSlot"), "{0}",
                                   std::to_string(Awakening::FirstAwakenLevel)));
        emptyHint->gameObject()->SetActive(slots == 0);
    }
}

// ---- row -------------------------------------------------------------------------------------

void AwakenInfoController::ShowSlot(std::int32_t slotLevel) {
    lv = slotLevel;
    if (slotText) slotText->SetText("Lv." + std::to_string(slotLevel));
}

void AwakenInfoController::OnSetup(std::int32_t slotLevel) {
    ShowSlot(slotLevel);
    mastered_ = false;
    if (selection) selection->SetActive(true);
    if (information) information->SetActive(false);
    if (selectLabel)
        selectLabel->SetText(
            Replace(Localize::Txt("Awaken_SelectBtn"), "{0}", std::to_string(slotLevel)));
    if (SelectButton) {
        SelectButton->onClick.RemoveAllListeners();
        Ref<AwakenInfoController> self = this;
        SelectButton->onClick.AddListener([self] {
            if (self) self->OpenSelect();
        });
    }
}

void AwakenInfoController::OnSetupWithData(std::int32_t slotLevel, const AwakenAbility& ability) {
    ShowSlot(slotLevel);
    mastered_ = true;
    if (selection) selection->SetActive(false);
    if (information) information->SetActive(true);
    if (name) name->SetText(ability.name);
    if (desc) desc->SetText(ability.desc);
}

AwakenSelectController* AwakenInfoController::OpenSelect() {
    if (mastered_) return nullptr;  // a kept slot has no choice left
    GameObject* go = Modal::Open(AwakenSelectController::kTemplatePath, false, true);
    auto* window = go ? go->GetComponent<AwakenSelectController>() : nullptr;
    if (window) window->OnSetup(this);
    return window;
}

// ---- selection window ------------------------------------------------------------------------

void AwakenSelectController::OnEnable() {
    NavigationManager::Push(this);
}

void AwakenSelectController::OnDisable() {
    NavigationManager::Pop();
}

void AwakenSelectController::Close() {
    gameObject()->SetActive(false);
}

std::vector<AwakenToggleController*> AwakenSelectController::Toggles() const {
    std::vector<AwakenToggleController*> out;
    if (!content) return out;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* t = content->GetChild(i)->GetComponent<AwakenToggleController>())
            out.push_back(t);
    return out;
}

void AwakenSelectController::OnSetup(AwakenInfoController* row) {
    row_ = row;
    selected_.reset();
    if (title) title->SetText(Localize::Txt("Awaken_Select_Title"));
    if (confirm) {
        SetButtonLabel(confirm.Get(), Localize::Txt("Awaken_Confirm"));
        confirm->onClick.RemoveAllListeners();
        Ref<AwakenSelectController> self = this;
        confirm->onClick.AddListener([self] {
            if (self) self->ConfirmSelection();
        });
    }
    if (closeButton) {
        closeButton->onClick.RemoveAllListeners();
        Ref<AwakenSelectController> self = this;
        closeButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
    offered_ = Awakening::GetOffer(AwakenTable(), HeroLevel(), HeroLevelCap());
    if (hint) {
        hint->SetText(Localize::Txt(offered_.empty() ? "Awaken_NoOffer" : "Awaken_Select_Hint"));
    }
    GameObject* tmpl = Resources::Load(AwakenToggleController::kTemplatePath);
    auto* group = content ? content->GetComponent<ToggleGroup>() : nullptr;
    if (tmpl && content) {
        for (const AwakenAbility& ability : offered_) {
            auto* t = Instantiate(tmpl, content.Get())->GetComponent<AwakenToggleController>();
            t->OnSetup(ability);
            if (t->toggle) {
                t->toggle->SetIsOnWithoutNotify(false);
                t->toggle->SetGroup(group);
                Ref<AwakenSelectController> self = this;
                t->toggle->onValueChanged.AddListener([self, ability](bool on) {
                    if (self) self->Select(ability, on);
                });
            }
        }
    }
    RefreshConfirm();
}

void AwakenSelectController::Select(const AwakenAbility& ability, bool on) {
    if (on)
        selected_ = ability;
    else if (selected_ && selected_->key == ability.key)
        selected_.reset();
    RefreshConfirm();
}

void AwakenSelectController::RefreshConfirm() {
    if (confirm) confirm->SetInteractable(selected_.has_value());
}

AwakenConfirmResult AwakenSelectController::ConfirmSelection() {
    if (!row_) return AwakenConfirmResult::SlotNotOpen;
    const auto result = Awakening::Confirm(row_->lv, selected_, HeroLevel());
    if (result != AwakenConfirmResult::Mastered) return result;
    row_->OnSetupWithData(row_->lv, *selected_);
    Close();
    return result;
}

// ---- one offered ability ---------------------------------------------------------------------

void AwakenToggleController::OnSetup(const AwakenAbility& ability) {
    if (name) name->SetText(ability.name);
    if (desc) desc->SetText(ability.desc);
    if (toggle) {
        Ref<GameObject> mark = check;
        toggle->onValueChanged.AddListener([mark](bool on) {
            if (mark) mark->SetActive(on);
        });
    }
}

// ---- templates -------------------------------------------------------------------------------

namespace {

Text* Frame(GameObject* root, float halfWidth = 340, float titleSize = 60) {
    UiKit::Panel(root);
    GameObject* ribbon =
        Child("Header", root, {0.5f, 1}, {0.5f, 1}, -halfWidth, -88, -halfWidth, -36);
    return UiKit::Ribbon(ribbon, titleSize);
}

Button* Close(GameObject* root) {
    return UiKit::CloseButton(Child("Close", root, {1, 1}, {1, 1}, -84, -84, -20, -20));
}

// A vertical list filling the area, with its scroll bar.
RectTransform* List(GameObject* area, float spacing) {
    ScrollRect* scroll = CreateScrollView("Scroll View", area->transform());
    static_cast<RectTransform*>(scroll->transform())->Stretch();
    auto* layout = scroll->content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->padding = RectOffset{0, 0, 6, 6};
    layout->childForceExpandHeight = false;
    layout->childAlignment = TextAnchor::UpperCenter;
    auto* fitter = scroll->content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    UiKit::AddScrollbar(scroll);
    return scroll->content.Get();
}

// One of the four figures of the summary: a small label over a big value.
void Figure(GameObject* card, int index, Ref<Text>& label, Ref<Text>& value) {
    const float x0 = (index % 2) * 0.5f, y0 = index < 2 ? 0.5f : 0;
    GameObject* cell = Child("Figure" + std::to_string(index), card, {x0, y0},
                             {x0 + 0.5f, y0 + 0.5f}, 24, 8, 24, 8);
    label = UiKit::Label(Child("Label", cell, {0, 0.5f}, {1, 1}, 0, 0, 0, 0), 34, UiKit::Ink::Soft,
                         TextAnchor::LowerCenter, false);
    value = UiKit::Label(Child("Value", cell, {0, 0}, {1, 0.5f}, 0, 0, 0, 0), 54, UiKit::Ink::Dark,
                         TextAnchor::UpperCenter, true);
}

GameObject* BuildPanel() {
    GameObject* root = Root("Awaken Panel", 980, 1540);
    auto* p = root->AddComponent<AwakenPanelController>();
    p->title = Frame(root);
    p->closeButton = Close(root);

    GameObject* summary = TopBand("Summary", root, 60, 120, 300);
    UiKit::Card(summary)->SetRaycastTarget(false);
    Figure(summary, 0, p->levelLabel, p->level);
    Figure(summary, 1, p->maxLevelLabel, p->maxLevel);
    Figure(summary, 2, p->nextLabel, p->nextAwakenLevel);
    Figure(summary, 3, p->countLabel, p->masteredAbilitiesCount);

    GameObject* area = Child("Slots", root, {0, 0}, {1, 1}, 60, 60, 60, 450);
    p->content = List(area, 20);
    p->emptyHint = UiKit::Label(TopBand("Empty", area, 40, 80, 200), 42, UiKit::Ink::Soft,
                                TextAnchor::MiddleCenter, false);
    return root;
}

GameObject* BuildRow() {
    GameObject* root = Root("Awaken Info", 860, 210);
    auto* le = root->AddComponent<LayoutElement>();
    le->preferredWidthValue = 860;
    le->preferredHeightValue = 210;
    UiKit::Card(root)->SetRaycastTarget(false);
    auto* row = root->AddComponent<AwakenInfoController>();

    GameObject* slot = Child("Slot", root, {0, 0.5f}, {0, 0.5f}, 30, -75, -180, -75);
    UiKit::Slot(slot)->SetRaycastTarget(false);
    row->slotText =
        UiKit::Label(Fill("Level", slot, 10), 40, UiKit::Ink::Dark, TextAnchor::MiddleCenter, true);

    GameObject* selection = Child("Selection", root, {0, 0}, {1, 1}, 210, 0, 0, 0);
    row->selection = selection;
    GameObject* button =
        Child("Select Button", selection, {0.5f, 0.5f}, {0.5f, 0.5f}, -250, -66, -250, -66);
    row->SelectButton = UiKit::MakeButton(button, UiKit::ButtonStyle::Gold, 44);
    row->selectLabel = button->transform()->Find("Text")->gameObject()->GetComponent<Text>();

    GameObject* info = Child("Information", root, {0, 0}, {1, 1}, 210, 16, 36, 16);
    row->information = info;
    row->name = UiKit::Label(Child("Name", info, {0, 0.55f}, {1, 1}, 0, 0, 0, 6), 48,
                             UiKit::Ink::Dark, TextAnchor::LowerLeft, true);
    row->desc = UiKit::Label(Child("Desc", info, {0, 0}, {1, 0.55f}, 0, 6, 0, 0), 38,
                             UiKit::Ink::Soft, TextAnchor::UpperLeft, false);
    info->SetActive(false);
    return root;
}

GameObject* BuildSelect() {
    GameObject* root = Root("Awaken Select", 940, 1340);
    auto* w = root->AddComponent<AwakenSelectController>();
    w->title = Frame(root, 420, 48);
    w->closeButton = Close(root);
    w->hint = UiKit::Label(TopBand("Hint", root, 70, 110, 80), 40, UiKit::Ink::Soft,
                           TextAnchor::MiddleCenter, false);
    GameObject* area = Child("Offer", root, {0, 0}, {1, 1}, 60, 230, 60, 200);
    w->content = List(area, 18);
    w->content->gameObject()->AddComponent<ToggleGroup>()->allowSwitchOff = true;
    GameObject* button = Child("Confirm", root, {0.5f, 0}, {0.5f, 0}, -200, 60, -200, -(60 + 136));
    w->confirm = UiKit::MakeButton(button, UiKit::ButtonStyle::Confirm, 50);
    return root;
}

GameObject* BuildToggle() {
    const float height = 196;
    GameObject* root = Root("Awaken Toggle", 800, height);
    auto* le = root->AddComponent<LayoutElement>();
    le->preferredWidthValue = 800;
    le->preferredHeightValue = height;
    auto* t = root->AddComponent<AwakenToggleController>();
    auto* toggle = root->AddComponent<Toggle>();
    t->toggle = toggle;
    // The chosen card glows gold round its edge, behind the card.
    auto* glow = Fill("Chosen", root, -10)->AddComponent<Image>();
    glow->SetColor(UiKit::Ink::Gold);
    glow->cornerRadius = 36;
    glow->SetRaycastTarget(false);
    toggle->graphic = glow;
    Image* card = UiKit::Card(Fill("Card", root));
    toggle->targetGraphic = card;

    GameObject* mark = Child("Mark", root, {0, 0.5f}, {0, 0.5f}, 34, -50, -134, -50);
    UiKit::Slot(mark)->SetRaycastTarget(false);
    GameObject* check = Fill("Check", mark, 14);
    auto* checkImg = check->AddComponent<Image>();
    checkImg->SetColor(engine::Color{0.365f, 0.733f, 0.388f, 1});  // confirm green
    checkImg->cornerRadius = 18;
    checkImg->SetRaycastTarget(false);
    UiKit::Label(Fill("Tick", check), 48, UiKit::Ink::Light, TextAnchor::MiddleCenter, true)
        ->SetText("\xE2\x9C\x94");  // a tick
    t->check = check;
    check->SetActive(false);

    t->name = UiKit::Label(Child("Name", root, {0, 0.52f}, {1, 1}, 170, 0, 30, 18), 48,
                           UiKit::Ink::Dark, TextAnchor::LowerLeft, true);
    t->desc = UiKit::Label(Child("Desc", root, {0, 0}, {1, 0.52f}, 170, 18, 30, 6), 38,
                           UiKit::Ink::Soft, TextAnchor::UpperLeft, false);
    return root;
}

}  // namespace

void AwakeningTemplates::Register() {
    Resources::Register(AwakenPanelController::kTemplatePath, BuildPanel);
    Resources::Register(AwakenInfoController::kTemplatePath, BuildRow);
    Resources::Register(AwakenSelectController::kTemplatePath, BuildSelect);
    Resources::Register(AwakenToggleController::kTemplatePath, BuildToggle);
}

}  // namespace ashvale
