// The spirit tab and its merge, release and link windows as a player sees them: the grid,
// the details and the buttons follow the collection; each window's button follows the rules
// and the balance; every state fits in every language.
#include "village/spirit_page.h"

#include <gtest/gtest.h>

#include "foundation/shell/layout_check.h"
#include "foundation/shell/modal.h"
#include "foundation/text/math_helper.h"
#include "village/spirit_link_window.h"
#include "village/spirit_merge_window.h"
#include "village/spirit_release_window.h"
#include "village/testing/spirit_pages_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

// Puts the tab on the fixture's canvas and works it through its buttons and events. Rebuilds wait
// for the next frame, so a test that changes the collection has to let frames pass before it looks
// at the grid.
class SpiritPageTest : public ashvale::testing::SpiritPagesFixture {
  protected:
    // Call Load first, so the collection is there when the tab is built. The page object ends with
    // this call, while the view and its bound fields live on under the canvas.
    SpiritPageUiView* Build() {
        kit::Page page("Spirit Tab", canvas->transform());
        root = page.root().go();
        root->transform()->SetAsFirstSibling();  // under the modal layer
        Tab tab = ShopTab(page);
        SpiritPageUiView* view = SpiritPageUiView::Build(page, tab.list, tab.details);
        // Lets the view wake and do its first rebuild before a test reads it.
        Frames(2);
        return view;
    }
    void ExpectFits(const std::string& what) {
        // The callback gives the views a frame to rewrite their texts before they are measured;
        // `what` only names the state in the report.
        const auto problems = LayoutCheck::InEveryLanguage(canvas, what, [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
    // Takes the parents into account, so a part that is active itself but lies under a hidden one
    // counts as not shown, and so does null.
    static bool Shown(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // The content's direct children are rows, so this does not count cells.
    static int GridRows(const SpiritPageUiView& v) {
        return v.spiritIconContent->transform()->childCount();
    }
    void Tap(Button* b) {
        // Invoke would run the listeners even on a disabled button, so this check stands in for
        // the refusal a player would meet. A failure leaves only this helper; the test itself goes
        // on.
        ASSERT_TRUE(b->IsInteractable());
        b->onClick.Invoke();
        Frames(1);
    }
    GameObject* root = nullptr;
};

TEST_F(SpiritPageTest, NoSpiritsShowTheEmptyTextAndTheCount) {
    Load();
    SpiritPageUiView* v = Build();
    // The text and the grid replace each other, so both sides are checked.
    EXPECT_TRUE(Shown(v->emptyText.Get()));
    EXPECT_FALSE(v->gridView->activeInHierarchy());
    EXPECT_EQ(v->countText->text(), "0/20");
    EXPECT_EQ(v->nameLv->text(), Txt("Spirit_No"));
    for (const auto& row : v->efRows) EXPECT_EQ(row->noValue->text(), Txt("Village_Equip_Null"));
    for (Button* b :
         {v->intensifyBtn.Get(), v->evolutionBtn.Get(), v->byeBtn.Get(), v->lockBtn.Get()})
        EXPECT_FALSE(b->interactable());
    ExpectFits("Spirit Tab, empty");
}

TEST_F(SpiritPageTest, TheGridShowsEachSpiritOnceWhateverAsksForARefresh) {
    // Seven spirits overflow a row of five, which gives the grid a second row that is only partly
    // filled.
    for (int i = 0; i < 7; ++i) StoreSpirit("s" + std::to_string(i), {"Atk-S", "Def-A"}, 1 + i);
    Load();
    SpiritPageUiView* v = Build();
    ASSERT_EQ(v->Cells().size(), 7u);
    EXPECT_EQ(GridRows(*v), 2);  // five and two
    EXPECT_EQ(v->countText->text(), "7/20");

    // Several asks in one frame make one rebuild, with every cell of the last one only.
    SpiritModel::OnUpdated();
    SpiritsController::OnNewSpirit();
    SpiritModel::OnUpdated();
    Frames(1);
    EXPECT_EQ(v->Cells().size(), 7u);
    // Counts the objects in the tree and not the entries of Cells(), because cells left over from
    // an earlier rebuild would still hang there while the list looked right.
    int cells = 0;
    for (int r = 0; r < GridRows(*v); ++r)
        cells += v->spiritIconContent->transform()->GetChild(r)->childCount();
    EXPECT_EQ(cells, 7);

    // Hidden (the shop shows another tab): asks wait for nothing; showing it rebuilds.
    root->SetActive(false);
    // The count of six below rests on this release, so its outcome is asserted and not just
    // expected.
    ASSERT_EQ(ReleaseSpirit("s6"), SpiritReleaseOutcome::Released);
    SpiritModel::OnUpdated();
    Frames(2);
    root->SetActive(true);
    Frames(1);
    EXPECT_EQ(v->Cells().size(), 6u);
    EXPECT_EQ(v->countText->text(), "6/20");
}

TEST_F(SpiritPageTest, TheSelectionIsKeptByKeyAndFallsBackToTheFirstSpirit) {
    for (const char* k : {"a", "b", "c"}) StoreSpirit(k, {"Atk-S"}, 2);
    // The last argument marks this spirit as new. Stored fourth, it is the cell at index 3.
    StoreSpirit("n", {"Crt-A"}, 2, "", false, true);
    Load();
    SpiritPageUiView* v = Build();
    EXPECT_EQ(v->selection().Key(), "a");
    EXPECT_TRUE(v->Cells()[0]->selected->activeSelf());
    EXPECT_TRUE(v->Cells()[3]->hint->activeSelf());  // new

    // No frame passes after this tap: the selection, the badge and the details must change at
    // once, without waiting for a rebuild.
    v->Cells()[3]->button->onClick.Invoke();
    EXPECT_EQ(v->selection().Key(), "n");
    EXPECT_FALSE(v->Cells()[3]->hint->activeSelf());
    EXPECT_FALSE(Spirit("n").IsNew());
    EXPECT_EQ(v->nameLv->text(), SpiritNameLv(Spirit("n")));

    // A selection held as a pointer would be left with a model of the old list; held by key, it
    // finds "n" again.
    SpiritsController::LoadModels();  // the list is built anew
    SpiritModel::OnUpdated();
    Frames(1);
    EXPECT_EQ(v->selection().Key(), "n");
    EXPECT_TRUE(v->Cells()[3]->selected->activeSelf());

    // Releases the selected spirit itself, so its key is no longer found and the selection has to
    // fall back to "a", the first of the three that remain.
    Tap(v->byeBtn.Get());
    auto* bye = canvas->GetComponentInChildren<SpiritByeUiView>();
    ASSERT_NE(bye, nullptr);
    Tap(bye->ok.Get());
    Frames(1);
    EXPECT_EQ(v->Cells().size(), 3u);
    EXPECT_EQ(v->selection().Key(), "a");
    EXPECT_TRUE(v->Cells()[0]->selected->activeSelf());
}

TEST_F(SpiritPageTest, TheButtonsFollowTheSelectedSpirit) {
    // At the top level and with three lines this one can neither be fed nor evolved, while "young"
    // has room for both.
    StoreSpirit("max", {"Atk-S", "Def-A", "Crt-B"}, SpiritModel::MaxLv);
    StoreSpirit("young", {"Atk-S"}, 3);
    Load();
    SpiritPageUiView* v = Build();
    const struct {
        const char* key;
        bool feed, evolve;
    } cases[] = {{"max", false, false}, {"young", true, true}};
    // The order matters: "young" comes last and stays selected, so the lock pressed after the loop
    // is its own, at index 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        v->SelectSpirit(c.key);
        EXPECT_EQ(v->intensifyBtn->interactable(), c.feed);
        EXPECT_EQ(v->evolutionBtn->interactable(), c.evolve);
        EXPECT_TRUE(v->byeBtn->interactable());
        EXPECT_TRUE(v->lockBtn->interactable());
    }
    // Locking shows the lock on the cell after the rebuild, and the button offers to unlock.
    Tap(v->lockBtn.Get());
    EXPECT_TRUE(Spirit("young").IsLock());
    EXPECT_TRUE(v->Cells()[1]->lockIcon->activeSelf());
    EXPECT_FALSE(v->Cells()[0]->lockIcon->activeSelf());
    EXPECT_EQ(v->lockBtnText->text(), Txt("Spirit_Unlock"));
    ExpectFits("Spirit Tab, with spirits");
}

TEST_F(SpiritPageTest, TheSummonButtonRaisesItsEvent) {
    Load();
    SpiritPageUiView* v = Build();
    // A count and not a flag, so an event raised twice for one press would fail.
    int opened = 0;
    auto c = v->OnGachaClicked.Connect([&] { ++opened; });
    Tap(v->spiritsGachaBtn.Get());
    EXPECT_EQ(opened, 1);
}

// Exactly the full amount enables the merge; one crystal less shows why it cannot, and the
// balance shown follows the wallet while the window is open.
TEST_F(SpiritPageTest, TheMergeButtonFollowsTheFullAmount) {
    // Stored first, so it is selected without a tap and becomes the merge's target; the other two
    // are the candidates, hence two cells.
    StoreSpirit("t", {"Atk-S"}, 3);
    StoreSpirit("m", {"Def-A"}, 4);
    StoreSpirit("k", {"Crt-A"}, 2);
    Load();
    SpiritPageUiView* v = Build();
    Tap(v->intensifyBtn.Get());
    auto* w = canvas->GetComponentInChildren<SpiritCompromiseUiView>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Cells().size(), 2u);
    // The price is asked of the merge, so the test holds if the rules change it. It has to be
    // above zero for "one crystal less" to be a real balance.
    const std::int32_t price = w->merge()->Price();
    ASSERT_GT(price, 0);

    // Only the fixture's balance changes here and no event is raised; the window has to notice by
    // itself at the next frame.
    crystal = price - 1;
    Frames(1);
    EXPECT_FALSE(w->compromiseBtn->interactable());
    EXPECT_EQ(w->compromiseBtnText->text(), Txt("Common_No_Crystal"));
    // The balance after is shown even when it cannot be paid: (price - 1) - price = -1.
    EXPECT_EQ(w->afterCrystal->text(), "-1");
    ExpectFits("Spirit Merge, too few crystals");

    crystal = price;
    Frames(1);
    EXPECT_TRUE(w->compromiseBtn->interactable());
    EXPECT_EQ(w->compromiseBtnText->text(), Txt("Spirit_Composition"));
    EXPECT_EQ(w->afterCrystal->text(), "0");
    Tap(w->compromiseBtn.Get());
    EXPECT_EQ(crystal, 0);
    // One of the three was used up, leaving the target and a single candidate.
    EXPECT_EQ(SpiritsController::hasAmount(), 2);
    EXPECT_EQ(w->Cells().size(), 1u);
    ExpectFits("Spirit Merge, after a merge");

    // Another language while it is open: its written texts follow.
    localization->ChangeLanguage(std::string(LocalizationManager::Japanese));
    Frames(1);
    EXPECT_EQ(w->title->text(), Txt("Spirit_Composition"));
    // Asks for the price again, because `price` was read before the merge changed the target.
    EXPECT_EQ(w->costInfo->text(),
              kit::FillIn(Txt("Village_Format_CostInfo_Crystal"), "{0}",
                          MathHelper::NumToStr(static_cast<float>(w->merge()->Price()))));
    EXPECT_EQ(w->targetNameLv->text(), SpiritNameLv(Spirit("t")));

    w->Close();
    Frames(2);
    EXPECT_EQ(v->Cells().size(), 2u);  // the page rebuilt when the window closed
}

TEST_F(SpiritPageTest, EvolutionOffersOnlyFittingSpiritsAndEndsAtThreeLines) {
    // One line of its own plus the two of "two" makes exactly three, so that spirit fits. "same"
    // brings another Atk line, and its different rank does not make it acceptable.
    StoreSpirit("t", {"Atk-S"}, 5);
    StoreSpirit("two", {"Def-A", "Crt-B"});
    StoreSpirit("same", {"Atk-A"});
    Load();
    SpiritPageUiView* v = Build();
    v->SelectSpirit("t");
    Tap(v->evolutionBtn.Get());
    auto* w = canvas->GetComponentInChildren<SpiritCompromiseUiView>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Cells().size(), 1u);
    EXPECT_EQ(w->Cells()[0]->Key(), "two");
    // The preview shows the two lines the evolution adds.
    EXPECT_TRUE(Shown(w->targetEfs[2]->name.Get()));
    crystal = w->merge()->Price();
    Frames(1);
    Tap(w->compromiseBtn.Get());
    // The target's line stays first and the added ones follow in their order, with their ranks
    // kept.
    EXPECT_EQ(Spirit("t").StatusLine(), "Atk-S,Def-A,Crt-B");
    // "same" is still owned, but a target with three lines has no room, so the list is empty
    // although a spirit is left.
    EXPECT_TRUE(w->Cells().empty());
    EXPECT_TRUE(Shown(w->noSpiritText.Get()));
    EXPECT_FALSE(w->compromiseBtn->interactable());
    ExpectFits("Spirit Merge, nothing left");
}

TEST_F(SpiritPageTest, ReleasingTheOnlySpiritLeavesNoneAndALockedOneStays) {
    StoreSpirit("only", {"Atk-S"}, 2);
    Load();
    SpiritPageUiView* v = Build();
    Tap(v->lockBtn.Get());
    // The page lets a locked spirit's release window open; the refusal is shown there, by hiding
    // the confirm button and showing the locked text.
    Tap(v->byeBtn.Get());
    auto* w = canvas->GetComponentInChildren<SpiritByeUiView>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->ok->gameObject()->activeSelf());
    EXPECT_TRUE(w->LockedText->activeSelf());
    ExpectFits("Spirit Release, locked");
    Tap(w->cancel.Get());
    Frames(1);
    EXPECT_EQ(SpiritsController::hasAmount(), 1);

    Tap(v->lockBtn.Get());  // unlocked
    Tap(v->byeBtn.Get());
    // Looked up again, since the first window was closed and the old pointer must not be used.
    w = canvas->GetComponentInChildren<SpiritByeUiView>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->ok->gameObject()->activeSelf());
    ExpectFits("Spirit Release");
    Tap(w->ok.Get());
    Frames(1);
    EXPECT_EQ(SpiritsController::hasAmount(), 0);
    EXPECT_EQ(v->countText->text(), "0/20");
    EXPECT_TRUE(Shown(v->emptyText.Get()));
    EXPECT_FALSE(v->byeBtn->interactable());
    // The saved record must go as well as the model, or the spirit would be back at the next load.
    EXPECT_FALSE(SaveManager::data().KeyExists("Spirit/only"));
}

using SpiritLinkWindowTest = SpiritPageTest;

TEST_F(SpiritLinkWindowTest, TheChosenSpiritsShareIsShownAndPaidForWhenLinked) {
    StoreItem(kWeapon, 3, {90, 9, 0});        // the second slot opens at level 5
    StoreSpirit("s", {"Atk-S", "Crt-A"}, 2);  // Atk 6 % at level 2
    // A second spirit makes the check of the chosen key mean something: the window has to pick the
    // first of two.
    StoreSpirit("t", {"Def-A"}, 2);
    Load();
    EquipItemModel& item = Item(kWeapon);
    // Opened straight on the item, without the spirit tab, so nothing here depends on the page.
    GameObject* go = SpiritConnectUiView::Open(item, "Iron Sword");
    Frames(1);
    auto* w = go->GetComponent<SpiritConnectUiView>();
    ASSERT_EQ(w->ChosenKey(), "s");
    ASSERT_FLOAT_EQ(Spirit("s").EfsRef()[0].value, 6.0f);
    // 90 x 6 / 100 = 5.4, shown as 5.
    EXPECT_EQ(w->weaponEfs[0]->after->text(), "+ 5");   // 6 % of 90, truncated
    EXPECT_FALSE(Shown(w->weaponEfs[1]->after.Get()));  // not open yet
    EXPECT_EQ(w->weaponEfs[1]->noValue->text(),
              kit::FillIn(Txt("Spirit_Locked_Slot"), "{0}", std::to_string(item.Ef2UnlockLv())));
    const std::int32_t price = SpiritLink::Price(item);
    crystal = price - 1;
    Frames(1);
    EXPECT_FALSE(w->connectBtn->interactable());
    EXPECT_EQ(w->connectBtnText->text(), Txt("Common_No_Crystal"));
    ExpectFits("Spirit Link, too few crystals");

    crystal = price;
    Frames(1);
    EXPECT_EQ(w->connectBtnText->text(), Txt("Spirit_Connect_Do"));
    Tap(w->connectBtn.Get());
    EXPECT_EQ(crystal, 0);
    EXPECT_EQ(item.SpiritKey(), "s");
    // The item stores the same whole number that the preview showed, not 5.4.
    EXPECT_EQ(item.Ef1SpiritValue(), 5);
    EXPECT_EQ(w->ChosenKey(), "s");
    EXPECT_EQ(w->weaponEfs[0]->value->text(), "+ 90 (+ 5)");
    EXPECT_TRUE(w->weaponSpiritFrame->activeSelf());
    // The item's own spirit: pressing unlinks for nothing, once the balance holds the price.
    EXPECT_EQ(w->costInfo->text(), kit::FillIn(Txt("Village_Format_CostInfo_Crystal"), "{0}", "0"));
    // The payment left a balance of 0, so the button stays off even though unlinking is shown at a
    // price of 0.
    EXPECT_FALSE(w->connectBtn->interactable());
    crystal = price;
    Frames(1);
    EXPECT_EQ(w->connectBtnText->text(), Txt("Spirit_Connect_No"));
    ExpectFits("Spirit Link, linked");
    Tap(w->connectBtn.Get());
    EXPECT_EQ(item.SpiritKey(), "");
    // The balance was only needed to enable the button; unlinking takes nothing from it.
    EXPECT_EQ(crystal, price);
}

TEST_F(SpiritLinkWindowTest, WithoutSpiritsTheWindowSaysSo) {
    StoreItem(kWeapon, 12, {40, 9, 7});
    // No spirit was stored, so the window opens with nothing to choose and must show its text for
    // that instead of a name.
    Load();
    GameObject* go = SpiritConnectUiView::Open(Item(kWeapon), "Iron Sword");
    Frames(1);
    auto* w = go->GetComponent<SpiritConnectUiView>();
    EXPECT_EQ(w->selNameLv->text(), Txt("Village_No_Get"));
    EXPECT_FALSE(w->connectBtn->interactable());
    ExpectFits("Spirit Link, no spirits");
}

}  // namespace
}  // namespace ashvale
