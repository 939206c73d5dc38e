#pragma once
// Whole-number conversions of the battle formulas. Every one saturates at the 32-bit
// limits instead of overflowing, so a large level, effect or damage never wraps a stat.
#include <cmath>
#include <cstdint>
#include <limits>

namespace ashvale::battle_math {

inline constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// A 64-bit value brought into the 32-bit range.
constexpr std::int32_t Sat32(std::int64_t v) {
    if (v > kInt32Max) return kInt32Max;
    if (v < kInt32Min) return kInt32Min;
    return static_cast<std::int32_t>(v);
}

// Cuts the fraction off (toward zero); NaN gives 0.
inline std::int32_t Trunc32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return kInt32Max;
    if (v <= -2147483648.0) return kInt32Min;
    return static_cast<std::int32_t>(v);
}

// The nearest whole number, halves to the even neighbour; NaN gives 0.
inline std::int32_t RoundEven32(double v) {
    if (std::isnan(v)) return 0;
    return Trunc32(std::nearbyint(v));
}

}  // namespace ashvale::battle_math
