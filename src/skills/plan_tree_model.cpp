/*
 * Computes each skill node's state for one plan and answers from it what may be done and shown.
 * The constructor ties nodes to table rows, and Refresh then fills in the plan-dependent fields.
 * ActionOf and LineLook read only what the last Refresh stored, so a change to the plan or the
 * scrolls made elsewhere needs another Refresh. Record and Undo check ActionOf, edit the plan and
 * refresh by themselves.
 */
#include "skills/plan_tree_model.h"

#include <algorithm>

#include "skills/build_plan.h"

namespace ashvale {

BuildPlanTree::BuildPlanTree(const std::vector<SkillBattleData>& rows) {
    nodes_.reserve(rows.size());
    for (const SkillBattleData& row : rows) {
        Node n;
        // Points into the caller's vector, so growing or reordering that vector would break the
        // nodes.
        n.row = &row;
        n.key = row.Key();
        n.preSkill = row.PreSkill();
        nodes_.push_back(std::move(n));
    }
    // A second pass, because Find must see all nodes: in the first pass a link to a later row
    // would be dropped. Links to keys without a row are left out.
    for (Node& n : nodes_)
        for (const std::string& link : n.row->Link())
            if (Find(link)) n.links.push_back(link);
}

const BuildPlanTree::Node* BuildPlanTree::Find(std::string_view key) const {
    const auto it =
        std::find_if(nodes_.begin(), nodes_.end(), [&](const Node& n) { return n.key == key; });
    return it == nodes_.end() ? nullptr : &*it;
}

BuildPlanTree::Node* BuildPlanTree::FindMutable(std::string_view key) {
    return const_cast<Node*>(Find(key));
}

void BuildPlanTree::Refresh(const BuildPlans& plans, int plan, const Unlocked& unlocked) {
    plan_ = plan;
    const bool selected = plans.GetSelectPlan() == plan;
    // Only the selected plan is being learned, so other plans get no next node and no error ring.
    const auto next = selected ? plans.GetNextAutoLearnSkillKey() : std::nullopt;
    const auto& error = plans.errorSkillKey();
    for (Node& n : nodes_) {
        n.number = plans.GetSkillNumberFormPlan(n.key, plan);
        n.conflicted = plans.IsSkillConflicted(n.key, plan);
        // Nodes are reused between refreshes, so old flags must be cleared before the early
        // continue below.
        n.canRecord = false;
        n.lockMark = false;
        n.isNext = next && *next == n.key;
        n.isError = n.isNext && error && *error == n.key;
        // Being in the plan wins over the locks: a recorded node stays Recorded even when its
        // scroll is unread.
        if (n.number >= 0) {
            n.state = PlanNodeState::Recorded;
            continue;
        }
        if (n.preSkill.empty() || unlocked(n.preSkill)) {
            n.state = PlanNodeState::Visible;
            const bool neighbourIn =
                std::any_of(n.links.begin(), n.links.end(),
                            [&](const auto& l) { return plans.IsInPlan(l, plan); });
            // A conflict is not counted here; ActionOf tests it separately, so canRecord alone
            // does not permit recording.
            n.canRecord = neighbourIn && unlocked(n.key);
        } else {
            n.lockMark = true;
            // A node that requires its own scroll is shown (marked), not hidden.
            n.state = n.preSkill == n.key ? PlanNodeState::Visible : PlanNodeState::Locked;
        }
    }
    lastSkill_ = plans.LastSkill(plan);
    // Kept for HintOf, so whatever the function captures must live as long as this tree uses it.
    unlocked_ = unlocked;
}

PlanNodeAction BuildPlanTree::ActionOf(std::string_view key) const {
    const Node* n = Find(key);
    if (!n) return PlanNodeAction::None;
    switch (n->state) {
        case PlanNodeState::Recorded:
            // The default skill cannot be undone even when it is the only one left.
            return n->key == lastSkill_ && n->key != BuildPlans::kDefaultSkill
                       ? PlanNodeAction::Undo
                       : PlanNodeAction::None;
        case PlanNodeState::Visible:
            return n->canRecord && !n->conflicted ? PlanNodeAction::Record : PlanNodeAction::None;
        case PlanNodeState::Locked:
            break;
    }
    return PlanNodeAction::None;
}

std::string BuildPlanTree::HintOf(std::string_view key) const {
    const Node* n = Find(key);
    if (!n || n->state != PlanNodeState::Visible || ActionOf(key) == PlanNodeAction::Record)
        return {};
    // The hint names the real reason the node cannot be recorded.
    if (n->conflicted) return "SkillIcon_subTxt_skillConflict";
    // An empty std::function throws when called, hence the first test.
    if (unlocked_ && !unlocked_(n->key)) return "SkillIcon_subTxt_needScroll";
    return "SkillIcon_subTxt_needNeighborSkill";
}

bool BuildPlanTree::Record(std::string_view key, BuildPlans& plans, const Unlocked& unlocked) {
    if (ActionOf(key) != PlanNodeAction::Record) return false;
    // The plan can still refuse; the node states are then left as they were.
    if (!plans.AddSkillTtoPlan(std::string(key), plan_)) return false;
    Refresh(plans, plan_, unlocked);
    return true;
}

bool BuildPlanTree::Undo(std::string_view key, BuildPlans& plans, const Unlocked& unlocked) {
    if (ActionOf(key) != PlanNodeAction::Undo) return false;
    if (!plans.RemoveSkillFormPlan(std::string(key), plan_)) return false;
    Refresh(plans, plan_, unlocked);
    return true;
}

PlanLineLook BuildPlanTree::LineLook(std::string_view key1, std::string_view key2) const {
    const Node* a = Find(key1);
    const Node* b = Find(key2);
    // An unknown key counts as outside the plan.
    const bool inA = a && a->number >= 0, inB = b && b->number >= 0;
    if (inA && inB) return PlanLineLook::Lit;
    if ((a && a->conflicted && !inA) || (b && b->conflicted && !inB)) return PlanLineLook::Hidden;
    return PlanLineLook::Dark;
}

}  // namespace ashvale
