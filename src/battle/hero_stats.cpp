/*
 * Computes the hero's whole stat sheet from level, current health, talents, mastered nodes and
 * equipment. Compute works in a fixed order: the four primary stats, then MaxHp from them, then
 * the low-health flags from MaxHp, then the remaining stats, and Power last from the finished
 * sheet. Whole-number parts are added in 64 bits and pass through Sat32 once per stat. Fractional
 * parts are cut separately before they are added, so regrouping the terms changes results.
 */
#include "battle/hero_stats.h"

#include <initializer_list>
#include <utility>

#include "battle/hero_math.h"
#include "battle/hero_skill_set.h"
#include "battle/hero_talents.h"

namespace ashvale {

using battle_math::Sat32;
using battle_math::Trunc32;
using N = StatNode;

std::int32_t HeroStats::Effect(EquipEffectType type) const {
    const auto i = static_cast<std::size_t>(type);
    // Casting the first value makes the whole sum 64-bit, so three large equipment values cannot
    // overflow before Sat32.
    return Sat32(static_cast<std::int64_t>(WeaponEffectValues[i]) + ArmorEffectValues[i] +
                 AccessoryEffectValues[i]);
}

namespace {

// One sheet computation: the mastered nodes and the level at hand.
struct Sheet {
    // Borrowed for the length of one Compute call, not owned.
    const HeroSkillSet& skills;
    float level;

    bool Has(N node) const { return skills.Has(node); }
    // A single-precision group: one product per mastered node, in order, cut once.
    std::int64_t Group(std::initializer_list<std::pair<N, float>> terms, float base) const {
        float sum = 0;
        for (const auto& [node, factor] : terms)
            if (Has(node)) sum += factor * base;
        // Cutting the sum and not each product matters: at level 7, three nodes of 0.2 give 1.4
        // each, 4.2 together and so 4, where cutting each would give 3.
        return Trunc32(sum);
    }
    // A flat amount for each mastered node.
    std::int64_t Flat(std::initializer_list<N> nodes, std::int64_t amount) const {
        std::int64_t sum = 0;
        for (N node : nodes)
            if (Has(node)) sum += amount;
        return sum;
    }
    std::int64_t If(N node, std::int64_t amount) const { return Has(node) ? amount : 0; }
    // (a - b) / n, added only when a - b is positive and the node is mastered.
    std::int64_t Excess(N node, std::int64_t a, std::int64_t b, std::int64_t n) const {
        // Integer division drops the rest: 50 against 40 with n = 3 gives 3. When a does not
        // exceed b the result is 0, so a node never lowers a stat.
        return Has(node) && a - b > 0 ? (a - b) / n : 0;
    }
};

}  // namespace

// Reads skills_ and talents_ without a null check, so both must be set beforehand. It changes no
// member; the caller gets a new sheet.
StatSheet HeroStats::Compute(std::int32_t level, std::int32_t currentHp) const {
    const Sheet k{*skills_, static_cast<float>(level)};
    const float L = k.level;
    const std::int64_t lv = level;
    StatSheet s;
    auto E = [&](EquipEffectType t) -> std::int64_t { return Effect(t); };
    auto talent = [&](const char* key) -> std::int64_t {
        return Trunc32(talents_->GetTalentValue(key, 1, 0));
    };

    // Growth, talent and node group are each cut before adding: growth of 7.6 and a group of 1.4
    // give 7 + 1 = 8, not 9.
    s.Str =
        Sat32(Trunc32(strRate * L) + talent(HeroTalents::kBasicStr) +
              k.Group({{N::StrE1, 0.2f}, {N::StrN1, 0.2f}, {N::StrW1, 0.2f}, {N::StrW2, 0.2f}}, L) +
              E(EquipEffectType::Str));
    s.Int = Sat32(Trunc32(intRate * L) + talent(HeroTalents::kBasicInt) + k.If(N::SoulInt, 10) +
                  k.Group({{N::IntNe1, 0.3f}, {N::IntNe2, 0.2f}, {N::IntNe3, 0.2f}}, L) +
                  E(EquipEffectType::Int));
    s.Com = Sat32(
        Trunc32(comRate * L) + talent(HeroTalents::kBasicCom) +
        k.Group({{N::ComN1, 0.2f}, {N::ComNe1, 0.2f}, {N::ComNw1, 0.2f}, {N::ComSw1, 0.2f}}, L) +
        E(EquipEffectType::Com));
    s.Dex = Sat32(Trunc32(dexRate * L) + talent(HeroTalents::kBasicDex) + E(EquipEffectType::Dex));

    // Taken after Sat32, so later stats build on the final primary values; 64 bits keep products
    // such as 5 * com and differences such as str - in from overflowing.
    const std::int64_t str = s.Str, in = s.Int, com = s.Com, dex = s.Dex;
    const float fStr = static_cast<float>(s.Str), fInt = static_cast<float>(s.Int);
    const float fCom = static_cast<float>(s.Com);

    // Must precede the ratio below. With Com 30, Str 50, Int 40, level 12 and both nodes mastered:
    // 150 + 100 + 240 + 50 + 10 = 550 before equipment.
    s.MaxHp =
        Sat32(5 * com + 2 * str + 20 * lv + k.If(N::SoulAtk, 50) +
              (k.Has(N::StrIntBuff2) && str - in > 0 ? str - in : 0) + E(EquipEffectType::Hp));

    // The ratio is divided in single precision and compared in double precision.
    const double ratio =
        s.MaxHp > 0
            ? static_cast<double>(static_cast<float>(currentHp) / static_cast<float>(s.MaxHp))
            : 1.0;
    // Both limits are strict. 40 of 100 in single precision lies just above 0.4 once widened, so
    // exactly 40 percent is not low; 10 of 100 likewise is not very low. A MaxHp of 0 or less
    // counts as full health.
    const bool low = ratio < 0.4;
    const bool veryLow = ratio < 0.1;
    // Scales with level, not with a primary stat, and the same amount goes into both Atk and Mag.
    // At level 12 all three nodes give 12 + 8.4 + 8.4 = 28.8, cut to 28.
    const std::int64_t exlow =
        veryLow ? k.Group({{N::Exlow1, 1.0f}, {N::Exlow2, 0.7f}, {N::Exlow3, 0.7f}}, L) : 0;

    // The excess terms are divided one by one: Str 100 against Dex 40 with all three DexBuffStr
    // nodes adds 20 + 12 + 12 = 44.
    s.Atk = Sat32(
        str + k.If(N::SoulAtk, 20) +
        k.Group({{N::AtkN1, 0.1f}, {N::AtkN2, 0.1f}, {N::AtkNe1, 0.1f}, {N::AtkSe1, 0.2f}}, fStr) +
        (low ? k.Group({{N::AtkLow1, 0.25f}, {N::AtkLow2, 0.15f}, {N::AtkLow3, 0.15f}}, fStr) : 0) +
        k.Excess(N::StrIntBuff1, str, in, 3) + k.Excess(N::DexBuffStr1, str, dex, 3) +
        k.Excess(N::DexBuffStr2, str, dex, 5) + k.Excess(N::DexBuffStr3, str, dex, 5) + exlow +
        E(EquipEffectType::Atk));
    s.Mag = Sat32(
        in + k.If(N::SoulMag, 20) +
        k.Group({{N::MagNe1, 0.1f}, {N::MagS1, 0.1f}, {N::MagS2, 0.1f}, {N::MagSw1, 0.2f}}, fInt) +
        (low ? k.Group({{N::MagLow1, 0.25f}, {N::MagLow2, 0.15f}, {N::MagLow3, 0.15f}}, fInt) : 0) +
        k.Excess(N::DexBuffInt1, in, dex, 3) + k.Excess(N::DexBuffInt2, in, dex, 5) +
        k.Excess(N::DexBuffInt3, in, dex, 5) + exlow + E(EquipEffectType::Mag));
    // The StrBuffDef shares are cut one by one, unlike a Group: Str 55 gives 8 + 5 + 5 = 18,
    // although the uncut sum is 19.25.
    s.Def = Sat32(Trunc32(0.5f * fCom) +
                  k.Group({{N::DefNe1, 0.1f},
                           {N::DefS1, 0.1f},
                           {N::DefSe1, 0.1f},
                           {N::DefSw1, 0.1f},
                           {N::DefW1, 0.1f},
                           {N::DefE1, 0.1f}},
                          fCom) +
                  k.If(N::StrBuffDef1, Trunc32(0.15f * fStr)) +
                  k.If(N::StrBuffDef2, Trunc32(0.1f * fStr)) +
                  k.If(N::StrBuffDef3, Trunc32(0.1f * fStr)) + E(EquipEffectType::Def));
    // StrIntBuff4 rewards Str above Int, so raising Int lifts the other terms but shrinks this
    // one; Str 50 and Int 40 add 2.
    s.Mad = Sat32(Trunc32(0.5f * fInt) + k.If(N::SoulMag, 10) +
                  k.Group({{N::MadE1, 0.1f},
                           {N::MadNw1, 0.1f},
                           {N::MadS1, 0.1f},
                           {N::MadS2, 0.1f},
                           {N::MadSe1, 0.1f}},
                          fInt) +
                  k.Excess(N::StrIntBuff4, str, in, 5) + E(EquipEffectType::Mad));
    // A quarter of Dex, cut: 30 gives 7. StrIntBuff3 needs a lead of 50 Str over Int for its first
    // point, and all four low-health nodes together add 10 + 21 = 31.
    s.Crt =
        Sat32(Trunc32(0.25 * static_cast<double>(dex)) + k.If(N::SoulCrt, 5) +
              (low ? k.If(N::CrtLow1, 10) + k.Flat({N::CrtLow2, N::CrtLow3, N::CrtLow4}, 7) : 0) +
              k.Excess(N::StrIntBuff3, str, in, 50) +
              k.Flat({N::CrtN1, N::CrtN2, N::CrtNw1, N::CrtW1}, 5) + E(EquipEffectType::Crt));
    s.Amr =
        Sat32(k.Flat({N::ArmW1, N::ArmNw1, N::ArmSe1, N::ArmSe2, N::ArmSe3, N::ArmSw1}, 5) +
              (low ? k.If(N::ArmLow1, 10) + k.Flat({N::ArmLow2, N::ArmLow3, N::ArmLow4}, 7) : 0) +
              E(EquipEffectType::Amr));
    s.Pen =
        Sat32(k.Flat({N::PenE1, N::PenE2, N::PenN1, N::PenN2, N::PenNe2, N::PenSw1, N::PenW1}, 5) +
              k.If(N::PenNe1, 10) + E(EquipEffectType::Pen));
    // Shares the IntBuffHitAvd nodes with Avd at smaller factors. At Int 100 all four give 0.7 + 3
    // x 0.5 = 2.2, cut to 2, while the first alone gives 0.
    s.Hit = Sat32(Trunc32(0.2 * static_cast<double>(dex)) + k.If(N::SoulInt, 5) +
                  (low ? k.If(N::HitLow1, 10) + k.Flat({N::HitLow2, N::HitLow3}, 7) : 0) +
                  k.Flat({N::HitE1, N::HitN1, N::HitN2, N::HitNw1, N::HitNw2, N::HitNw3, N::HitSe1,
                          N::HitS1, N::HitS2},
                         5) +
                  k.Group({{N::IntBuffHitAvd1, 0.007f},
                           {N::IntBuffHitAvd2, 0.005f},
                           {N::IntBuffHitAvd3, 0.005f},
                           {N::IntBuffHitAvd4, 0.005f}},
                          fInt) +
                  E(EquipEffectType::Hit));
    // The same four nodes at Int 100 give 1.5 + 3 x 1 = 4.5 here, cut to 4.
    s.Avd = Sat32(Trunc32(0.2 * static_cast<double>(dex)) + k.If(N::SoulCrt, 5) +
                  (low ? k.If(N::AvdLow1, 10) + k.Flat({N::AvdLow2, N::AvdLow3}, 7) : 0) +
                  k.Flat({N::AvdNe1, N::AvdNe2, N::AvdNe3, N::AvdSe1, N::AvdSw1, N::AvdS1}, 5) +
                  k.Group({{N::IntBuffHitAvd1, 0.015f},
                           {N::IntBuffHitAvd2, 0.01f},
                           {N::IntBuffHitAvd3, 0.01f},
                           {N::IntBuffHitAvd4, 0.01f}},
                          fInt) +
                  E(EquipEffectType::Avd));
    s.Res = Sat32(k.Flat({N::ResNw1, N::ResS1, N::ResSe1, N::ResSw1, N::ResSw2, N::ResSw3}, 5) +
                  E(EquipEffectType::Res));
    s.HpRec =
        Sat32(k.Flat({N::HpRecE1, N::HpRecN1, N::HpRecNe1, N::HpRecNw1, N::HpRecSe1, N::HpRecW1,
                      N::HpRecSw1},
                     100) +
              (low ? k.If(N::HpRecLow1, 250) + k.Flat({N::HpRecLow2, N::HpRecLow3}, 150) : 0) +
              E(EquipEffectType::HpRec));
    // All ten nodes together give 2 + 9 = 11, which HeroSkillBar::DescriptionCoolDown turns into
    // 1.1 seconds off, down to its floor of 0.5.
    s.CdRed = Sat32(k.If(N::CdNw1, 2) +
                    k.Flat({N::CdNe1, N::CdNe2, N::CdNw2, N::CdNw3, N::CdS1, N::CdSe1, N::CdSe2,
                            N::CdSw1, N::CdSw2},
                           1) +
                    E(EquipEffectType::CdRed));
    // Has to come last, since it reads the finished fields of s.
    s.Power = PowerOf(s, SkillPower);
    return s;
}

std::int32_t HeroStats::PowerOf(const StatSheet& s, std::int32_t skillPower) {
    // The first term is a double, so the whole sum runs in double precision and is rounded once at
    // the end. MaxHp 100, Atk 10, Crt 5 and Hit 2 with the rest 0 make 20 + 10 + 10 + 3.4 = 43.4,
    // so 43. Primary stats count only through the stats they feed.
    const double sum = 0.2 * s.MaxHp + s.Atk + s.Mag + s.Def + s.Mad + 2.0 * s.Crt + 2.0 * s.Amr +
                       2.0 * s.Pen + 1.7 * s.Hit + 1.7 * s.Avd + 2.0 * s.Res + 4.0 * s.HpRec +
                       10.0 * s.CdRed + skillPower;
    return battle_math::RoundEven32(sum);
}

}  // namespace ashvale
