// The curves and conversions every hit stands on, by the figures the game's balance is
// written in, and the saturation that keeps extreme stats from wrapping.
#include "skills/hit_math.h"

#include <gtest/gtest.h>

#include <limits>

namespace ashvale::hitmath {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(HitMath, HitRateFollowsTheSoftenedCurve) {
    struct Case {
        std::int32_t hitMinusEvasion;
        float rate;
    };
    // At -50 the rate is still plainly 100 + difference; -51 is the first softened value, 49 + 51
    // * 1 / 151 = 49.34. At -120 both steps act: -20 becomes 18.18, which is under 20 and so
    // becomes 20.59. For -200 the formula itself ends at 10, while for -1000 it ends below zero
    // and the lower clamp gives the 10.
    const Case cases[] = {{0, 100},   {30, 100},      {-50, 50},       {-51, 49.34f}, {-60, 43.75f},
                          {-100, 25}, {-120, 20.59f}, {-150, 15.625f}, {-200, 10},    {-1000, 10}};
    for (const Case& c : cases) {
        EXPECT_NEAR(GetHitRate(c.hitMinusEvasion, 0), c.rate, 0.01f) << c.hitMinusEvasion;
        // Only the difference counts.
        EXPECT_NEAR(GetHitRate(500 + c.hitMinusEvasion, 500), c.rate, 0.01f);
    }
}

// kMax minus kMin is 4294967295, too wide for 32 bits, so these calls also check that the
// difference is taken in 64.
TEST(HitMath, HitRateOfExtremeStatsStaysInItsBand) {
    EXPECT_EQ(GetHitRate(kMax, kMin), 100);
    EXPECT_EQ(GetHitRate(kMin, kMax), 10);
    EXPECT_EQ(GetHitRate(kMax, 0), 100);
}

TEST(HitMath, ArmourCurve) {
    struct Case {
        std::int64_t difference;
        float value;
    };
    // 60 uses the first step alone: 60 - 10 * 60 / 160 = 56.25. 80 drops to 66.67 and so never
    // reaches the second step, which needs more than 70. 300 comes out near 94.3 and is cut to 90.
    const Case cases[] = {{-40, 0},      {0, 0},       {50, 50},  {60, 56.25f}, {80, 66.67f},
                          {100, 73.33f}, {150, 82.5f}, {200, 88}, {300, 90},    {1000000, 90}};
    for (const Case& c : cases)
        EXPECT_NEAR(ArmourValue(c.difference), c.value, 0.01f) << c.difference;
    EXPECT_EQ(ArmourValue(Diff(kMax, kMin)), 90);
    EXPECT_EQ(ArmourValue(Diff(kMin, kMax)), 0);
}

TEST(HitMath, BaseDamageHasAFloorOfOne) {
    // Armour difference 100, attack 1000 against defence 200: 26.67 % of 800.
    EXPECT_EQ(BaseDamage(ArmourValue(100), 1000, 200), 213);
    EXPECT_EQ(BaseDamage(0, 10, 50), 1);       // attack below defence
    EXPECT_EQ(BaseDamage(90, 1e12, 0), kMax);  // saturates, never wraps
    EXPECT_EQ(BaseDamage(0, -1e12, kMax), 1);
}

TEST(HitMath, CriticalMultiplier) {
    struct Case {
        float talent;
        bool soulCrt;
        std::int32_t crt;
        float multiplier;
    };
    // The bonus needs a rate above 100, so 100 itself adds nothing, and 101 adds exactly 1 to the
    // talent's 2.5.
    const Case cases[] = {{0, true, 150, 52},
                          {0, true, 100, 2},
                          {0, false, 150, 2},
                          {50, false, 10, 2.5f},
                          {50, true, 101, 3.5f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CritMultiplier(c.talent, c.soulCrt, c.crt), c.multiplier) << c.crt;
    }
    // With armour 90 a tenth of the rate is left.
    EXPECT_FLOAT_EQ(CritChance(90, 40), 4);
    EXPECT_FLOAT_EQ(CritChance(0, 40), 40);
}

TEST(HitMath, CoolDownHasAFloorOfHalfASecond) {
    struct Case {
        float coolDown;
        std::int32_t cdRed;
        float seconds;
    };
    // A reduction of 20 would take 2 seconds to 0, so the floor decides; -10 adds a second to 1.5.
    const Case cases[] = {{2, 0, 2}, {2, 10, 1}, {2, 20, 0.5f}, {2, 1000, 0.5f}, {1.5f, -10, 2.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(CoolDownOf(c.coolDown, c.cdRed), c.seconds);
}

TEST(HitMath, ConversionsSaturate) {
    // The negative twin tells truncation from rounding down, which would give -3.
    EXPECT_EQ(Trunc(2.9), 2);
    EXPECT_EQ(Trunc(-2.9), -2);
    EXPECT_EQ(Trunc(1e30), kMax);
    EXPECT_EQ(Trunc(-1e30), kMin);
    EXPECT_EQ(Trunc(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Max1(0.4), 1);
    EXPECT_EQ(Max1(-5), 1);
    EXPECT_EQ(SatAdd(kMax, kMax), kMax);
    EXPECT_EQ(SatAdd(kMin, -1), kMin);
    EXPECT_EQ(SatAdd(5, -7), -2);
    EXPECT_EQ(CounterArmour(kMax, kMin), 90);
    EXPECT_EQ(CounterArmour(kMin, kMax), 0);
    EXPECT_EQ(CounterArmour(40, 5), 35);
}

}  // namespace
}  // namespace ashvale::hitmath
