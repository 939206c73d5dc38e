/*
 * Works out the state of each battle-skill node from the hero's sets and carries out learning. The
 * tree holds no hero: Refresh, Check and Learn receive one through the SkillTreeHero interface,
 * which HeroSkillTreeAccess implements for the game. Learn asks Check first, changes the hero,
 * refreshes the nodes and raises the event last. Check reads the hero directly instead of the
 * stored node states, so it needs no Refresh beforehand.
 */
#include "skills/skill_tree_model.h"

#include <algorithm>

#include "battle/hero.h"
#include "engine/log_base.h"
#include "engine/static_state.h"

namespace ashvale {

engine::Event<const std::string&> BattleSkillTree::OnSkillLearned;

namespace {
// The event is static and outlives any one tree, so its listeners are cleared through this
// registration.
const engine::StaticReset reset{"BattleSkillTree", [] { BattleSkillTree::OnSkillLearned.Clear(); }};
}  // namespace

std::string_view ToString(LearnOutcome outcome) {
    switch (outcome) {
        case LearnOutcome::Learned:
            return "Learned";
        case LearnOutcome::UnknownSkill:
            return "UnknownSkill";
        case LearnOutcome::AlreadyLearned:
            return "AlreadyLearned";
        case LearnOutcome::Locked:
            return "Locked";
        case LearnOutcome::NeedScroll:
            return "NeedScroll";
        case LearnOutcome::NeedNeighbour:
            return "NeedNeighbour";
        case LearnOutcome::Conflicted:
            return "Conflicted";
        case LearnOutcome::NoSkillPoint:
            return "NoSkillPoint";
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets a
    // compiler warn about a newly added outcome.
    return "?";
}

// ---- the game's hero ------------------------------------------------------------------------

Hero* HeroSkillTreeAccess::Get() const {
    // A hero passed to the constructor wins; otherwise the instance is looked up anew on each
    // call. Without a hero the queries answer false or 0 and the changes do nothing.
    if (hero_) return hero_;
    return Hero::Instance ? Hero::Instance.Get() : nullptr;
}

bool HeroSkillTreeAccess::IsSkillMastered(const std::string& key) const {
    Hero* h = Get();
    return h && h->IsSkillMastered(key);
}

bool HeroSkillTreeAccess::IsSkillConflicted(const std::string& key) const {
    Hero* h = Get();
    return h && h->IsSkillConflicted(key);
}

bool HeroSkillTreeAccess::IsSkillUnlocked(const std::string& key) const {
    Hero* h = Get();
    if (!h) return false;
    if (!cacheOn_) return h->IsSkillUnlocked(key);
    // The flag, not an empty list, marks the cache as filled, so a hero with nothing unlocked does
    // not cause a rebuild on every ask.
    if (!cached_) {
        unlocked_.clear();
        for (const std::string& k : h->GetUnlockedSkills()) unlocked_.push_back(k);
        // The binary search below needs sorted keys.
        std::sort(unlocked_.begin(), unlocked_.end());
        cached_ = true;
    }
    return std::binary_search(unlocked_.begin(), unlocked_.end(), key);
}

// Either value drops the stored list, so calling it with true again forces a fresh one. While
// caching is on, scrolls read after the first ask go unseen until then.
void HeroSkillTreeAccess::CacheUnlocked(bool on) {
    cacheOn_ = on;
    cached_ = false;
}

std::int32_t HeroSkillTreeAccess::Skp() const {
    Hero* h = Get();
    return h ? h->Skp() : 0;
}

void HeroSkillTreeAccess::MasterSkill(const std::string& key) {
    if (Hero* h = Get()) h->MasterSkill(key);
}

void HeroSkillTreeAccess::ConflictSkill(const std::string& key, bool on) {
    if (Hero* h = Get()) h->ConflictSkill(key, on);
}

void HeroSkillTreeAccess::ReduceSkp(std::int32_t amount) {
    if (Hero* h = Get()) h->ReduceSkp(amount, "学习技能");
}

void HeroSkillTreeAccess::OnSkillLearned(std::int32_t power) {
    Hero* h = Get();
    if (!h) return;
    // Runs after MasterSkill in Learn, so the hero already has the new skill here.
    h->SetMassForSkill();
    // Added in 64 bits and then clamped, so the sum cannot overflow: 2147483600 + 100 becomes
    // 2147483647.
    h->SetSkillPower(static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(h->SkillPower()) + power, INT32_MIN,
                                 INT32_MAX)));
    h->UpdateHighestPowerInHistory();
}

// ---- the tree -------------------------------------------------------------------------------

bool BattleSkillTree::IsSoulSkill(std::string_view key) {
    return std::find(kSoulSkills.begin(), kSoulSkills.end(), key) != kSoulSkills.end();
}

BattleSkillTree::BattleSkillTree(const std::vector<SkillBattleData>& rows) {
    nodes_.reserve(rows.size());
    for (const SkillBattleData& row : rows) {
        Node n;
        n.row = &row;
        n.key = row.Key();
        n.cell = SkillTreeLayout::CellOf(row.Coordinate());
        n.size = row.ICONSIZETYPE();
        n.preSkill = row.PreSkill();
        n.power = row.Power();
        nodes_.push_back(std::move(n));
    }
    // Needs the complete node list, since links are indexes into it. They run one way: a row that
    // names a neighbour does not become that neighbour's link.
    LinkNeighbours(nodes_);
}

const BattleSkillTree::Node* BattleSkillTree::Find(std::string_view key) const {
    const std::size_t i = IndexOf(key);
    return i == npos ? nullptr : &nodes_[i];
}

std::size_t BattleSkillTree::IndexOf(std::string_view key) const {
    // With duplicate keys the first row in table order is found.
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].key == key) return i;
    return npos;
}

// Leaves the conflicted flags as they are; the next Refresh sets them.
void BattleSkillTree::ResetStates() {
    for (Node& n : nodes_) {
        n.state = n.look = SkillIconState::Locked;
        n.canLearn = false;
    }
}

void BattleSkillTree::Refresh(SkillTreeHero& hero) {
    const bool soulLearned = std::any_of(kSoulSkills.begin(), kSoulSkills.end(),
                                         [&](const char* k) { return hero.IsSkillMastered(k); });
    // Must come before the node loop, which reads the conflicts. Marks already set are skipped.
    // The learned soul skill is marked too, but the loop tests mastery first and still shows it as
    // activated.
    if (soulLearned)
        for (const char* soul : kSoulSkills)
            if (!hero.IsSkillConflicted(soul)) hero.ConflictSkill(soul, true);
    for (Node& n : nodes_) {
        const bool mastered = hero.IsSkillMastered(n.key);
        n.conflicted = hero.IsSkillConflicted(n.key);
        if (mastered) {
            n.state = n.look = SkillIconState::Activated;
            n.canLearn = false;
            continue;
        }
        const bool ownUnlocked = hero.IsSkillUnlocked(n.key);
        if (n.preSkill.empty() || hero.IsSkillUnlocked(n.preSkill)) {
            // The state depends only on the required skill. With that met but the node's own
            // scroll unread, the state is Learnable, the look Locked and canLearn false.
            n.state = SkillIconState::Learnable;
            n.look = n.conflicted    ? SkillIconState::Visible
                     : ownUnlocked ? SkillIconState::Learnable
                                   : SkillIconState::Locked;
            bool neighbour = false;
            for (std::size_t i : n.links) neighbour = neighbour || hero.IsSkillMastered(nodes_[i].key);
            // Conflicts and skill points are not part of this flag, so Check can still refuse a
            // node that has it set.
            n.canLearn = neighbour && ownUnlocked;
        } else {
            // Behind its own unread scroll the node shows itself; behind another's it is locked.
            n.state = n.look =
                n.preSkill == n.key ? SkillIconState::Visible : SkillIconState::Locked;
            n.canLearn = false;
        }
    }
}

// The order of the tests decides which reason is reported when several apply: with no learned
// neighbour and no skill points the answer is NeedNeighbour.
LearnOutcome BattleSkillTree::Check(std::string_view key, const SkillTreeHero& hero) const {
    const Node* n = Find(key);
    if (!n) return LearnOutcome::UnknownSkill;
    if (hero.IsSkillMastered(n->key)) return LearnOutcome::AlreadyLearned;
    // A node may name itself as its required skill; then it is its own scroll that is missing.
    if (!n->preSkill.empty() && !hero.IsSkillUnlocked(n->preSkill))
        return n->preSkill == n->key ? LearnOutcome::NeedScroll : LearnOutcome::Locked;
    if (!hero.IsSkillUnlocked(n->key)) return LearnOutcome::NeedScroll;
    bool neighbour = false;
    for (std::size_t i : n->links) neighbour = neighbour || hero.IsSkillMastered(nodes_[i].key);
    if (!neighbour) return LearnOutcome::NeedNeighbour;
    if (hero.IsSkillConflicted(n->key)) return LearnOutcome::Conflicted;
    if (hero.Skp() <= 0) return LearnOutcome::NoSkillPoint;
    return LearnOutcome::Learned;
}

LearnOutcome BattleSkillTree::Learn(std::string_view key, SkillTreeHero& hero) {
    const LearnOutcome outcome = Check(key, hero);
    if (outcome == LearnOutcome::UnknownSkill) engine::Log::Error("找不到该id的技能");
    if (outcome != LearnOutcome::Learned) return outcome;
    const Node& n = *Find(key);
    // A copy, so the key handed to the listeners does not depend on the node list.
    const std::string learned = n.key;
    hero.MasterSkill(learned);
    if (IsSoulSkill(learned))
        for (const char* soul : kSoulSkills) hero.ConflictSkill(soul, true);
    hero.ReduceSkp(1);
    hero.OnSkillLearned(n.power);
    // Comes before the event, so listeners already find the new states in the tree.
    Refresh(hero);
    if (OnSkillLearned.HasListeners()) OnSkillLearned.Invoke(learned);
    return LearnOutcome::Learned;
}

}  // namespace ashvale
