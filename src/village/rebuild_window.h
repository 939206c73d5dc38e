#pragma once
// The window in which the player re-rolls the values of an equipment item's effect slots, for
// gold or for crystals: each slot's value with its range, a keep toggle per shown slot once
// the rebuild talent is learned, and both prices against the balances. With every shown slot
// kept both pay buttons are disabled, since nothing would change.
#include <array>
#include <string>

#include "village/rebuild_window_parts.h"

namespace ashvale {

class RebuildWindow : public EquipWindowBase {
  public:
    static engine::GameObject* Open(EquipItemModel& item, const std::string& shownName);
    static RebuildWindow* Build();

    void EquipmentInitial(EquipItemModel& item, const std::string& shownName);
    void RefreshDetail();
    void OnClickRebuildGold();
    void OnClickRebuildCrystal();
    // The keep toggles as the player set them (a hidden one counts as off).
    std::array<bool, 3> Toggles() const;

    EquipCostBlock gold, crystal;

  protected:
    void Start() override;
    void RefreshCost() override;
};

}  // namespace ashvale
