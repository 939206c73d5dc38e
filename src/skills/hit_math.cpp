/*
 * Turns hit, evasion, armour, attack and critical stats into rates, multipliers and whole damage
 * amounts. Stat differences are taken in 64 bits, the two curves run in float on a clamped input,
 * and damage goes through Max1 and so Trunc. No function keeps state.
 */
#include "skills/hit_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ashvale::hitmath {

namespace {
constexpr double kMax = std::numeric_limits<std::int32_t>::max();
constexpr double kMin = std::numeric_limits<std::int32_t>::min();
}  // namespace

std::int32_t Trunc(double x) {
    // NaN fails both comparisons below, and casting it or an out-of-range value to an integer is
    // undefined, so these tests must come before the cast.
    if (std::isnan(x)) return 0;
    if (x >= kMax) return std::numeric_limits<std::int32_t>::max();
    if (x <= kMin) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

std::int32_t Max1(double x) {
    return std::max<std::int32_t>(1, Trunc(x));
}

std::int32_t Sat(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t SatAdd(std::int64_t a, std::int64_t b) {
    // Both operands come from 32-bit values or their 64-bit products clamped below.
    constexpr std::int64_t lim = std::int64_t{1} << 62;
    return Sat(std::clamp(a, -lim, lim) + std::clamp(b, -lim, lim));
}

float GetHitRate(std::int32_t hit, std::int32_t evasion) {
    const std::int64_t d = static_cast<std::int64_t>(hit) + 100 - evasion;
    // Beyond this the curve is flat at its ends; clamping keeps the float exact.
    float x = static_cast<float>(std::clamp<std::int64_t>(d, -100000, 100000));
    // A difference of -150 gives d = -50; this step lifts it to 10, and the next one lifts that to
    // 15.625.
    if (d <= 49) x = x + (100 - x) * (50 - x) / (200 - x);
    if (x < 20) x = x + (100 - x) * (25 - x) / (250 - x);
    return std::clamp(x, 10.0f, 100.0f);
}

float ArmourValue(std::int64_t difference) {
    if (difference <= 0) return 0;
    float x = static_cast<float>(std::min<std::int64_t>(difference, 100000));
    // For 100 this gives 100 - 50 * 100 / 200 = 75, and the next step 75 - 5 * 75 / 225 = 73.33.
    if (difference > 50) x = x - (x - 50) * x / (x + 100);
    if (x > 70) x = x - x * (x - 70) / (x + 150);
    return std::clamp(x, 0.0f, 90.0f);
}

float CritMultiplier(float talentValue, bool soulCrt, std::int32_t crt) {
    const float m = (talentValue + 200) / 100;
    // Each point above 100 adds a whole 1, not a hundredth: talent 0 with crt 150 gives 2 + 50 =
    // 52.
    if (soulCrt && crt > 100) return m + static_cast<float>(crt - 100);
    return m;
}

float CoolDownOf(float coolDown, std::int32_t cdRed) {
    // A negative cdRed lengthens the cool-down.
    return std::max(0.5f, coolDown - 0.1f * static_cast<float>(cdRed));
}

std::int32_t BaseDamage(float armour, double attack, std::int32_t defence) {
    const float raw = static_cast<float>(attack - static_cast<double>(defence));
    return Max1((100 - armour) * raw / 100);
}

std::int32_t CounterArmour(std::int32_t amr, std::int32_t pen) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(Diff(amr, pen), 0, 90));
}

}  // namespace ashvale::hitmath
