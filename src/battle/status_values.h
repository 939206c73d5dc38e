#pragma once
// What the status page shows of the hero, as texts: level, power, experience, growth rates,
// the four attributes and the combat stats, the level cap and the growth sum the talents
// give, and the rebirth's offer (whether it is open yet, the level it keeps, the soul it
// pays). Read in one go from the hero; the page only places them.
#include <cstdint>
#include <string>

namespace ashvale {

class Hero;

struct StatusValues {
    std::string level, power, exp;
    std::int32_t expValue = 0, expMax = 0;
    // Growth rates as invariant texts ("1", "0.7").
    std::string strRate, dexRate, intRate, comRate;
    // Attributes and combat stats as plain integers.
    std::string str, dex, intel, com;
    std::string hp, atk, def, crt, hit, avd, cdRed, hpRec, mag, mad, amr, pen, res;
    // "tl-level" and "tl-grow" as invariant texts.
    std::string maxLevel, maxGrow;
    // The rebirth: open from MinRebornLv on.
    bool rebirthOpen = false;
    std::int32_t minRebornLevel = 0;
    std::string keptLevel, rebornSoul;

    // Reads the hero now (the stat getters raise their events, as reading them does).
    static StatusValues Read(Hero& hero);
    // "Level / next" in the short number form.
    static std::string ExpText(std::int32_t exp, std::int32_t next);
};

}  // namespace ashvale
