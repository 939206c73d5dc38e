/*
 * Keeps the purchase times of three daily packs and the claim flags of three top-up days in the
 * save document, each under a numbered key.
 */
#include "economy/offer_records.h"

#include "economy/sub_bonus.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/trusted_clock.h"

namespace ashvale {
std::string DailyPack::BuyTimeKey(int pack) {
    return "LastTimeTimeBuyP" + std::to_string(pack + 1);
}

engine::DateTime DailyPack::GetLastBuyTime(int pack) {
    return StoreRead(BuyTimeKey(pack), engine::DateTime::MinValue);
}

void DailyPack::SetLastBuyTime(int pack, engine::DateTime time) {
    SaveManager::data().Save(BuyTimeKey(pack), time);
}

void DailyPack::SetBuyTime(const std::string& productId) {
    if (productId.empty()) return;
    const auto& rows = SubBonus::DailyPackData();
    // Matches by row position: a product in row 1 writes "LastTimeTimeBuyP2" and saves with
    // "GotResByDailyP2"; rows past the third are not looked at.
    for (int i = 0; i < 3 && i < static_cast<int>(rows.size()); ++i) {
        if (rows[i].Productid() != productId) continue;
        SetLastBuyTime(i, TrustedClock::UtcNow());
        SaveManager::Save("GotResByDailyP" + std::to_string(i + 1));
        return;
    }
}

std::string FirstPay::DayKey(int day) {
    return "IsFirstPayGotSaveKey__" + std::to_string(day);
}

std::int32_t FirstPay::GetStaySkp() {
    std::int32_t days = 0;
    // A day without a stored flag counts as unclaimed, so days 1 and 3 claimed give 2.
    for (int day = 1; day <= 3; ++day)
        if (StoreRead(DayKey(day), false)) ++days;
    return days;
}

}  // namespace ashvale
