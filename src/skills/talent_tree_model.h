#pragma once
// The talent tree without its page: every talent of the talent table with its state, raising
// a talent one level for soul, and the reset of the whole tree (the first by a rewarded ad,
// later ones for crystals at a rising price), which refunds the soul that was paid.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "engine/event.h"
#include "skills/skill_tree_layout.h"
#include "skills/skill_tree_model.h"

namespace ashvale {

class Hero;

enum class TalentOutcome {
    Raised,
    UnknownTalent,  // no row has the key
    MaxLevel,       // already at the row's maxLv
    NeedNeighbour,  // no neighbour has reached the required level
    NoSoul,         // the soul does not hold the next level's cost
};
std::string_view ToString(TalentOutcome outcome);

class TalentTree {
  public:
    struct Node {
        const SkillTalentData* row = nullptr;
        std::string key;
        std::vector<std::size_t> links;
        SkillCell cell;
        IconSizeType size = IconSizeType::Medium;
        std::string preTalent;
        std::int32_t preTalentLv = 0;
        std::int32_t maxLv = 0;
        std::int32_t level = 0;
        SkillIconState state = SkillIconState::Locked;
        // A learnable talent whose required talent is still below the required level looks
        // locked.
        SkillIconState look = SkillIconState::Locked;
        bool canLearn = false;
    };

    // Raised after every talent level bought (achievements, quests, the spirits' costs).
    static engine::Event<const std::string&> OnTalentLevelUp;

    TalentTree() = default;
    explicit TalentTree(const std::vector<SkillTalentData>& rows);

    const std::vector<Node>& Nodes() const { return nodes_; }
    const Node* Find(std::string_view key) const;

    // Every node's level and state from the hero's talent levels.
    void Refresh(const Hero& hero);
    // Some node is learnable (whether or not the hero can pay for it).
    bool IsAnyTalentCanLearn() const;

    TalentOutcome Check(std::string_view key, const Hero& hero) const;
    // Buys the next level (the hero pays the cost in soul at this moment), refreshes and
    // raises OnTalentLevelUp. Refusals change nothing.
    TalentOutcome LevelUp(std::string_view key, Hero& hero);

  private:
    std::vector<Node> nodes_;
};

// The reset of every talent.
class TalentReset {
  public:
    static constexpr const char* kCountKey = "TalentResetCount";
    static constexpr const char* kAdPlacement = "talentreset";
    static constexpr const char* kCrystalReason = "天赋重置";

    enum class Outcome { Reset, AdOnly, NotEnoughCrystals, NoHero };

    // Resets done so far (the save file's "TalentResetCount", 0 when absent).
    static std::int32_t Count();
    // The crystal price for the reset after `count` resets: 100, 300, 500, 1000, then 2000.
    static std::int32_t GetTalentResetCost(std::int32_t count);
    // The first reset is offered for a rewarded ad only, every later one for crystals.
    static bool IsByAd(std::int32_t count) { return count == 0; }

    // The soul the hero paid for a talent's levels: the costs of the levels above those a
    // new hero holds for free ("tl-level" starts at 1).
    static std::int32_t PaidSoul(const Hero& hero, const std::string& key);

    // Refunds every talent's paid soul, puts the talents back to a new hero's levels, counts
    // the reset and stores the hero.
    static void ResetAllTalents(Hero& hero);
    // The crystal reset: takes the price only when the crystals hold it at this moment.
    static Outcome ResetWithCrystal(Hero& hero);
};

}  // namespace ashvale
