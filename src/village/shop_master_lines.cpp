/*
 * Turns a shop and its state into something to say. IsBusy asks the manager responsible for that
 * shop, and ChooseLine filters the given rows by shop and action and draws one; nothing is kept
 * between calls.
 */
#include "village/shop_master_lines.h"

#include <vector>

#include "engine/random/random.h"
#include "village/equipment_manager.h"
#include "village/scroll_model.h"
#include "village/village_text.h"

namespace ashvale {

bool ShopMasterLines::IsBusy(ItemType shop) {
    switch (shop) {
        case ItemType::Weapon:
            return EquipmentManager::HasUpdateWeapon();
        case ItemType::Armor:
            return EquipmentManager::HasUpdateArmor();
        case ItemType::Accessory:
            return EquipmentManager::HasUpdateAccess();
        case ItemType::Scroll:
            return ScrollManager::HasUpdate();
        case ItemType::Spirit:
            return false;
    }
    // Reached only by a value that is none of the enumerators above.
    return false;
}

std::optional<std::string> ShopMasterLines::ChooseLine(const std::vector<ShopMasterData>& rows,
                                                       ItemType shop, bool busy) {
    const std::string action = ActionFor(busy);
    std::vector<const ShopMasterData*> lines;
    for (const auto& row : rows) {
        if (row.ITEMTYPE() == shop && row.Action() == action) lines.push_back(&row);
    }
    // Has to precede the draw, which needs at least one line to index.
    if (lines.empty()) return std::nullopt;
    // The upper bound must be exclusive: three lines give 0 to 2.
    const auto pick = engine::Random::Range(0, static_cast<int>(lines.size()));
    return village::BareOf(*lines[static_cast<std::size_t>(pick)]);
}

}  // namespace ashvale
