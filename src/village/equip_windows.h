#pragma once
// How the equipment page opens the five item windows and reaches the hero and the ads.
// Whoever composes the village fills them; each opener opens its window over the page and
// returns the window's root, or nullptr when it opened nothing. The page refreshes its
// details when that root is hidden. An empty opener leaves its button disabled.
#include <functional>
#include <string>

#include "engine/core/game_object.h"

namespace ashvale {

class EquipItemModel;

struct EquipWindowOpeners {
    using Opener =
        std::function<engine::GameObject*(EquipItemModel& item, const std::string& shownName)>;
    Opener upgrade, rebuild, reRarity, reEffect, link;
};

// What the page asks of the hero and the ads, which stand above the village: filled by
// whoever composes the village. An empty one leaves its button disabled.
struct EquipPageActions {
    // Hero.EquipItem: equips through the equipment manager and raises the hero's power-up.
    std::function<void(EquipItemModel& item)> equip;
    // AdsManager.ShowAds with the item's speed-up placement.
    std::function<void(const std::string& placement)> showAd;
};

}  // namespace ashvale
