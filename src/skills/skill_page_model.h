#pragma once
// What the skill page shows, worked out without its widgets: the info panel's lines and its
// one action for a node, the talent-reset offer, and which part of a tree the page opens on.
// The page (skill_page.cpp) writes these into its widgets.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "foundation/shell/ui_catalogue.h"
#include "skills/skill_tree_model.h"
#include "skills/talent_tree_model.h"

namespace ashvale {

class Hero;

// The info panel for one node.
struct SkillInfoContent {
    enum class Action { None, Learn, LevelUp };
    std::string name, desc;  // desc before the text tags are applied
    std::string hint;        // the red line under the description; empty: none
    bool showButton = false;
    Action action = Action::None;  // None: the button is shown greyed (or not at all)
    TextKey label = ui_text::SkillLearn;
    std::string cost;
    bool costShort = false;  // the cost is shown red: the hero cannot pay it now
    bool soulCost = false;   // paid in soul (talents), else in skill points
};

// A box in a tree's content units (from its bottom-left corner).
struct TreeBounds {
    engine::Vector2 min, max;
    engine::Vector2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
    engine::Vector2 size() const { return {max.x - min.x, max.y - min.y}; }
};

class SkillPageModel {
  public:
    static SkillInfoContent BattleInfo(const BattleSkillTree& tree, std::size_t index,
                                       const SkillTreeHero& hero);
    // `hero` may be absent: the name and description alone.
    static SkillInfoContent TalentInfo(const TalentTree& tree, std::size_t index, const Hero* hero);
    // Where the scroll that teaches a skill drops: "area-stage", or empty when no stage names it.
    static std::string ScrollPlace(const std::string& key);

    // The battle nodes the page opens on: those the player can learn now; without any, the
    // learned ones; without those, the first node.
    static std::vector<std::size_t> OpeningNodes(const BattleSkillTree& tree);
    // The box round the nodes' cells, grown by each node's drawn half size and a margin.
    template <typename Tree>
    static TreeBounds BoundsOf(SkillKind kind, const Tree& tree,
                               const std::vector<std::size_t>& nodes);
    // The scale that shows `focus` whole in a view of `view` units, between `least` and
    // `most`, never so small that the content (`content` units) is narrower or lower than
    // the view (it could not be centred then).
    static float FitScale(const TreeBounds& focus, engine::Vector2 view, engine::Vector2 content,
                          float least, float most);

    struct ResetOffer {
        bool byAd = true;
        std::int32_t price = 0;
        bool affordable = false;
        TextKey desc = ui_text::TalentResetDescAd;
    };
    static ResetOffer TalentResetOffer(const Hero* hero);

    // A node's drawn size at scale 1 (before its size class).
    static constexpr float kNodeSize = 120;
};

template <typename Tree>
TreeBounds SkillPageModel::BoundsOf(SkillKind kind, const Tree& tree,
                                    const std::vector<std::size_t>& nodes) {
    const auto& grid = SkillTreeLayout::GridOf(kind);
    // Half a cell round the nodes, so the outer ones do not touch the view's edge.
    const float margin = grid.size.x / grid.spec.x / 2;
    TreeBounds b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (std::size_t i : nodes) {
        const auto& n = tree.Nodes()[i];
        if (!SkillTreeLayout::IsCellInGrid(kind, n.cell)) continue;
        const engine::Vector3 p = SkillTreeLayout::CellToPosition(kind, n.cell);
        const float half = kNodeSize * SkillTreeLayout::IconScale(kind, n.size) / 2 + margin;
        b.min = {std::min(b.min.x, p.x - half), std::min(b.min.y, p.y - half)};
        b.max = {std::max(b.max.x, p.x + half), std::max(b.max.y, p.y + half)};
    }
    return b;
}

}  // namespace ashvale
