#pragma once
// The window in which the player starts an equipment item's timed upgrade (the first one
// makes the item): the item, the upgrade time after talents, each slot's range now and one
// level higher, and the price against the balance. Short crystals disable the button; short
// gold is answered when it is pressed (the money-tree prompt, or its message).
#include <string>

#include "village/rebuild_window_parts.h"

namespace ashvale {

class UpgradeWindow : public EquipWindowBase {
  public:
    // Builds the window, opens it modal over the current page and fills it for the item;
    // null when there is no modal layer.
    static engine::GameObject* Open(EquipItemModel& item, const std::string& shownName);
    // The layout (upgrade_window_view.cpp), hidden.
    static UpgradeWindow* Build();

    void EquipmentInitial(EquipItemModel& item, const std::string& shownName);
    // The upgrade button: pays and starts, or answers the shortage; the window then goes.
    void OnClickUpgrade();

    engine::Ref<engine::Text> itemUpgradeTime;
    EquipCostBlock cost;

  protected:
    void Start() override;
    void Update() override;
    void RefreshCost() override;

  private:
    bool busy_ = false;
    int seenUpgrading_ = -1;
};

}  // namespace ashvale
