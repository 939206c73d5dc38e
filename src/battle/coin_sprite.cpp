/*
 * Runs one coin's life as a coroutine: a random wait, the floating text, a short pause, then the
 * return to the pool. A new coin begins it from Start and a reused one from OnSpawn, with
 * freshLife_ keeping the two apart, while a stage teardown cuts it short through DestroySelf.
 */
#include "battle/coin_sprite.h"

#include <string>
#include <utility>

#include "battle/bubble_text.h"
#include "battle/pooled_look.h"
#include "battle/stage_events.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random/random.h"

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
    // One collection a life (a copy put back before its start starts it once, at either).
    StopCoroutine(collect_);
    collect_ = StartCoroutine(CollectAfterDelay());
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
    // Without this, a coin taken away early would still show its text and be returned a second
    // time.
    StopCoroutine(collect_);
    if (const engine::GameObject* prefab = PoolTemplateOf(*gameObject()))
        RestoreLookFrom(*gameObject(), *prefab);
}

void CoinSprite::DestroySelf() {
    ReturnToPool(*gameObject());
}

engine::Routine CoinSprite::CollectAfterDelay() {
    co_await engine::WaitForSeconds(engine::Random::Range(kMinDelay, kMaxDelay));
    BubbleTextManager::ShowText(kStyle, transform(), "+" + std::to_string(value));
    co_await engine::WaitForSeconds(kAfterTextDelay);
    // Nothing may follow this: the pool's OnDespawn stops this very coroutine.
    ReturnToPool(*gameObject());
}

}  // namespace ashvale
