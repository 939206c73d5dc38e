/*
 * Works out from a card's stored purchase and claim times whether it is active and claimable, and
 * pays its daily reward. A missing row makes a card inactive, so Claim refuses before it reaches a
 * wallet. Plain and ad claims both end in Claim, which checks again. VipDayWatch calls CheckLapse
 * from the frame loop.
 */
#include "economy/vip_cards.h"

#include "economy/reward_receivers.h"
#include "economy/sub_bonus.h"
#include "engine/log.h"
#include "engine/time.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/trusted_clock.h"

namespace ashvale {

const PayPackData* VipCards::Row(bool left) {
    const auto& rows = SubBonus::VipData();
    const std::size_t i = left ? 0 : 1;
    return i < rows.size() ? &rows[i] : nullptr;
}

const char* VipCards::ClaimKey(bool left) {
    return left ? SubBonus::kVipLeftGetKey : SubBonus::kVipRightGetKey;
}

std::string VipCards::AdPlacement(bool left) {
    return std::string(kAdPrefix) + (left ? ":L" : ":R");
}

std::int32_t VipCards::DaysSincePurchase(bool left) {
    const PayPackData* row = Row(left);
    if (!row) return 0;
    const engine::TimeSpan since = TrustedClock::UtcNow() - SubBonus::PaidTime(row->Key());
    // A clock turned back reads as the purchase day, never as negative days.
    return since.Ticks() < 0 ? 0 : since.Days();
}

bool VipCards::IsActive(bool left) {
    const PayPackData* row = Row(left);
    // Whole days are compared: 30 days and 23 hours still count as 30 and pass, 31 full days do
    // not.
    return row && SubBonus::IsPaid(row->Key()) && DaysSincePurchase(left) < kActiveDays;
}

std::int32_t VipCards::DaysLeft(bool left) {
    // The purchase day gives 31 - 1 - 0 = 30. An inactive card also gives 0, like the last active
    // day, so ask IsActive to tell them apart.
    return IsActive(left) ? kActiveDays - 1 - DaysSincePurchase(left) : 0;
}

engine::DateTime VipCards::ClaimTime(bool left) {
    return StoreRead(ClaimKey(left), engine::DateTime::MinValue);
}

bool VipCards::IsClaimable(bool left) {
    if (!IsActive(left)) return false;
    const engine::DateTime got = ClaimTime(left);
    // MinValue means never claimed. The strict comparison keeps the claim shut when the clock is
    // set back to an earlier game day.
    return got == engine::DateTime::MinValue ||
           DailyCounterStore::GameDay(got) < DailyCounterStore::GameDay(TrustedClock::UtcNow());
}

bool VipCards::Claim(bool left, bool doubled) {
    if (!IsClaimable(left)) return false;
    // Row cannot be null here, as IsClaimable has already required it.
    const PayPackData& row = *Row(left);
    IHeroWallet& hero = RewardReceivers::RequireHeroWallet("the VIP card's daily reward");
    // A row amount of 50 becomes 50 + 50 when doubled and 50 + 0 when plain; the row itself is
    // left alone.
    const auto times = [doubled](std::int32_t v) { return SaturatingAdd(v, doubled ? v : 0); };
    const char* const reason = "月卡";
    hero.AddGold(times(row.Gold()));
    hero.AddSoul(times(row.Soul()), reason);
    hero.AddLeaf(times(row.Leaf()), reason);
    hero.AddCrystal(times(row.Crystal()), reason);
    // The claim is written with its grant, in the same save.
    SaveManager::data().Save(ClaimKey(left), TrustedClock::UtcNow());
    SaveManager::Save(kSaveReason);
    return true;
}

bool VipCards::OnAdsFinish(const std::string& placement) {
    const auto colon = placement.find(':');
    // Another feature's placement leaves silently here. A bare "doublemc" passes, gets an empty
    // side and is logged below.
    if (placement.substr(0, colon) != kAdPrefix) return false;
    const std::string side = colon == std::string::npos ? "" : placement.substr(colon + 1);
    if (side != "L" && side != "R") {
        engine::Log::Errorf("[Vip](OnAdsFinish) 没有找到对应的VIP奖励：{}", side);
        return false;
    }
    // The card may have been claimed or have lapsed while the ad played.
    return Claim(side == "L", true);
}

void VipCards::CheckLapse() {
    for (const bool left : {true, false}) {
        const PayPackData* row = Row(left);
        if (row && SubBonus::IsPaid(row->Key()) && !IsActive(left)) SubBonus::SetVip(left, false);
    }
}

void VipDayWatch::Update() {
    tick_ += engine::Time::unscaledDeltaTime;
    if (tick_ < 1) return;
    tick_ = 0;
    // day_ stays as it was until the clock is synced, so the first synced check always differs
    // from MinValue and runs CheckLapse.
    if (!TrustedClock::Synced()) return;
    const engine::DateTime day = DailyCounterStore::GameDay(TrustedClock::UtcNow());
    if (day == day_) return;
    day_ = day;
    VipCards::CheckLapse();
}

}  // namespace ashvale
