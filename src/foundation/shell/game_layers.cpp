#include "foundation/shell/game_layers.h"

#include <optional>
#include <string_view>

#include "engine/core/layers.h"
#include "engine/static_state.h"

namespace ashvale {
namespace {
using engine::LayerMask;

struct Values {
    std::int32_t ui, characterMask, player, playerMask, playerBullet, coin, enemy, enemyMask,
        enemyBullet;
};

std::optional<Values>& Cache() {
    static std::optional<Values> v;
    return v;
}
const engine::StaticReset reset{"GameLayers", [] { Cache().reset(); }};

int Layer(std::string_view name, int fallback) {
    int n = LayerMask::NameToLayer(name);
    if (n >= 0) return n;
    LayerMask::Define(fallback, std::string(name));
    return fallback;
}

const Values& V() {
    auto& c = Cache();
    if (!c) {
        Values v{};
        v.player = Layer("Player", GameLayers::kDefaultPlayer);
        v.enemy = Layer("Enemy", GameLayers::kDefaultEnemy);
        v.playerBullet = Layer("Player Bullet", GameLayers::kDefaultPlayerBullet);
        v.enemyBullet = Layer("Enemy Bullet", GameLayers::kDefaultEnemyBullet);
        v.coin = Layer("Coin", GameLayers::kDefaultCoin);
        v.ui = LayerMask::GetMask("UI");
        v.characterMask = LayerMask::GetMask("Player", "Enemy");
        v.playerMask = LayerMask::GetMask("Player");
        v.enemyMask = LayerMask::GetMask("Enemy");
        c = v;
    }
    return *c;
}
}  // namespace

std::int32_t GameLayers::UI() {
    return V().ui;
}
std::int32_t GameLayers::CharacterMask() {
    return V().characterMask;
}
std::int32_t GameLayers::Player() {
    return V().player;
}
std::int32_t GameLayers::PlayerMask() {
    return V().playerMask;
}
std::int32_t GameLayers::PlayerBullet() {
    return V().playerBullet;
}
std::int32_t GameLayers::Coin() {
    return V().coin;
}
std::int32_t GameLayers::Enemy() {
    return V().enemy;
}
std::int32_t GameLayers::EnemyMask() {
    return V().enemyMask;
}
std::int32_t GameLayers::EnemyBullet() {
    return V().enemyBullet;
}

}  // namespace ashvale
