/*
 * Turns the talent table and a hero's talent levels into node states, sells single levels, and
 * undoes them all for a refund. The nodes only cache what Refresh last read from the hero, while
 * Check asks the hero directly for levels and soul. A purchase therefore runs Check, payment,
 * Refresh and then the static event, in that order. The reset works on the hero alone, so a tree
 * shows its result only after another Refresh.
 */
#include "skills/talent_tree_model.h"

#include <algorithm>

#include "battle/hero.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"

namespace ashvale {

engine::Event<const std::string&> TalentTree::OnTalentLevelUp;

namespace {
// The event is static and outlives every tree, so its listeners are dropped through the static
// reset.
const engine::StaticReset reset{"TalentTree", [] { TalentTree::OnTalentLevelUp.Clear(); }};
}  // namespace

std::string_view ToString(TalentOutcome outcome) {
    switch (outcome) {
        case TalentOutcome::Raised:
            return "Raised";
        case TalentOutcome::UnknownTalent:
            return "UnknownTalent";
        case TalentOutcome::MaxLevel:
            return "MaxLevel";
        case TalentOutcome::NeedNeighbour:
            return "NeedNeighbour";
        case TalentOutcome::NoSoul:
            return "NoSoul";
    }
    return "?";
}

TalentTree::TalentTree(const std::vector<SkillTalentData>& rows) {
    nodes_.reserve(rows.size());
    for (const SkillTalentData& row : rows) {
        Node n;
        // Points into the caller's vector, which must outlive the tree and must not reallocate.
        n.row = &row;
        n.key = row.Key();
        n.cell = SkillTreeLayout::CellOf(row.Coordinate());
        n.size = row.ICONSIZETYPE();
        n.preTalent = row.PreTalent();
        n.preTalentLv = row.PreTalentLv();
        n.maxLv = row.MaxLv();
        nodes_.push_back(std::move(n));
    }
    // Runs after the loop because links are indices into the finished node list.
    LinkNeighbours(nodes_);
}

const TalentTree::Node* TalentTree::Find(std::string_view key) const {
    for (const Node& n : nodes_)
        if (n.key == key) return &n;
    return nullptr;
}

void TalentTree::Refresh(const Hero& hero) {
    // A pass of its own: the loop below reads neighbours' levels, and a neighbour may come later
    // in the table and still hold its old level.
    for (Node& n : nodes_) n.level = hero.GetTalentLv(n.key);
    for (Node& n : nodes_) {
        if (n.level > 0) {
            n.state = n.look = SkillIconState::Activated;
            n.canLearn = n.level < n.maxLv;
            continue;
        }
        if (n.preTalent.empty() || hero.IsTalentUnlocked(n.preTalent)) {
            n.state = SkillIconState::Learnable;
            // With a required level of 3 and the required talent at 2, the state is Learnable but
            // the look is Locked.
            n.look = hero.GetTalentLv(n.preTalent) < n.preTalentLv ? SkillIconState::Locked
                                                                   : SkillIconState::Learnable;
            bool neighbour = false;
            // The required level is asked of any linked node, not of preTalent in particular, and
            // one is enough. A node without links never passes.
            for (std::size_t i : n.links) neighbour = neighbour || nodes_[i].level >= n.preTalentLv;
            n.canLearn = n.level < n.maxLv && neighbour;
        } else {
            n.state = n.look = SkillIconState::Locked;
            n.canLearn = false;
        }
    }
}

bool TalentTree::IsAnyTalentCanLearn() const {
    // Reads the cached states, so the answer is false until the first Refresh.
    return std::any_of(nodes_.begin(), nodes_.end(),
                       [](const Node& n) { return n.state == SkillIconState::Learnable; });
}

TalentOutcome TalentTree::Check(std::string_view key, const Hero& hero) const {
    const Node* n = Find(key);
    if (!n) return TalentOutcome::UnknownTalent;
    const std::int32_t level = hero.GetTalentLv(n->key);
    if (level >= n->maxLv) return TalentOutcome::MaxLevel;
    // From level 1 on, neither the required talent nor the neighbours are asked again.
    if (level == 0) {
        // A talent without a level opens once a neighbour has reached the required level,
        // and never while its required talent is one the hero does not hold.
        if (!n->preTalent.empty() && !hero.IsTalentUnlocked(n->preTalent))
            return TalentOutcome::NeedNeighbour;
        bool neighbour = false;
        for (std::size_t i : n->links)
            neighbour = neighbour || hero.GetTalentLv(nodes_[i].key) >= n->preTalentLv;
        if (!neighbour) return TalentOutcome::NeedNeighbour;
    }
    if (hero.Soul() < hero.GetTalentCost(n->key)) return TalentOutcome::NoSoul;
    return TalentOutcome::Raised;
}

TalentOutcome TalentTree::LevelUp(std::string_view key, Hero& hero) {
    const TalentOutcome outcome = Check(key, hero);
    if (outcome != TalentOutcome::Raised) return outcome;
    const std::string raised(key);
    engine::Log::Info("LevelUp Talent " + raised + " !");
    // The hero pays at this moment and refuses when the soul fell short since the check.
    if (!hero.UpgradeTalentLv(raised)) return TalentOutcome::NoSoul;
    // Comes before the event, so listeners that look at the tree see the new level.
    Refresh(hero);
    if (OnTalentLevelUp.HasListeners()) OnTalentLevelUp.Invoke(raised);
    return TalentOutcome::Raised;
}

// ---- reset ------------------------------------------------------------------------------------

std::int32_t TalentReset::Count() {
    return StoreRead(kCountKey, std::int32_t{0});
}

std::int32_t TalentReset::GetTalentResetCost(std::int32_t count) {
    switch (count) {
        case 1:
            return 100;
        case 2:
            return 300;
        case 3:
            return 500;
        case 4:
            return 1000;
        default:
            return 2000;
    }
}

std::int32_t TalentReset::PaidSoul(const Hero& hero, const std::string& key) {
    // A throwaway set of talents on the same table, initialised as for a new hero, tells which
    // levels were free.
    HeroTalents fresh(&hero.model().talents.Table());
    fresh.InitializeTalents();
    const std::int32_t free = fresh.GetTalentLv(key);
    const std::int32_t level = hero.GetTalentLv(key);
    if (level <= free) return 0;
    // With level 4 and 1 free, the costs of levels 2 to 4 remain.
    return hero.GetTalentCostFromLv1(key, level) - hero.GetTalentCostFromLv1(key, free);
}

void TalentReset::ResetAllTalents(Hero& hero) {
    // Summed in 64 bits, as many talents together may exceed the 32-bit amount AddSoul is given;
    // the sum is capped there.
    std::int64_t refund = 0;
    for (const SkillTalentData& row : hero.model().talents.Table()) {
        // Each key once, as the hero holds one level per key.
        bool seen = false;
        for (const SkillTalentData& other : hero.model().talents.Table()) {
            // Only rows before this one are compared, so the first row of a key is the one that
            // counts.
            if (&other == &row) break;
            seen = seen || other.Key() == row.Key();
        }
        if (!seen) refund += PaidSoul(hero, row.Key());
    }
    // Must follow the refund loop, which needs the levels that this wipes.
    hero.InitializeTalents();
    hero.AddSoul(static_cast<std::int32_t>(std::min<std::int64_t>(refund, INT32_MAX)), "天赋重置");
    const std::int32_t count = Count();
    // The count stays at its maximum instead of overflowing.
    SaveManager::data().Save(kCountKey, count < INT32_MAX ? count + 1 : count);
    hero.Save();
}

TalentReset::Outcome TalentReset::ResetWithCrystal(Hero& hero) {
    const std::int32_t count = Count();
    if (IsByAd(count)) return Outcome::AdOnly;
    // Payment comes before the reset, so a refusal leaves talents and count as they were.
    if (!hero.SpendCrystal(GetTalentResetCost(count), kCrystalReason))
        return Outcome::NotEnoughCrystals;
    ResetAllTalents(hero);
    return Outcome::Reset;
}

}  // namespace ashvale
