#pragma once
// The pure arithmetic of battle hits: the hit-rate curve, the armour curve, the critical
// multiplier, cool-downs and the conversions every hit uses. Whole-number products are taken
// in 64 bits and every conversion to a 32-bit amount saturates, so extreme stats never wrap
// into negative damage or healing.
#include <cstdint>

namespace ashvale::hitmath {

// Toward zero, saturating at the 32-bit ends (NaN gives 0).
std::int32_t Trunc(double x);
// max(1, Trunc(x)): the floor of a damage amount.
std::int32_t Max1(double x);
// a + b saturating at the 32-bit ends.
std::int32_t SatAdd(std::int64_t a, std::int64_t b);
// A 64-bit value pressed into 32 bits.
std::int32_t Sat(std::int64_t v);

// The chance in percent (10 .. 100) that a hit lands, from the attacker's hit and the
// target's evasion: softened below a difference of -50 and again below 20.
float GetHitRate(std::int32_t hit, std::int32_t evasion);
// The armour value (0 .. 90) of an armour difference (armour minus penetration).
float ArmourValue(std::int64_t difference);
// Armour difference of two stats, in 64 bits.
inline std::int64_t Diff(std::int32_t a, std::int32_t b) {
    return static_cast<std::int64_t>(a) - b;
}
// The critical multiplier of the hero from the talent value and, with the soul node, the
// critical rate above 100 added whole.
float CritMultiplier(float talentValue, bool soulCrt, std::int32_t crt);
// The cool-down a use starts: never below half a second.
float CoolDownOf(float coolDown, std::int32_t cdRed);
// Base damage of an attack value against a defence under armour value A, at least 1.
std::int32_t BaseDamage(float armour, double attack, std::int32_t defence);
// The 0 .. 90 integer clamp of the counter damage's armour (no curve).
std::int32_t CounterArmour(std::int32_t amr, std::int32_t pen);
// The critical chance in percent under armour value A.
inline float CritChance(float armour, std::int32_t crt) {
    return (1.0f - armour / 100.0f) * static_cast<float>(crt);
}

}  // namespace ashvale::hitmath
