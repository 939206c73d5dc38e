/*
 * Drives the offers window through its public calls and checks the tab, title, panels, entrance
 * and analytics that result, then checks its layout and takes pictures of it. Each test builds its
 * own window from the fixture, naming the offers to register, and then opens, closes or navigates
 * back. The later tests also move the fixture's clock and deliver purchases, so the shop passes
 * through its states in a fixed order.
 */
#include "economy/sub_bonus_ui.h"

#include <gtest/gtest.h>

#include "economy/ads_manager.h"
#include "economy/pay_manager.h"
#include "economy/promotion.h"
#include "economy/testing/offers_fixture.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/shell/layout_check.h"

namespace ashvale {
namespace {

using engine::DateTime;

class SubBonusUiTest : public testing::OffersFixture {};

// The shop is left out because BuildWindow offers it unasked: the tests that pass no tabs still
// open it.
constexpr OfferTab kAllButTheShop[] = {
    OfferTab::Login,        OfferTab::Active,    OfferTab::Tree, OfferTab::FirstPay,
    OfferTab::SpiritsGacha, OfferTab::DailyPack, OfferTab::Vip,  OfferTab::Fund};

// Each tab reports its opening once; opening the tab already on sends nothing.
TEST_F(SubBonusUiTest, EachTabReportsItsOpeningOnce) {
    SubBonusUi* ui = BuildWindow({std::begin(kAllButTheShop), std::end(kAllButTheShop)});
    for (const OfferTabInfo& t : OfferTabs()) {
        SCOPED_TRACE(t.name);
        // Drops the previous tab's event, so the comparison below sees just what the two openings
        // of this tab sent.
        analytics->events.clear();
        SubBonusUi::Open(t.tab);
        // The second call finds current_ equal to the tab, so ShowTab does not run its body again.
        SubBonusUi::Open(t.tab);
        const std::vector<std::string> expected =
            *t.analytics ? std::vector<std::string>{t.analytics} : std::vector<std::string>{};
        EXPECT_EQ(analytics->events, expected);
        EXPECT_EQ(ui->CurrentTab(), t.tab);
        EXPECT_EQ(ui->titleText->text(), Txt(std::string(t.title.key)));
        EXPECT_EQ(ui->freeTglGroupGo->activeSelf(), !t.pay);
        EXPECT_EQ(ui->payTglGroupGo->activeSelf(), t.pay);
        // Exactly one panel may be active, so the other eight are checked as well as the opened
        // one.
        for (const OfferTabInfo& other : OfferTabs())
            EXPECT_EQ(ui->panels[static_cast<std::size_t>(other.tab)]->activeSelf(),
                      other.tab == t.tab);
    }
}

// The tabs whose offers are not in the game are hidden, and their shortcuts open the shop.
TEST_F(SubBonusUiTest, ATabWithoutItsOfferIsHiddenAndOpensTheShop) {
    SubBonusUi* ui = BuildWindow();
    for (OfferTab tab : kAllButTheShop) {
        SCOPED_TRACE(TabInfo(tab).name);
        EXPECT_FALSE(ui->toggles[static_cast<std::size_t>(tab)]->gameObject()->activeSelf());
        // Closed first, so that IsOpen below proves this Open call showed the window and not an
        // earlier pass.
        ui->Close();
        // "Pack" is the entrance here, not a tab name; the tab asked for is the loop's.
        SubBonusUi::Open(tab, "Pack");
        EXPECT_TRUE(ui->IsOpen());
        EXPECT_EQ(ui->CurrentTab(), OfferTab::CrystalShop);
        EXPECT_TRUE(ui->panels[static_cast<std::size_t>(OfferTab::CrystalShop)]->activeSelf());
    }
    EXPECT_TRUE(ui->CrystalShopIsOn());
    // "Pack" goes through an alias, the next three match the table, and "Nothing" matches neither
    // and gives no tab.
    const std::pair<const char*, std::optional<OfferTab>> names[] = {
        {"Pack", OfferTab::DailyPack},
        {"Vip", OfferTab::Vip},
        {"Tree", OfferTab::Tree},
        {"FirstPay", OfferTab::FirstPay},
        {"Nothing", std::nullopt}};
    for (const auto& [name, tab] : names) EXPECT_EQ(OfferTabNamed(name), tab) << name;
}

TEST_F(SubBonusUiTest, AnOpeningWithoutAnEntranceKeepsTheLastOne) {
    SubBonusUi* ui = BuildWindow();
    SubBonusUi::OpenCrystalShop("Popup");
    EXPECT_EQ(SubBonusUi::CurrentEntrance(), "Popup");
    ui->Close();
    // The default argument is an empty string, which SetEntrance ignores; closing does not clear
    // the entrance either.
    SubBonusUi::OpenCrystalShop();
    EXPECT_EQ(SubBonusUi::CurrentEntrance(), "Popup");
}

TEST_F(SubBonusUiTest, TheBackKeyClosesItAndLetsThePromotionShow) {
    SubBonusUi* ui = BuildWindow();
    // Stands in for the promotion's own display: when it is due, it reopens the window.
    PrController::showGachaVip = [] { SubBonusUi::OpenCrystalShop(); };
    SubBonusUi::OpenCrystalShop();
    // Back acts on the top of the stack, so the steps below mean nothing unless this window is
    // there.
    ASSERT_EQ(NavigationManager::Top(), ui);
    PrController::Trigger(PrController::kGachaVip);
    // Close hides the window, then the armed promotion runs the hook and Open activates it again.
    NavigationManager::Back();
    EXPECT_TRUE(ui->IsOpen()) << "shown again by the promotion";
    // One Trigger is good for one showing, so this time the window stays closed.
    NavigationManager::Back();
    EXPECT_FALSE(ui->IsOpen());
}

// The crystal shop in each state worth seeing, in the six languages.
TEST_F(SubBonusUiTest, TheCrystalShopFitsInEveryLanguage) {
    SubBonusUi* ui = BuildWindow();
    SubBonusUi::OpenCrystalShop();
    Frames(1);
    // Each call checks the window in its current state; the state's name appears in the trace of a
    // failure.
    const auto check = [&](const char* state) {
        SCOPED_TRACE(state);
        const auto problems =
            LayoutCheck::InEveryLanguage(ui->gameObject(), "Offers", [&] { Frames(2); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    };
    check("fresh");
    ASSERT_TRUE(SubBonus::PaySucceed(Row(PayPackType::CrystalShop, 0).Productid()));
    // The first take starts the cooldown that the second check looks at.
    ASSERT_TRUE(AdItem().TakeAd());
    SaveManager::data().Save(PayManager::kTotalEnglishKey, 40.0f);
    Frames(1);
    check("bought, cooling down");
    // Moving the clock three minutes before each take gets past the cooldown. With the take above
    // this makes five, twelve minutes after the first, and uses up the day's takes.
    for (int i = 0; i < 4; ++i) {
        now = now.AddMinutes(3);
        ASSERT_TRUE(AdItem().TakeAd());
    }
    ASSERT_TRUE(AdSkipPermission::Unlock());
    ASSERT_TRUE(SubBonus::PaySucceed(GachaVipCard::Pack()->Productid()));
    Frames(1);
    check("the day's takes done, cards bought");
}

// Pictures of the window on the crystal shop, the reward popup after a purchase and the
// promotion, in English and Japanese (offers_*.png).
class OffersRender : public testing::OffersFixture {};

TEST_F(OffersRender, TheCrystalShopThePurchasePopupAndThePromotion) {
    engine::SdlRenderer renderer{1080, 1920};
    // The body runs once per language; the tag keeps the picture names and the order ids of the
    // two passes apart.
    InEnglishAndJapanese(renderer, [&](const std::string& tag) {
        SubBonusUi* ui = BuildWindow();
        // Both totals are saved in each pass, so the body need not know which language is on.
        SaveManager::data().Save(PayManager::kTotalEnglishKey, 12.5f);
        SaveManager::data().Save(PayManager::kTotalJapaneseKey, 1220.0f);
        // The ad item taken a minute ago.
        now = DateTime(2026, 12, 30, 10, 0, 0);
        ASSERT_TRUE(AdItem().TakeAd());
        // The clock was set back to 10:00:00 for this pass, so the pictures are taken at 10:01:01,
        // with the ad item still cooling down.
        now = now.AddSeconds(61);
        SubBonusUi::OpenCrystalShop("Popup");
        Shot(renderer, "offers_crystal_shop" + tag + ".png");
        // The end of the list: the ad item cooling down and the exchanges.
        auto* scroll = shop->GetComponentInChildren<engine::ScrollRect>();
        scroll->SetVerticalNormalizedPosition(0);
        Shot(renderer, "offers_crystal_shop_end" + tag + ".png");
        // Back to the top of the list, so the popup is pictured over the shop's first rows.
        scroll->SetVerticalNormalizedPosition(1);

        // A purchase delivered: the popup shows its crystals over the shop.
        (void)PayManager::DeliverPurchaseAsync(std::make_shared<testing::FakePurchase>(
            "order" + tag, std::vector<std::string>{Row(PayPackType::CrystalShop, 1).Productid()}));
        Shot(renderer, "offers_purchase_popup" + tag + ".png");
        // The popups are closed so that they do not cover the promotion's picture.
        for (auto* p : Layer()->gameObject()->GetComponentsInChildren<BonusPopUp>())
            p->Close(PopupResult::Confirmed);

        // The promotion: armed by a draw, it reopens the shop when the window is closed.
        PrController::showGachaVip = [] { SubBonusUi::OpenCrystalShop(); };
        PrController::Trigger(PrController::kGachaVip);
        // The window is hidden and reopened within this one call, which the assertion below
        // confirms.
        ui->Close();
        ASSERT_TRUE(ui->IsOpen());
        Shot(renderer, "offers_promotion" + tag + ".png");
    });
}

}  // namespace
}  // namespace ashvale
