/*
 * Compares game days, not hours passed, to decide whether a pack may be bought again.
 */
#include "economy/daily_pack.h"

#include "economy/offer_records.h"
#include "foundation/save/counter_store.h"
#include "foundation/trusted_clock.h"

namespace ashvale {

bool DailyPackRules::IsCanBuy(int pack) {
    const engine::DateTime bought = DailyPack::GetLastBuyTime(pack);
    // Bought at 05:50, a pack opens again at 06:00, ten minutes later.
    return bought == engine::DateTime::MinValue ||
           DailyCounterStore::GameDay(bought) < DailyCounterStore::GameDay(TrustedClock::UtcNow());
}

bool DailyPackRules::HasBoughtToday() {
    for (int i = 0; i < kPackCount; ++i)
        if (!IsCanBuy(i)) return true;
    return false;
}

}  // namespace ashvale
