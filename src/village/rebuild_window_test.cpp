// The rebuild window: keep toggles only with the talent and only on shown slots, a single
// shown slot that cannot be kept, every shown slot kept disabling both payments, a gold
// shortage shown as a negative balance and answered when pressed, and the layout.
#include "village/rebuild_window.h"

#include <gtest/gtest.h>

#include "village/testing/rebuild_window_fixture.h"

namespace ashvale {
namespace {

class RebuildWindowTest : public ashvale::testing::EquipWindowFixture {};

TEST_F(RebuildWindowTest, KeepTogglesShowOnlyWithTheTalentOnShownSlots) {
    struct Case {
        const char* name;
        int lv;
        bool talent;
        std::array<bool, 3> shown;
        bool switchable;
    };
    // The starter sword's slots open at levels 1, 5 and 10.
    const Case cases[] = {
        {"no talent", 10, false, {false, false, false}, true},
        {"talent, three slots", 10, true, {true, true, true}, true},
        {"talent, one slot: shown but fixed", 1, true, {true, false, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A talent value of 0 has to act like not having the talent, so one hero serves all three
        // cases.
        hero.talents["tl-village-rebuild"] = c.talent ? 1.0f : 0.0f;
        RebuildWindow* w = Open<RebuildWindow>(Item(c.lv));
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(w->slots[i].keepBox->activeSelf(), c.shown[i]) << i;
            // Whether a toggle can be switched is checked on shown slots alone, so switchable in
            // the first case is never read.
            if (c.shown[i]) {
                EXPECT_EQ(w->slots[i].keep->interactable(), c.switchable);
            }
        }
        w->Close();
        Frames(1);
    }
}

// Level 10 opens all three slots, and gold and crystals are set high so that a shortage plays no
// part: keeping every slot is what closes the payments, and releasing one slot opens them again.
TEST_F(RebuildWindowTest, EverySlotKeptDisablesBothPayments) {
    hero.talents["tl-village-rebuild"] = 1;
    EquipItemModel& m = Item(10);
    hero.gold = 1000000;
    hero.crystal = 100000;
    RebuildWindow* w = Open<RebuildWindow>(m);
    EXPECT_TRUE(w->gold.button->interactable());
    EXPECT_TRUE(w->crystal.button->interactable());
    for (auto& s : w->slots) s.keep->SetIsOn(true);
    Frames(1);
    EXPECT_FALSE(w->gold.button->interactable());
    EXPECT_FALSE(w->crystal.button->interactable());
    // Taps that slip through pay nothing.
    w->OnClickRebuildGold();
    // Calling the handlers directly goes round the disabled buttons, so the window itself has to
    // refuse when no slot is left to reroll.
    w->OnClickRebuildCrystal();
    EXPECT_EQ(hero.gold, 1000000);
    EXPECT_EQ(hero.crystal, 100000);
    w->slots[2].keep->SetIsOn(false);
    Frames(1);
    EXPECT_TRUE(w->crystal.button->interactable());
    // Slot 1 is still kept, so its value must come through the paid reroll unchanged; slot 3 alone
    // is free to take a new one.
    const std::int32_t kept1 = m.Ef1Value();
    w->crystal.button->onClick.Invoke();
    EXPECT_EQ(hero.crystal, 100000 - m.ReCostCrystal());
    EXPECT_EQ(m.Ef1Value(), kept1);
    EXPECT_EQ(w->slots[2].limit->text(), std::to_string(m.Ef3Value()));
}

TEST_F(RebuildWindowTest, OneGoldShortShowsMinusOneAndRerollsNothing) {
    EquipItemModel& m = Item(10);
    // With a cost of c the hero holds c - 1, so the balance after paying is (c - 1) - c = -1.
    hero.gold = m.ReCostGold() - 1;
    RebuildWindow* w = Open<RebuildWindow>(m);
    EXPECT_EQ(w->gold.after->text(), "-1");
    EXPECT_NE(w->gold.after->color(), EquipWindowBase::kShortInk);
    EXPECT_TRUE(w->gold.button->interactable());
    const std::array<std::int32_t, 3> before{m.Ef1Value(), m.Ef2Value(), m.Ef3Value()};
    w->gold.button->onClick.Invoke();
    EXPECT_EQ((std::array<std::int32_t, 3>{m.Ef1Value(), m.Ef2Value(), m.Ef3Value()}), before);
    EXPECT_EQ(hero.gold, m.ReCostGold() - 1);
    // The whole list is compared, so a second notice for the same press would fail too.
    EXPECT_EQ(notice->messages, (std::vector<std::string>{"Common_No_Gold"}));
}

TEST_F(RebuildWindowTest, FitsInEveryLanguage) {
    hero.talents["tl-village-rebuild"] = 1;
    hero.gold = 100;
    hero.crystal = 100000;
    RebuildWindow* w = Open<RebuildWindow>(Item(10, 2));
    ExpectFits(w, "keep toggles", [w] { w->slots[1].keep->SetIsOn(true); });
}

}  // namespace
}  // namespace ashvale
