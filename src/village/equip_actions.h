#pragma once
// What the upgrade, rebuild, re-rarity and re-effect windows of an equipment item offer and
// what their payments buy. The windows only show these answers and pass the player's taps
// here: each payment checks what it buys, takes the price with a checked spend and makes the
// change in the same call, then writes the save file, so a refused or unaffordable tap pays
// nothing and a paid one is never lost to a closed game.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/event.h"

namespace ashvale {

class EquipItemModel;
class Notice;

// How a tap on a pay button ended.
enum class EquipPayResult {
    Done,          // paid, and the item changed
    ShortGold,     // the money-tree prompt (or its message) was shown; nothing paid
    ShortCrystal,  // nothing paid
    Refused,       // nothing to buy now; nothing paid
};

struct EquipPrice {
    std::int32_t amount = 0;
    bool crystal = false;
};

// How an effect slot of an item shows in the windows.
enum class EquipSlotState {
    Locked,  // the item's level is below the slot's unlock level
    Empty,   // slots 2 and 3: unlocked, holding no effect type
    Shown,   // unlocked, with an effect type and a value
};

class EquipActions {
  public:
    // The money tree's offer (the offers assign it when they exist). The shortage prompt's
    // apply button opens it.
    static engine::Slot<void()> openMoneyTree;
    // A gold shortage: the prompt that offers the money tree, or, without one, the plain
    // "Common_No_Gold" message, so the tap is always answered.
    static void PromptMoneyTree(Notice& notice);
    // Whether the right-side VIP card is active (the purchases assign it); without it the
    // card counts as absent.
    static engine::Slot<bool()> rightVipCard;
    // The notice the windows answer through (the game's windows, given by whoever composes
    // the village); until one is given an answer is only logged.
    static void UseNotice(std::shared_ptr<Notice> notice);
    static Notice& WindowNotice();

    // Slot 1 to 3, at the item's level or at another (the upgrade's preview).
    static EquipSlotState SlotState(const EquipItemModel& item, int slot);
    static EquipSlotState SlotState(const EquipItemModel& item, int slot, std::int32_t atLevel);
    static int ShownSlots(const EquipItemModel& item);

    // The timed upgrade. Short crystals disable its button; short gold is answered by the
    // money-tree prompt when it is pressed.
    static EquipPrice UpgradePrice(const EquipItemModel& item);
    static bool CanAffordUpgrade(const EquipItemModel& item);
    static EquipPayResult Upgrade(EquipItemModel& item, Notice& notice);

    // The rebuild. Keep toggles are offered once the talent "tl-village-rebuild" is learned;
    // a toggle counts only where it shows (offered, on a shown slot). With every shown slot
    // kept nothing would change: both pay buttons are disabled and a payment is refused.
    static bool RebuildKeepsOffered();
    static std::array<bool, 3> RebuildKeeps(const EquipItemModel& item,
                                            std::array<bool, 3> toggles);
    static bool CanRebuild(const EquipItemModel& item, std::array<bool, 3> toggles);
    static EquipPayResult RebuildGold(EquipItemModel& item, std::array<bool, 3> toggles,
                                      Notice& notice);
    static EquipPayResult RebuildCrystal(EquipItemModel& item, std::array<bool, 3> toggles);

    // The re-rarity; refused at the top rank. `rankChange` gets the change (+1, 0 or -1).
    static bool CanReRare(const EquipItemModel& item);
    static EquipPayResult ReRareGold(EquipItemModel& item, Notice& notice,
                                     std::int32_t& rankChange);
    static EquipPayResult ReRareCrystal(EquipItemModel& item, std::int32_t& rankChange);

    // The re-effect of slots 2 and 3, for crystals. Their keep toggles are offered while the
    // right-side VIP card is active, on shown slots only; a redraw that could draw nothing
    // (both kept, or the kept slot holding the only type left) is refused.
    static bool ReEfKeepsOffered();
    static std::array<bool, 2> ReEfKeeps(const EquipItemModel& item, std::array<bool, 2> toggles);
    static bool CanReEf(const EquipItemModel& item, std::array<bool, 2> toggles);
    static EquipPayResult ReEfCrystal(EquipItemModel& item, std::array<bool, 2> toggles);

    // Save reasons of the four payments.
    static constexpr const char* kUpgradeSaveReason = "Equip upgrade";
    static constexpr const char* kRebuildSaveReason = "Equip rebuild";
    static constexpr const char* kReRareSaveReason = "Equip re-rarity";
    static constexpr const char* kReEfSaveReason = "Equip re-effect";
};

}  // namespace ashvale
