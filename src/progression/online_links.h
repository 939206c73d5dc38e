#pragma once
// What the daily bonuses (the login calendar, the lucky spin) and the mail reach above
// progression, beside ProgressLinks (the wallet's payments, the ads, the reward notice). The
// game's feature fills them; tests fill them with fakes. An empty registration reads as "not
// there": no wallet refuses a claim, no talent reads 0, no spirit grant refuses a spirit row.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/event.h"
#include "foundation/shell/notice.h"

namespace ashvale {

struct BonusLinks {
    // Whether the hero's wallet is there to be paid (a claim is refused, not marked, without).
    static inline engine::Slot<bool()> walletReady;
    // A talent's first effect at its current level ("tl-level", "tl-grow", ...).
    static inline engine::Slot<float(const std::string& key)> talentValue;
    // Creates and stores `count` random spirits of a rarity's drop row, then shows them.
    static inline engine::Slot<void(std::int32_t count, const std::string& rarity)> grantSpirits;
    // Shows a granted reward in the small popup with its ad button for `adKey`; the second
    // share is paid by the owner when that ad's finish comes back through listenAds.
    static inline engine::Slot<void(const Notice::Reward& reward, const std::string& adKey)>
        showAdReward;
    // Every rewarded ad's end for the owner's life: its placement and whether it rewarded.
    static inline engine::Slot<void(const engine::Object* owner,
                                    std::function<void(const std::string& placement,
                                                       bool rewarded)>)>
        listenAds;
    // An analytics event with its number values.
    static inline engine::Slot<void(const std::string& name, float level, std::int32_t reborn,
                                    std::int32_t day)>
        trackSpin;

    static bool WalletReady() { return walletReady && walletReady(); }
    static float TalentValue(const std::string& key) {
        return talentValue ? talentValue(key) : 0.0f;
    }
    static void Reset();
};

}  // namespace ashvale
