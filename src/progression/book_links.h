#pragma once
// What the book needs of the battle above it, filled by the game's features: a monster's
// picture (put together from its rig), the stage being played and which areas are open.
// Unfilled, the compendium shows no pictures, starts on the first area and shows every area.
#include <string>

#include "engine/event.h"

namespace ashvale::engine {
class GameObject;
}

namespace ashvale {

struct BookLinks {
    // Builds the monster's picture centred in `holder`, fitted into `box` pixels square;
    // false (nothing built) for a monster without one.
    static inline engine::Slot<bool(engine::GameObject* holder, const std::string& key, float box)>
        monsterPicture;
    // The id of the stage the hero is on ("Forest_3", or an exception stage's).
    static inline engine::Slot<std::string()> currentStage;
    static inline engine::Slot<bool(const std::string& areaKey)> isAreaUnlocked;
    static void Reset();
};

}  // namespace ashvale
