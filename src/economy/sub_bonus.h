#pragma once
// The purchase registry: the pay-pack catalogue and its per-offer selections, the packs bought
// and when, the VIP flags, the standing bonuses of bought packs, and the grant of a bought
// product's contents (PaySucceed). All state is static and lives on the main thread.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/records.h"
#include "engine/event.h"
#include "engine/time/datetime.h"

namespace ashvale {

class SubBonus {
  public:
    static constexpr const char* kPaidDicKey = "PaidDic";
    static constexpr const char* kIsVipLKey = "IsVipL";
    static constexpr const char* kIsVipRKey = "IsVipR";
    static constexpr const char* kFundKey = "Fund";
    static constexpr const char* kVipLeftGetKey = "lGet";
    static constexpr const char* kVipRightGetKey = "rGet";
    // The spirit drop of the third daily pack.
    static constexpr const char* kDailyPackSpiritDrop = "DragonCave-6";

    // Raised after a bought product has been granted (also for purchases delivered at start),
    // with the product id. Offer views and item models compare it with their own rows.
    static engine::Event<const std::string&> OnPaySucceed;
    // Raised at the end of Init, for models built from the registry's state.
    static engine::Event<> OnInitialized;

    // Loads the paid dictionary and the VIP flags from the cached save, builds the
    // crystal-shop items (granted by PaySucceed), then raises OnInitialized. Needs the table
    // registry to be published.
    static void Init();
    static bool IsInitialized();
    // Re-reads the paid record and the VIP flags from the cached save (after a grant that
    // failed put the cached save back as it was).
    static void LoadState();

    // The catalogue (the registry's pay-pack rows); empty before the tables are published.
    static const std::vector<PayPackData>& Datas();
    // Rows of one type in table order, kept from the first read.
    static const std::vector<PayPackData>& DailyPackData();
    static const std::vector<PayPackData>& FundData();
    static const std::vector<PayPackData>& LimitPackData();
    static const std::vector<PayPackData>& VipData();
    static const std::vector<PayPackData>& FirstPayData();
    // Sale packs by the subkey's group text, then by its number after "_".
    static const std::vector<PayPackData>& SalePackDatas();
    // The first row of the type, or null.
    static const PayPackData* GachaVipData();
    static const PayPackData* ClickSkillData();
    // The first sale pack not yet bought, or null.
    static const PayPackData* CurSalePackData();
    // The first row selling this product, or null (also for an empty id).
    static const PayPackData* FindByProductId(const std::string& productId);

    static bool IsPaid(const std::string& key);
    // The recorded time, the minimum date when never bought.
    static engine::DateTime PaidTime(const std::string& key);
    // Records a first purchase: false (nothing changes) when the key is recorded already;
    // else stores the trusted now under the key and saves with "Paid".
    static bool PayPack(const std::string& key);
    static const std::map<std::string, engine::DateTime>& PaidDic();

    // Starts the purchase of a pack; the purchase manager owns its windows and results.
    static void Pay(const PayPackData& pack);

    // Grants one bought product by the catalogue's rules and raises OnPaySucceed. False when
    // no rule matches the id (nothing granted, nothing raised). Throws when a receiver of the
    // contents is missing or fails; the purchase then stays undelivered.
    static bool PaySucceed(const std::string& productId);

    static bool IsVipL();
    static bool IsVipR();
    // Sets a flag and stores it under its key; nothing when it has that value already.
    static void SetVip(bool left, bool on);

    // Whether the first top-up's first row was ever recorded as bought.
    static bool IsPaidFirstPay();
    // Sums of a column over every row recorded as bought (a lapsed VIP card still counts).
    static std::int32_t OfflineExp();
    static std::int32_t OfflineGold();
    static std::int32_t AdGold();
    // Skill points kept at every rebirth: the active VIP cards' `stayskill` and the first
    // top-up's claimed days.
    static std::int32_t StaySkp();

    static void Reset();

  private:
    static void RecordPaid(const std::string& key);
};

}  // namespace ashvale
