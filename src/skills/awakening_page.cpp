/*
 * Shows the awakening store as a page of slot rows and lets the player fill an open slot through a
 * selection window. The page loads the store when it awakes and builds its rows each time it is
 * enabled; an unfilled row opens the window and passes itself along. The window takes the offer
 * from the store, tracks the one chosen ability and sends it to Awakening::Confirm. On success it
 * switches that same row to its filled look and closes, so the page need not be rebuilt.
 */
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
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "foundation/text/replace_all.h"

namespace ashvale {
using namespace engine;

namespace {

// Without a hero the level is 0, which gives no open slots and an empty page.
std::int32_t HeroLevel() {
    return Hero::Instance ? Hero::Instance->Level() : 0;
}

float HeroLevelCap() {
    return Hero::Instance ? Hero::Instance->GetTalentValue(Awakening::kLevelCapTalent, 1, 0) : 0;
}

const std::vector<AwakenData>& AwakenTable() {
    // The function returns a reference, so the empty result has to outlive the call.
    static const std::vector<AwakenData> none;
    if (!TableRegistry::IsPublished()) return none;
    return TableRegistry::Current().GetSceneTables().awaken.dataArray;
}

// The level cap as the page writes it: a whole value without decimals, independent of the
// locale.
std::string CapText(float cap) {
    return fmt::format("{}", cap);
}

}  // namespace

// ---- panel -----------------------------------------------------------------------------------

AwakenPanelController* AwakenPanelController::Open() {
    AwakenPanelController* page = Build();
    Modal::Open(page->gameObject(), false, true);
    return page;
}

void AwakenPanelController::Awake() {
    // OnSetup asks the store what each slot holds, so the store is loaded here, before any row is
    // built.
    Awakening::Load();
    if (closeButton) {
        // The listener tests a Ref when the click comes instead of relying on a bare this pointer.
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
    // Paired with the Pop in OnDisable, so the page is on the navigation stack only while it is
    // enabled.
    NavigationManager::Push(this);
    OnSetup();
    RefreshLevelTexts();
}

void AwakenPanelController::OnDisable() {
    NavigationManager::Pop(this);
    ClearRows();
}

// Hiding (not Modal::Close) lets the modal layer move its dim under the window left open.
void AwakenPanelController::Close() {
    gameObject()->SetActive(false);
}

void AwakenPanelController::ClearRows() {
    if (!content) return;
    // The rows are gathered first because destroying them at once shifts the child indices under a
    // running loop. Destruction is immediate because OnSetup adds new rows right after, and Rows
    // would otherwise count old and new together.
    std::vector<GameObject*> rows;
    for (int i = 0; i < content->childCount(); ++i)
        rows.push_back(content->GetChild(i)->gameObject());
    for (GameObject* row : rows) DestroyImmediate(row);
}

void AwakenPanelController::OnSetup() {
    // Makes a repeated call replace the rows instead of adding a second set.
    ClearRows();
    if (!content) return;
    GameObject* tmpl = Resources::Load(AwakenInfoController::kTemplatePath);
    if (!tmpl) {
        Log::Error("[AwakenPanelController](OnSetup) no row template");
        return;
    }
    // SlotLevels ascends, so child order equals slot order: at level 75 the rows are 50, 60 and
    // 70.
    for (const std::int32_t slot : Awakening::SlotLevels(HeroLevel())) {
        auto* row = Instantiate(tmpl, content.Get())->GetComponent<AwakenInfoController>();
        const auto key = Awakening::MasteredAt(slot);
        // The store keeps only the key, so name and description are looked up in the current
        // table. The pointer stays null both for an unfilled slot and for a key the table lacks;
        // key tells the two apart below.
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

void AwakenPanelController::RefreshLevelTexts() {
    const std::int32_t lv = HeroLevel();
    const std::int32_t slots = Awakening::GetAwakenSlotCount(lv);
    level->SetText(std::to_string(lv));
    maxLevel->SetText(CapText(HeroLevelCap()));
    nextAwakenLevel->SetText(std::to_string(Awakening::NextAwakenLevel(lv)));
    // This figure is the number of open slots, filled or not: level 75 shows 3 even when nothing
    // has been chosen.
    masteredAbilitiesCount->SetText(std::to_string(slots));
    emptyHint->gameObject()->SetActive(slots == 0);
}

// ---- row -------------------------------------------------------------------------------------

void AwakenInfoController::ShowSlot(std::int32_t slotLevel) {
    // Kept because ConfirmSelection reads it to know which slot to fill.
    lv = slotLevel;
    slotText->SetText("Lv." + std::to_string(slotLevel));
}

void AwakenInfoController::OnSetup(std::int32_t slotLevel) {
    ShowSlot(slotLevel);
    mastered_ = false;
    selection->SetActive(true);
    information->SetActive(false);
    if (selectLabel)
        selectLabel->SetText(
            ReplaceAll(Localize::Txt("Awaken_SelectBtn"), "{0}", std::to_string(slotLevel)));
    if (SelectButton) {
        // A row set up twice would otherwise open two windows on one click.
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
    selection->SetActive(false);
    information->SetActive(true);
    name->SetText(ability.name);
    desc->SetText(ability.desc);
}

AwakenSelectController* AwakenInfoController::OpenSelect() {
    // Callers must expect null here.
    if (mastered_) return nullptr;  // a kept slot has no choice left
    AwakenSelectController* window = AwakenSelectController::Build();
    Modal::Open(window->gameObject(), false, true);
    window->OnSetup(this);
    return window;
}

// ---- selection window ------------------------------------------------------------------------

void AwakenSelectController::OnEnable() {
    NavigationManager::Push(this);
}

void AwakenSelectController::OnDisable() {
    NavigationManager::Pop(this);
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
    // A choice from an earlier setup must not carry over to this row.
    selected_.reset();
    {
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
    // The offer belongs to no particular slot: until one of its abilities is kept, each open row
    // shows the same one.
    offered_ = Awakening::GetOffer(AwakenTable(), HeroLevel(), HeroLevelCap());
    hint->GetComponent<kit::LocalizedText>()->Bind(offered_.empty() ? ui_text::AwakenNoOffer
                                                                    : ui_text::AwakenSelectHint);
    GameObject* tmpl = Resources::Load(AwakenToggleController::kTemplatePath);
    // The group lets one toggle switch the others off, which matches the single selected_ value.
    auto* group = content ? content->GetComponent<ToggleGroup>() : nullptr;
    if (tmpl && content) {
        for (const AwakenAbility& ability : offered_) {
            auto* t = Instantiate(tmpl, content.Get())->GetComponent<AwakenToggleController>();
            t->OnSetup(ability);
            if (t->toggle) {
                // Switched off silently and before the listener below is added, so the starting
                // state never reaches Select.
                t->toggle->SetIsOnWithoutNotify(false);
                t->toggle->SetGroup(group);
                Ref<AwakenSelectController> self = this;
                // The ability is captured by value, so the listener does not depend on offered_
                // staying unchanged.
                t->toggle->onValueChanged.AddListener([self, ability](bool on) {
                    if (self) self->Select(ability, on);
                });
            }
        }
    }
    RefreshConfirm();
}

// Moving from A to B raises two events, and either order ends with B. If B's "on" comes first, A's
// "off" no longer matches the selected key and is ignored; if A's "off" comes first, it clears the
// choice and B then sets it.
void AwakenSelectController::Select(const AwakenAbility& ability, bool on) {
    if (on)
        selected_ = ability;
    else if (selected_ && selected_->key == ability.key)
        selected_.reset();
    RefreshConfirm();
}

void AwakenSelectController::RefreshConfirm() {
    confirm->SetInteractable(selected_.has_value());
}

AwakenConfirmResult AwakenSelectController::ConfirmSelection() {
    // The row can be gone by now, since disabling the page destroys its rows.
    if (!row_) return AwakenConfirmResult::SlotNotOpen;
    const auto result = Awakening::Confirm(row_->lv, selected_, HeroLevel());
    // A refusal leaves the window open and the row as it was.
    if (result != AwakenConfirmResult::Mastered) return result;
    // selected_ holds a value here, because Confirm returns NothingSelected without one.
    row_->OnSetupWithData(row_->lv, *selected_);
    Close();
    return result;
}

// ---- one offered ability ---------------------------------------------------------------------

void AwakenToggleController::OnSetup(const AwakenAbility& ability) {
    name->SetText(ability.name);
    desc->SetText(ability.desc);
    if (toggle) {
        // This listener only moves the tick; the window adds its own to the same event. Nothing is
        // removed first, so set up each instance once.
        Ref<GameObject> mark = check;
        toggle->onValueChanged.AddListener([mark](bool on) {
            if (mark) mark->SetActive(on);
        });
    }
}

}  // namespace ashvale
