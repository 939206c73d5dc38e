#include "features/village_content.h"

#include <memory>
#include <string>

#include "battle/hero.h"
#include "economy/ads_manager.h"
#include "engine/core/object.h"
#include "village/equip_page.h"
#include "village/scroll_page.h"

namespace ashvale {

ShopContent VillageShopContent() {
    // The equipment page built last (a new "Home" builds a new one), for the tab changes.
    auto equipment = std::make_shared<engine::Ref<VillageEquipUiView>>();
    ShopContent content;
    content.equipment = [equipment](kit::Page& page, std::array<kit::Box*, 3> lists,
                                    kit::Box& details) {
        VillageEquipUiView* view =
            VillageEquipUiView::Build(page, *lists[0], *lists[1], *lists[2], details);
        view->SetActions({.equip =
                              [](EquipItemModel& item) {
                                  if (Hero::Instance) Hero::Instance->EquipItem(item);
                              },
                          .showAd =
                              [](const std::string& placement) {
                                  if (AdsManager* ads = AdsManager::Instance())
                                      ads->ShowAds(placement);
                              }});
        *equipment = engine::Ref<VillageEquipUiView>(view);
    };
    content.equipmentShown = [equipment](ItemType kind) {
        static constexpr const char* kCategories[] = {"Weapon", "Armor", "Accessory"};
        const auto i = static_cast<std::size_t>(kind);
        if (*equipment && i < std::size(kCategories)) (*equipment)->ChangeCategory(kCategories[i]);
    };
    content.scroll = [](kit::Page& page, kit::Box& list, kit::Box& details) {
        (void)VillageScrollUiView::Build(page, list, details);
    };
    return content;
}

}  // namespace ashvale
