/*
 * Keeps one model per crystal-shop row and decides when an item may be taken, how much it gives
 * and what is remembered about it. Init builds the list from the catalogue, and each model reads
 * its past dates from the save under its row key. Purchases and ad takes both end in Record, which
 * pays the wallet, updates the dates and saves. Those dates then feed the daily limit and the
 * cool-down, while the mere presence of the key ends the first-purchase doubling.
 */
#include "economy/crystal_shop.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "economy/reward_receivers.h"
#include "economy/sub_bonus.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/text/math_helper.h"
#include "foundation/trusted_clock.h"

namespace ashvale {
namespace {

std::vector<CrystalShopItemModel>& Models() {
    static std::vector<CrystalShopItemModel> models;
    return models;
}
const engine::StaticReset reset{"CrystalShopItemModel", [] { Models().clear(); }};

// Uses the daily counters' own day boundary, so the ad limit turns over together with them.
engine::DateTime GameDay(engine::DateTime t) {
    return DailyCounterStore::GameDay(t);
}

}  // namespace

std::int32_t CutToInt32(float value) {
    // NaN fails both range comparisons below and would reach the cast, so it is caught first.
    if (std::isnan(value)) return 0;
    // 2^31 is exact in single precision; everything below it converts.
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

CrystalShopItemModel::CrystalShopItemModel(const PayPackData& row) : row_(row), key_(row.Key()) {
    buyDateTimes_ = StoreRead(SaveManager::data(), key_, std::vector<engine::DateTime>{});
}

// Built aside and swapped in whole, so a row that throws leaves the old list intact. Pointers from
// the Find methods do not survive a new Init.
void CrystalShopItemModel::Init() {
    std::vector<CrystalShopItemModel> models;
    for (const PayPackData& p : SubBonus::Datas())
        if (p.PACKTYPE() == PayPackType::CrystalShop) models.emplace_back(p);
    Models() = std::move(models);
}

const std::vector<CrystalShopItemModel>& CrystalShopItemModel::CrystalShopItemModels() {
    return Models();
}

CrystalShopItemModel* CrystalShopItemModel::FindByProductId(const std::string& productId) {
    // Otherwise an empty id would match the first row that has no product id.
    if (productId.empty()) return nullptr;
    for (CrystalShopItemModel& m : Models())
        if (m.ProductId() == productId) return &m;
    return nullptr;
}

CrystalShopItemModel* CrystalShopItemModel::FindById(const std::string& id) {
    for (CrystalShopItemModel& m : Models())
        if (m.Id() == id) return &m;
    return nullptr;
}

// With grow 2, level 3 and basic talents adding up to 10, the score is 60 + int(4.5) + 5 = 69.
float CrystalShopItemModel::Score() {
    IHeroWallet* hero = RewardReceivers::HeroWallet();
    if (!hero) return 0;
    // A talent the hero's tables do not have adds nothing (a reduced table, as in a test).
    const auto t = [hero](const char* key) {
        try {
            return hero->GetTalentValue(key, 1, 0);
        } catch (const std::out_of_range&) {
            return 0.0f;
        }
    };
    const float basic =
        t("tl-basic-str") + t("tl-basic-int") + t("tl-basic-com") + t("tl-basic-dex");
    return 30.0f * t("tl-grow") + static_cast<float>(CutToInt32(1.5f * t("tl-level"))) +
           0.5f * basic;
}

// Up to 150 the value is a flat 200, a share of about 31.9. A score of 250 gives 1000 + 300 + 179
// = 1479 and a share of about 41.5, cut to 41 before rounding. An infinite value would make the
// division NaN, which CutToInt32 turns into 0, hence the separate branch.
std::int32_t CrystalShopItemModel::AdAmountForScore(float score) {
    float value = 200;
    if (score > 150) value = (score - 150) * std::sqrt(score - 150) + 300;
    if (score > 230) value += 2 * (score - 230) * std::sqrt(score - 230);
    // Past the float range the curve is infinite and the share below tends to its cap.
    const float share = std::isfinite(value) ? value / (std::sqrt(value) + 90) + 30
                                             : static_cast<float>(kMaxAdAmount);
    return std::min(MathHelper::NumberRounding(CutToInt32(share)), kMaxAdAmount);
}

// A subkey without "-" is used whole, since find then returns npos.
std::string CrystalShopItemModel::Icon() const {
    const std::string& subkey = row_.Subkey();
    return kIconPrefix + subkey.substr(0, subkey.find('-'));
}

std::int32_t CrystalShopItemModel::TodayGetTime() const {
    const engine::DateTime today = GameDay(TrustedClock::UtcNow());
    return static_cast<std::int32_t>(
        std::count_if(buyDateTimes_.begin(), buyDateTimes_.end(),
                      [today](engine::DateTime t) { return GameDay(t) == today; }));
}

// Callers must test for an empty list first: measured against the maximum date, an item never
// taken would look as if it had just been taken.
engine::DateTime CrystalShopItemModel::LastBuy() const {
    if (buyDateTimes_.empty()) return engine::DateTime::MaxValue;
    return *std::max_element(buyDateTimes_.begin(), buyDateTimes_.end());
}

bool CrystalShopItemModel::BoughtBefore() const {
    return SaveManager::data().KeyExists(key_);
}

std::int32_t CrystalShopItemModel::GetAdCoolTime() const {
    if (Price() > 0 || TodayGetTime() >= kAdTakesPerDay || buyDateTimes_.empty()) return 0;
    // A clock turned back counts as no time passed, never as a longer wait.
    const double passed = std::max(0.0, (TrustedClock::UtcNow() - LastBuy()).TotalSeconds());
    // A take 45 seconds ago leaves 75; one 300 seconds ago gives -180. The cap at 1e9 keeps a very
    // long gap inside the 32-bit range.
    return kAdCoolSeconds - static_cast<std::int32_t>(std::min(passed, 1e9));
}

bool CrystalShopItemModel::CanGet() const {
    if (!IsAd()) return true;
    if (!TrustedClock::Synced()) return false;
    if (buyDateTimes_.empty()) return true;
    // The count needs its own test, because GetAdCoolTime also returns 0 once the day's takes are
    // used up.
    return TodayGetTime() < kAdTakesPerDay && GetAdCoolTime() <= 0;
}

std::int32_t CrystalShopItemModel::NextPurchaseAmount() const {
    return BoughtBefore() ? Amount() : SaturatingAdd(Amount(), Amount());
}

std::int32_t CrystalShopItemModel::GrantPurchase() {
    // The amount is worked out before Record writes the key that BoughtBefore looks for; the other
    // way round, the first purchase would lose its doubling.
    return Record(NextPurchaseAmount(), "钻石商城");
}

std::optional<std::int32_t> CrystalShopItemModel::TakeAd() {
    if (!IsAd() || !CanGet()) {
        engine::Log::Warningf("[CrystalShop](TakeAd) {} may not be taken now", key_);
        return std::nullopt;
    }
    return Record(GetAdAmount(), "广告");
}

// The wallet is required first, so a missing one throws before any date or save data has changed.
std::int32_t CrystalShopItemModel::Record(std::int32_t amount, const char* reason) {
    RewardReceivers::RequireHeroWallet("the crystals of \"" + key_ + "\"")
        .AddCrystal(amount, reason);
    const engine::DateTime now = TrustedClock::UtcNow();
    // Only today's takes count; the last one is enough for the cool-down and the "bought".
    const engine::DateTime today = GameDay(now);
    std::erase_if(buyDateTimes_, [today](engine::DateTime t) { return GameDay(t) != today; });
    buyDateTimes_.push_back(now);
    SaveBuyDates();
    engine::Log::Infof("CrystalShop_{}_{}*{}", key_, now.ToString("yyyy/MM/dd"), Amount());
    SaveManager::Save("");
    return amount;
}

// Only updates the save data in memory; Record follows it with SaveManager::Save.
void CrystalShopItemModel::SaveBuyDates() const {
    SaveManager::data().Save(key_, buyDateTimes_);
}

}  // namespace ashvale
