#pragma once
// A promotion shown once a game day after the player did something its offer would make
// cheaper. "Pr_GachaVip" is armed by a draw the gacha-VIP card helps with; the next close of
// the offers window or tap on the battle tab opens the offers on the crystal shop, where the
// card is sold. The armed flags live in memory only; the day's counts are saved.
#include <string>

#include "engine/event.h"

namespace ashvale {

class PrController {
  public:
    static constexpr const char* kGachaVip = "Pr_GachaVip";

    // Shows the gacha-VIP promotion (the offers window assigns it: the crystal shop).
    static engine::Slot<void()> showGachaVip;

    static std::string TriggerTimesKey(const std::string& key) { return key + "_TriggerTimes"; }
    static std::string ShowTimesKey(const std::string& key) { return key + "_ShowTimes"; }

    // Counts today's trigger and arms the key.
    static void Trigger(const std::string& key);
    // Disarms an armed key; for "Pr_GachaVip" shows it when it was triggered today and not
    // shown yet today, and answers whether it showed.
    static bool IsShouldShow(const std::string& key);
    static bool IsArmed(const std::string& key);
};

}  // namespace ashvale
