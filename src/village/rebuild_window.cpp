/*
 * Lets the player re-roll an item's effect values for gold or crystals. The window is opened first
 * and filled afterwards by EquipmentInitial, which prepares the rows, writes the values and then
 * triggers the first price refresh. A pay click passes the item and the keep toggles to
 * EquipActions, redraws the values when the payment is Done and recomputes the prices either way.
 * RefreshCost also runs when a toggle or a balance changes.
 */
#include "village/rebuild_window.h"

#include "foundation/localization/localize.h"
#include "village/equip_item_model.h"
#include "village/village_links.h"

namespace ashvale {
using namespace engine;

GameObject* RebuildWindow::Open(EquipItemModel& item, const std::string& shownName) {
    return OpenEquipWindow<RebuildWindow>(item, shownName);
}

void RebuildWindow::Start() {
    EquipWindowBase::Start();
    gold.button->onClick.AddListener([this] { OnClickRebuildGold(); });
    crystal.button->onClick.AddListener([this] { OnClickRebuildCrystal(); });
    // Keeping every shown slot disables the payments at once.
    for (EquipSlotRow& s : slots)
        s.keep->onValueChanged.AddListener([this](bool) { RefreshCost(); });
}

std::array<bool, 3> RebuildWindow::Toggles() const {
    std::array<bool, 3> on{};
    // Index 0 is slot 1. ShowSlot hides the keep box of a locked or empty slot, so a switch left
    // on there reads as false.
    for (std::size_t i = 0; i < 3; ++i)
        on[i] = slots[i].keep->isOn() && slots[i].keepBox->activeInHierarchy();
    return on;
}

void RebuildWindow::EquipmentInitial(EquipItemModel& item, const std::string& shownName) {
    Init(item, shownName);
    const bool offered = EquipActions::RebuildKeepsOffered();
    const std::array<std::int32_t, 3> limits{item.Ef1Limit(), item.Ef2Limit(), item.Ef3Limit()};
    const int shown = EquipActions::ShownSlots(item);
    for (int slot = 1; slot <= 3; ++slot) {
        EquipSlotRow& row = slots[static_cast<std::size_t>(slot - 1)];
        // ShowSlot runs before the skip because it also resets the row; a locked or empty slot
        // then keeps blank texts.
        if (ShowSlot(slot, item.Lv()) != EquipSlotState::Shown) continue;
        const std::int32_t limit = limits[static_cast<std::size_t>(slot - 1)];
        // A limit of 25 shows as "(12~25)", the half being truncated.
        row.limitPreview->SetText("(" + std::to_string(limit / 2) + "~" + std::to_string(limit) +
                                  ")");
        row.keepBox->SetActive(offered);
        // One shown slot cannot be kept: that would leave nothing to re-roll.
        row.keep->SetInteractable(shown > 1);
    }
    // Must follow the loop, since ShowSlot blanks the limit texts this fills.
    RefreshDetail();
    // Init reset the seen balances, so this draws the prices now instead of at the next Update.
    WatchBalances();
}

void RebuildWindow::RefreshDetail() {
    itemName->SetText(ItemTitle(*item_));
    itemLevelDesc->SetText(Localize::Txt("Village_Item_Lv"));
    itemLevelDesc->SetColor(kLevelInk);
    itemLevel->SetText(std::to_string(item_->Lv()));
    const std::array<std::int32_t, 3> values{item_->Ef1Value(), item_->Ef2Value(),
                                             item_->Ef3Value()};
    for (int slot = 1; slot <= 3; ++slot) {
        if (EquipActions::SlotState(*item_, slot) != EquipSlotState::Shown) continue;
        slots[static_cast<std::size_t>(slot - 1)].limit->SetText(
            std::to_string(values[static_cast<std::size_t>(slot - 1)]));
    }
}

void RebuildWindow::RefreshCost() {
    if (!item_) return;
    const bool can = EquipActions::CanRebuild(*item_, Toggles());
    // Gold: the button stays while there is something to re-roll; a shortage is answered
    // when it is pressed.
    ShowCost(gold, VillageLinks::Gold(), item_->ReCostGold(), false, can, "Village_Rebuild", false);
    // With 3 crystals against a price of 5 the button is off, labelled Common_No_Crystal, and the
    // balance after is a red -2.
    const bool enough = VillageLinks::Crystal() >= item_->ReCostCrystal();
    ShowCost(crystal, VillageLinks::Crystal(), item_->ReCostCrystal(), true, can && enough,
             enough ? "Village_Rebuild_Crystal" : "Common_No_Crystal", true);
}

void RebuildWindow::OnClickRebuildGold() {
    if (!item_) return;
    if (EquipActions::RebuildGold(*item_, Toggles(), notice()) == EquipPayResult::Done)
        RefreshDetail();
    RefreshCost();
}

void RebuildWindow::OnClickRebuildCrystal() {
    if (!item_) return;
    if (EquipActions::RebuildCrystal(*item_, Toggles()) == EquipPayResult::Done) RefreshDetail();
    RefreshCost();
}

}  // namespace ashvale
