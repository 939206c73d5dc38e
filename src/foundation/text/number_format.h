#pragma once
// Player-visible number texts in a given culture. Every formatter here writes digits
// itself and only takes the separators from the culture, so the result never depends on
// the C library's locale.
#include <string>

#include "foundation/text/device_locale.h"

namespace ashvale {

class NumberFormat {
  public:
    // The general format of a single-precision number: the shortest text that reads back
    // as the same float, no digit grouping, no trailing zeros, fixed notation for exponents
    // from -4 to 14 and "1.5E+20" style outside. "NaN", "∞" and "-∞" for the non-finite.
    static std::string General(float value, const NumberCulture& culture);
    static std::string General(float value) { return General(value, DeviceLocale::Numbers()); }

    // Fixed decimals with digit grouping ("1,234.50" for 1234.5 with two decimals), rounding
    // halves away from zero.
    static std::string Grouped(double value, int decimals, const NumberCulture& culture);
    static std::string Grouped(double value, int decimals) {
        return Grouped(value, decimals, DeviceLocale::Numbers());
    }
};

}  // namespace ashvale
