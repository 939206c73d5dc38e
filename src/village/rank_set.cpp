/*
 * Writes a colour's red, green and blue bytes as hex, leaving out alpha.
 */
#include "village/rank_set.h"

#include <cstdio>

namespace ashvale {

std::string ColorHex6(const engine::Color& color) {
    // Six digits plus the terminating zero.
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", color.R8(), color.G8(), color.B8());
    return text;
}

}  // namespace ashvale
