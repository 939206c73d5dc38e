#include "economy/crystal_shop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "economy/ads_manager.h"
#include "economy/pay_manager.h"
#include "economy/testing/offers_fixture.h"

namespace ashvale {
namespace {

using engine::DateTime;
using testing::FakePurchase;

class CrystalShopTest : public testing::OffersFixture {
  protected:
    static std::shared_ptr<FakePurchase> Bought(const std::string& id, const std::string& product) {
        return std::make_shared<FakePurchase>(id, std::vector<std::string>{product});
    }
    // Delivers one order as the purchase manager does after the store's answer.
    void Deliver(const std::string& order, const std::string& product) {
        (void)PayManager::DeliverPurchaseAsync(Bought(order, product));
        Frames(2);
    }
    // The reward popups on the modal layer: the crystals each shows.
    std::vector<std::string> PopupCrystals() const {
        std::vector<std::string> shown;
        for (auto* p : Layer()->gameObject()->GetComponentsInChildren<BonusPopUp>())
            if (!p->gameObject()->IsDestroyPending() && p->crystalArea->activeSelf())
                shown.push_back(p->crystalValue->text());
        return shown;
    }
    // Shows the ad of an entry and lets it play to its reward.
    void WatchAd(ShopInfoCtrl* entry) {
        entry->GetButtonAD->onClick.Invoke();
        ads->Complete();
        Frames(1);
    }
};

TEST_F(CrystalShopTest, AMoneyItemGivesDoubleTheFirstTimeAndItsAmountAfter) {
    BuildWindow();
    const PayPackData& row = Row(PayPackType::CrystalShop, 0);
    ASSERT_EQ(row.Crystal(), 100);
    ShopInfoCtrl* entry = Entry(row.Key());
    EXPECT_EQ(entry->Desc->text(), "Crystal x 100 x 2");
    EXPECT_EQ(entry->SaleMarkText->text(), Txt("SubBonus_SaleTag_DoubleForFirstTime"));

    Deliver("order-1", row.Productid());
    EXPECT_EQ(Crystals(), 200);
    EXPECT_EQ(PopupCrystals(), std::vector<std::string>{"200"});
    // The double marks are gone as soon as the purchase is delivered.
    EXPECT_EQ(entry->Desc->text(), "Crystal x 100");
    EXPECT_FALSE(entry->SaleMark->activeSelf()) << "the row has no sale tag of its own";

    Deliver("order-2", row.Productid());
    EXPECT_EQ(Crystals(), 300);
    EXPECT_EQ(Disk().Load("Wallet/Crystal", 0), 300) << "saved with the delivery";
    EXPECT_EQ(billing->consumed, (std::vector<std::string>{"order-1", "order-2"}));
}

// The grant is part of the delivery: when it fails the purchase is neither marked nor
// consumed, so it is delivered again later, exactly once.
TEST_F(CrystalShopTest, AFailedGrantKeepsThePurchaseOwed) {
    const PayPackData& row = Row(PayPackType::CrystalShop, 1);
    RewardReceivers::SetHeroWallet(nullptr);
    Deliver("order-1", row.Productid());
    EXPECT_TRUE(billing->consumed.empty());
    EXPECT_FALSE(PayManager::IsPurchaseDelivered("order-1"));
    EXPECT_FALSE(Model(row.Key()).BoughtBefore()) << "no first purchase recorded";

    RewardReceivers::SetHeroWallet(&wallet);
    Deliver("order-1", row.Productid());
    Deliver("order-1", row.Productid());
    EXPECT_EQ(Crystals(), 2 * row.Crystal());
    EXPECT_EQ(billing->consumed, (std::vector<std::string>{"order-1", "order-1"}));
}

// A popup shows what the disk already holds: none opens before the delivery's save.
TEST_F(CrystalShopTest, TheRewardPopupWaitsForTheSaveOfItsGrant) {
    const PayPackData& row = Row(PayPackType::CrystalShop, 0);
    std::vector<std::size_t> popupsAtSave;
    bag += SaveManager::OnSaveSucceeded.Connect(
        [&](const std::string&) { popupsAtSave.push_back(PopupCrystals().size()); });
    Deliver("order-1", row.Productid());
    EXPECT_EQ(popupsAtSave, std::vector<std::size_t>{0});
    EXPECT_EQ(PopupCrystals(), std::vector<std::string>{"200"});
}

// Takes by game day (it turns at 06:00), the day's limit and the cool-down between takes.
TEST_F(CrystalShopTest, AdTakesCountByGameDayWithACoolDown) {
    CrystalShopItemModel& ad = AdItem();
    ASSERT_TRUE(ad.IsAd());
    const std::int32_t amount = ad.GetAdAmount();
    struct Step {
        DateTime at;
        bool take;  // else only look
        bool canGet;
        std::int32_t today, coolTime;
    };
    // What holds after each step.
    const Step steps[] = {
        {DateTime(2026, 12, 30, 5, 58, 0), true, false, 1, 120},
        // Three minutes later, a new game day: one take on each day.
        {DateTime(2026, 12, 30, 6, 1, 0), true, false, 1, 120},
        {DateTime(2026, 12, 30, 6, 2, 59), false, false, 1, 1},
        {DateTime(2026, 12, 30, 6, 3, 0), false, true, 1, 0},
        // A clock turned back never makes the wait longer than the cool-down.
        {DateTime(2026, 12, 30, 5, 1, 0), false, false, 0, 120},
        {DateTime(2026, 12, 30, 6, 3, 0), true, false, 2, 120},
        {DateTime(2026, 12, 30, 6, 6, 0), true, false, 3, 120},
        {DateTime(2026, 12, 30, 6, 9, 0), true, false, 4, 120},
        {DateTime(2026, 12, 30, 6, 12, 0), true, false, 5, 0},
        // Five takes: none left today, however long the wait.
        {DateTime(2026, 12, 31, 5, 59, 59), false, false, 5, 0},
        {DateTime(2026, 12, 31, 6, 0, 0), false, true, 0, 0},
    };
    std::int32_t taken = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at.ToString("yyyy/MM/dd HH:mm:ss"));
        now = s.at;
        if (s.take) {
            ASSERT_TRUE(ad.CanGet());
            ASSERT_EQ(ad.TakeAd(), amount);
            ++taken;
        }
        EXPECT_EQ(ad.CanGet(), s.canGet);
        EXPECT_EQ(ad.TodayGetTime(), s.today);
        EXPECT_EQ(std::max(ad.GetAdCoolTime(), 0), s.coolTime);
        // A take keeps only the takes of its day: the list never grows past a day's five.
        if (s.take) {
            EXPECT_EQ(ad.BuyDateTimes().size(), static_cast<std::size_t>(s.today));
        }
    }
    EXPECT_EQ(Crystals(), taken * amount);
    // A take that is not allowed changes nothing.
    now = DateTime(2026, 12, 31, 6, 0, 0);
    ASSERT_TRUE(ad.TakeAd());
    EXPECT_FALSE(ad.TakeAd());
    EXPECT_EQ(Crystals(), (taken + 1) * amount);
    EXPECT_EQ(Disk().Load(ad.Id(), std::vector<DateTime>{}), ad.BuyDateTimes()) << "saved at once";
}

TEST_F(CrystalShopTest, NoAdTakeWhileTheTrustedClockIsNotSynced) {
    TrustedClock::Install([this] { return now; }, [] { return false; });
    EXPECT_FALSE(AdItem().CanGet());
    EXPECT_FALSE(AdItem().TakeAd());
    EXPECT_EQ(Crystals(), 0);
}

// 30 up to a score of 150, 50 at 300, 80 from 500 on, and no undefined conversion however
// large the talents grow.
TEST_F(CrystalShopTest, TheAdAmountFollowsTheTalentScore) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<float, std::int32_t> cases[] = {
        {0, 30}, {150, 30}, {151, 30}, {300, 50}, {500, 80}, {1e6f, 80}, {3e38f, 80}, {inf, 80},
    };
    for (const auto& [score, amount] : cases)
        EXPECT_EQ(CrystalShopItemModel::AdAmountForScore(score), amount) << score;

    // Only the level talent, so high that int(1.5 x level) is far past the 32-bit range: the
    // score is the largest whole number, never a wrapped negative one.
    struct LevelOnly : testing::SavedWallet {
        float GetTalentValue(const std::string& key, int, int) override {
            return key == "tl-level" ? 1e30f : 0;
        }
    } levelOnly;
    RewardReceivers::SetHeroWallet(&levelOnly);
    EXPECT_EQ(CrystalShopItemModel::Score(), 2147483648.0f);
    EXPECT_EQ(AdItem().GetAdAmount(), 80);
    RewardReceivers::SetHeroWallet(&wallet);
    EXPECT_EQ(CutToInt32(3e9f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(CutToInt32(-3e9f), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(CutToInt32(std::nanf("")), 0);
    EXPECT_EQ(CutToInt32(-7.9f), -7);
}

// Two views of the ad item (the tab built twice): a finished ad pays the one that asked,
// once, and an ad of the same placement asked by nobody here pays nothing.
TEST_F(CrystalShopTest, OnlyTheEntryThatAskedIsPaidForItsAd) {
    BuildWindow();
    kit::Page other("Other Shop", canvas->transform());
    kit::Box panel = other.root().Layer("Panel").AsColumn(0);
    CrystalShopCtrl* second = CrystalShopCtrl::Build(panel);
    second->SetNotice(std::make_shared<testing::RecordingNotice>());
    Frames(1);
    const std::int32_t amount = AdItem().GetAdAmount();

    WatchAd(Entry(AdItem().Id()));
    EXPECT_EQ(Crystals(), amount);
    EXPECT_EQ(AdItem().TodayGetTime(), 1);
    ASSERT_EQ(notice->rewards.size(), 1u);
    EXPECT_EQ(notice->rewards[0].crystal, amount);

    now = now.AddMinutes(5);
    AdsManager::Instance()->ShowAds(CrystalShopItemModel::kAdPlacement);
    ads->Complete();
    Frames(1);
    EXPECT_EQ(Crystals(), amount);
    EXPECT_EQ(AdItem().TodayGetTime(), 1);
}

// The ad entry's button: the cool-down counts down on it, it hides after the day's last take
// and comes back at 06:00 with the tab still open.
TEST_F(CrystalShopTest, TheAdEntryShowsItsCoolDownAndTheDaysEnd) {
    BuildWindow();
    SubBonusUi::OpenCrystalShop();
    ShopInfoCtrl* entry = Entry(AdItem().Id());
    engine::Button* get = entry->GetButtonAD.Get();
    const auto label = [&] { return UiKit::LabelOf(get)->text(); };
    EXPECT_EQ(label(), Txt("Common_Get"));
    EXPECT_FALSE(entry->GetButtonMoney->gameObject()->activeSelf());

    WatchAd(entry);
    EXPECT_EQ(label(), "00:02:00");
    EXPECT_FALSE(get->interactable());
    now = now.AddSeconds(1);
    Frames(1);
    EXPECT_EQ(label(), "00:01:59");
    now = now.AddSeconds(119);
    Frames(1);
    EXPECT_EQ(label(), Txt("Common_Get"));
    EXPECT_TRUE(get->interactable());

    for (int i = 0; i < 4; ++i) {
        WatchAd(entry);
        now = now.AddSeconds(120);
        Frames(1);
    }
    EXPECT_FALSE(get->gameObject()->activeSelf());
    EXPECT_NE(entry->Desc->text().find(Txt("CrystalShop_Ad_Finish")), std::string::npos);

    now = DateTime(2026, 12, 31, 6, 0, 0);
    Frames(1);
    EXPECT_TRUE(get->gameObject()->activeSelf());
    EXPECT_EQ(label(), Txt("Common_Get"));
}

}  // namespace
}  // namespace ashvale
