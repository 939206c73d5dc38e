/*
 * Fills the upgrade window for one equipment item and carries out the press on its button.
 * EquipmentInitial writes the upgrade time and the slot rows, while RefreshCost draws the price
 * block; Update calls it again when the item's running state differs from the one last drawn. A
 * press goes through EquipActions and then either closes the window or redraws the price.
 */
#include "village/upgrade_window.h"

#include "foundation/shell/modal.h"
#include "village/equip_item_model.h"
#include "village/village_links.h"

namespace ashvale {
using namespace engine;

GameObject* UpgradeWindow::Open(EquipItemModel& item, const std::string& shownName) {
    return OpenEquipWindow<UpgradeWindow>(item, shownName);
}

void UpgradeWindow::Start() {
    EquipWindowBase::Start();
    cost.button->onClick.AddListener([this] { OnClickUpgrade(); });
}

void UpgradeWindow::EquipmentInitial(EquipItemModel& item, const std::string& shownName) {
    Init(item, shownName);
    ShowLevelLine();
    itemUpgradeTime->SetText(Format("Village_Format_ItemUpgradeTime",
                                    TimerItemModel::CountTimeText(item.UgTimeAfterTalent())));
    const std::array<std::int32_t, 3> next = item.UpgradeEfs();
    const std::array<std::int32_t, 3> now{item.Ef1Limit(), item.Ef2Limit(), item.Ef3Limit()};
    for (int slot = 1; slot <= 3; ++slot) {
        // The lock is judged one level up: a slot the upgrade opens shows what it will give.
        if (ShowSlot(slot, item.Lv() + 1) != EquipSlotState::Shown) continue;
        EquipSlotRow& row = slots[static_cast<std::size_t>(slot - 1)];
        const std::int32_t limit = now[static_cast<std::size_t>(slot - 1)];
        // An item not made yet (level 0) and a slot whose limit is below 1 have no range to show.
        row.limit->SetText(item.Lv() < 1 || limit < 1 ? "+ 0" : Range(limit));
        const std::int32_t preview = next[static_cast<std::size_t>(slot - 1)];
        if (preview >= 1) {
            row.limitPreview->SetText(Range(preview));
            row.change->SetActive(true);
        }
    }
    // -1 equals neither running state (0 or 1), so the price counts as not drawn until RefreshCost
    // stores the real one.
    seenUpgrading_ = -1;
    WatchBalances();
}

void UpgradeWindow::Update() {
    EquipWindowBase::Update();
    if (item_ && static_cast<int>(item_->IsUpgrading()) != seenUpgrading_) RefreshCost();
}

void UpgradeWindow::RefreshCost() {
    if (!item_) return;
    seenUpgrading_ = static_cast<int>(item_->IsUpgrading());
    const EquipPrice p = EquipActions::UpgradePrice(*item_);
    const std::int32_t balance = p.crystal ? VillageLinks::Crystal() : VillageLinks::Gold();
    if (item_->IsUpgrading()) {
        ShowCost(cost, balance, p.amount, p.crystal, false, "Village_Upgrading", p.crystal);
    } else if (p.crystal && !EquipActions::CanAffordUpgrade(*item_)) {
        ShowCost(cost, balance, p.amount, true, false, "Common_No_Crystal", true);
    } else {
        // A gold shortage keeps the button: the press answers it.
        ShowCost(cost, balance, p.amount, p.crystal, item_->CanUpgrade(), "Village_Upgrade",
                 p.crystal);
    }
}

void UpgradeWindow::OnClickUpgrade() {
    if (busy_ || !item_) return;
    // Set while the payment runs, so a press that arrives before it returns is ignored instead of
    // paying twice.
    busy_ = true;
    const EquipPayResult r = EquipActions::Upgrade(*item_, notice());
    busy_ = false;
    // Short gold has had its answer through the notice by now, so the window goes as after a
    // success; another result leaves it open with the price redrawn.
    if (r == EquipPayResult::Done || r == EquipPayResult::ShortGold) {
        Modal::Close(gameObject());
        Destroy(gameObject());
        return;
    }
    RefreshCost();
}

}  // namespace ashvale
