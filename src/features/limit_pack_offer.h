#pragma once
// When the limited pack is offered: after the hero spent soul (the soul pack) or crystals (the
// crystal pack) past the day's spend level, or down to a last few, and when the hero falls in
// a loop stage (either kind). Each time only while an offer may open today; the offer then
// shows its window, and the battle page's shortcut counts it down.
#include "engine/event.h"

namespace ashvale {

class Hero;

class LimitPackOffer {
  public:
    static constexpr std::int32_t kLastSoul = 99;
    static constexpr std::int32_t kLastCrystal = 49;

    // Listens to the hero's spending and death, and fills the battle page's shortcut.
    static void Install(engine::ConnectionBag& c);
    // Opens the day's offer of the kind and shows it; false when none may open now.
    static bool Offer(std::int32_t kind);
    static void OnSoulSpent(Hero& hero);
    static void OnCrystalSpent(Hero& hero);
    static void OnHeroDie();
};

}  // namespace ashvale
