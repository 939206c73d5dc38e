#pragma once
// The physics layers of the battle and their masks. The numbers come from the layer names;
// a name the scenes did not define yet is defined at its default number, so the queries of
// skills and views always have a layer to test against.
#include <cstdint>

namespace ashvale {

class GameLayers {
  public:
    // Default numbers of the game's layers (the engine's built-ins use 0 to 5).
    static constexpr int kDefaultPlayer = 8;
    static constexpr int kDefaultEnemy = 9;
    static constexpr int kDefaultPlayerBullet = 10;
    static constexpr int kDefaultEnemyBullet = 11;
    static constexpr int kDefaultCoin = 12;

    static std::int32_t UI();  // a mask, not a layer number
    static std::int32_t CharacterMask();
    static std::int32_t Player();
    static std::int32_t PlayerMask();
    static std::int32_t PlayerBullet();
    static std::int32_t Coin();
    static std::int32_t Enemy();
    static std::int32_t EnemyMask();
    static std::int32_t EnemyBullet();
};

}  // namespace ashvale
