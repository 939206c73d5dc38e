#pragma once
// A monster's picture for the interface, put together from its rig's parts in their rest pose
// (the battle draws the same parts as sprites), so every monster key with a rig has a portrait
// without an icon of its own.
#include <string>

namespace ashvale::engine {
class GameObject;
}

namespace ashvale {

class MonsterPortrait {
  public:
    // Builds the portrait centred in `holder`, fitted into a `box` pixels square. False (nothing
    // built) for a key without a rig.
    static bool Build(engine::GameObject* holder, const std::string& monsterKey, float box);
};

}  // namespace ashvale
