#pragma once
// The hero's stat sheet: four attributes grown from the level and the growth rates, the
// combat stats derived from them with the bonuses of mastered skill-tree nodes, the
// equipped items' effects and the low-hit-point bonuses, and the power score. Compute()
// evaluates the whole sheet in one pass (attributes once, talent values from the talent
// store's per-level memory), so recomputing it every frame stays cheap.
#include <cstdint>

#include "battle/hero_equipment.h"

namespace ashvale {

class HeroTalents;
class HeroSkillSet;

struct StatSheet {
    std::int32_t Str = 0, Int = 0, Com = 0, Dex = 0;
    std::int32_t Atk = 0, Mag = 0, Def = 0, Mad = 0, Crt = 0, Amr = 0, Pen = 0;
    std::int32_t Hit = 0, Avd = 0, Res = 0, HpRec = 0, CdRed = 0, MaxHp = 0;
    std::int32_t Power = 0;
};

class HeroStats {
  public:
    HeroStats(const HeroTalents& talents, const HeroSkillSet& skills)
        : talents_(&talents), skills_(&skills) {}
    void Rebind(const HeroTalents& talents, const HeroSkillSet& skills) {
        talents_ = &talents;
        skills_ = &skills;
    }

    // Growth rates (1 for a new game; the rolled tenths / 10 after a rebirth).
    float strRate = 1, comRate = 1, dexRate = 1, intRate = 1;
    // The equipped items' effect values, indexed by EquipEffectType.
    HeroEffectArray WeaponEffectValues{};
    HeroEffectArray ArmorEffectValues{};
    HeroEffectArray AccessoryEffectValues{};
    // A flat addend of the power score.
    std::int32_t SkillPower = 0;

    // The sum of one effect over the three items.
    std::int32_t Effect(EquipEffectType type) const;

    // The whole sheet at a level and current hit points (for the low-hit-point bonuses).
    // Raises no event.
    StatSheet Compute(std::int32_t level, std::int32_t currentHp) const;
    // The power score of a sheet: the double-precision weighted sum, to the nearest whole
    // number with halves to even.
    static std::int32_t PowerOf(const StatSheet& s, std::int32_t skillPower);

  private:
    const HeroTalents* talents_;
    const HeroSkillSet* skills_;
};

}  // namespace ashvale
