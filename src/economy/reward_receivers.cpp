/*
 * Holds one hero wallet pointer and one spirit-grant slot, and turns a request that finds its
 * receiver absent into a NoRewardReceiverError.
 */
#include "economy/reward_receivers.h"

#include "engine/static_state.h"

namespace ashvale {
namespace {
IHeroWallet*& Wallet() {
    static IHeroWallet* wallet = nullptr;
    return wallet;
}
// Both receivers are dropped together, so no pointer to an old wallet outlives a static reset.
const engine::StaticReset reset{"RewardReceivers", [] {
                                    Wallet() = nullptr;
                                    RewardReceivers::grantRandomSpirits.Reset();
                                }};
}  // namespace

engine::Slot<void(std::int32_t, const std::string&)> RewardReceivers::grantRandomSpirits;

void RewardReceivers::SetHeroWallet(IHeroWallet* wallet) {
    Wallet() = wallet;
}

IHeroWallet* RewardReceivers::HeroWallet() {
    return Wallet();
}

IHeroWallet& RewardReceivers::RequireHeroWallet(const std::string& what) {
    if (!Wallet()) throw NoRewardReceiverError("no hero to receive " + what);
    return *Wallet();
}

// A count of zero or less returns before the slot is looked at, so a pack without spirits needs no
// collection.
void RewardReceivers::GrantRandomSpirits(std::int32_t count, const std::string& dropKey) {
    if (count <= 0) return;
    if (!grantRandomSpirits)
        throw NoRewardReceiverError("no spirit collection to receive " + std::to_string(count) +
                                    " spirits of \"" + dropKey + "\"");
    grantRandomSpirits(count, dropKey);
}

}  // namespace ashvale
