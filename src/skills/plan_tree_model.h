#pragma once
// The build-plan tree without its view: every battle-skill node with its state for the shown
// plan (recorded with its position, visible, or locked), whether it can be recorded next, the
// side panel's action (record or undo) and hint, and the colour class of each link line. A
// plan is recorded node by node along the links and undone from its end, so it is always a
// path the automatic learning can follow.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace ashvale {

class BuildPlans;

enum class PlanNodeState { Locked = 0, Visible = 1, Recorded = 2 };
enum class PlanNodeAction { None, Record, Undo };
enum class PlanLineLook { Lit, Hidden, Dark };

class BuildPlanTree {
  public:
    struct Node {
        const SkillBattleData* row = nullptr;
        std::string key;
        std::vector<std::string> links;  // neighbour keys that have a row
        std::string preSkill;
        PlanNodeState state = PlanNodeState::Locked;
        std::int32_t number = -1;  // position in the plan (0 for the default skill), -1 outside
        bool canRecord = false;
        bool conflicted = false;
        bool lockMark = false;  // the required skill's scroll is unread
        bool isNext = false;    // the selected plan's next skill
        bool isError = false;   // the automatic learning stopped here
    };
    // Whether the hero has read the skill's scroll (or it has none).
    using Unlocked = std::function<bool(const std::string& key)>;

    BuildPlanTree() = default;
    // The rows must outlive the tree.
    explicit BuildPlanTree(const std::vector<SkillBattleData>& rows);

    const std::vector<Node>& Nodes() const { return nodes_; }
    const Node* Find(std::string_view key) const;
    int plan() const { return plan_; }

    // Every node's state for the plan.
    void Refresh(const BuildPlans& plans, int plan, const Unlocked& unlocked);

    // The side panel's action for the node, and its hint (a UI-text key, empty for none).
    PlanNodeAction ActionOf(std::string_view key) const;
    std::string HintOf(std::string_view key) const;

    // Appends the node to the plan when it can be recorded and is not conflicted there.
    bool Record(std::string_view key, BuildPlans& plans, const Unlocked& unlocked);
    // Removes the node when it is the plan's last skill (never the default skill).
    bool Undo(std::string_view key, BuildPlans& plans, const Unlocked& unlocked);

    // A line between two recorded nodes is lit; one next to a node conflicted in the plan and
    // outside it is hidden; the rest are dark.
    PlanLineLook LineLook(std::string_view key1, std::string_view key2) const;

  private:
    Node* FindMutable(std::string_view key);
    std::vector<Node> nodes_;
    int plan_ = 0;
    std::string lastSkill_;
    Unlocked unlocked_;
};

}  // namespace ashvale
