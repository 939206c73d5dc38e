#include "features/bonus_tabs.h"

#include <gtest/gtest.h>

#include "economy/ads_manager.h"
#include "economy/bonus_pop_up.h"
#include "economy/testing/offers_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "features/quest_sources.h"
#include "foundation/shell/layout_check.h"
#include "progression/login_bonus.h"
#include "progression/login_bonus_panel.h"
#include "progression/lucky_spin.h"
#include "progression/lucky_spin_panel.h"
#include "progression/online_links.h"

namespace ashvale {
namespace {

using engine::DateTime;

// The offers window as the game builds it, with the login and spin tabs of the daily bonuses,
// paid into the test wallet, with the spin's manager running.
class BonusTabsTest : public testing::OffersFixture {
  protected:
    void SetUp() override {
        OffersFixture::SetUp();
        InstallProgressLinks();
        InstallBonusTabs();
        // No spirit collection in this world: the day's spirits are recorded.
        BonusLinks::grantSpirits = [this](std::int32_t n, const std::string& rarity) {
            spirits.push_back(std::to_string(n) + rarity);
        };
        engine::GameObject::Create("ActiveManager")->AddComponent<ActiveManager>();
        UseLanguage(language);
        ui = BuildWindow();
    }
    LoginBonus* Login() const { return ui->GetComponentInChildren<LoginBonus>(true); }
    Active* Spin() const { return ui->GetComponentInChildren<Active>(true); }
    static void Press(engine::Button* b) {
        if (b->IsInteractable()) b->onClick.Invoke();
    }
    // `claimed` login days claimed, the last one yesterday.
    void Claimed(int claimed) {
        SaveManager::data().Save(LoginBonusManager::kLastDayKey, claimed);
        SaveManager::data().Save(LoginBonusManager::kLastTimeKey, now.AddDays(-1));
    }
    // Frames of 50 ms until the wheel stops.
    void RunOutTheSpin() {
        for (int i = 0; i < 400 && ActiveManager::IsSpinning(); ++i) Frames(1);
        ASSERT_FALSE(ActiveManager::IsSpinning());
    }
    std::vector<BonusPopUp*> Popups() const {
        std::vector<BonusPopUp*> out;
        for (auto* p : Layer()->gameObject()->GetComponentsInChildren<BonusPopUp>())
            if (!p->gameObject()->IsDestroyPending()) out.push_back(p);
        return out;
    }
    void CheckLayout(const char* state) {
        SCOPED_TRACE(state);
        const auto problems =
            LayoutCheck::InEveryLanguage(ui->gameObject(), "Offers", [&] { Frames(2); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }

    SubBonusUi* ui = nullptr;
    std::vector<std::string> spirits;
    std::string language{LocalizationManager::English};
};

TEST_F(BonusTabsTest, BothTabsAreThereAndFitInEveryLanguage) {
    EXPECT_TRUE(SubBonusUi::IsAvailable(OfferTab::Login));
    EXPECT_TRUE(SubBonusUi::IsAvailable(OfferTab::Active));
    SubBonusUi::OpenLogin("MainMenu");
    Frames(1);
    ASSERT_EQ(ui->CurrentTab(), OfferTab::Login);
    CheckLayout("a fresh calendar");
    Claimed(9);
    SubBonusUi::OpenCrystalShop();
    SubBonusUi::OpenLogin();
    Frames(1);
    CheckLayout("the second week, day 10 open");

    SubBonusUi::OpenActive("MainMenu");
    Frames(2);
    CheckLayout("a spin ready");
    Press(Spin()->StartBtn.Get());
    Frames(3);
    CheckLayout("a spin running");
    RunOutTheSpin();
    for (auto* p : Popups()) p->Close(PopupResult::Confirmed);
    Frames(1);
    CheckLayout("waiting for the next spin");
}

// The login tab: the claim pays the day (its spirit too) and is on the disk before its popup;
// the double's ad holds both buttons until it comes back, and then pays the day twice over.
TEST_F(BonusTabsTest, TheLoginTabClaimsOnceAndItsAdHoldsBothButtons) {
    step = 1.0 / 60.0;
    Claimed(2);  // day 3: 3000 gold and 40 soul, and a spirit
    SubBonusUi::OpenLogin();
    Frames(1);
    LoginBonus* tab = Login();
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->today, 3);
    EXPECT_TRUE(tab->dayIcons[2]->todayBg->activeSelf());
    EXPECT_TRUE(tab->dayIcons[1]->gotGo->activeSelf());
    EXPECT_FALSE(tab->dayIcons[2]->gotGo->activeSelf());

    Press(tab->adsGetBtn.Get());
    EXPECT_TRUE(tab->WaitingForAd());
    EXPECT_FALSE(tab->getBtn->interactable());
    EXPECT_FALSE(tab->adsGetBtn->interactable());
    tab->OnGetClick();  // a tap that reached the button anyway
    EXPECT_EQ(LoginBonusManager::WhichDayGot(), 2);
    EXPECT_EQ(wallet.Read("Gold"), 0);

    ads->Complete();
    Frames(1);
    EXPECT_FALSE(tab->WaitingForAd());
    EXPECT_EQ(LoginBonusManager::WhichDayGot(), 3);
    EXPECT_EQ(wallet.Read("Gold"), 6000);
    EXPECT_EQ(wallet.Read("Soul"), 80);
    EXPECT_EQ(spirits, std::vector<std::string>{"1Login-R"});
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_TRUE(tab->dayIcons[2]->gotGo->activeSelf());
    EXPECT_TRUE(tab->dayIcons[2]->todayBg->activeSelf()) << "the marker stays on the day claimed";
    EXPECT_EQ(tab->btnText->text(), Txt("LoginBonus_gotBtn"));
    EXPECT_FALSE(tab->getBtn->interactable());

    // Killed with the popup open: the claim is on the disk and is not paid again.
    Restart();
    EXPECT_FALSE(LoginBonusManager::IsCanGetBonus());
    EXPECT_EQ(wallet.Read("Gold"), 6000);
}

// An ad that ends without its reward frees the buttons and claims nothing.
TEST_F(BonusTabsTest, AFailedAdClaimsNothingAndFreesTheButtons) {
    ads->available = false;
    SubBonusUi::OpenLogin();
    Frames(1);
    LoginBonus* tab = Login();
    Press(tab->adsGetBtn.Get());
    Frames(1);
    EXPECT_FALSE(tab->WaitingForAd());
    EXPECT_TRUE(tab->getBtn->interactable());
    EXPECT_EQ(LoginBonusManager::WhichDayGot(), 0);
    Press(tab->getBtn.Get());
    EXPECT_EQ(LoginBonusManager::WhichDayGot(), 1);
    EXPECT_EQ(wallet.Read("Gold"), 1000);
}

// The spin tab: its start button is live only while a spin may start; the prize is paid when
// the wheel stops, and the popup's ad pays the same once more.
TEST_F(BonusTabsTest, TheSpinTabRunsOneSpinAndItsPopupsAdPaysTheSecondShare) {
    step = 0.05;
    SubBonusUi::OpenActive();
    Frames(2);
    Active* tab = Spin();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(tab->StartBtn->interactable());
    Press(tab->StartBtn.Get());
    Frames(1);
    EXPECT_TRUE(ActiveManager::IsSpinning());
    EXPECT_FALSE(tab->StartBtn->interactable());
    tab->StartRandom();  // a second tap under the running wheel
    RunOutTheSpin();
    const int won = *ActiveManager::LitSlot();
    EXPECT_TRUE(tab->RandomIconActive[static_cast<std::size_t>(won)]->activeSelf());
    const std::int32_t prize = tab->bonus[static_cast<std::size_t>(won)];
    const auto paid = [this] {
        return wallet.Read("Gold") + wallet.Read("Soul") + wallet.Read("Crystal") +
               wallet.Read("Leaf");
    };
    EXPECT_EQ(paid(), prize);
    EXPECT_EQ(ActiveManager::TodayRandomTime(), 1);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0]->AdKey(), ActiveManager::kAdPlacement);
    Frames(1);
    EXPECT_EQ(tab->TimeTxt->text(), Txt("SubBonus_Active_Next") + " 02:00");
    EXPECT_FALSE(tab->StartBtn->interactable());

    Popups()[0]->ShowAd(ActiveManager::kAdPlacement);
    ads->Complete();
    Frames(1);
    EXPECT_EQ(paid(), 2 * prize);
    Popups()[0]->Close(PopupResult::ShowAd);
    Frames(1);
    EXPECT_EQ(paid(), 2 * prize);
    EXPECT_TRUE(Popups().empty());
}

// Pictures of the calendar's first week with today's marker and the days claimed, and of the
// wheel during a spin and with its prize popup (bonus_*.png), in English and Japanese.
class BonusTabsRender : public BonusTabsTest {};

TEST_F(BonusTabsRender, TheCalendarAndTheWheel) {
    engine::SdlRenderer renderer{1080, 1920};
    const auto shot = [&](const std::string& file) {
        Frames(1);
        engine::Tween::KillAll(true);
        Frames(1);
        ASSERT_TRUE(engine::testing::SaveSheet(renderer, file));
    };
    for (const std::string& shown :
         {std::string(LocalizationManager::English), std::string(LocalizationManager::Japanese)}) {
        const std::string tag = shown == LocalizationManager::English ? "" : "_ja";
        SaveManager::DestroyData();  // each language from a new game
        language = shown;
        Restart();
        engine::Graphics::SetRenderer(&renderer);
        engine::Graphics::clearColor = engine::Color{0.45f, 0.70f, 0.92f, 1};
        step = 0.05;
        Claimed(4);
        SubBonusUi::OpenLogin("MainMenu");
        shot("bonus_login" + tag + ".png");
        Press(Login()->getBtn.Get());
        shot("bonus_login_claimed" + tag + ".png");
        for (auto* p : Popups()) p->Close(PopupResult::Confirmed);

        SubBonusUi::OpenActive("MainMenu");
        Frames(2);
        Press(Spin()->StartBtn.Get());
        Frames(30);
        ASSERT_TRUE(ActiveManager::IsSpinning());
        ASSERT_TRUE(engine::testing::SaveSheet(renderer, "bonus_spin_running" + tag + ".png"));
        RunOutTheSpin();
        shot("bonus_spin_prize" + tag + ".png");
        for (auto* p : Popups()) p->Close(PopupResult::Confirmed);
        shot("bonus_spin_waiting" + tag + ".png");
    }
    engine::Graphics::SetRenderer(nullptr);
}

}  // namespace
}  // namespace ashvale
