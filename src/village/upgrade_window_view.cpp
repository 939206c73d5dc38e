// The upgrade window's layout: the item with its level and upgrade time, the three effect
// rows with the range one level higher, and the price with the upgrade button.
#include "village/upgrade_window.h"

namespace ashvale {

UpgradeWindow* UpgradeWindow::Build() {
    EquipWindowLayout l("Upgrade Window", 1100, ui_text::VillageUpgradeTitle);
    auto* w = l.root->AddComponent<UpgradeWindow>();
    l.CloseButton(*w);
    l.Header(*w, &w->itemUpgradeTime);
    l.Slots(*w, false, true);
    l.Cost(w->cost, "Cost", ui_text::EquipPageUpgrade, false);
    return w;
}

}  // namespace ashvale
