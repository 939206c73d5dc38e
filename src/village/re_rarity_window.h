#pragma once
// The window in which the player tries to raise an equipment item's rank (0 to 4) for gold
// or crystals: each shown slot's range now and at the next rank, both prices against the
// balances, and after each try a short banner with the old rank, an arrow and the new one.
// At the top rank both buttons read "Village_ReRare_Max" and are disabled.
#include <string>

#include "village/rebuild_window_parts.h"

namespace ashvale {

class ReRareWindow : public EquipWindowBase {
  public:
    // How long a result banner stays, in real seconds.
    static constexpr double kBannerSeconds = 0.9;

    static engine::GameObject* Open(EquipItemModel& item, const std::string& shownName);
    static ReRareWindow* Build();

    void EquipmentInitial(EquipItemModel& item, const std::string& shownName);
    void RefreshDetail();
    void OnClickReRareGold();
    void OnClickReRareCrystal();
    // Shows the banner of a try that changed the rank by `rareChange` (the item already holds
    // the new rank). The banner goes after kBannerSeconds; its task ends with the window.
    void ShowResult(std::int32_t rareChange);

    EquipCostBlock gold, crystal;
    // Where the banners are put (over the rows).
    engine::Ref<engine::GameObject> bannerLayer;

  protected:
    void Start() override;
    void RefreshCost() override;

  private:
    // A new banner on the banner layer (re_rarity_window_view.cpp).
    engine::GameObject* NewBanner();
};

}  // namespace ashvale
