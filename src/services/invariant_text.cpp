#include "services/invariant_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace ashvale {
namespace {

// Lays out shortest round-trip digits: fixed notation for exponents from -4 to 14, else
// scientific with a two-digit exponent ("1E+15", "1E-05").
std::string Layout(const char* begin, const char* end) {
    std::string sci(begin, end);
    if (sci == "inf") return "Infinity";
    if (sci == "-inf") return "-Infinity";
    if (sci == "nan" || sci == "-nan") return "NaN";
    std::string sign;
    std::size_t i = 0;
    if (sci[0] == '-') {
        sign = "-";
        i = 1;
    }
    const auto e = sci.find('e');
    std::string digits;
    for (std::size_t k = i; k < e; ++k)
        if (sci[k] != '.') digits += sci[k];
    const int exponent = std::atoi(sci.c_str() + e + 1);
    if (digits == "0") return "0";
    if (exponent >= 15 || exponent < -4) {
        std::string out = sign + digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int a = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (a < 10) out += "0";
        out += std::to_string(a);
        return out;
    }
    std::string out = sign;
    if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto intLen = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intLen) {
            out += digits + std::string(intLen - digits.size(), '0');
        } else {
            out += digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    }
    return out;
}

template <typename F>
std::string Shortest(F value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return Layout(buf, r.ptr);
}

}  // namespace

std::string InvariantText(double value) {
    return Shortest(value);
}
std::string InvariantText(float value) {
    return Shortest(value);
}

double RoundHalfEven(double value, int digits) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
    const double scale = std::pow(10.0, digits);
    return std::nearbyint(value * scale) / scale;
}

bool ParseInvariantDouble(const std::string& text, double& value) {
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ') ++b;
    while (e > b && e[-1] == ' ') --e;
    if (b < e && *b == '+') ++b;
    if (b == e) return false;
    auto r = std::from_chars(b, e, value);
    return r.ec == std::errc() && r.ptr == e;
}

}  // namespace ashvale
