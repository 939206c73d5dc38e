#pragma once
// What the shopkeeper above the village lists says: whether its shop is busy (something of the
// shop is being worked on) and a random line of the shop-master table for that state. The
// table's load checks make sure every shop has the lines it needs; a choice that still finds
// none answers none, so the shopkeeper's chat goes on with an empty bubble.
#include <optional>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/records.h"

namespace ashvale {

class ShopMasterLines {
  public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kUpgradeOrUnlock = "UpgradeOrUnlock";

    // Weapon, armour, accessory: an item of that kind is in a timed upgrade; scroll: a scroll
    // is being read; spirit: never.
    static bool IsBusy(ItemType shop);
    // The action of the lines spoken in that state.
    static const char* ActionFor(bool busy) { return busy ? kUpgradeOrUnlock : kIdle; }
    // One of the shop's lines of the shop-master rows for the state, drawn at random, in the
    // current language; none when the rows hold no such line.
    static std::optional<std::string> ChooseLine(const std::vector<ShopMasterData>& rows,
                                                 ItemType shop, bool busy);
};

}  // namespace ashvale
