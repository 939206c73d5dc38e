// The re-rarity window: the result banner (a failed try at rank 0 names the same rank on
// both sides), the banner leaving after its time without touching a window closed meanwhile,
// the top rank disabling both buttons, a gold shortage, and the layout with a banner.
#include "village/re_rarity_window.h"

#include <gtest/gtest.h>

#include "foundation/localization/localize.h"
#include "village/rank_set.h"
#include "village/testing/rebuild_window_fixture.h"

namespace ashvale {
namespace {

class ReRareWindowTest : public ashvale::testing::EquipWindowFixture {
  protected:
    std::vector<engine::Text*> BannerTexts(ReRareWindow* w) {
        engine::Transform* layer = w->bannerLayer->transform();
        if (layer->childCount() == 0) return {};
        return layer->GetChild(layer->childCount() - 1)
            ->gameObject()
            ->GetComponentsInChildren<engine::Text>(true);
    }
};

TEST_F(ReRareWindowTest, TheBannerNamesTheRanksOnBothSides) {
    struct Case {
        const char* name;
        int rank;
        int change;
        const char* result;
        int before;
    };
    const Case cases[] = {
        {"gold failure at rank 0", 0, 0, "Village_ReRare_Fail", 0},
        {"crystal failure at rank 2", 2, 0, "Village_ReRare_Fail", 2},
        {"gold failure from rank 3", 2, -1, "Village_ReRare_Fail", 3},
        {"success to rank 1", 1, 1, "Village_ReRare_Success", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReRareWindow* w = Open<ReRareWindow>(Item(10, c.rank));
        w->ShowResult(c.change);
        const auto texts = BannerTexts(w);
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[0]->text(), Txt(c.result));
        EXPECT_EQ(texts[1]->text(), Txt(std::string(RankSetOf(c.before).key.key)));
        EXPECT_EQ(texts[3]->text(), Txt(std::string(RankSetOf(c.rank).key.key)));
        w->Close();
        Frames(1);
    }
}

TEST_F(ReRareWindowTest, ABannerGoesAfterItsTimeAndLeavesAClosedWindowAlone) {
    EquipItemModel& m = Item(10);
    ReRareWindow* w = Open<ReRareWindow>(m);
    w->ShowResult(0);
    w->ShowResult(1);  // a second try within the time: both show
    EXPECT_EQ(w->bannerLayer->transform()->childCount(), 2);
    RunSeconds(ReRareWindow::kBannerSeconds + 0.2);
    EXPECT_EQ(w->bannerLayer->transform()->childCount(), 0);

    w->ShowResult(0);
    w->Close();  // destroyed once hidden, its banner with it
    Frames(1);
    EXPECT_FALSE(Layer()->Find("ReRare Window"));
    RunSeconds(ReRareWindow::kBannerSeconds + 0.2);
    // A new window opens cleanly afterwards.
    ReRareWindow* again = Open<ReRareWindow>(m);
    EXPECT_EQ(again->bannerLayer->transform()->childCount(), 0);
}

TEST_F(ReRareWindowTest, TheTopRankDisablesBothButtonsAndHidesTheNextRanges) {
    EquipItemModel& m = Item(10, 4);
    hero.gold = 1000000;
    hero.crystal = 100000;
    ReRareWindow* w = Open<ReRareWindow>(m);
    for (EquipCostBlock* c : {&w->gold, &w->crystal}) {
        EXPECT_FALSE(c->button->interactable());
        EXPECT_EQ(c->buttonText->text(), Txt("Village_ReRare_Max"));
    }
    for (auto& s : w->slots) {
        EXPECT_EQ(s.limitPreview->text(), "");
        EXPECT_FALSE(s.change->activeSelf());
    }
    // A quick second tap at the top pays nothing.
    w->crystal.button->onClick.Invoke();
    w->gold.button->onClick.Invoke();
    EXPECT_EQ(hero.gold, 1000000);
    EXPECT_EQ(hero.crystal, 100000);
    EXPECT_EQ(w->bannerLayer->transform()->childCount(), 0);
}

TEST_F(ReRareWindowTest, OneGoldShortIsRedAndChargesNothing) {
    EquipItemModel& m = Item(10);
    hero.gold = m.ReRareCostGold() - 1;
    ReRareWindow* w = Open<ReRareWindow>(m);
    EXPECT_EQ(w->gold.after->text(), "-1");
    EXPECT_EQ(w->gold.after->color(), EquipWindowBase::kShortInk);
    w->gold.button->onClick.Invoke();
    EXPECT_EQ(hero.gold, m.ReRareCostGold() - 1);
    EXPECT_EQ(m.EfsRank(), 0);
    EXPECT_EQ(notice->messages, (std::vector<std::string>{"Common_No_Gold"}));
}

TEST_F(ReRareWindowTest, FitsInEveryLanguageWithItsBanner) {
    hero.gold = 100000;
    hero.crystal = 5;
    ReRareWindow* w = Open<ReRareWindow>(Item(10, 1));
    ExpectFits(w, "ranges");
    ExpectFits(w, "banner", [w] { w->ShowResult(1); });
    w->Close();
    Frames(1);
    ExpectFits(Open<ReRareWindow>(Item(10, 4)), "top rank");
}

}  // namespace
}  // namespace ashvale
