/*
 * Turns a hero's current state into display texts, in one pass through Read. Numbers take one of
 * three routes: MathHelper's short form for power, experience and soul, the invariant form for
 * rates and talent values, and plain digits for levels, attributes and combat stats. A few raw
 * numbers travel along with the texts, so a caller can compute with them without parsing.
 */
#include "battle/status_values.h"

#include <stdexcept>

#include "battle/hero.h"
#include "battle/rebirth.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/number_format.h"

namespace ashvale {
namespace {
std::string Invariant(float v) {
    return NumberFormat::General(v, NumberCulture::Invariant());
}
std::string TalentText(const Hero& hero, const char* key) {
    // A key the lookup rejects with out_of_range shows as "0" instead of ending the whole read;
    // other exceptions still pass through Read.
    try {
        return Invariant(hero.GetTalentValue(key, 1, 0));
    } catch (const std::out_of_range&) {
        return "0";
    }
}
}  // namespace

std::string StatusValues::ExpText(std::int32_t exp, std::int32_t next) {
    return MathHelper::NumToStr(static_cast<float>(exp)) + " / " +
           MathHelper::NumToStr(static_cast<float>(next));
}

StatusValues StatusValues::Read(Hero& hero) {
    StatusValues v;
    v.level = std::to_string(hero.Level());
    v.power = MathHelper::NumToStr(static_cast<float>(hero.Power()));
    v.expValue = hero.Exp();
    v.expMax = hero.GetExpNextLv();
    v.exp = ExpText(v.expValue, v.expMax);
    v.strRate = Invariant(hero.strRate());
    v.dexRate = Invariant(hero.dexRate());
    v.intRate = Invariant(hero.intRate());
    v.comRate = Invariant(hero.comRate());
    // One copy of the sheet feeds the four attributes, so they come from the same reading.
    const StatSheet s = hero.Sheet();
    v.str = std::to_string(s.Str);
    v.dex = std::to_string(s.Dex);
    v.intel = std::to_string(s.Int);
    v.com = std::to_string(s.Com);
    v.hp = std::to_string(hero.MaxHp());
    v.atk = std::to_string(hero.Atk());
    v.def = std::to_string(hero.Def());
    v.crt = std::to_string(hero.Crt());
    v.hit = std::to_string(hero.Hit());
    v.avd = std::to_string(hero.Avd());
    v.cdRed = std::to_string(hero.CdRed());
    v.hpRec = std::to_string(hero.HpRec());
    v.mag = std::to_string(hero.Mag());
    v.mad = std::to_string(hero.Mad());
    v.amr = std::to_string(hero.Amr());
    v.pen = std::to_string(hero.Pen());
    v.res = std::to_string(hero.Res());
    v.maxLevel = TalentText(hero, "tl-level");
    v.maxGrow = TalentText(hero, GrowthRateRoll::kGrowTalent);
    v.minRebornLevel = hero.MinRebornLv();
    // The bound is inclusive: with a minimum of 30, level 30 opens the rebirth and level 29 does
    // not.
    v.rebirthOpen = hero.Level() >= v.minRebornLevel;
    v.keptLevel = std::to_string(Rebirth::KeptLevel(hero));
    v.rebornSoul = MathHelper::NumToStr(static_cast<float>(hero.CalRebornSoulWithBuff()));
    return v;
}

}  // namespace ashvale
