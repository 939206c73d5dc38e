/*
 * Two stateless text helpers: one cuts a path down to its form without an extension, the other
 * spells an integer in Roman numerals.
 */
#include "foundation/text/common_utils.h"

namespace ashvale {

std::string CommonUtils::GetPathWithoutExtension(std::string_view path) {
    auto slash = path.rfind('/');
    std::string_view dir =
        slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The dot is looked for in the file name only, so "a.b/icon" keeps its folder whole.
    auto dot = file.rfind('.');
    if (dot != std::string_view::npos) file = file.substr(0, dot);
    if (slash == std::string_view::npos) return std::string(file);
    if (dir.empty()) return "/" + std::string(file);  // a file in the root folder
    return std::string(dir) + "/" + std::string(file);
}

std::string CommonUtils::IntToRoman(std::int32_t value) {
    struct Numeral {
        std::int32_t value;
        const char* text;
    };
    // The greedy loop needs this falling order with the subtractive pairs in place: 1994 gives M,
    // CM, XC, IV.
    static constexpr Numeral kNumerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    std::string out;
    for (const auto& n : kNumerals) {
        while (value >= n.value) {
            out += n.text;
            value -= n.value;
        }
    }
    return out;
}

}  // namespace ashvale
