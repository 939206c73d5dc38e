#pragma once
// What the economy's grants pay into. The hero registers its wallet while it exists; the spirit
// collection registers the random-spirit grant. A grant that finds no receiver throws, so a
// purchase is never recorded as delivered without its contents.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/event.h"

namespace ashvale {

// Thrown by a grant whose receiver is not there (no hero yet, no spirit collection).
class NoRewardReceiverError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The hero's wallet as the economy uses it. Additions saturate at the 32-bit limits; the
// reason texts are labels for reports.
class IHeroWallet {
  public:
    virtual ~IHeroWallet() = default;
    virtual void AddGold(std::int32_t amount) = 0;
    virtual void AddSoul(std::int32_t amount, const std::string& reason) = 0;
    virtual void AddCrystal(std::int32_t amount, const std::string& reason) = 0;
    virtual void AddLeaf(std::int32_t amount, const std::string& reason) = 0;
    virtual std::int32_t Skp() const = 0;
    virtual void SetSkp(std::int32_t value) = 0;
    // A talent's effect formula at its current level plus the offset (the purchase data's
    // "level" reads "tl-level").
    virtual float GetTalentValue(const std::string& talentKey, int effect, int levelOffset) = 0;
};

class RewardReceivers {
  public:
    // The hero registers itself when it wakes and passes null when it goes.
    static void SetHeroWallet(IHeroWallet* wallet);
    static IHeroWallet* HeroWallet();
    // The registered wallet; throws NoRewardReceiverError naming `what` without one.
    static IHeroWallet& RequireHeroWallet(const std::string& what);

    // Creates `count` random spirits from the spirit-drop row `dropKey` in the hero's current
    // area, stores them in the cached save and shows them. The spirit collection assigns it.
    static engine::Slot<void(std::int32_t count, const std::string& dropKey)> grantRandomSpirits;
    // Calls grantRandomSpirits; throws NoRewardReceiverError when nothing is assigned.
    static void GrantRandomSpirits(std::int32_t count, const std::string& dropKey);
};

}  // namespace ashvale
