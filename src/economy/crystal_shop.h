#pragma once
// The crystal shop's items: money items bought through the store (the first purchase of each
// gives double crystals) and ad items taken for a rewarded ad ("diamond"), five times a game
// day with a cool-down between two takes, for an amount that grows with the hero's talents.
// The models live for the whole run and grant by themselves, whether or not the shop is on
// screen; a grant reaches the wallet, the item's record and the save file before anything
// shows it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records.h"
#include "engine/time/datetime.h"

namespace ashvale {

// A float cut toward zero into the 32-bit range (NaN counts as 0): the talent curves grow
// without bound, and a plain conversion past the range is undefined.
std::int32_t CutToInt32(float value);

class CrystalShopItemModel {
  public:
    static constexpr const char* kAdPlacement = "diamond";
    static constexpr std::int32_t kAdTakesPerDay = 5;
    static constexpr std::int32_t kAdCoolSeconds = 120;
    static constexpr std::int32_t kMaxAdAmount = 80;
    static constexpr const char* kIconPrefix = "Shop_Suipian_";

    explicit CrystalShopItemModel(const PayPackData& row);

    // One model per crystal-shop row of the catalogue, in catalogue order, each with its
    // record of takes from the cached save. The registry builds them when it starts.
    static void Init();
    static const std::vector<CrystalShopItemModel>& CrystalShopItemModels();
    // The money item selling this product, or null.
    static CrystalShopItemModel* FindByProductId(const std::string& productId);
    static CrystalShopItemModel* FindById(const std::string& id);

    // The talent score: 30 x grow + int(1.5 x level) + 0.5 x the four basic talents, in
    // single precision (0 without a hero).
    static float Score();
    // Crystals of one ad take for a score: 30 to 80.
    static std::int32_t AdAmountForScore(float score);

    const std::string& Id() const { return key_; }
    // "Shop_Suipian_" and the subkey up to its first "-".
    std::string Icon() const;
    const std::string& Title() const { return row_.Title(); }
    const std::string& Desc() const { return row_.Desc(); }
    std::int32_t Amount() const { return row_.Crystal(); }
    float Price() const { return row_.PriceEn(); }
    std::int32_t OffPercent() const { return row_.Offvalue(); }
    const std::string& SaleInfo() const { return row_.Saletag(); }
    const std::string& AnalyticsKey() const { return row_.Analyticskey(); }
    const std::string& ProductId() const { return row_.Productid(); }
    const PayPackData& Data() const { return row_; }
    bool IsAd() const { return Price() < 0; }

    // The takes kept: today's (by the trusted clock's game day) and the last one.
    const std::vector<engine::DateTime>& BuyDateTimes() const { return buyDateTimes_; }
    std::int32_t TodayGetTime() const;
    // The latest take, or the maximum date without one.
    engine::DateTime LastBuy() const;
    // The item's save key exists (written at its first purchase or take).
    bool BoughtBefore() const;

    std::int32_t CanGetTime() const { return kAdTakesPerDay - TodayGetTime(); }
    // Seconds of cool-down left after the last take (0 or less once it is over); never more
    // than the cool-down, also when the clock was turned back.
    std::int32_t GetAdCoolTime() const;
    // A money item always; an ad item with a take left today, its cool-down over and the
    // trusted clock synced.
    bool CanGet() const;
    std::int32_t GetAdAmount() const { return AdAmountForScore(Score()); }
    // What the next purchase of a money item gives: twice the amount the first time.
    std::int32_t NextPurchaseAmount() const;

    // The grant of a delivered purchase of this money item: adds the crystals, records the
    // purchase and saves. Returns the crystals given; throws when the wallet is missing
    // (the purchase then stays undelivered).
    std::int32_t GrantPurchase();
    // The grant of one finished ad: checks again that a take is allowed, then adds the
    // crystals, records the take and saves. Nothing (and no change) when it is not allowed.
    std::optional<std::int32_t> TakeAd();

    void SaveBuyDates() const;

  private:
    std::int32_t Record(std::int32_t amount, const char* reason);
    PayPackData row_;
    std::string key_;
    std::vector<engine::DateTime> buyDateTimes_;
};

}  // namespace ashvale
