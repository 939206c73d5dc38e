#pragma once
// What the village shop's tabs show, composed from the village's pages: the equipment page on
// the three equipment tabs (equipping through the hero, its speed-up through the ads, its
// buttons opening the item windows and the spirit link), the scroll page on the Scroll tab and
// the spirit page on the Spirit tab.
#include "village/village_shop.h"

namespace ashvale {

ShopContent VillageShopContent();

}  // namespace ashvale
