/*
 * Works out which of the three day rewards can be claimed, pays them, and runs the tab that shows
 * them. No day's state is stored: State derives it on each call from the purchase count, one flag
 * per day and a single claim time shared by all days. Claim asks State first, then grants, records
 * and saves. FirstPayCtrl draws its buttons from the same State and pays only through Claim, so
 * the tab holds no reward rules of its own.
 */
#include "economy/first_pay.h"

#include <stdexcept>

#include "economy/bonus_pop_up.h"
#include "economy/offer_records.h"
#include "economy/pay_manager.h"
#include "economy/reward_receivers.h"
#include "economy/sub_bonus.h"
#include "economy/sub_bonus_ui.h"
#include "engine/log.h"
#include "foundation/game/game_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/text/math_helper.h"
#include "foundation/trusted_clock.h"
#include "progression/stats_manager.h"
#include "services/analytics_manager.h"

namespace ashvale {

// ---- the model -------------------------------------------------------------------------------

bool FirstPayRewards::IsUnlocked() {
    return PayManager::GetPurchaseCount() >= 1;
}

bool FirstPayRewards::IsClaimed(int day) {
    return StoreRead(FirstPay::DayKey(day), false);
}

engine::DateTime FirstPayRewards::LastClaimTime() {
    return StoreRead(kLastClaimKey, engine::DateTime::MinValue);
}

// Throws for a day outside 1 to 3. The order of the tests matters: a claimed day stays Claimed
// whatever the purchase count says, and day 1 opens only after the purchase test.
FirstPayRewards::DayState FirstPayRewards::State(int day) {
    if (day < 1 || day > kDays)
        throw std::out_of_range("no first top-up day " + std::to_string(day));
    if (IsClaimed(day)) return DayState::Claimed;
    if (!IsUnlocked()) return DayState::Pending;
    if (day == 1) return DayState::Claimable;
    // Days are claimed in order, so the shared claim time is that of the day before. Day 1 claimed
    // on the 30th at 23:50 opens day 2 at 00:00 on the 31st.
    if (!IsClaimed(day - 1)) return DayState::Pending;
    // Plain calendar dates of the trusted clock: the next day turns at midnight.
    return TrustedClock::UtcNow().Date() > LastClaimTime().Date() ? DayState::Claimable
                                                                  : DayState::Pending;
}

// Days count from 1 and rows from 0, so day 3 is row 2. A missing row throws from at().
const PayPackData& FirstPayRewards::Row(int day) {
    return SubBonus::FirstPayData().at(static_cast<std::size_t>(day - 1));
}

// Day 1 would get the second key too, but Claim asks for a key only after day 1.
const char* FirstPayRewards::SpiritDropKey(int day) {
    return day == 2 ? "Forest-6" : "Bridge-6";
}

bool FirstPayRewards::Claim(int day) {
    if (State(day) != DayState::Claimable) return false;
    // Fetched before any grant, so a missing row throws while nothing has been paid yet.
    const PayPackData& row = Row(day);
    IHeroWallet& hero = RewardReceivers::RequireHeroWallet("the first top-up");
    // The spirits first: without the collection nothing else is granted either.
    if (day > 1 && row.Spirit() > 0)
        RewardReceivers::GrantRandomSpirits(row.Spirit(), SpiritDropKey(day));
    if (day == 1) hero.AddGold(row.Gold());
    hero.AddSoul(row.Soul(), "首充");
    hero.AddLeaf(row.Leaf(), "首充");
    hero.SetSkp(SaturatingAdd(hero.Skp(), row.Stayskill()));
    // The time and the flag go in ahead of the one save, together with the grants. The flag closes
    // this day, and the time holds the next one back until the date changes.
    SaveManager::data().Save(kLastClaimKey, TrustedClock::UtcNow());
    SaveManager::data().Save(FirstPay::DayKey(day), true);
    SaveManager::Save(kSaveReason);
    AnalyticsManager::Track("act_topup_reward_day" + std::to_string(day),
                            ServiceData{{"level", hero.GetTalentValue("tl-level", 1, 0)},
                                        {"reborn", StatsManager::Get("Stats_28")},
                                        {"day", GameManager::GetGameDay()}});
    return true;
}

// ---- the tab ---------------------------------------------------------------------------------

void FirstPayCtrl::Init() {
    engine::Ref<FirstPayCtrl> self(this);
    for (int day = 1; day <= FirstPayRewards::kDays; ++day) {
        (void)dayBtns[day - 1]->onClick.AddListener([self, day] {
            if (self) self->GetDayReward(day);
        });
        // Day 1 gold, days 2 and 3 spirits; skill points, soul and leaves on every day.
        const PayPackData& row = FirstPayRewards::Row(day);
        // The slots shift by day: the second shows gold on day 1 but soul on days 2 and 3, so the
        // icons beside them must follow the same order.
        const std::int32_t amounts[4] = {row.Stayskill(), day == 1 ? row.Gold() : row.Soul(),
                                         day == 1 ? row.Soul() : row.Leaf(),
                                         day == 1 ? row.Leaf() : row.Spirit()};
        for (int i = 0; i < 4; ++i)
            dayValues[day - 1][i]->SetText(MathHelper::NumToStr(static_cast<float>(amounts[i])));
    }
    (void)goToStoreBtn->onClick.AddListener([] { SubBonusUi::OpenCrystalShop(); });
    connections_ += LocalizationManager::OnLanguageChange.Connect([self] {
        if (self) self->UpdateUi();
    });
    // A purchase made while the tab is built unlocks it.
    connections_ += SubBonus::OnPaySucceed.Connect([self](const std::string&) {
        if (self) self->UpdateUi();
    });
    // Until this is set OnEnable leaves the widgets alone; the first draw is the UpdateUi call
    // below.
    initialized_ = true;
    UpdateUi();
}

void FirstPayCtrl::OnEnable() {
    if (initialized_) UpdateUi();
}

void FirstPayCtrl::UpdateUi() {
    descBigTxt->SetText(Localize::Txt("FirstPay_DescBig"));
    descTxt->SetText(Localize::Txt("FirstPay_Desc"));
    const bool unlocked = FirstPayRewards::IsUnlocked();
    goToStoreBtn->gameObject()->SetActive(!unlocked);
    for (int day = 1; day <= FirstPayRewards::kDays; ++day) {
        dayTitles[day - 1]->SetText(
            kit::FillIn(Localize::Txt("Common_Day_Format"), "{1}", std::to_string(day)));
        const auto state = FirstPayRewards::State(day);
        engine::Button* button = dayBtns[day - 1].Get();
        // One label covers every Pending case: no purchase yet, the day before unclaimed, or the
        // date not turned.
        const char* label = state == FirstPayRewards::DayState::Claimed ? "Fund_Got"
                            : state == FirstPayRewards::DayState::Claimable
                                ? "Fund_Get"
                                : "SubBonus_FirstPay_Pending";
        UiKit::LabelOf(button)->SetText(Localize::Txt(label));
        button->SetInteractable(state == FirstPayRewards::DayState::Claimable);
    }
}

void FirstPayCtrl::GetDayReward(int day) {
    if (!FirstPayRewards::Claim(day)) {
        // A refused claim means the button was out of date, so the tab is redrawn.
        UpdateUi();
        return;
    }
    UpdateUi();
    // Shown after the grant and its save; the spirits were made in the claim and show
    // themselves.
    if (!Modal::IsInitialized()) return;
    const PayPackData& row = FirstPayRewards::Row(day);
    // The reward is already paid and saved here, so a popup that throws a logic_error is logged
    // and the claim stands.
    try {
        Modal::Open(BonusPopUp::Create(row.Stayskill(), row.Soul(), day == 1 ? row.Gold() : 0, 0,
                                       row.Leaf(), false, false, ""),
                    false, true);
    } catch (const std::logic_error& e) {
        engine::Log::Warningf("[FirstPayCtrl](GetDayReward) no reward popup: {}", e.what());
    }
}

}  // namespace ashvale
