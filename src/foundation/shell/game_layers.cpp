#include "foundation/shell/game_layers.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/layers.h"
#include "engine/static_state.h"

namespace ashvale {
namespace {
using engine::LayerMask;
// The engine reserves the layers below this number.
constexpr int kFirstUserLayer = 8;

struct Values {
    std::int32_t ui, characterMask, player, playerMask, playerBullet, coin, enemy, enemyMask,
        enemyBullet;
};

std::optional<Values>& Cache() {
    static std::optional<Values> v;
    return v;
}
const engine::StaticReset reset{"GameLayers", [] { Cache().reset(); }};

// A name the scenes did not define takes its default number, or, when a scene already gave
// that number to another name, the first unnamed user layer: renaming a layer in use would
// move that layer's objects out of every mask built from its name.
int Layer(std::string_view name, int fallback) {
    int n = LayerMask::NameToLayer(name);
    if (n >= 0) return n;
    int layer = fallback;
    if (!LayerMask::LayerToName(layer).empty()) {
        layer = -1;
        for (int i = kFirstUserLayer; i < LayerMask::kLayerCount && layer < 0; ++i)
            if (LayerMask::LayerToName(i).empty()) layer = i;
        if (layer < 0)
            throw std::logic_error("GameLayers: no free layer for '" + std::string(name) + "'");
    }
    LayerMask::Define(layer, std::string(name));
    return layer;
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
