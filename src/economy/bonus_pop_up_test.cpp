/*
 * Drives the reward popup through its public surface, from creation to closing, and reads back
 * what a player would see: rows, texts, panel size and buttons. Most tests go through Open, which
 * creates a popup and opens it as a modal, then click its buttons by invoking onClick and run a
 * frame so that the close takes effect. The fixture's ads double stands for the ad service: a
 * click on the ad button gives it a tracker, and the test then decides how the ad ends. The last
 * two tests look at layout in every language and at rendered pixels.
 */
#include "economy/bonus_pop_up.h"

#include <gtest/gtest.h>

#include <limits>

#include "economy/ads_manager.h"
#include "economy/testing/economy_fixture.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/config_loader.h"
#include "foundation/shell/layout_check.h"
#include "foundation/text/common_utils.h"
#include "foundation/text/math_helper.h"

namespace ashvale {
namespace {
using namespace engine;

class BonusPopUpTest : public ashvale::testing::EconomyFixture {
  protected:
    // The modal layer comes after the base set-up and before a test body runs, since the popups
    // are opened through Modal::Open.
    void SetUp() override {
        EconomyFixture::SetUp();
        InitModal();
    }
    // Opens the full form and runs one frame before handing the popup back, so the checks read it
    // after its first update. Without the last two arguments there is no ad button and the
    // placement key is empty.
    BonusPopUp* Open(std::int32_t skp, std::int32_t soul, std::int32_t gold, std::int32_t crystal,
                     std::int32_t leaf, bool ad = false, const std::string& key = "") {
        GameObject* go = BonusPopUp::Create(skp, soul, gold, crystal, leaf, false, ad, key);
        Modal::Open(go, false, true);
        Frames(1);
        return go->GetComponent<BonusPopUp>();
    }
    // Names the active rows in the fixed order skp, soul, gold, crystal, leaf; expected lists must
    // use the same order, because the vectors are compared element by element. A null area counts
    // as not shown, which is how the small form's absent skill point row is read.
    static std::vector<std::string> Rows(BonusPopUp* p) {
        std::vector<std::string> shown;
        const std::pair<const char*, GameObject*> areas[] = {{"skp", p->skpArea.Get()},
                                                             {"soul", p->soulArea.Get()},
                                                             {"gold", p->goldArea.Get()},
                                                             {"crystal", p->crystalArea.Get()},
                                                             {"leaf", p->leafArea.Get()}};
        for (const auto& [name, area] : areas)
            if (area && area->activeSelf()) shown.push_back(name);
        return shown;
    }
};

// A zero amount hides its row, and exactly one visible row shrinks the panel to 500 high. No row
// at all, or two and more, keep the full 770: gold 1200 with leaf 3 gives two rows and 770. The
// width stays 700 throughout.
TEST_F(BonusPopUpTest, ShowsARowPerAmountAndSizesThePanel) {
    struct Case {
        std::int32_t skp, soul, gold, crystal, leaf;
        std::vector<std::string> rows;
        float height;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, {}, 770},
        {0, 500, 0, 0, 0, {"soul"}, 500},
        {2, 0, 0, 0, 0, {"skp"}, 500},
        {1, 300, 20000, 60, 5, {"skp", "soul", "gold", "crystal", "leaf"}, 770},
        {0, 0, 1200, 0, 3, {"gold", "leaf"}, 770},
    };
    for (const Case& c : cases) {
        BonusPopUp* p = Open(c.skp, c.soul, c.gold, c.crystal, c.leaf);
        EXPECT_EQ(Rows(p), c.rows);
        EXPECT_EQ(p->panel->sizeDelta().y, c.height);
        EXPECT_EQ(p->panel->sizeDelta().x, 700);
        EXPECT_EQ(p->titleText->text(), Txt("BonusPopUp_Title"));
        EXPECT_FALSE(p->adBtn->gameObject()->activeSelf());
        // Each popup is closed and a frame run before the next case opens its own.
        p->Close(PopupResult::Confirmed);
        Frames(1);
    }
}

// The popup listens to a finish signal that carries a placement name, so it has to tell its own ad
// from others. After its own ad, gold goes from 20000 to 40000 and soul from 500 to 1000, while
// the 3 skill points stay 3.
TEST_F(BonusPopUpTest, AFinishedAdOfItsOwnPlacementDoublesAllButSkillPoints) {
    BonusPopUp* p = Open(3, 500, 20000, 0, 0, true, "onlinereward");
    // Starts at a result that the test does not expect, so the final check also proves that Closed
    // was raised.
    PopupResult closedWith = PopupResult::Canceled;
    p->Closed += [&](PopupResult r) { closedWith = r; };
    ASSERT_TRUE(p->adBtn->gameObject()->activeSelf());
    AdsManager::Instance()->onAdsFinish.Invoke("doublesupply");  // another window's ad
    EXPECT_EQ(p->goldValue->text(), MathHelper::NumToStr(20000));
    p->adBtn->onClick.Invoke();
    ASSERT_TRUE(ads->tracker);
    ads->Complete();
    EXPECT_EQ(p->goldValue->text(), MathHelper::NumToStr(40000));
    EXPECT_EQ(p->soulValue->text(), MathHelper::NumToStr(1000));
    EXPECT_EQ(p->skpValue->text(), "3");
    EXPECT_FALSE(p->adBtn->gameObject()->activeSelf());
    p->oKBtn->onClick.Invoke();
    Frames(1);
    // The result tells the caller that the ad was watched; an undoubled popup closes with
    // Confirmed instead.
    EXPECT_EQ(closedWith, PopupResult::ShowAd);
}

// A reward reported after the failure to open must be ignored: the gold stays 100 and the OK
// button closes with Confirmed, not ShowAd.
TEST_F(BonusPopUpTest, AnAdThatFailsDoublesNothing) {
    BonusPopUp* p = Open(0, 0, 100, 0, 0, true, "onlinereward");
    PopupResult closedWith = PopupResult::Canceled;
    p->Closed += [&](PopupResult r) { closedWith = r; };
    p->adBtn->onClick.Invoke();
    ads->tracker->OnFailedToOpen("busy");
    ads->tracker->OnRewarded();
    EXPECT_EQ(p->goldValue->text(), MathHelper::NumToStr(100));
    p->oKBtn->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(closedWith, PopupResult::Confirmed);
}

// Twice INT32_MAX does not fit in 32 bits, so the doubled amount must stop at the maximum instead
// of wrapping to a negative number. UpdateUi(true) asks for the doubled texts directly, without an
// ad.
TEST_F(BonusPopUpTest, DoublingSaturates) {
    BonusPopUp* p = Open(0, 0, INT32_MAX, 0, 0);
    p->UpdateUi(true);
    EXPECT_EQ(p->goldValue->text(), MathHelper::NumToStr(static_cast<float>(INT32_MAX)));
}

// The popup sits on top of the navigation stack and absorbs the back key, so the player has to
// press OK. Closing must also take it off the stack, or the count would not return to zero.
TEST_F(BonusPopUpTest, TheBackKeyNeverClosesIt) {
    BonusPopUp* p = Open(0, 10, 0, 0, 0);
    EXPECT_EQ(NavigationManager::Top(), p);
    NavigationManager::Back();
    Frames(1);
    EXPECT_TRUE(p->gameObject()->activeInHierarchy());
    p->oKBtn->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(NavigationManager::Count(), 0u);
}

TEST_F(BonusPopUpTest, TheSpiritWindowFollowsTheClose) {
    std::vector<std::string> opened;
    BonusPopUp* p = Open(0, 800, 0, 0, 0);
    // Taken before the close, so the callback can ask this object whether its destruction is
    // already pending.
    GameObject* popup = p->gameObject();
    BonusPopUp::openSpiritPopUpWnd = [&](std::int32_t n, const std::string& drop) {
        EXPECT_TRUE(popup->IsDestroyPending()) << "the reward closes first";
        opened.push_back(std::to_string(n) + " " + drop);
    };
    p->SetCloseBtnOpenSpiritWnd(2, "DragonCave-6");
    p->oKBtn->onClick.Invoke();
    Frames(1);
    // Comparing the whole list also proves that the window was asked for exactly once, with the
    // count and drop name passed through unchanged.
    EXPECT_EQ(opened, std::vector<std::string>{"2 DragonCave-6"});
}

// Four skill points are passed on purpose: the small template binds no skill point area, so the
// popup has to cope with null references there and still show soul and leaf.
TEST_F(BonusPopUpTest, TheSmallFormHasNoSkillPointRow) {
    GameObject* go = BonusPopUp::CreateMini(4, 500, 0, 0, 6, false, false, "");
    Modal::Open(go, false, true);
    Frames(1);
    auto* p = go->GetComponent<BonusPopUp>();
    EXPECT_EQ(Rows(p), (std::vector<std::string>{"soul", "leaf"}));
}

// The shipped configuration names the paths the templates are registered under, so the game's
// popups open (a wrong path throws at the first reward).
TEST_F(BonusPopUpTest, TheShippedConfigurationNamesTheRegisteredTemplates) {
    // The configured paths carry a file extension and the registered ones do not, so it is
    // stripped before comparing.
    const auto shipped = ConfigLoader::Load(ConfigLoader::DefaultFolder());
    EXPECT_EQ(CommonUtils::GetPathWithoutExtension(shipped->config.bonusPopup),
              BonusPopUp::kTemplatePath);
    EXPECT_EQ(CommonUtils::GetPathWithoutExtension(shipped->config.bonusPopupMini),
              BonusPopUp::kMiniTemplatePath);
}

// Every row shown, and the small form, with and without the ad's button, in each language.
TEST_F(BonusPopUpTest, FitsInEveryLanguage) {
    struct Case {
        const char* name;
        bool mini, ad;
    };
    const Case cases[] = {{"Bonus PopUp", false, true},
                          {"Bonus PopUp", false, false},
                          {"Bonus PopUp Mini", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " ad " << c.ad);
        // The widest amount a row shows: "2147.4M".
        constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
        // Gold and crystal both take the maximum, so two amount columns are tested at their widest
        // at once.
        GameObject* go = c.mini ? BonusPopUp::CreateMini(0, 54321, most, most, 5, false, c.ad, "x")
                                : BonusPopUp::Create(2, 54321, most, most, 5, false, c.ad, "x");
        Modal::Open(go, false, true);
        Frames(1);
        // Finishes the opening animation at once, so the layout is measured at its final scale and
        // not part-way through.
        Tween::KillAll(true);
        // Its texts written again in the language shown, as the popup does at each fill.
        const auto problems = LayoutCheck::InEveryLanguage(go, c.name, [&] {
            go->GetComponent<BonusPopUp>()->UpdateUi(false);
            Frames(1);
        });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
        go->GetComponent<BonusPopUp>()->Close(PopupResult::Confirmed);
        Frames(1);
    }
}

// Renders the popup over a sample page to PNG (economy_bonus_popup*.png).
TEST_F(BonusPopUpTest, RendersOverADimmedPage) {
    // The renderer lives on this test's stack, while Graphics keeps only a pointer to it.
    SdlRenderer renderer{1080, 1920};
    Graphics::SetRenderer(&renderer);
    Graphics::clearColor = Color{0, 0, 0, 1};
    Image* sky = Box("Sky", canvas->transform(), 0, 0, 1080, 1920)->GetComponent<Image>();
    sky->SetColor(Color{0.45f, 0.70f, 0.92f, 1});
    Box("Ground", canvas->transform(), 0, 0, 1080, 620)
        ->GetComponent<Image>()
        ->SetColor(Color{0.36f, 0.62f, 0.30f, 1});
    // Siblings draw in order, and the sky and ground were added after the modal layer; without
    // this they would cover the popup.
    canvas->transform()->Find("Modal")->SetAsLastSibling();
    struct Shot {
        const char* file;
        std::string language;
        std::int32_t skp, soul, gold, crystal, leaf;
        bool ad;
        bool mini;
    };
    const Shot shots[] = {
        {"economy_bonus_popup.png", std::string(LocalizationManager::English), 2, 800, 1250000, 300,
         5, true, false},
        {"economy_bonus_popup_ru.png", std::string(LocalizationManager::Russian), 2, 800, 1250000,
         300, 5, true, false},
        {"economy_bonus_popup_ja.png", std::string(LocalizationManager::Japanese), 0, 1500, 50000,
         600, 0, false, false},
        {"economy_bonus_popup_one.png", std::string(LocalizationManager::English), 0, 500, 0, 0, 0,
         false, false},
        {"economy_bonus_popup_mini.png", std::string(LocalizationManager::English), 0, 0, 0, 0, 5,
         false, true},
    };
    for (const Shot& s : shots) {
        // Set before the popup is created, so its texts are filled in the shot's language from the
        // start.
        UseLanguage(s.language);
        GameObject* go =
            s.mini
                ? BonusPopUp::CreateMini(s.skp, s.soul, s.gold, s.crystal, s.leaf, false, s.ad, "x")
                : BonusPopUp::Create(s.skp, s.soul, s.gold, s.crystal, s.leaf, false, s.ad, "x");
        Modal::Open(go, false, true);
        Frames(1);
        Tween::KillAll(true);  // the pop-in at its end
        Frames(1);
        ASSERT_TRUE(engine::testing::SaveSheet(renderer, s.file));
        // Renderer space is y down: the centre is parchment, the corner the dimmed sky.
        const std::uint32_t centre = renderer.ReadPixels()->PixelRGBA(540, 960) >> 8;
        EXPECT_GT((centre >> 16) & 0xff, 0xB0) << s.file;
        const std::uint32_t corner = renderer.ReadPixels()->PixelRGBA(20, 20) >> 8;
        // The sky's blue is 0.92, about 235 of 255, so a value under 0x60 (96) can only come from
        // the dimming layer over it.
        EXPECT_LT(corner & 0xff, 0x60) << s.file;
        go->GetComponent<BonusPopUp>()->Close(PopupResult::Confirmed);
        Frames(1);
    }
    // Detached before the local renderer is destroyed, so that Graphics is not left pointing at
    // it.
    Graphics::SetRenderer(nullptr);
}

}  // namespace
}  // namespace ashvale
