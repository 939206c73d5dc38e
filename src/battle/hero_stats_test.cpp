/*
 * Checks the stat sheet through a HeroModel, with no scene object involved. Each test changes
 * inputs on the model (level, growth rates, talents, skill nodes or item effects), reads a sheet
 * and compares exact values or the difference between two sheets. A StatSheet is a plain copy, so
 * one taken before a change stays valid as the baseline.
 */
#include "battle/hero_stats.h"

#include <gtest/gtest.h>

#include <limits>

#include "battle/hero_model.h"
#include "battle/testing/hero_fixture.h"

namespace ashvale {
namespace {

class HeroStatsTest : public testing::HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero.talents.InitializeTalents();
        hero.NewGame(0);
    }
    // The sheet at 0 hit points is read only for its MaxHp, which then serves as the current hit
    // points, so the low-hit-point bonuses stay off.
    StatSheet Full() { return hero.Sheet(hero.Sheet(0).MaxHp); }
    HeroModel hero{&talentTable};
};

TEST_F(HeroStatsTest, NewHeroAttributesAndHitPoints) {
    hero.talents.SetLevel("tl-basic-str", 3);  // +6
    const StatSheet s = Full();
    EXPECT_EQ(s.Str, 1 + 6);
    EXPECT_EQ(s.Int, 1);
    EXPECT_EQ(s.Com, 1);
    EXPECT_EQ(s.Dex, 1);
    EXPECT_EQ(s.MaxHp, 5 * s.Com + 2 * s.Str + 20);
    EXPECT_EQ(s.Atk, s.Str);
    EXPECT_EQ(s.Def, 0);  // trunc(0.5 x 1)
}

TEST_F(HeroStatsTest, AttributesFollowLevelAndGrowthRates) {
    hero.experience.Level = 30;
    // 0.7f lies just below 0.7, so its exact product with 30 is just under 21. In single precision
    // it rounds to 21; truncating a wider product would give 20. The same holds for 2.3f and 69.
    hero.stats.strRate = 1.5f;
    hero.stats.intRate = 0.7f;
    hero.stats.dexRate = 2.3f;
    const StatSheet s = Full();
    EXPECT_EQ(s.Str, 45);
    EXPECT_EQ(s.Int, 21);
    EXPECT_EQ(s.Dex, 69);
    EXPECT_EQ(s.Crt, 17);  // trunc(0.25 x 69)
    EXPECT_EQ(s.Hit, 13);  // trunc(0.2 x 69)
    EXPECT_EQ(s.MaxHp, 5 * 30 + 2 * 45 + 20 * 30);
}

TEST_F(HeroStatsTest, SingleGroupIsCutOnceAsAWhole) {
    // Level 7 leaves a fraction of 0.4 on each node's 1.4. The four fractions add up to 1.6,
    // enough to tell one cut of the sum from four separate cuts.
    hero.experience.Level = 7;
    for (const char* key : {"str-e-1", "str-n-1", "str-w-1", "str-w-2"}) hero.skills.Master(key);
    // 4 x 1.4 = 5.6 gives 5, not 4 x trunc(1.4) = 4.
    EXPECT_EQ(Full().Str, 7 + 5);
}

TEST_F(HeroStatsTest, StrengthOverIntelligenceBonuses) {
    hero.skills.Master("str-int-buff-1");
    hero.skills.Master("str-int-buff-2");
    hero.skills.Master("str-int-buff-3");
    // Str and Int are both 1 here, so the bonuses on their difference start from zero.
    const StatSheet equal = Full();
    hero.stats.WeaponEffectValues[static_cast<std::size_t>(EquipEffectType::Str)] = 1;
    const StatSheet plusOne = Full();
    EXPECT_EQ(plusOne.MaxHp - equal.MaxHp, 2 + 1);  // 2 x Str, then (Str - Int)
    EXPECT_EQ(plusOne.Atk - equal.Atk, 1);          // the Str itself; (1)/3 adds 0
    EXPECT_EQ(plusOne.Crt, equal.Crt);
}

TEST_F(HeroStatsTest, LowHitPointBonusesSwitchOnBelowTheThresholds) {
    hero.experience.Level = 10;
    hero.skills.Master("crt-low-1");
    hero.skills.Master("exlow-1");
    const std::int32_t maxHp = Full().MaxHp;
    // A multiple of 10 makes both thresholds whole numbers. At level 10 the hit-point formula
    // gives 50 + 20 + 200 = 270, so the edges are 108 and 27.
    ASSERT_EQ(maxHp % 10, 0);
    const StatSheet at40 = hero.Sheet(maxHp * 4 / 10);
    const StatSheet below40 = hero.Sheet(maxHp * 4 / 10 - 1);
    EXPECT_EQ(below40.Crt - at40.Crt, 10);
    const StatSheet at10 = hero.Sheet(maxHp / 10);
    const StatSheet below10 = hero.Sheet(maxHp / 10 - 1);
    // Exactly 10 % does not yet count as low; the bonus needs one hit point less.
    EXPECT_EQ(at10.Atk, at40.Atk);
    EXPECT_EQ(below10.Atk - at10.Atk, 10);  // 1 x level
}

TEST_F(HeroStatsTest, EquipmentEffectsAddToTheirStats) {
    const StatSheet before = Full();
    hero.stats.WeaponEffectValues[static_cast<std::size_t>(EquipEffectType::Atk)] = 30;
    hero.stats.ArmorEffectValues[static_cast<std::size_t>(EquipEffectType::Atk)] = 5;
    hero.stats.AccessoryEffectValues[static_cast<std::size_t>(EquipEffectType::Hp)] = 100;
    hero.stats.ArmorEffectValues[static_cast<std::size_t>(EquipEffectType::CdRed)] = 2;
    const StatSheet after = Full();
    EXPECT_EQ(after.Atk - before.Atk, 35);
    EXPECT_EQ(after.MaxHp - before.MaxHp, 100);
    EXPECT_EQ(after.CdRed - before.CdRed, 2);
}

TEST_F(HeroStatsTest, HugeEffectsSaturateInsteadOfWrapping) {
    // Two maximum values would wrap to -2 in a plain 32-bit sum.
    hero.stats.WeaponEffectValues[static_cast<std::size_t>(EquipEffectType::Str)] =
        std::numeric_limits<std::int32_t>::max();
    hero.stats.ArmorEffectValues[static_cast<std::size_t>(EquipEffectType::Str)] =
        std::numeric_limits<std::int32_t>::max();
    const StatSheet s = Full();
    EXPECT_EQ(s.Str, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(s.MaxHp, std::numeric_limits<std::int32_t>::max());
    EXPECT_GT(s.Power, 0);
}

TEST_F(HeroStatsTest, SkillNodesTable) {
    struct Case {
        const char* node;
        std::int32_t StatSheet::*stat;
        std::int32_t gain;
    };
    // A node's key need not name the stat it raises: "soul-mag" is checked against Mad and
    // "soul-crt" against Avd.
    const Case cases[] = {
        {"soul-atk", &StatSheet::Atk, 20}, {"soul-mag", &StatSheet::Mad, 10},
        {"soul-crt", &StatSheet::Avd, 5},  {"pen-ne-1", &StatSheet::Pen, 10},
        {"res-s-1", &StatSheet::Res, 5},   {"hp-rec-n-1", &StatSheet::HpRec, 100},
        {"cd-nw-1", &StatSheet::CdRed, 2}, {"arm-w-1", &StatSheet::Amr, 5},
        {"soul-int", &StatSheet::Int, 10},
    };
    for (const Case& k : cases) {
        // A fresh model per row keeps the gain of one node out of the next row's baseline.
        HeroModel h{&talentTable};
        h.talents.InitializeTalents();
        h.NewGame(0);
        const std::int32_t before = h.Sheet(1000).*k.stat;
        h.skills.Master(k.node);
        EXPECT_EQ(h.Sheet(100000).*k.stat - before, k.gain) << k.node;
    }
}

TEST(HeroPower, RoundsHalvesToEven) {
    StatSheet s;
    s.Hit = 5;  // 1.7 x 5 = 8.5
    s.Atk = 92;
    EXPECT_EQ(HeroStats::PowerOf(s, 0), 100);  // 100.5
    s.Atk = 93;
    EXPECT_EQ(HeroStats::PowerOf(s, 0), 102);  // 101.5
    // 93 + 8.5 + 7 = 108.5 goes to 108, so the flat power joins the sum before rounding. Added
    // after it, the result would be 102 + 7 = 109.
    EXPECT_EQ(HeroStats::PowerOf(s, 7), 108);  // the flat skill power
}

}  // namespace
}  // namespace ashvale
