#pragma once
// The crystal shop's cards besides its items: the gacha-VIP card (a one-time pack whose
// benefits other systems read from the registry), one exchange of crystals for gold or leaves
// per exchange row, and the ad-skip permission that a lifetime purchase total unlocks. Each
// change is saved at once.
#include <cstdint>
#include <string>

#include "data/records.h"
#include "engine/event.h"
#include "foundation/shell/notice.h"

namespace ashvale {

class GachaVipCard {
  public:
    // The first gacha-VIP row, or null.
    static const PayPackData* Pack();
    static bool IsBought();
    // Starts the purchase; refused (logged, nothing started) when it was bought already.
    static bool Buy();
};

enum class ExchangeResType { Gold = 0, Leaf = 1 };

class ResExchange {
  public:
    enum class Outcome { Exchanged, NotEnoughCrystals };

    // The hero's checked crystal spend (false and nothing spent when short). The feature
    // record assigns the hero's; without it an exchange throws NoRewardReceiverError.
    static engine::Slot<bool(std::int32_t amount, const std::string& reason)> spendCrystal;

    explicit ResExchange(const PayPackData& row);
    const PayPackData& Row() const { return row_; }
    // From the subkey's part before "_": "Gold" or "Leaf"; anything else logs and is Gold.
    ExchangeResType Kind() const { return kind_; }
    // The price in crystals: the whole number of `priceEn`, as checked and as spent.
    std::int32_t Price() const;
    // "Shop_" and the subkey.
    std::string Icon() const;
    // Spends the price, grants the row's gold and leaves, saves, then tells the player.
    Outcome Exchange(Notice& notice) const;

  private:
    PayPackData row_;
    ExchangeResType kind_ = ExchangeResType::Gold;
};

class AdSkipPermission {
  public:
    // By the current language, in its purchase currency: 3700 yen, 37000 won, else 30 dollars.
    static std::int32_t GetThreshold();
    // "3,700" and "37,000" in Japanese and Korean, "30.00" otherwise.
    static std::string GetThresholdText();
    // The lifetime total in the current language's currency.
    static float Total();
    // "total/threshold".
    static std::string ProgressText();
    // 0 to 1.
    static float Progress();
    static bool IsUnlocked();
    static bool CanUnlock();
    // Checks the threshold again, sets the permission and saves; false (nothing changes) when
    // the total is short or it is unlocked already.
    static bool Unlock();
};

}  // namespace ashvale
