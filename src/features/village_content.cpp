#include "features/village_content.h"

#include <memory>
#include <string>

#include "battle/hero.h"
#include "economy/ads_manager.h"
#include "economy/game_notice.h"
#include "economy/sub_bonus.h"
#include "engine/core/object.h"
#include "village/equip_actions.h"
#include "village/equip_page.h"
#include "village/re_effect_window.h"
#include "village/re_rarity_window.h"
#include "village/rebuild_window.h"
#include "village/scroll_page.h"
#include "village/spirit_link_window.h"
#include "village/spirit_page.h"
#include "village/upgrade_window.h"

namespace ashvale {

ShopContent VillageShopContent() {
    // The item windows answer through the game's windows and read the right-side VIP card.
    EquipActions::UseNotice(std::make_shared<GameNotice>());
    EquipActions::rightVipCard = &SubBonus::IsVipR;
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
        view->SetWindowOpeners({.upgrade = &UpgradeWindow::Open,
                                .rebuild = &RebuildWindow::Open,
                                .reRarity = &ReRareWindow::Open,
                                .reEffect = &ReEfWindow::Open,
                                .link = &SpiritConnectUiView::Open});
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
    content.spirit = [](kit::Page& page, kit::Box& list, kit::Box& details) {
        SpiritPageUiView* view = SpiritPageUiView::Build(page, list, details);
        // The summon button waits for the spirit draws' window, which connects OnGachaClicked;
        // until then it is not shown, so it is never a dead button.
        if (!view->OnGachaClicked.HasListeners()) view->spiritsGachaBtn->gameObject()->SetActive(false);
    };
    return content;
}

}  // namespace ashvale
