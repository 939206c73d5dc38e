#pragma once
#include <cstdint>

namespace ashvale {

class HashUtils {
  public:
    // b - a * 1521134295 with 32-bit wrap-around (computed unsigned, so it never overflows).
    static constexpr std::int32_t Combine(std::int32_t a, std::int32_t b) {
        const std::uint32_t r =
            static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a) * 1521134295u;
        return static_cast<std::int32_t>(r);
    }
};

}  // namespace ashvale
