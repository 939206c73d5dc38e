/*
 * Keeps the mastered set and its node bits in step: Master adds a key and then marks its bit,
 * ClearMastered empties both, and SetMastered rebuilds both by going through those two.
 */
#include "battle/hero_skill_set.h"

#include <algorithm>
#include <array>

namespace ashvale {

namespace {
constexpr std::array<std::string_view, HeroSkillSet::kNodeCount> kNodeKeys{
#define ASHVALE_STAT_NODE_KEY(name, key) key,
    ASHVALE_STAT_NODES(ASHVALE_STAT_NODE_KEY)
#undef ASHVALE_STAT_NODE_KEY
};
}  // namespace

std::string_view HeroSkillSet::KeyOf(StatNode node) {
    return kNodeKeys[static_cast<std::size_t>(node)];
}

void HeroSkillSet::MarkNode(std::string_view key) {
    auto it = std::find(kNodeKeys.begin(), kNodeKeys.end(), key);
    // A key outside the node list, such as mee1, sets no bit and lives in the set alone.
    if (it != kNodeKeys.end()) nodes_.set(static_cast<std::size_t>(it - kNodeKeys.begin()));
}

bool HeroSkillSet::Master(const std::string& key) {
    // A key already held has had its bit marked, so nothing is left to do.
    if (!mastered_.Add(key)) return false;
    MarkNode(key);
    return true;
}

void HeroSkillSet::ClearMastered() {
    mastered_.Clear();
    nodes_.reset();
}

void HeroSkillSet::SetMastered(const engine::OrderedSet<std::string>& keys) {
    ClearMastered();
    for (const std::string& key : keys) Master(key);
}

void HeroSkillSet::ConflictSkill(const std::string& key, bool on) {
    if (on)
        conflicted_.Add(key);
    else
        conflicted_.Remove(key);
}

}  // namespace ashvale
