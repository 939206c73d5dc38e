#pragma once
// The two monthly VIP cards: a bought card is active for 31 days from its latest purchase and
// pays its daily reward once a game day, plain or doubled by a rewarded ad. The model grants
// and saves; the tab (vip_panel.h) shows it. The cards' flags, read by the status page, the
// boss challenge, the rebirth and the skill points, go off here when a card lapses.
#include <cstdint>
#include <string>

#include "data/records.h"
#include "engine/core/component.h"
#include "engine/time/datetime.h"

namespace ashvale {

class VipCards {
  public:
    static constexpr const char* kAdPrefix = "doublemc";
    static constexpr int kActiveDays = 31;
    static constexpr const char* kSaveReason = "GotResByVIP";

    // The card's row (VipData 0 for the left card, 1 for the right one), or null.
    static const PayPackData* Row(bool left);
    static const char* ClaimKey(bool left);
    // "doublemc:L" or "doublemc:R".
    static std::string AdPlacement(bool left);

    // Whole days since the latest purchase; 0 when the clock reads earlier than it.
    static std::int32_t DaysSincePurchase(bool left);
    // Bought and fewer than 31 whole days since.
    static bool IsActive(bool left);
    // 30 down to 0 while active.
    static std::int32_t DaysLeft(bool left);
    static engine::DateTime ClaimTime(bool left);
    // Active, and not claimed on the current game day.
    static bool IsClaimable(bool left);

    // Grants the card's daily reward (twice it when doubled) and stores the claim time, then
    // saves. False, and nothing changes, when the card is not claimable.
    static bool Claim(bool left, bool doubled);
    // A finished ad: "doublemc:L" / "doublemc:R" claims doubled. Another side is logged.
    // True when it paid.
    static bool OnAdsFinish(const std::string& placement);

    // Turns the flag of a lapsed card off (at start and at each game-day turn).
    static void CheckLapse();
};

// Runs the lapse check whenever the game day turns (checked each second of real time), so a
// card's flag goes off on the day it lapses, whether or not its tab is ever opened.
class VipDayWatch : public engine::Component {
  protected:
    void Update() override;

  private:
    double tick_ = 0;
    engine::DateTime day_ = engine::DateTime::MinValue;
};

}  // namespace ashvale
