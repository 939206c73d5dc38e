// The rebuild window's layout: the item with its rank, the three effect rows with their
// values, ranges and keep toggles, and the gold and crystal prices with their buttons.
#include "village/rebuild_window.h"

namespace ashvale {

RebuildWindow* RebuildWindow::Build() {
    EquipWindowLayout l("Rebuild Window", 1330, ui_text::VillageRebuildTitle);
    auto* w = l.root->AddComponent<RebuildWindow>();
    l.CloseButton(*w);
    l.Header(*w);
    l.Slots(*w, true, false);
    l.Cost(w->gold, "Gold Cost", ui_text::EquipPageRebuild, false);
    l.Cost(w->crystal, "Crystal Cost", ui_text::VillageRebuildCrystal, true);
    return w;
}

}  // namespace ashvale
