/*
 * Registers a static reset that empties every BonusLinks slot, after which WalletReady is false
 * and TalentValue reads 0.
 */
#include "progression/online_links.h"

#include "engine/static_state.h"

namespace ashvale {

namespace {
const engine::StaticReset reset{"BonusLinks", [] { BonusLinks::Reset(); }};
}  // namespace

void BonusLinks::Reset() {
    walletReady.Reset();
    talentValue.Reset();
    grantSpirits.Reset();
    showAdReward.Reset();
    listenAds.Reset();
    trackSpin.Reset();
}

}  // namespace ashvale
