/*
 * Checks the first top-up from its rules up to its tab: when each day opens, what it pays, what
 * reaches the save file, and how the buttons follow. The tests move the fixture's clock through
 * now and set the purchase counter directly, then read results back through the model, the saved
 * wallet or the file on disk. The tab tests build the whole offers window with the tab registered
 * in it, so the panel must be registered before BuildWindow is called.
 */
#include "economy/first_pay.h"

#include <gtest/gtest.h>

#include "economy/offer_records.h"
#include "economy/pay_manager.h"
#include "economy/testing/offers_fixture.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "foundation/save/counter_store.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {
namespace {

using engine::DateTime;
using State = FirstPayRewards::DayState;

// Adds a spirit receiver that writes to the save data, and short helpers for the purchase and the
// three states.
class FirstPayTest : public testing::OffersFixture {
  protected:
    void SetUp() override {
        OffersFixture::SetUp();
        // Adds the spirits to a saved total and keeps the last drop key. Both are only put into
        // the save data here, so finding them on disk shows that Claim's own save carried them.
        RewardReceivers::grantRandomSpirits = [](std::int32_t n, const std::string& drop) {
            auto& d = SaveManager::data();
            d.Save("Wallet/Spirits", testing::SavedWallet::Read("Spirits") + n);
            d.Save("Wallet/SpiritDrop", drop);
        };
    }
    // Sets the counter that unlocks the rewards and raises no payment event, so an open tab has to
    // be refreshed by hand afterwards.
    static void Purchase() { CounterStore::SetCount(PayManager::kPurchaseTimesCounter, 1); }
    static std::vector<State> States() {
        return {FirstPayRewards::State(1), FirstPayRewards::State(2), FirstPayRewards::State(3)};
    }
};

TEST_F(FirstPayTest, LockedUntilAnyPurchaseThenDayOneIsClaimable) {
    EXPECT_EQ(States(), (std::vector<State>{State::Pending, State::Pending, State::Pending}));
    EXPECT_FALSE(FirstPayRewards::Claim(1)) << "nothing bought yet";
    EXPECT_EQ(testing::SavedWallet::Read("Gold"), 0);
    Purchase();
    EXPECT_EQ(States(), (std::vector<State>{State::Claimable, State::Pending, State::Pending}));
    // The missing day 1 flag refuses this, not the date: with no claim made the last claim time is
    // the minimum date, which any later date would pass.
    EXPECT_FALSE(FirstPayRewards::Claim(2)) << "day 2 waits for day 1";
}

// The next day turns at midnight of the calendar, not at the offers' 06:00.
TEST_F(FirstPayTest, DayOneClaimedAt2350MakesDayTwoClaimableAtMidnight) {
    Purchase();
    now = DateTime(2026, 12, 30, 23, 50, 0);
    ASSERT_TRUE(FirstPayRewards::Claim(1));
    EXPECT_EQ(FirstPayRewards::LastClaimTime(), now);
    // One second before midnight the date is still the 30th, so day 2 must stay shut; the next
    // step lands exactly on the turn.
    now = DateTime(2026, 12, 30, 23, 59, 59);
    EXPECT_EQ(FirstPayRewards::State(2), State::Pending);
    EXPECT_FALSE(FirstPayRewards::Claim(2)) << "the claim checks the day again";
    now = DateTime(2026, 12, 31, 0, 0, 0);
    EXPECT_EQ(FirstPayRewards::State(2), State::Claimable);
    ASSERT_TRUE(FirstPayRewards::Claim(2));
    EXPECT_EQ(FirstPayRewards::State(3), State::Pending) << "day 3 waits for the next date";
    // The date test has to hold across the end of a year as well, where both the day and the month
    // number go down.
    now = DateTime(2027, 1, 1, 0, 0, 0);
    ASSERT_TRUE(FirstPayRewards::Claim(3));
    EXPECT_EQ(States(), (std::vector<State>{State::Claimed, State::Claimed, State::Claimed}));
    EXPECT_FALSE(FirstPayRewards::Claim(3)) << "a claimed day pays once";
}

// What each day pays: gold on day 1 only, spirits on days 2 and 3 from their drop, and the
// claim's records in the save file on disk.
TEST_F(FirstPayTest, EachDayPaysItsRowAndIsOnDiskWithItsGrant) {
    Purchase();
    struct Expect {
        int day;
        const char* drop;
    };
    // Running totals, because the wallet is not emptied between days: after day 3 the soul on disk
    // must be the sum of three rows.
    std::int32_t gold = 0, soul = 0, leaf = 0, skp = 0, spirits = 0;
    for (const Expect e : {Expect{1, ""}, Expect{2, "Forest-6"}, Expect{3, "Bridge-6"}}) {
        SCOPED_TRACE(e.day);
        // Each claim needs a later date than the one before it, so the clock moves on a day every
        // round.
        now = now.AddDays(1);
        const PayPackData& row = FirstPayRewards::Row(e.day);
        ASSERT_TRUE(FirstPayRewards::Claim(e.day));
        if (e.day == 1) gold += row.Gold();
        soul += row.Soul();
        leaf += row.Leaf();
        skp += row.Stayskill();
        if (e.day > 1) spirits += row.Spirit();
        // Read from the file and not from memory, so a grant or flag that Claim failed to save
        // would show up here.
        const engine::SaveFile disk = Disk();
        EXPECT_EQ(disk.Load("Wallet/Gold", 0), gold);
        EXPECT_EQ(disk.Load("Wallet/Soul", 0), soul);
        EXPECT_EQ(disk.Load("Wallet/Leaf", 0), leaf);
        EXPECT_EQ(disk.Load("Wallet/Skp", 0), skp);
        EXPECT_EQ(disk.Load("Wallet/Spirits", 0), spirits);
        if (e.day > 1) {
            EXPECT_EQ(disk.Load("Wallet/SpiritDrop", std::string()), e.drop);
        }
        EXPECT_TRUE(disk.Load(FirstPay::DayKey(e.day), false));
        EXPECT_EQ(disk.Load(FirstPayRewards::kLastClaimKey, DateTime::MinValue), now);
    }
    // The totals above would also match if the rows held no spirits, so this makes sure that day 2
    // really gives some.
    EXPECT_GT(FirstPayRewards::Row(2).Spirit(), 0) << "the shipped rows give spirits";
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"act_topup_reward_day1", "act_topup_reward_day2",
                                        "act_topup_reward_day3"}));
}

// The kept skill points count the set flags alone, whatever the rows' columns say.
TEST_F(FirstPayTest, StaySkillPointsFollowTheFlagsOnly) {
    // Each case is a list of claimed days and the points expected, one per flag. Days 1 and 3
    // without day 2 give 2, so a gap does not stop the count.
    const std::vector<std::pair<std::vector<int>, int>> cases = {
        {{}, 0}, {{2}, 1}, {{1, 3}, 2}, {{1, 2, 3}, 3}};
    for (const auto& [days, expected] : cases) {
        // Drops the flags of the case before; otherwise the days would add up from case to case.
        SaveManager::data().Clear();
        for (int d : days) SaveManager::data().Save(FirstPay::DayKey(d), true);
        EXPECT_EQ(FirstPay::GetStaySkp(), expected) << days.size();
    }
}

// The tab: three pending buttons and the shop button before a purchase; a purchase delivered
// while it is open makes day 1 claimable; its claim pays and shows the popup after the save.
TEST_F(FirstPayTest, TheTabFollowsTheModelAndClaimsThroughIt) {
    SubBonusUi::RegisterPanel(OfferTab::FirstPay,
                              [](kit::Box& panel) { (void)FirstPayCtrl::Build(panel); });
    SubBonusUi* ui = BuildWindow();
    SubBonusUi::OpenFirstPay("Test");
    Frames(1);
    auto* tab = ui->panels[static_cast<std::size_t>(OfferTab::FirstPay)]
                    ->GetComponentInChildren<FirstPayCtrl>();
    ASSERT_NE(tab, nullptr);
    // Takes an index from 0, unlike the model's days: label(0) is the button of day 1.
    const auto label = [&](int day) { return UiKit::LabelOf(tab->dayBtns[day].Get())->text(); };
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(label(d), Txt("SubBonus_FirstPay_Pending"));
        EXPECT_FALSE(tab->dayBtns[d]->interactable());
    }
    EXPECT_TRUE(tab->goToStoreBtn->gameObject()->activeSelf());
    EXPECT_EQ(tab->dayTitles[1]->text(), "Day 2");
    const auto problems =
        LayoutCheck::InEveryLanguage(ui->gameObject(), "First top-up", [&] { Frames(2); });
    EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);

    // A shop purchase is delivered with the tab open. The popups it leaves are closed, so that the
    // single popup counted after the claim is the claim's own.
    ASSERT_TRUE(SubBonus::PaySucceed(Row(PayPackType::CrystalShop, 0).Productid()));
    for (auto* p : Layer()->gameObject()->GetComponentsInChildren<BonusPopUp>())
        p->Close(PopupResult::Confirmed);
    // The counter is written directly here, so UpdateUi is called for the tab to read it.
    CounterStore::SetCount(PayManager::kPurchaseTimesCounter, 1);
    tab->UpdateUi();
    EXPECT_EQ(label(0), Txt("Fund_Get"));
    EXPECT_TRUE(tab->dayBtns[0]->interactable());
    EXPECT_FALSE(tab->goToStoreBtn->gameObject()->activeSelf());
    // The layout is checked a second time because the claim label has replaced the pending one and
    // the shop button is hidden.
    const auto unlocked =
        LayoutCheck::InEveryLanguage(ui->gameObject(), "First top-up", [&] { Frames(2); });
    EXPECT_TRUE(unlocked.empty()) << LayoutCheck::Report(unlocked);

    tab->dayBtns[0]->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(label(0), Txt("Fund_Got"));
    EXPECT_FALSE(tab->dayBtns[0]->interactable());
    EXPECT_EQ(testing::SavedWallet::Read("Gold"), FirstPayRewards::Row(1).Gold());
    EXPECT_EQ(Layer()->gameObject()->GetComponentsInChildren<BonusPopUp>().size(), 1u);
    // A second press (a stale button) pays nothing more.
    tab->GetDayReward(1);
    // The direct call goes round the disabled button, so it is the state test in Claim that keeps
    // the gold the same.
    EXPECT_EQ(testing::SavedWallet::Read("Gold"), FirstPayRewards::Row(1).Gold());
}

// Pictures of the tab locked and with day 1 claimable, in English and Japanese
// (first_pay_*.png).
TEST_F(FirstPayTest, RendersLockedAndWithDayOneClaimable) {
    engine::SdlRenderer renderer{1080, 1920};
    InEnglishAndJapanese(renderer, [&](const std::string& tag) {
        SubBonusUi::RegisterPanel(OfferTab::FirstPay,
                                  [](kit::Box& panel) { (void)FirstPayCtrl::Build(panel); });
        SubBonusUi* ui = BuildWindow();
        SubBonusUi::OpenFirstPay();
        Shot(renderer, "first_pay_locked" + tag + ".png");
        Purchase();
        // Purchase only sets the counter, so the tab is redrawn by hand before the second picture.
        ui->panels[static_cast<std::size_t>(OfferTab::FirstPay)]
            ->GetComponentInChildren<FirstPayCtrl>()
            ->UpdateUi();
        Shot(renderer, "first_pay_day1" + tag + ".png");
    });
}

}  // namespace
}  // namespace ashvale
