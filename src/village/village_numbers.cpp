/*
 * Converts doubles to 32-bit whole numbers and draws whole numbers from a range with both ends
 * included, keeping the bounds from overflowing.
 */
#include "village/village_numbers.h"

#include <cmath>
#include <limits>

#include "engine/random/random.h"

namespace ashvale::village {

namespace {
std::int32_t Saturate(double value) {
    // NaN would fail both limit checks below and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (value <= lo) return std::numeric_limits<std::int32_t>::min();
    if (value >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}
}  // namespace

std::int32_t TruncToInt32(double value) {
    return Saturate(std::trunc(value));
}
std::int32_t RoundToInt32(double value) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return Saturate(std::nearbyint(value));
}

std::int32_t UniformInclusive(std::int32_t low, std::int32_t high) {
    if (high < low) return low;
    if (high == std::numeric_limits<std::int32_t>::max()) {
        // The draw's upper end is exclusive: draw one lower and shift, so the top is reachable.
        if (low == std::numeric_limits<std::int32_t>::min())
            return engine::Random::Range(low, high);
        // With low 5, the draw gives 4 to the maximum less 1, and adding 1 makes it 5 to the
        // maximum.
        return engine::Random::Range(low - 1, high) + 1;
    }
    return engine::Random::Range(low, high + 1);
}

}  // namespace ashvale::village
