#pragma once
// The number rules of the village's formulas: conversions to whole numbers saturate at the
// 32-bit limits (NaN gives 0), and integer draws name both ends of their range.
#include <cstdint>

namespace ashvale::village {

// Toward zero, saturating.
std::int32_t TruncToInt32(double value);
// Nearest, halves to the even neighbour, saturating.
std::int32_t RoundToInt32(double value);
// A uniform whole number in [low, high], both ends included; low when high < low.
std::int32_t UniformInclusive(std::int32_t low, std::int32_t high);

}  // namespace ashvale::village
