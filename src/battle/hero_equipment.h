#pragma once
// The three arrays of the equipped items' effect values that the hero copies every frame,
// indexed by the equipment's effect types.
#include <array>
#include <cstddef>
#include <cstdint>

#include "village/equip_effect_type.h"

namespace ashvale {

// The hero keeps the first 29 effect values of each equipped item (the stats and the item
// skills); an item's full array has 31.
inline constexpr std::size_t kHeroEffectCount = 29;
using HeroEffectArray = std::array<std::int32_t, kHeroEffectCount>;

}  // namespace ashvale
