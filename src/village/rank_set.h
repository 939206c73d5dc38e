#pragma once
// The five effect ranks of an equipment item (0 lowest, 4 highest): the text key of each
// rank's name and its colour. The equipment page shows the rank after the item's name; the
// upgrade, rebuild, re-rarity and re-effect windows colour their rank texts with the same set.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/render/color.h"
#include "foundation/shell/ui_catalogue.h"

namespace ashvale {

struct RankSet {
    TextKey key;
    engine::Color color;
};

inline constexpr std::array<RankSet, 5> kRankSets{{
    {ui_text::VillageRank0, {0.82f, 0.80f, 0.76f}},  // common: warm grey
    {ui_text::VillageRank1, {0.42f, 0.80f, 0.33f}},  // fine: leaf green
    {ui_text::VillageRank2, {0.30f, 0.62f, 0.96f}},  // rare: sky blue
    {ui_text::VillageRank3, {0.72f, 0.45f, 0.96f}},  // epic: violet
    {ui_text::VillageRank4, {1.00f, 0.64f, 0.16f}},  // legendary: amber
}};

// The set of a rank; a rank outside 0 to 4 is a programming error.
inline const RankSet& RankSetOf(std::int32_t rank) {
    if (rank < 0 || rank >= static_cast<std::int32_t>(kRankSets.size()))
        throw std::out_of_range("RankSetOf: rank " + std::to_string(rank) + " is outside 0 to 4");
    return kRankSets[static_cast<std::size_t>(rank)];
}

// The colour as six hexadecimal digits RRGGBB, the form rich text's <color=#...> takes.
std::string ColorHex6(const engine::Color& color);

}  // namespace ashvale
