#pragma once
// Where the nodes of a skill tree stand and how the lines between them are drawn. The battle
// tree and the talent tree of the skill page (and the build-plan tree, which shows the battle
// nodes again) are grids of cells: a row's `coordinate` names the cell, and the cell maps to a
// place in the tree's content. Link lines are drawn below all nodes, one per pair of linked
// nodes, coloured by the state of their two ends.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/ui/graphic.h"
#include "foundation/config/skill_tree_grid.h"

namespace ashvale {

// A cell outside its tree's grid. The table checks refuse such rows when the tables load, so
// the page never meets one built from checked tables.
class CellOutOfGridError : public std::out_of_range {
  public:
    CellOutOfGridError() : std::out_of_range("格子编号超出设定范围！") {}
};

// Fills each node's `links` with the indexes of the nodes its row's "Link" names, in table order.
// Node needs `row` (a row with Link()), `key` and `links`; both trees' nodes have them.
template <typename Node>
void LinkNeighbours(std::vector<Node>& nodes) {
    for (Node& n : nodes) {
        const auto& link = n.row->Link();
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (std::find(link.begin(), link.end(), nodes[i].key) != link.end())
                n.links.push_back(i);
    }
}

class SkillTreeLayout {
  public:
    // Size of a tree's content in UI units and of its grid in cells.
    using Grid = SkillTreeGrid;
    static constexpr Grid kBattleGrid = SkillTreeGrid::kBattle;
    static constexpr Grid kTalentGrid = SkillTreeGrid::kTalent;
    // The link lines' thickness and the colour a new line has before its first refresh.
    static constexpr float kLineThickness = 14;
    static constexpr engine::Color kLineNewColor{0.28f, 0.24f, 0.2f, 1};
    static constexpr engine::Color kLineLitColor{0.94f, 0.92f, 0.84f, 1};
    static constexpr engine::Color kLineDarkColor{0.27f, 0.24f, 0.2f, 1};
    static constexpr engine::Color kLineHiddenColor{1, 1, 1, 0};

    // Throws std::out_of_range naming "type" for a kind outside the enumeration.
    static const Grid& GridOf(SkillKind kind) { return SkillTreeGrid::Of(kind); }
    static bool IsCellInGrid(SkillKind kind, SkillCell cell) {
        return SkillTreeGrid::Contains(kind, cell);
    }
    // The cell of a row's coordinate list (its first two numbers; 0 for a missing one).
    static SkillCell CellOf(const std::vector<std::int32_t>& coordinate) {
        return SkillTreeGrid::CellOf(coordinate);
    }
    // The node's place in its content: (size.x / spec.x * x, size.y / spec.y * y, 0).
    // Throws CellOutOfGridError for a cell outside 1 .. spec.
    static engine::Vector3 CellToPosition(SkillKind kind, SkillCell cell);

    // The node's scale by its size class: 0.7 small, 1.3 large, and for a medium node 1 on
    // the battle tree and 1.3 on the talent tree. Throws std::out_of_range for another value.
    static float IconScale(SkillKind kind, IconSizeType size);
    // The scale of the learning burst by size class: 1.2, 2 and 2.5.
    static float LearnBurstScale(IconSizeType size);

    // A line from one cell to another: it starts at the first cell's place, is as long as
    // the distance of the two cells in content units and turns by `angleDegrees`
    // (counter-clockwise from +x).
    struct LinkGeometry {
        engine::Vector2 from, to;
        float length = 0;
        float angleDegrees = 0;
    };
    static LinkGeometry Link(SkillKind kind, SkillCell from, SkillCell to);

    // The colours of a battle line: light when both ends are mastered, invisible when an end
    // is conflicted and not mastered, dark otherwise; a talent line is light when both ends
    // have a level.
    static engine::Color BattleLineColor(bool mastered1, bool mastered2, bool hidden1,
                                         bool hidden2);
    static engine::Color TalentLineColor(bool levelled1, bool levelled2);

    // Creates the line object "link_<key2>" for the link of `key1` (at `from`) to `key2` (at
    // `to`) as the first child of `content`, so it is drawn below every node; returns its
    // Line component.
    class Line;
    static Line* CreateLinkLine(engine::GameObject* content, SkillKind kind,
                                const std::string& key1, SkillCell from, const std::string& key2,
                                SkillCell to);
};

// A link line: the keys of its two ends, and the graphic that draws the segment between
// them (a canvas draws rectangles upright, so the line draws itself turned).
class SkillTreeLayout::Line : public engine::Graphic {
  public:
    std::string skill1, skill2;
    // The segment's ends in the parent's space, and its thickness there.
    engine::Vector2 from, to;
    float thickness = kLineThickness;

    void Draw(engine::Renderer& renderer, const engine::RectF& target, float alpha) override;
    bool Raycast(engine::Vector2) const override { return false; }
};

using Line = SkillTreeLayout::Line;

}  // namespace ashvale
