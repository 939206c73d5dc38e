// The re-effect window: keep toggles on slots 2 and 3 only with the right-side VIP card, a
// redraw of nothing disabled, the pool showing the item's candidates, and the layout.
#include "village/re_effect_window.h"

#include <gtest/gtest.h>

#include "village/testing/rebuild_window_fixture.h"

namespace ashvale {
namespace {

class ReEfWindowTest : public ashvale::testing::EquipWindowFixture {};

TEST_F(ReEfWindowTest, KeepTogglesOfSlotsTwoAndThreeNeedTheVipCard) {
    for (bool vip : {false, true}) {
        SCOPED_TRACE(vip ? "card" : "no card");
        this->vip = vip;
        ReEfWindow* w = Open<ReEfWindow>(Item(10));
        EXPECT_FALSE(w->slots[0].keepBox->activeSelf());
        EXPECT_EQ(w->slots[1].keepBox->activeSelf(), vip);
        EXPECT_EQ(w->slots[2].keepBox->activeSelf(), vip);
        w->Close();
        Frames(1);
    }
}

TEST_F(ReEfWindowTest, BothKeptDisablesThePaymentAndWithoutTheCardBothAreRedrawn) {
    vip = true;
    EquipItemModel& m = Item(10);
    hero.crystal = 100000;
    ReEfWindow* w = Open<ReEfWindow>(m);
    w->slots[1].keep->SetIsOn(true);
    w->slots[2].keep->SetIsOn(true);
    Frames(1);
    EXPECT_FALSE(w->crystal.button->interactable());
    w->OnClickReEfCrystal();
    EXPECT_EQ(hero.crystal, 100000);
    // The card lapses: the toggles go, and a redraw takes both slots.
    vip = false;
    w->RefreshDetail();
    Frames(1);
    EXPECT_TRUE(w->crystal.button->interactable());
    w->crystal.button->onClick.Invoke();
    EXPECT_EQ(hero.crystal, 100000 - m.ReEfCostCrystal());
}

TEST_F(ReEfWindowTest, ThePoolShowsTheCandidatesAndNoEffect) {
    Row().Ef4Type() = "Null";
    Row().Ef5Type() = "Null";
    Row().Ef6Type() = "Null";
    ReEfWindow* w = Open<ReEfWindow>(Item(10));
    const bool shown[ReEfWindow::kPoolRows] = {true, true, false, false, false, true};
    for (int i = 0; i < ReEfWindow::kPoolRows; ++i)
        EXPECT_EQ(w->poolRows[static_cast<std::size_t>(i)]->activeSelf(), shown[i]) << i;
    EXPECT_EQ(w->poolNames[5]->text(), Txt("Village_Equip_Null"));
}

TEST_F(ReEfWindowTest, FitsInEveryLanguage) {
    vip = true;
    hero.crystal = 100000;
    ReEfWindow* w = Open<ReEfWindow>(Item(10, 3));
    ExpectFits(w, "pool and toggles");
}

}  // namespace
}  // namespace ashvale
