/*
 * Holds the rules behind three shop cards: the one-time gacha VIP pack, the exchange of crystals
 * for gold or leaf, and the ad-skip permission earned by total spending. The classes keep little
 * state of their own and ask SubBonus, PayManager and AdsManager instead. The crystal spend comes
 * in through a slot that has to be filled before an exchange.
 */
#include "economy/crystal_shop_cards.h"

#include <algorithm>

#include "economy/ads_manager.h"
#include "economy/crystal_shop.h"
#include "economy/pay_manager.h"
#include "economy/reward_receivers.h"
#include "economy/sub_bonus.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/text/number_format.h"

namespace ashvale {
namespace {

const engine::StaticReset reset{"ResExchange", [] { ResExchange::spendCrystal.Reset(); }};

// Falls back to English while no localization manager exists, so the threshold can still be worked
// out.
std::string Language() {
    const auto* loc = LocalizationManager::Instance();
    return loc ? loc->language : std::string(LocalizationManager::English);
}

bool YenOrWon() {
    const std::string language = Language();
    return language == LocalizationManager::Japanese || language == LocalizationManager::Korean;
}

}  // namespace

engine::Slot<bool(std::int32_t, const std::string&)> ResExchange::spendCrystal;

// May be null; IsBought and Buy both check for that.
const PayPackData* GachaVipCard::Pack() {
    return SubBonus::GachaVipData();
}

bool GachaVipCard::IsBought() {
    const PayPackData* pack = Pack();
    return pack && SubBonus::IsPaid(pack->Key());
}

// True means that the payment was handed to SubBonus::Pay, not that it has completed.
bool GachaVipCard::Buy() {
    const PayPackData* pack = Pack();
    if (!pack) return false;
    if (IsBought()) {
        engine::Log::Errorf("{}已购买过，不可重复购买", pack->Key());
        return false;
    }
    SubBonus::Pay(*pack);
    return true;
}

// The kind is the subkey up to its first "_", so "Leaf_2" gives "Leaf". An unknown kind is logged
// and leaves kind_ as it was initialised.
ResExchange::ResExchange(const PayPackData& row) : row_(row) {
    const std::string& subkey = row_.Subkey();
    const std::string kind = subkey.substr(0, subkey.find('_'));
    if (kind == "Leaf") {
        kind_ = ExchangeResType::Leaf;
    } else if (kind != "Gold") {
        engine::Log::Errorf("ResExchangeCtrl没有找到对应的转换类型：{}", kind);
    }
}

// Cuts toward zero, so 4.99 becomes 4.
std::int32_t ResExchange::Price() const {
    return CutToInt32(row_.PriceEn());
}

std::string ResExchange::Icon() const {
    return "Shop_" + row_.Subkey();
}

// The spend slot and the wallet are both checked before the spend, so a missing receiver throws
// while the player still has the crystals. The goods are added and saved before the reward is
// shown.
ResExchange::Outcome ResExchange::Exchange(Notice& notice) const {
    if (!spendCrystal) throw NoRewardReceiverError("no crystal spend for the exchange");
    IHeroWallet& hero = RewardReceivers::RequireHeroWallet("the exchange of " + row_.Key());
    // One checked spend of the same whole number the button shows.
    const bool paid = spendCrystal(Price(), "兑换");
    if (paid) {
        hero.AddGold(row_.Gold());
        hero.AddLeaf(row_.Leaf(), "兑换");
        SaveManager::Save("兑换");
        notice.ShowReward({.gold = row_.Gold(), .leaf = row_.Leaf()});
    }
    // Shown for both outcomes; a refused spend changes nothing and gets the failure text.
    notice.Confirm({.titleKey = "SubBonus_ResExchange_Popup_Title",
                    .descKey = paid ? "SubBonus_ResExchange_Popup_Desc_Succeed"
                                    : "SubBonus_ResExchange_Popup_Desc_Failed"});
    return paid ? Outcome::Exchanged : Outcome::NotEnoughCrystals;
}

// The threshold follows the game's language, not the currency that was actually paid.
std::int32_t AdSkipPermission::GetThreshold() {
    const std::string language = Language();
    if (language == LocalizationManager::Japanese) return 3700;
    if (language == LocalizationManager::Korean) return 37000;
    return 30;
}

std::string AdSkipPermission::GetThresholdText() {
    return NumberFormat::Grouped(GetThreshold(), YenOrWon() ? 0 : 2);
}

float AdSkipPermission::Total() {
    return PayManager::GetPurchaseTotal();
}

std::string AdSkipPermission::ProgressText() {
    return NumberFormat::General(Total()) + "/" + GetThresholdText();
}

float AdSkipPermission::Progress() {
    const float total = Total();
    // Written as a negation so that NaN also ends here, along with zero and negative totals.
    // Otherwise 12 of 30 gives 0.4, and 45 of 30 is capped at 1.
    if (!(total > 0)) return 0;
    return std::min(total / static_cast<float>(GetThreshold()), 1.0f);
}

// Reads the granted permission, not the total: reaching the threshold unlocks nothing until Unlock
// runs.
bool AdSkipPermission::IsUnlocked() {
    return AdsManager::GetAdSkipPermission();
}

bool AdSkipPermission::CanUnlock() {
    return !IsUnlocked() && Total() >= static_cast<float>(GetThreshold());
}

// A second call returns false, because CanUnlock refuses once the permission is held.
bool AdSkipPermission::Unlock() {
    if (!CanUnlock()) {
        engine::Log::Warning("[AdSkipPermission](Unlock) the purchase total is short");
        return false;
    }
    AdsManager::SetAdSkipPermission();
    SaveManager::Save("AdSkipPermission");
    return true;
}

}  // namespace ashvale
