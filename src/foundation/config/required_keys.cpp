/*
 * Keeps the required keys in function-local statics built on first use, so the area list is ready
 * when RequiredKeyLists copies it into its Area entry, whatever the order of the first calls.
 */
#include "foundation/config/required_keys.h"

namespace ashvale {

const std::vector<std::string_view>& AreaKeys() {
    static const std::vector<std::string_view> keys{"Forest", "Relic",  "Bridge",  "Village",
                                                    "Mine",   "Hill",   "Planum",  "Oasis",
                                                    "Swamp",  "Island", "IceCave", "DragonCave"};
    return keys;
}

const std::vector<RequiredKeyList>& RequiredKeyLists() {
    static const std::vector<RequiredKeyList> lists{
        {"Area", "key", AreaKeys()},
        {"Stage", "key", {"Forest_1"}},
        {"SkillBattle", "key", {"mee1", "mee2", "ball1", "ball2"}},
    };
    return lists;
}

}  // namespace ashvale
