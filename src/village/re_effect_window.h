#pragma once
// The window in which the player pays crystals to redraw the effect types of an equipment
// item's slots 2 and 3 (slot 1 never changes): the three slots with their types and values,
// the pool of types this item can draw, and the price. Keep toggles on slots 2 and 3 show
// while the right-side VIP card is active; a redraw that could draw nothing is refused with
// the pay button disabled.
#include <array>
#include <string>

#include "village/rebuild_window_parts.h"

namespace ashvale {

class ReEfWindow : public EquipWindowBase {
  public:
    // Pool rows: the item's candidates 2 to 6, then "no effect".
    static constexpr int kPoolRows = 6;

    static engine::GameObject* Open(EquipItemModel& item, const std::string& shownName);
    static ReEfWindow* Build();

    void EquipmentInitial(EquipItemModel& item, const std::string& shownName);
    void InitReEfArea();
    void RefreshDetail();
    void OnClickReEfCrystal();
    // The keep toggles of slots 2 and 3 as set (a hidden one counts as off).
    std::array<bool, 2> Toggles() const;

    EquipCostBlock crystal;
    std::array<engine::Ref<engine::GameObject>, kPoolRows> poolRows;
    std::array<engine::Ref<engine::Image>, kPoolRows> poolIcons;
    std::array<engine::Ref<engine::Text>, kPoolRows> poolNames;

  protected:
    void Start() override;
    void RefreshCost() override;
};

}  // namespace ashvale
