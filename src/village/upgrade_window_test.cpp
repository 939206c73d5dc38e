// The upgrade window: the price against the balance, a gold shortage answered when pressed
// (and nothing started), a crystal shortage disabling the button until the crystals come,
// the running upgrade, the slot rows one level up, and the layout in every language.
#include "village/upgrade_window.h"

#include <gtest/gtest.h>

#include "foundation/localization/localize.h"
#include "village/testing/rebuild_window_fixture.h"

namespace ashvale {
namespace {

class UpgradeWindowTest : public ashvale::testing::EquipWindowFixture {};

// The price is 200 above the balance: the press must leave the item idle and the gold untouched,
// show one message and take the window away.
TEST_F(UpgradeWindowTest, AGoldShortageStartsNothingAndSaysSo) {
    Row().UgGold() = "1200";
    EquipItemModel& m = Item(1);
    hero.gold = 1000;
    UpgradeWindow* w = Open<UpgradeWindow>(m);
    ASSERT_NE(w, nullptr);
    // The button stays: the press answers the shortage.
    EXPECT_TRUE(w->cost.button->interactable());
    EXPECT_EQ(w->cost.after->text(), "-200");
    w->cost.button->onClick.Invoke();
    EXPECT_FALSE(m.IsUpgrading());
    EXPECT_EQ(hero.gold, 1000);
    EXPECT_EQ(notice->messages, (std::vector<std::string>{"Common_No_Gold"}));
    // The message is expected within the press itself; the window's removal is checked only after
    // a frame.
    Frames(1);
    EXPECT_FALSE(Layer()->Find("Upgrade Window"));
}

// Follows one window from a balance of 20 against a price of 30 to a balance that just covers it,
// without opening it again.
TEST_F(UpgradeWindowTest, ShortCrystalsDisableTheButtonUntilTheyCome) {
    Row().UgCrystal() = "30";
    EquipItemModel& m = Item(5);
    ASSERT_TRUE(m.UgCostCrystal());
    hero.crystal = 20;
    UpgradeWindow* w = Open<UpgradeWindow>(m);
    EXPECT_FALSE(w->cost.button->interactable());
    EXPECT_EQ(w->cost.buttonText->text(), Txt("Common_No_Crystal"));
    // 20 - 30 = -10, the balance as it would stand after paying.
    EXPECT_EQ(w->cost.after->text(), "-10");
    EXPECT_EQ(w->cost.after->color(), EquipWindowBase::kShortInk);
    // A tap that slips through pays nothing.
    w->OnClickUpgrade();
    EXPECT_EQ(hero.crystal, 20);
    EXPECT_FALSE(m.IsUpgrading());
    // 20 + 10 meets the price of 30 exactly, which counts as enough; the frame gives the open
    // window the chance to redraw its button, and the payment then leaves 0.
    hero.crystal += 10;
    Frames(1);
    EXPECT_TRUE(w->cost.button->interactable());
    EXPECT_EQ(w->cost.buttonText->text(), Txt("Village_Upgrade"));
    w->cost.button->onClick.Invoke();
    EXPECT_TRUE(m.IsUpgrading());
    EXPECT_EQ(hero.crystal, 0);
}

// Both prices lie halfway between two whole numbers. Rounding halves up would show 1201 for
// 1200.5, and cutting the fraction off would show 1201 for 1201.5, so only rounding to the even
// neighbour passes both cases.
TEST_F(UpgradeWindowTest, HalvesOfAPriceRoundToEven) {
    const struct {
        const char* item;
        const char* formula;
        const char* shown;
    } cases[] = {{"wp-zhihu", "1200.5", "1200"}, {"wp-tiejian", "1201.5", "1202"}};
    for (const auto& c : cases) Row(c.item).UgGold() = c.formula;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        UpgradeWindow* w = Open<UpgradeWindow>(Item(1, 0, c.item));
        EXPECT_EQ(w->cost.info->text(),
                  EquipWindowBase::Format("Village_Format_CostInfo", c.shown, Txt("Common_Gold")));
        w->Close();
        Frames(1);
    }
}

TEST_F(UpgradeWindowTest, ARunningUpgradeDisablesTheButton) {
    EquipItemModel& m = Item(1);
    // Far more gold than needed, so a disabled button can only come from the running upgrade.
    hero.gold = 1000000;
    ASSERT_TRUE(m.Upgrade());
    UpgradeWindow* w = Open<UpgradeWindow>(m);
    EXPECT_FALSE(w->cost.button->interactable());
    EXPECT_EQ(w->cost.buttonText->text(), Txt("Village_Upgrading"));
    // Calls the handler directly, past the disabled button: the unchanged balance shows that the
    // payment itself refuses an item that is already upgrading.
    w->OnClickUpgrade();
    EXPECT_EQ(hero.gold, 1000000);
}

TEST_F(UpgradeWindowTest, TheRowsShowTheRangesOneLevelUp) {
    // Slot 2 opens at level 10. The level 4 item below is judged at level 5, so that slot stays
    // locked and its text names level 10.
    Row().Ef2UnlockLv() = 10;
    {
        // Not made: slot 1 opens at level 1, so it shows "+ 0" and level 1's range.
        EquipItemModel& m = Item(0);
        UpgradeWindow* w = Open<UpgradeWindow>(m);
        EXPECT_EQ(w->slots[0].limit->text(), "+ 0");
        EXPECT_EQ(w->slots[0].limitPreview->text(), EquipWindowBase::Range(m.UpgradeEfs()[0]));
        EXPECT_TRUE(w->slots[0].change->activeSelf());
        EXPECT_EQ(w->itemLevelDesc->text(), Txt("Village_No_Make"));
        EXPECT_EQ(w->itemLevelDesc->color(), EquipWindowBase::kNotMadeInk);
        w->Close();
    }
    EquipItemModel& m = Item(4);
    UpgradeWindow* w = Open<UpgradeWindow>(m);
    EXPECT_EQ(w->slots[0].limit->text(), EquipWindowBase::Range(m.Ef1Limit()));
    EXPECT_TRUE(w->slots[1].lock->activeSelf());
    EXPECT_EQ(w->slots[1].lockText->text(),
              EquipWindowBase::Format("Village_Format_EfValueLock", "10"));
    // A locked slot is skipped before its ranges are written, so the preview stays empty.
    EXPECT_EQ(w->slots[1].limitPreview->text(), "");
    EXPECT_EQ(w->itemName->text(), "Shown name");
}

TEST_F(UpgradeWindowTest, FitsInEveryLanguageInGoldAndInCrystals) {
    hero.gold = 500;
    hero.crystal = 10;
    // Level 4 is the case priced in gold and level 5 the one priced in crystals, so the two passes
    // cover both forms of the price block.
    for (int lv : {4, 5}) {
        SCOPED_TRACE(lv);
        UpgradeWindow* w = Open<UpgradeWindow>(Item(lv));
        ExpectFits(w, lv == 5 ? "crystals" : "gold");
        w->Close();
        Frames(1);
    }
    // The running state has a button text of its own, which has to fit as well.
    EquipItemModel& running = Item(3);
    ASSERT_TRUE(running.Upgrade());
    ExpectFits(Open<UpgradeWindow>(running), "upgrading");
}

}  // namespace
}  // namespace ashvale
