/*
 * Chooses the grid for a skill kind and tests cells against it, both bounds included: battle cells
 * run from 1 to 32 each way, talent cells to 10 across and 14 down.
 */
#include "foundation/config/skill_tree_grid.h"

#include <stdexcept>

namespace ashvale {

const SkillTreeGrid& SkillTreeGrid::Of(SkillKind kind) {
    switch (kind) {
        case SkillKind::Battle:
            return kBattle;
        case SkillKind::Talent:
            return kTalent;
    }
    throw std::out_of_range("type");
}

bool SkillTreeGrid::Contains(SkillKind kind, SkillCell cell) {
    const SkillTreeGrid& g = Of(kind);
    return cell.x >= 1 && static_cast<float>(cell.x) <= g.spec.x && cell.y >= 1 &&
           static_cast<float>(cell.y) <= g.spec.y;
}

SkillCell SkillTreeGrid::CellOf(const std::vector<std::int32_t>& coordinate) {
    // An empty list gives {0, 0}, which Contains refuses.
    return {coordinate.size() > 0 ? coordinate[0] : 0, coordinate.size() > 1 ? coordinate[1] : 0};
}

}  // namespace ashvale
