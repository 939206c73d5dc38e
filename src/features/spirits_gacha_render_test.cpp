// The spirit draws as a player sees them, drawn offscreen in English and Japanese: the draw
// tab in the offers window (spirits_gacha*.png), the new-spirit popup after a ten-draw
// (spirit_popup_ten*.png) and the exception stage's spirit window (spirit_exception*.png).
// The tab is also checked in the real window in every language.
#include <gtest/gtest.h>

#include <set>

#include "economy/sub_bonus_ui.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/ui/ui_system.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/modal.h"
#include "village/spirit_reward_windows.h"
#include "village/spirits_gacha.h"
#include "village/spirits_gacha_panel.h"
#include "village/testing/spirit_pages_fixture.h"

namespace ashvale {
namespace {
using namespace engine;
using Gacha = SpiritsGachaController;

// Shared set-up for both tests: the offers window is built on the fixture's canvas with the draw
// tab registered in it, and the reward popup that the controller presents is kept in `view`.
class SpiritsGachaRender : public ashvale::testing::SpiritPagesRenderFixture {
  protected:
    void SetUp() override {
        SpiritPagesRenderFixture::SetUp();
        Graphics::clearColor = Color{0.20f, 0.30f, 0.22f, 1};
        // Keeps what Present returns, so a test can count the popup's cells and press its close
        // button. The lambda captures the fixture and must not be called once that is gone.
        SpiritsController::SetPresenter([this](SpiritRewardWindow which,
                                               const std::vector<SpiritModel*>& models,
                                               std::function<void()> closed) {
            view = SpiritRewardView::Present(which, models, std::move(closed));
        });
        Gacha::Install();
        Gacha::SetLinks({.vipPackBought = [] { return true; }});
        Gacha::SetGachaTimes(17);
        Load();
        SubBonusUi::RegisterPanel(OfferTab::SpiritsGacha,
                                  [](kit::Box& panel) { (void)SpiritsGacha::Build(panel); });
        SubBonusUi* ui = SubBonusUi::Build(canvas->transform());
        // The offers take the Modal layer's place among the canvas's children, which moves Modal
        // after them so that popups draw on top. With Modal at index 2 and the offers added at 3,
        // the offers end at 2 and Modal at 3.
        ui->transform()->parent()->SetSiblingIndex(
            canvas->transform()->Find("Modal")->GetSiblingIndex());
        crystal = 1250;
    }
    Ref<SpiritRewardView> view;
};

TEST_F(SpiritsGachaRender, TheTabFitsInTheOffersWindowInEveryLanguage) {
    SubBonusUi::OpenSpiritsGacha();
    Frames(2);
    // The tab is opened once; the callback gives the layout a frame to settle before it is
    // measured.
    const auto problems = LayoutCheck::InEveryLanguage(canvas, "Spirit Gacha in the offers window",
                                                       [this] { Frames(1); });
    EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
}

TEST_F(SpiritsGachaRender, TheTabThePopupAndTheExceptionWindow) {
    // The suffix keeps one language's pictures from overwriting the other's: the Japanese pass
    // writes spirits_gacha_ja.png.
    for (const auto& [language, suffix] :
         {std::pair{std::string(LocalizationManager::English), std::string()},
          std::pair{std::string(LocalizationManager::Japanese), std::string("_ja")}}) {
        SCOPED_TRACE(language);
        localization->ChangeLanguage(language);
        SubBonusUi::OpenSpiritsGacha();
        Frames(2);
        EXPECT_GT(Shot("spirits_gacha" + suffix + ".png"), 20);

        // The draw below spends crystals, so the balance is set again and both languages start it
        // from 1250.
        crystal = 1250;
        ASSERT_EQ(Gacha::GachaByCrystal(10), Gacha::Outcome::Drawn);
        Frames(2);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Cells().size(), 10u);
        EXPECT_GT(Shot("spirit_popup_ten" + suffix + ".png"), 20);
        view->closeBtn->onClick.Invoke();
        Frames(2);
        // The offers are closed too, so they do not stand behind the exception window in its
        // picture.
        SubBonusUi::Instance()->Close();
        Frames(1);

        // This goes through the same presenter, so `view` now refers to the new window and no
        // longer to the ten-draw's popup.
        SpiritsController::OpenGetPop(3, "Forest-1", "Forest_1");
        Frames(2);
        ASSERT_TRUE(view);
        Frames(30);  // the details have popped in
        EXPECT_GT(Shot("spirit_exception" + suffix + ".png"), 20);
        view->closeBtn->onClick.Invoke();
        Frames(2);
    }
}

}  // namespace
}  // namespace ashvale
