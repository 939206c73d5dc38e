#pragma once
// The grids the skill rows' `coordinate` cells are counted on: the battle tree's and the
// talent tree's. The tables are checked against them when they load, and the skill page
// places its nodes on them.
#include <cstdint>
#include <vector>

#include "engine/core/vector.h"

namespace ashvale {

enum class SkillKind { Battle = 0, Talent = 1 };

// A node's cell on its tree's grid, counted from 1.
struct SkillCell {
    std::int32_t x = 0, y = 0;
    bool operator==(const SkillCell&) const = default;
};

class SkillTreeGrid {
  public:
    // Size of a tree's content in UI units and of its grid in cells.
    engine::Vector2 size;
    engine::Vector2 spec;

    static const SkillTreeGrid kBattle;
    static const SkillTreeGrid kTalent;

    // Throws std::out_of_range naming "type" for a kind outside the enumeration.
    static const SkillTreeGrid& Of(SkillKind kind);
    static bool Contains(SkillKind kind, SkillCell cell);
    // The cell of a row's coordinate list (its first two numbers; 0 for a missing one).
    static SkillCell CellOf(const std::vector<std::int32_t>& coordinate);
};

inline constexpr SkillTreeGrid SkillTreeGrid::kBattle{{5500, 5500}, {32, 32}};
inline constexpr SkillTreeGrid SkillTreeGrid::kTalent{{2000, 2884}, {10, 14}};

}  // namespace ashvale
