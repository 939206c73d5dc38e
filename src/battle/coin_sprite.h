#pragma once
// The gold coin that pops out of a defeated monster: purely a picture of gold already paid at
// the kill. It flies, shows a floating "+N" in the "Gold" style over itself after a short
// random delay and disappears; a stage teardown takes it at once. Coins come from the coin
// template's pool: one that disappears goes back to it, and the next drop starts it anew.
#include <cstdint>

#include "engine/core/component.h"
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
    // The collection: the text once its delay has passed, then back to the pool.
    void Update() override;

  private:
    void BeginCollect();
    engine::ScopedConnection stageDestroyConnection_;
    // Game times of the text and of the end, or below 0: deadlines the update reads rather than
    // a routine, which would put its own object back into the pool from inside itself.
    double textAt_ = -1, goneAt_ = -1;
    bool freshLife_ = false;  // Awake began this life; the pool's first OnSpawn must not again
};

}  // namespace ashvale
