#pragma once
// The gold coin that pops out of a defeated monster: purely a picture of gold already paid at
// the kill. It flies, shows a floating "+N" in the "Gold" style over itself after a short
// random delay and disappears; a stage teardown takes it at once. Coins come from the coin
// template's pool: one that disappears goes back to it, and the next drop starts it anew.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/event.h"
#include "engine/pool/object_pool.h"

namespace ashvale {

class CoinSprite : public engine::Component, public engine::IPoolable {
  public:
    static constexpr float kMinDelay = 1.2f, kMaxDelay = 2.0f;
    static constexpr float kAfterTextDelay = 0.01f;
    static constexpr const char* kStyle = "Gold";

    CoinSprite() = default;
    CoinSprite(const CoinSprite& o) : Component(o), value(o.value) {}
    CoinSprite& operator=(const CoinSprite&) = delete;

    // The gold shown in the floating text, set by the creator right after it takes the coin.
    std::int32_t value = 0;

    // Back to the coins' pool (destroyed when it came from none).
    void DestroySelf();

    // ---- the pool ----
    // A reused coin: still, and its collection begins again (the first life's start did it).
    void OnSpawn() override;
    // The template's look again (the buffed 1.5x scale, a roll's rotation) before it is put away.
    void OnDespawn() override;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

  private:
    void BeginCollect();
    engine::Routine CollectAfterDelay();
    engine::ScopedConnection stageDestroyConnection_;
    engine::Coroutine collect_;
    bool freshLife_ = false;  // Awake began this life; the pool's first OnSpawn must not again
};

}  // namespace ashvale
