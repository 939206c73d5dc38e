#pragma once
// The battle-skill tree without its page: every node of the battle-skill table, its state
// (locked, visible, learnable, learned) worked out from the hero's sets, and learning a skill
// for a skill point. A node can be learned when its scroll has been read and a neighbouring
// node is already learned; the four soul skills exclude one another. Learning reports what
// happened, so a caller that was refused knows why (the page shows it, the build plans wait).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "engine/event.h"
#include "skills/skill_tree_layout.h"

namespace ashvale {

class Hero;

enum class SkillIconState { Locked = 0, Visible = 1, Learnable = 2, Activated = 3 };

// What a learn attempt did, or why it was refused.
enum class LearnOutcome {
    Learned,
    UnknownSkill,    // no node has the key
    AlreadyLearned,  // mastered before
    Locked,          // the node's required skill is behind an unread scroll
    NeedScroll,      // the skill's own scroll is unread
    NeedNeighbour,   // no neighbouring node is learned
    Conflicted,      // another soul skill is learned
    NoSkillPoint,
};
std::string_view ToString(LearnOutcome outcome);

// What the tree reads and changes of the hero (the game's hero through HeroSkillTreeAccess;
// tests use a fake).
class SkillTreeHero {
  public:
    virtual ~SkillTreeHero() = default;
    virtual bool IsSkillMastered(const std::string& key) const = 0;
    virtual bool IsSkillConflicted(const std::string& key) const = 0;
    // The skill's scroll has been read (or it has none).
    virtual bool IsSkillUnlocked(const std::string& key) const = 0;
    virtual std::int32_t Skp() const = 0;
    virtual void MasterSkill(const std::string& key) = 0;
    virtual void ConflictSkill(const std::string& key, bool on) = 0;
    virtual void ReduceSkp(std::int32_t amount) = 0;
    // After a skill is learned: the body's mass for the knock-back skill, the skill power
    // plus the row's power, the highest power in history.
    virtual void OnSkillLearned(std::int32_t power) = 0;
};

// The game's hero (Hero::Instance at each call; nothing when there is none).
class HeroSkillTreeAccess final : public SkillTreeHero {
  public:
    explicit HeroSkillTreeAccess(Hero* hero = nullptr) : hero_(hero) {}
    bool IsSkillMastered(const std::string& key) const override;
    bool IsSkillConflicted(const std::string& key) const override;
    bool IsSkillUnlocked(const std::string& key) const override;
    std::int32_t Skp() const override;
    void MasterSkill(const std::string& key) override;
    void ConflictSkill(const std::string& key, bool on) override;
    void ReduceSkp(std::int32_t amount) override;
    void OnSkillLearned(std::int32_t power) override;
    // The unlocked set is built from the scrolls on each ask; a refresh of the whole tree
    // takes it once.
    void CacheUnlocked(bool on);

  private:
    Hero* Get() const;
    Hero* hero_;
    bool cacheOn_ = false;
    mutable bool cached_ = false;
    mutable std::vector<std::string> unlocked_;
};

class BattleSkillTree {
  public:
    static constexpr std::array<const char*, 4> kSoulSkills = {"soul-atk", "soul-int", "soul-crt",
                                                               "soul-mag"};
    static bool IsSoulSkill(std::string_view key);

    struct Node {
        const SkillBattleData* row = nullptr;
        std::string key;
        std::vector<std::size_t> links;  // neighbour nodes, in table order
        SkillCell cell;
        IconSizeType size = IconSizeType::Medium;
        std::string preSkill;
        std::int32_t power = 0;
        SkillIconState state = SkillIconState::Locked;
        // How the node looks: its state, except that a learnable node whose own scroll is
        // unread looks locked and a conflicted one looks merely visible.
        SkillIconState look = SkillIconState::Locked;
        bool canLearn = false;
        bool conflicted = false;
    };

    // Raised after every learned skill (quests, achievements, statistics).
    static engine::Event<const std::string&> OnSkillLearned;

    BattleSkillTree() = default;
    // The rows must outlive the tree. Links to keys without a row are left out.
    explicit BattleSkillTree(const std::vector<SkillBattleData>& rows);

    const std::vector<Node>& Nodes() const { return nodes_; }
    const Node* Find(std::string_view key) const;
    std::size_t IndexOf(std::string_view key) const;  // npos when absent
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // The soul skills' conflicts (a learned soul skill marks all four on the hero), then every
    // node's state from the hero's sets.
    void Refresh(SkillTreeHero& hero);
    // Every node locked (the rebirth empties the hero's sets; the next refresh recomputes).
    void ResetStates();

    // What Learn would do now, changing nothing.
    LearnOutcome Check(std::string_view key, const SkillTreeHero& hero) const;
    // Learns the skill for one skill point when Check allows it: masters it (and marks the
    // four soul skills conflicted for a soul skill), spends the point, adds the row's power,
    // refreshes and raises OnSkillLearned. Refusals change nothing.
    LearnOutcome Learn(std::string_view key, SkillTreeHero& hero);

  private:
    std::vector<Node> nodes_;
};

}  // namespace ashvale
