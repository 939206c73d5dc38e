/*
 * Parses hex colour text strictly, a pair of digits per channel, and gives nothing on a wrong
 * length, prefix or digit.
 */
#include "engine/render/color.h"

namespace ashvale::engine {
namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha stays 1 when the text has only three pairs.
    float c[4] = {1, 1, 1, 1};
    // Seven characters give three rounds, nine give four; "#FF8000" yields 1, 128/255 and 0.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = Hex(text[1 + i * 2]), lo = Hex(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

}  // namespace ashvale::engine
