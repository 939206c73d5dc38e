// The new-spirit popup, the exception stage's spirit window and the spirit-draw tab as a
// player sees them, over the game's tables: the cells and the details, the close paths, the
// tab's texts and buttons following the draws' state, and every state fitting in every
// language.
#include "village/spirit_reward_windows.h"

#include <gtest/gtest.h>

#include "foundation/shell/layout_check.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/trusted_clock.h"
#include "village/spirits_gacha.h"
#include "village/spirits_gacha_panel.h"
#include "village/testing/spirit_pages_fixture.h"
#include "village/village_text.h"

namespace ashvale {
namespace {
using namespace engine;
using Gacha = SpiritsGachaController;

// Registers Present as the controller's presenter, so a draw opens the real window. The fixture
// keeps the latest window and counts the closes.
class SpiritRewardWindowsTest : public ashvale::testing::SpiritPagesFixture {
  protected:
    void SetUp() override {
        SpiritPagesFixture::SetUp();
        SpiritsController::SetPresenter([this](SpiritRewardWindow which,
                                               const std::vector<SpiritModel*>& models,
                                               std::function<void()> closed) {
            view = SpiritRewardView::Present(which, models, [this, closed] {
                ++closes;
                // The controller's own callback must still run after the count: the ten-draw test
                // finds the spirits in the collection only once the window has closed.
                closed();
            });
        });
        Gacha::Install();
        Load();
    }
    void ExpectFits(const std::string& what) {
        // The check gets a step that runs one frame, so the layout can follow each language before
        // it is measured.
        const auto problems = LayoutCheck::InEveryLanguage(canvas, what, [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
    // The offers window's panel box at its size in the window.
    SpiritsGacha* Panel() {
        kit::Page page("Gacha Tab", canvas->transform());
        // Placed behind its siblings, so a popup opened by a draw lies over the panel.
        page.root().go()->transform()->SetAsFirstSibling();
        kit::Box panel = page.root().Pin("Panel", {0.5f, 0.5f}, {0, -60}, {900, 1380}).AsColumn(0);
        SpiritsGacha* g = SpiritsGacha::Build(panel);
        Frames(2);
        return g;
    }
    static bool Marked(const SpiritIconCell& c) { return c.selected->activeSelf(); }

    // Turns null once the window is destroyed, which is how the tests tell that it is really gone
    // and not just hidden.
    Ref<SpiritRewardView> view;
    int closes = 0;
};

TEST_F(SpiritRewardWindowsTest, ATenDrawShowsTenCellsTheFirstMarkedAndDetailed) {
    // Exactly the price of ten draws, so this also covers the lowest balance that is enough.
    crystal = 900;
    ASSERT_EQ(Gacha::GachaByCrystal(10), Gacha::Outcome::Drawn);
    Frames(1);
    ASSERT_TRUE(view);
    // Present builds this class only for NewSpiritPopup, so the cast shows which window the draw
    // asked for.
    auto* popup = dynamic_cast<SpiritBonusPopUp*>(view.Get());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(view->Cells().size(), 10u);
    EXPECT_TRUE(Marked(*view->Cells()[0]));
    // Init selects index 0 and Select clears the mark on every other cell.
    for (std::size_t i = 1; i < 10; ++i) EXPECT_FALSE(Marked(*view->Cells()[i]));
    // A copy of the key, because the cell is gone by the time it is looked up again after the
    // close.
    const std::string firstKey = view->Cells()[0]->Key();
    // Not in the collection until the window closes.
    EXPECT_EQ(SpiritsController::GetModel(firstKey), nullptr);
    ExpectFits("Spirit Bonus PopUp, ten spirits");

    // Taps the cell's own button, so the whole path runs: key, index, OnClickIcon, Select.
    view->Cells()[4]->button->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(view->Selected(), 4);
    EXPECT_TRUE(Marked(*view->Cells()[4]));
    EXPECT_FALSE(Marked(*view->Cells()[0]));

    view->closeBtn->onClick.Invoke();
    // After two frames the close has finished: the window is destroyed and its callback has run
    // once.
    Frames(2);
    EXPECT_FALSE(view);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(SpiritsController::hasAmount(), 10);
    EXPECT_NE(SpiritsController::GetModel(firstKey), nullptr);
}

// Calls Present directly with models loaded here, so no controller callback is involved and the
// closing function only counts.
TEST_F(SpiritRewardWindowsTest, ASpiritWithTwoLinesShowsOneEmptyRow) {
    StoreSpirit("two", {"Atk-S", "Crt-A"}, 4);
    StoreSpirit("one", {"Def-B"}, 2);
    // The window keeps plain pointers, so these owners have to last until it has closed.
    auto two = std::make_unique<SpiritModel>();
    ASSERT_TRUE(two->Load(std::string(SpiritModel::kSaveKeyPrefix) + "two"));
    auto one = std::make_unique<SpiritModel>();
    ASSERT_TRUE(one->Load(std::string(SpiritModel::kSaveKeyPrefix) + "one"));
    view = SpiritRewardView::Present(SpiritRewardWindow::ExceptionStageWin, {two.get(), one.get()},
                                     [this] { ++closes; });
    Frames(1);
    EXPECT_TRUE(view->infoEfs[0]->name->gameObject()->activeSelf());
    EXPECT_TRUE(view->infoEfs[1]->name->gameObject()->activeSelf());
    // Two effect lines fill rows 0 and 1. Row 2 hides its name and shows the text for an empty
    // line instead.
    EXPECT_FALSE(view->infoEfs[2]->name->gameObject()->activeSelf());
    EXPECT_EQ(view->infoEfs[2]->noValue->text(), Txt("Village_Equip_Null"));
    // The spirit was stored with a level but no experience, so the count starts at 0 against the
    // maximum for that level.
    EXPECT_EQ(view->infoExpValue->text(), "0/" + std::to_string(two->MaxExp()));
    ExpectFits("Exception Stage Win Spirit");

    // The back key leaves it open; its button closes it, once.
    NavigationManager::Back();
    Frames(1);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->gameObject()->activeInHierarchy());
    EXPECT_EQ(closes, 0);
    view->closeBtn->onClick.Invoke();
    // The same close as a player's tap; the count of 1 shows that the earlier back key had not
    // queued a second one.
    Frames(2);
    EXPECT_FALSE(view);
    EXPECT_EQ(closes, 1);
}

// The tab follows the draws: the uses left, the luck, and one rule for the buttons and the
// draw (exactly the price enables them).
TEST_F(SpiritRewardWindowsTest, TheDrawTabFollowsTheDrawsAndTheBalance) {
    // One crystal short of a single draw at 100, so both paid buttons are off. The ad draw does
    // not depend on the balance and stays on.
    crystal = 99;
    SpiritsGacha* g = Panel();
    EXPECT_EQ(g->leftTimesTxt->text(),
              village::ReplaceAll(Txt("Common_LeftTimes"), "{1}", "10/10"));
    EXPECT_EQ(g->luckValueTxt->text(), "0/30");
    EXPECT_EQ(g->pay1CostTxt->text(), "100");
    EXPECT_EQ(g->pay10CostTxt->text(), "900");
    EXPECT_FALSE(g->vipLeftTimesTxt->gameObject()->activeSelf());
    EXPECT_TRUE(g->adGachaBtn->interactable());
    EXPECT_FALSE(g->pay1Btn->interactable());
    EXPECT_FALSE(g->pay10Btn->interactable());
    ExpectFits("Spirit Gacha tab");

    crystal = 100;
    // The balance was changed directly, so the tab has to be told to read it again.
    g->UpdateUi();
    ASSERT_TRUE(g->pay1Btn->interactable());
    g->pay1Btn->onClick.Invoke();
    Frames(1);
    // The draw took the whole 100, and that is what switches the button off below. No UpdateUi is
    // called in between: the tab refreshes itself after a draw.
    EXPECT_EQ(crystal, 0);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Cells().size(), 1u);
    // The expected luck is read from the controller instead of being written as a number, so this
    // checks only that the tab shows the same count.
    EXPECT_EQ(g->luckValueTxt->text(), std::to_string(Gacha::GachaTimes()) + "/30");
    EXPECT_FALSE(g->pay1Btn->interactable());
    view->closeBtn->onClick.Invoke();
    Frames(2);

    // All ten uses are taken and dated now, so 0 of 10 are left and the ad button goes off.
    Gacha::SetTodayGet(10);
    Gacha::SetLastGetDateTime(TrustedClock::UtcNow());
    g->UpdateUi();
    EXPECT_FALSE(g->adGachaBtn->interactable());
    EXPECT_EQ(g->leftTimesTxt->text(), village::ReplaceAll(Txt("Common_LeftTimes"), "{1}", "0/10"));

    // A VIP holder's free ten-draw.
    Gacha::SetLinks({.vipPackBought = [] { return true; }});
    g->UpdateUi();
    EXPECT_TRUE(g->vipLeftTimesTxt->gameObject()->activeSelf());
    EXPECT_EQ(g->pay10CostTxt->text(), "0");
    // The balance is still 0, so the button can be on only because the price has dropped to 0.
    EXPECT_TRUE(g->pay10Btn->interactable());
    // Measured again because the VIP line is now visible and takes room that the first check left
    // empty.
    ExpectFits("Spirit Gacha tab, VIP");
}

}  // namespace
}  // namespace ashvale
