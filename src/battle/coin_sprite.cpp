#include "battle/coin_sprite.h"

#include <string>
#include <utility>

#include "battle/bubble_text.h"
#include "battle/pooled_look.h"
#include "battle/stage_events.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/time.h"

namespace ashvale {

void CoinSprite::Awake() {
    freshLife_ = true;
    stageDestroyConnection_ = StageEvents::OnStageDestroy.Connect(this, [this] { DestroySelf(); });
}

void CoinSprite::OnDestroy() {
    stageDestroyConnection_ = {};
}

void CoinSprite::Start() {
    BeginCollect();
}

void CoinSprite::BeginCollect() {
    // One collection a life (a copy put back before its start begins it again, at either).
    textAt_ = engine::Time::time + engine::Random::Range(kMinDelay, kMaxDelay);
    goneAt_ = -1;
}

void CoinSprite::Update() {
    const double now = engine::Time::time;
    if (textAt_ >= 0 && now >= textAt_) {
        textAt_ = -1;
        goneAt_ = now + kAfterTextDelay;
        BubbleTextManager::ShowText(kStyle, transform(), "+" + std::to_string(value));
    } else if (goneAt_ >= 0 && now >= goneAt_) {
        goneAt_ = -1;
        ReturnToPool(*gameObject());
    }
}

void CoinSprite::OnSpawn() {
    if (std::exchange(freshLife_, false)) return;
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity({0, 0});
        // No spin left from the last roll: a fixed rotation stops it.
        if (!body->freezeRotation()) {
            body->SetFreezeRotation(true);
            body->SetFreezeRotation(false);
        }
    }
    BeginCollect();
}

void CoinSprite::OnDespawn() {
    textAt_ = goneAt_ = -1;
    if (const engine::GameObject* prefab = PoolTemplateOf(*gameObject()))
        RestoreLookFrom(*gameObject(), *prefab);
}

void CoinSprite::DestroySelf() {
    ReturnToPool(*gameObject());
}


}  // namespace ashvale
