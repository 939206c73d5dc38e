#include "foundation/text/math_helper.h"

#include <cmath>

#include "foundation/text/number_format.h"

namespace ashvale {

std::string MathHelper::NumToStr(float value) {
    return NumToStr(value, DeviceLocale::Numbers());
}

std::string MathHelper::NumToStr(float x, const NumberCulture& culture) {
    if (x >= 1000000.0f)
        return NumberFormat::General(std::floor(x / 100000.0f) / 10.0f, culture) + "M";
    if (x >= 10000.0f) return NumberFormat::General(std::floor(x / 100.0f) / 10.0f, culture) + "K";
    return NumberFormat::General(x, culture);
}

std::int32_t MathHelper::NumberRounding(std::int32_t n) {
    // Each band works on the result of the one before, as the display rules are written.
    if (n >= 10 && n <= 99) n -= n % 5;
    if (n >= 100 && n <= 999) n -= n % 10;
    if (n >= 1000 && n <= 9999) n -= n % 50;
    if (n >= 10000 && n <= 99999) n -= n % 100;
    if (n >= 100000) n -= n % 1000;
    return n;
}

}  // namespace ashvale
