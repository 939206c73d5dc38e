/*
 * Both formatters settle the non-finite values first, take bare digits from std::to_chars, then
 * place the sign, separators and padding zeros themselves.
 */
#include "foundation/text/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ashvale {

std::string NumberFormat::General(float value, const NumberCulture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "\u221E" : "-\u221E";
    // Catches negative zero too, so "-0" is not written.
    if (value == 0.0f) return "0";

    // Shortest round-trip digits and exponent, from the scientific form "d.ddde+XX".
    char buf[64];
    // The argument stays a float, so these are the shortest digits for a float: 0.1f gives
    // "1e-01", where widening it to double would bring out 0.10000000149011612.
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

    std::string out = value < 0 ? "-" : "";
    // Fixed notation from 1E-04 on: like every general format, 0.00001 is written 1E-05.
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            // 1234.5 has digits "12345" and exponent 3, so four go before the separator; 1200000
            // has "12" and exponent 6, so five zeros are added.
            auto intLen = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intLen) {
                out += digits;
                out.append(intLen - digits.size(), '0');
            } else {
                out += digits.substr(0, intLen);
                out += culture.decimalSeparator;
                out += digits.substr(intLen);
            }
        } else {
            out += "0";
            out += culture.decimalSeparator;
            // 0.05 has exponent -2, so one zero goes between the separator and the 5.
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += culture.decimalSeparator;
            out += digits.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        int a = std::abs(exponent);
        if (a < 10) out += '0';
        out += std::to_string(a);
    }
    return out;
}

std::string NumberFormat::Grouped(double value, int decimals, const NumberCulture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "\u221E" : "-\u221E";
    if (decimals < 0) decimals = 0;
    // Working on the absolute value makes the floor below round negatives away from zero as well:
    // -2.5 without decimals becomes 3 here and "-3" in the end.
    long double scaled = std::fabs(static_cast<long double>(value)) * std::pow(10.0L, decimals);
    scaled = std::floor(scaled + 0.5L);  // halves away from zero

    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(scaled),
                             std::chars_format::fixed, 0);
    std::string all(buf, res.ptr);
    // 0.05 with two decimals scales to "5"; padding it to "005" leaves "0" before the separator
    // and "05" after it.
    if (all.size() <= static_cast<std::size_t>(decimals))
        all.insert(0, static_cast<std::size_t>(decimals) + 1 - all.size(), '0');
    std::string intPart = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
    std::string fracPart = all.substr(all.size() - static_cast<std::size_t>(decimals));

    // A value that rounds to zero loses its sign: -0.004 with two decimals has "0.00" as its
    // digits and no minus.
    std::string out = (value < 0 && scaled != 0) ? "-" : "";
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        if (i > 0 && (intPart.size() - i) % 3 == 0) out += culture.groupSeparator;
        out += intPart[i];
    }
    if (decimals > 0) {
        out += culture.decimalSeparator;
        out += fracPart;
    }
    return out;
}

}  // namespace ashvale
