/*
 * Runs the window that redraws an item's effect types for crystals. EquipmentInitial sets the item
 * before anything else, because InitReEfArea and RefreshDetail use item_ unchecked. The pool is
 * filled once there, while RefreshDetail runs again after each paid redraw and ends in
 * RefreshCost. The price block and the payment both read Toggles(), so the button and the click
 * judge the same choice.
 */
#include "village/re_effect_window.h"

#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "village/effect_icons.h"
#include "village/equip_item_model.h"
#include "village/village_links.h"
#include "village/village_text.h"

namespace ashvale {
using namespace engine;

GameObject* ReEfWindow::Open(EquipItemModel& item, const std::string& shownName) {
    return OpenEquipWindow<ReEfWindow>(item, shownName);
}

void ReEfWindow::Start() {
    EquipWindowBase::Start();
    crystal.button->onClick.AddListener([this] { OnClickReEfCrystal(); });
    // Indexes 1 and 2 are slots 2 and 3. What is kept decides whether a redraw is possible, so
    // each flip updates the button.
    for (std::size_t i = 1; i < 3; ++i)
        slots[i].keep->onValueChanged.AddListener([this](bool) { RefreshCost(); });
}

std::array<bool, 2> ReEfWindow::Toggles() const {
    std::array<bool, 2> on{};
    // on[0] stands for slot 2 and on[1] for slot 3. If the card lapses with both toggles set,
    // hiding their boxes makes this {false, false}, and both slots are redrawn.
    for (std::size_t i = 0; i < 2; ++i)
        on[i] = slots[i + 1].keep->isOn() && slots[i + 1].keepBox->activeInHierarchy();
    return on;
}

void ReEfWindow::EquipmentInitial(EquipItemModel& item, const std::string& shownName) {
    Init(item, shownName);
    itemLevelDesc->SetText(Localize::Txt("Village_Item_Lv"));
    itemLevelDesc->SetColor(kLevelInk);
    itemLevel->SetText(std::to_string(item.Lv()));
    InitReEfArea();
    RefreshDetail();
    WatchBalances();
}

void ReEfWindow::InitReEfArea() {
    const ItemData& row = *item_->ItemDataRow();
    const std::array<const std::string*, 5> types{&row.Ef2Type(), &row.Ef3Type(), &row.Ef4Type(),
                                                  &row.Ef5Type(), &row.Ef6Type()};
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::optional<EquipEffectType> type = ParseEquipEffectType(*types[i]);
        // A type that does not parse is hidden like Null. With candidates 4 to 6 Null, only rows
        // 0, 1 and the last one remain.
        const bool shown = type && *type != EquipEffectType::Null;
        poolRows[i]->SetActive(shown);
        if (!shown) continue;
        poolIcons[i]->SetSprite(EffectIconPath(*type));
        const auto* ef = TableRegistry::Current().EfTypeDataByKey().Find(*types[i]);
        // A type without a table entry shows its raw key instead of a blank name.
        poolNames[i]->SetText(ef ? village::NameOf(*ef) : *types[i]);
    }
    poolIcons[kPoolRows - 1]->SetSprite(std::string(kDefaultEffectIcon));
    poolNames[kPoolRows - 1]->SetText(Localize::Txt("Village_Equip_Null"));
}

void ReEfWindow::RefreshDetail() {
    itemName->SetText(ItemTitle(*item_));
    // Asked on every refresh, so a card that lapses while the window is open takes the toggles
    // away at the next one.
    const bool vip = EquipActions::ReEfKeepsOffered();
    const std::array<std::int32_t, 3> values{item_->Ef1Value(), item_->Ef2Value(),
                                             item_->Ef3Value()};
    for (int slot = 1; slot <= 3; ++slot) {
        EquipSlotRow& row = slots[static_cast<std::size_t>(slot - 1)];
        const EquipSlotState state = ShowSlot(slot, item_->Lv());
        if (state == EquipSlotState::Locked) continue;
        if (state == EquipSlotState::Shown)
            row.limit->SetText(std::to_string(values[static_cast<std::size_t>(slot - 1)]));
        // Slot 1 keeps its type; the others take a new one.
        row.limitPreview->SetText(
            Localize::Txt(slot == 1 ? "Village_ReEf_Lock" : "Village_ReEf_New"));
        if (slot > 1) {
            // A slot that is open but not Shown has no effect to keep, so it gets no toggle even
            // with the card.
            row.keepBox->SetActive(vip && state == EquipSlotState::Shown);
            row.keep->SetInteractable(vip);
        }
    }
    RefreshCost();
}

void ReEfWindow::RefreshCost() {
    if (!item_) return;
    const std::int32_t c = VillageLinks::Crystal();
    const bool enough = c >= item_->ReEfCostCrystal();
    const bool can = EquipActions::CanReEf(*item_, Toggles());
    // The button needs both conditions, but the text reports only a crystal shortage. With enough
    // crystals and both slots kept, it is disabled under its usual name.
    ShowCost(crystal, c, item_->ReEfCostCrystal(), true, enough && can,
             enough ? "Village_ReEf_Crystal" : "Common_No_Crystal", true);
}

void ReEfWindow::OnClickReEfCrystal() {
    if (!item_) return;
    if (EquipActions::ReEfCrystal(*item_, Toggles()) == EquipPayResult::Done) {
        RefreshDetail();
        return;
    }
    RefreshCost();
}

}  // namespace ashvale
