// The money tree, daily packs and VIP tabs of the offers window, and the limited pack's
// window: they fit in every language in each of their states, follow their models, and are
// drawn for the sheets (offer_tabs_*.png).
#include <gtest/gtest.h>

#include "economy/daily_pack.h"
#include "economy/daily_pack_panel.h"
#include "economy/limited_pack.h"
#include "economy/limited_pack_window.h"
#include "economy/money_tree.h"
#include "economy/money_tree_panel.h"
#include "economy/pay_manager.h"
#include "economy/sub_bonus.h"
#include "economy/testing/offers_fixture.h"
#include "economy/vip_cards.h"
#include "economy/vip_panel.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/modal.h"

namespace ashvale {
namespace {

using engine::DateTime;

class OfferTabsTest : public testing::OffersFixture {
  protected:
    SubBonusUi* BuildTabs() {
        SubBonusUi::RegisterPanel(OfferTab::Tree,
                                  [this](kit::Box& p) { tree = MoneyTreeCtrl::Build(p); });
        SubBonusUi::RegisterPanel(OfferTab::Vip, [this](kit::Box& p) { vip = VipCtrl::Build(p); });
        SubBonusUi::RegisterPanel(OfferTab::DailyPack,
                                  [this](kit::Box& p) { daily = DailyPackCtrl::Build(p); });
        return BuildWindow();
    }
    void ExpectFits(engine::GameObject* root, const std::string& state) {
        SCOPED_TRACE(state);
        const auto problems = LayoutCheck::InEveryLanguage(root, "Offers", [&] { Frames(2); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
    static bool Shown(const engine::Component* c) {
        return c && c->gameObject()->activeInHierarchy();
    }
    static const PayPackData& Card(bool left) { return *VipCards::Row(left); }

    MoneyTreeCtrl* tree = nullptr;
    VipCtrl* vip = nullptr;
    DailyPackCtrl* daily = nullptr;
};

TEST_F(OfferTabsTest, EveryTabFitsInEveryLanguageInEachState) {
    SubBonusUi* ui = BuildTabs();
    SubBonusUi::OpenVip();
    Frames(1);
    ExpectFits(ui->gameObject(), "VIP, no card");
    ASSERT_TRUE(SubBonus::PaySucceed(Card(true).Productid()));
    Frames(1);
    ExpectFits(ui->gameObject(), "VIP, left card claimable");
    vip->GetDailyReward(true, false);
    ASSERT_TRUE(SubBonus::PaySucceed(Card(false).Productid()));
    Frames(1);
    ExpectFits(ui->gameObject(), "VIP, left claimed, right claimable");

    SubBonusUi::OpenTree();
    Frames(1);
    ExpectFits(ui->gameObject(), "tree, free collection");
    ASSERT_TRUE(MoneyTree::Collect(MoneyTree::Model()->CurMoney()));
    Frames(1);
    ExpectFits(ui->gameObject(), "tree, collections by ad");

    SubBonusUi::OpenDailyPack();
    Frames(1);
    ExpectFits(ui->gameObject(), "daily packs");
    ASSERT_TRUE(SubBonus::PaySucceed(SubBonus::DailyPackData()[1].Productid()));
    Frames(1);
    ExpectFits(ui->gameObject(), "daily packs, one bought");

    LimitPackWnd* wnd = LimitPackWnd::Build(canvas->transform());
    for (const std::int32_t kind : {0, 1}) {
        LimitPack::Reset();
        LimitPack::InitPackToday(kind);
        ASSERT_TRUE(wnd->Show());
        Frames(1);
        ExpectFits(wnd->gameObject(), kind == 0 ? "limited, soul" : "limited, crystal");
    }
}

// The cards follow their state: the price, then the claim and the doubled claim, then the
// day's mark until 06:00; the days left count down and the shown amounts never change.
TEST_F(OfferTabsTest, TheVipCardsShowTheirState) {
    BuildTabs();
    SubBonusUi::OpenVip();
    Frames(1);
    VipCardCtrl* left = vip->leftCard.Get();
    const std::string gold = left->goldTxt->text();
    EXPECT_TRUE(Shown(left->payBtn.Get()));
    EXPECT_FALSE(Shown(left->getBtn.Get()));
    EXPECT_FALSE(left->gotMark->activeInHierarchy());

    now = DateTime(2026, 12, 30, 5, 30, 0);
    ASSERT_TRUE(SubBonus::PaySucceed(Card(true).Productid()));
    EXPECT_FALSE(Shown(left->payBtn.Get()));
    EXPECT_TRUE(Shown(left->getBtn.Get()));
    EXPECT_TRUE(Shown(left->adBtn.Get()));
    EXPECT_NE(left->descTxt->text().find("30"), std::string::npos) << left->descTxt->text();
    vip->GetDailyReward(true, true);
    EXPECT_EQ(testing::SavedWallet::Read("Gold"), 2 * Card(true).Gold());
    EXPECT_FALSE(Shown(left->getBtn.Get()));
    EXPECT_FALSE(Shown(left->adBtn.Get()));
    EXPECT_TRUE(left->gotMark->activeInHierarchy());
    EXPECT_EQ(left->goldTxt->text(), gold);

    // 06:00 begins a new game day: the tab offers the claim again by itself.
    now = DateTime(2026, 12, 30, 6, 0, 1);
    Frames(70);
    EXPECT_TRUE(Shown(left->getBtn.Get()));
}

// A finished "wishtree" ad collects while the tab is hidden; the tab shows it when opened.
TEST_F(OfferTabsTest, AWishtreeAdCollectsWhileTheTabIsHidden) {
    BuildTabs();
    SubBonusUi::OpenTree();
    Frames(1);
    MoneyTreeModel& m = *MoneyTree::Model();
    ASSERT_TRUE(MoneyTree::Collect(m.CurMoney()));
    SubBonusUi::OpenCrystalShop();
    now = now.AddSeconds(100);
    const std::int32_t gold = testing::SavedWallet::Read("Gold");
    const std::int32_t held = m.CurMoney();
    tree->OnAdsFinish(MoneyTree::kAdPlacement);
    EXPECT_EQ(testing::SavedWallet::Read("Gold"), gold + held);
    EXPECT_EQ(m.TodayGet(), 2);
    tree->OnAdsFinish("doublemc:L");
    EXPECT_EQ(m.TodayGet(), 2) << "another offer's ad";
}

// A lapsed card's flag goes off at the day's turn, with no tab open.
TEST_F(OfferTabsTest, ALapsedCardsFlagGoesOffAtTheDaysTurn) {
    ASSERT_TRUE(SubBonus::PaySucceed(Card(false).Productid()));
    ASSERT_TRUE(SubBonus::IsVipR());
    engine::GameObject::Create("Watch")->AddComponent<VipDayWatch>();
    Frames(70);
    EXPECT_TRUE(SubBonus::IsVipR());
    now = now.AddDays(31);
    Frames(70);
    EXPECT_FALSE(SubBonus::IsVipR());
    EXPECT_FALSE(SaveManager::data().Load(SubBonus::kIsVipRKey, true));
}

// Pictures: the VIP tab with both cards active, one claimed; the tree growing; the daily
// packs with one bought; the limited window with its countdown (English and Japanese).
class OfferTabsRender : public OfferTabsTest {};

TEST_F(OfferTabsRender, TheTabsAndTheLimitedWindow) {
    engine::SdlRenderer renderer{1080, 1920};
    // The purchase messages and reward popups are answered before each picture.
    const auto answer = [&] {
        Frames(1);
        for (auto* p : Layer()->gameObject()->GetComponentsInChildren<BonusPopUp>())
            p->Close(PopupResult::Confirmed);
        for (auto* w : Layer()->gameObject()->GetComponentsInChildren<CommonConfirmWindow>())
            Modal::Close(w);
        Frames(1);
    };
    const auto shot = [&](const std::string& file) {
        Frames(1);
        engine::Tween::KillAll(true);
        Frames(1);
        ASSERT_TRUE(engine::testing::SaveSheet(renderer, file));
    };
    for (const std::string& language :
         {std::string(LocalizationManager::English), std::string(LocalizationManager::Japanese)}) {
        const std::string tag = language == LocalizationManager::English ? "" : "_ja";
        SaveManager::DestroyData();
        Restart();
        engine::Graphics::SetRenderer(&renderer);
        engine::Graphics::clearColor = engine::Color{0.45f, 0.70f, 0.92f, 1};
        UseLanguage(language);
        now = DateTime(2026, 12, 30, 10, 0, 0);
        BuildTabs();
        SaveManager::data().Save(PayManager::kTotalEnglishKey, 12.5f);

        ASSERT_TRUE(SubBonus::PaySucceed(Card(true).Productid()));
        ASSERT_TRUE(SubBonus::PaySucceed(Card(false).Productid()));
        answer();
        now = now.AddDays(3);
        SubBonusUi::OpenVip();
        vip->GetDailyReward(false, false);
        answer();
        shot("offer_tabs_vip" + tag + ".png");

        now = now.AddSeconds(95);
        SubBonusUi::OpenTree();
        shot("offer_tabs_tree" + tag + ".png");

        ASSERT_TRUE(SubBonus::PaySucceed(SubBonus::DailyPackData()[0].Productid()));
        answer();
        SubBonusUi::OpenDailyPack();
        shot("offer_tabs_daily" + tag + ".png");

        SubBonusUi::Instance()->Close();
        LimitPackWnd* wnd = LimitPackWnd::Build(canvas->transform());
        LimitPack::InitPackToday(tag.empty() ? 0 : 1);
        now = now.AddSeconds(61);
        ASSERT_TRUE(wnd->Show());
        shot("offer_tabs_limited" + tag + ".png");
        EXPECT_NE(wnd->descTxt->text().find("28:59"), std::string::npos) << wnd->descTxt->text();
        wnd->Close();
    }
    engine::Graphics::SetRenderer(nullptr);
}

}  // namespace
}  // namespace ashvale
