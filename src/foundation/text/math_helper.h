#pragma once
// Short numbers (12.3K, 4.5M) and display steps for computed costs and rewards.
#include <cstdint>
#include <string>

#include "foundation/text/device_locale.h"

namespace ashvale {

class MathHelper {
  public:
    // From 1,000,000 the tenths of millions with "M", from 10,000 the tenths of thousands
    // with "K", else the number itself; cut, never rounded up, computed in single precision
    // and written with the device culture's decimal separator.
    static std::string NumToStr(float value);
    static std::string NumToStr(float value, const NumberCulture& culture);

    // Rounds down to a display step by range: 10-99 to 5, 100-999 to 10, 1000-9999 to 50,
    // 10000-99999 to 100, from 100000 to 1000; below 10 unchanged.
    static std::int32_t NumberRounding(std::int32_t value);
};

}  // namespace ashvale
