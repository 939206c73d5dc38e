#pragma once
// The gold coin that pops out of a defeated monster: purely a picture of gold already paid at
// the kill. It flies, shows a floating "+N" in the "Gold" style over itself after a short
// random delay and disappears; a stage teardown takes it at once.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/event.h"

namespace ashvale {

class CoinSprite : public engine::Component {
  public:
    static constexpr float kMinDelay = 1.2f, kMaxDelay = 2.0f;
    static constexpr float kAfterTextDelay = 0.01f;
    static constexpr const char* kStyle = "Gold";

    CoinSprite() = default;
    CoinSprite(const CoinSprite& o) : Component(o), value(o.value) {}
    CoinSprite& operator=(const CoinSprite&) = delete;

    // The gold shown in the floating text, set by the creator right after instantiation.
    std::int32_t value = 0;

    void DestroySelf();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

  private:
    engine::Routine CollectAfterDelay();
    engine::ScopedConnection stageDestroyConnection_;
};

}  // namespace ashvale
