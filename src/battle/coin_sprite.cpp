#include "battle/coin_sprite.h"

#include <string>

#include "battle/bubble_text.h"
#include "battle/stage_events.h"
#include "engine/core/game_object.h"
#include "engine/random/random.h"

namespace ashvale {

void CoinSprite::Awake() {
    stageDestroyConnection_ = StageEvents::OnStageDestroy.Connect(this, [this] { DestroySelf(); });
}

void CoinSprite::OnDestroy() {
    stageDestroyConnection_ = {};
}

void CoinSprite::Start() {
    StartCoroutine(CollectAfterDelay());
}

void CoinSprite::DestroySelf() {
    engine::Destroy(gameObject());
}

engine::Routine CoinSprite::CollectAfterDelay() {
    co_await engine::WaitForSeconds(engine::Random::Range(kMinDelay, kMaxDelay));
    BubbleTextManager::ShowText(kStyle, transform(), "+" + std::to_string(value));
    co_await engine::WaitForSeconds(kAfterTextDelay);
    engine::Destroy(gameObject());
}

}  // namespace ashvale
