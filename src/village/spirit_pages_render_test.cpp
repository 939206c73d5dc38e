// The spirit tab and its windows drawn offscreen, in English and Japanese: the tab with its
// spirits (spirit_tab*.png), the link window (spirit_link*.png), the merge window
// (spirit_merge*.png) and the release window (spirit_release*.png).
#include <gtest/gtest.h>

#include <set>

#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/ui/ui_system.h"
#include "foundation/shell/modal.h"
#include "village/spirit_link_window.h"
#include "village/spirit_merge_window.h"
#include "village/spirit_page.h"
#include "village/spirit_release_window.h"
#include "village/testing/spirit_pages_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

// Stores one linked weapon and seven spirits with one to three effect lines, then loads them, so
// that the pictures show rows both filled and empty.
class SpiritPagesRender : public ashvale::testing::SpiritPagesRenderFixture {
  protected:
    void SetUp() override {
        SpiritPagesRenderFixture::SetUp();
        Graphics::clearColor = Color{0.20f, 0.30f, 0.22f, 1};
        // The link is stored from both ends: the weapon names spirit b, and b names the weapon.
        StoreItem(kWeapon, 12, {40, 9, 7}, "b");
        StoreSpirit("a", {"Atk-S", "Crt-A", "Hp-B"}, 20);
        StoreSpirit("b", {"Atk-A", "Pen-S"}, 7, kWeapon);
        StoreSpirit("c", {"Def-B"}, 3, "", true);
        StoreSpirit("d", {"Hit-C", "Avd-A"}, 5, "", false, true);
        StoreSpirit("e", {"Mag-S"}, 1);
        StoreSpirit("f", {"Res-A", "HpRec-B", "CdRed-C"}, 12);
        StoreSpirit("g", {"Str-D"}, 2);
        Load();
        crystal = 1250;
    }
    SpiritPageUiView* Tab() {
        kit::Page page("Spirit Tab", canvas->transform());
        // First among the canvas's children, so the windows opened later are drawn over the tab.
        page.root().go()->transform()->SetAsFirstSibling();
        SpiritPagesFixture::Tab tab = ShopTab(page);
        SpiritPageUiView* v = SpiritPageUiView::Build(page, tab.list, tab.details);
        Frames(2);
        return v;
    }
};

TEST_F(SpiritPagesRender, TheTabAndItsWindows) {
    for (const auto& [language, suffix] :
         {std::pair{std::string(LocalizationManager::English), std::string()},
          std::pair{std::string(LocalizationManager::Japanese), std::string("_ja")}}) {
        SCOPED_TRACE(language);
        // The language changes before the tab is built, so its labels are made in that language
        // from the start.
        localization->ChangeLanguage(language);
        SpiritPageUiView* v = Tab();
        // b is the linked spirit, which gives the tab a linked item to show.
        v->SelectSpirit("b");
        Frames(1);
        EXPECT_GT(Shot("spirit_tab" + suffix + ".png"), 20);

        v->SelectSpirit("f");
        v->OnClickIntensify();
        Frames(1);
        EXPECT_GT(Shot("spirit_merge" + suffix + ".png"), 20);
        // Each window is closed and given a frame before the next opens, so a search of the canvas
        // finds the one just opened.
        canvas->GetComponentInChildren<SpiritCompromiseUiView>()->Close();
        Frames(1);

        // The link of b matters again here: it is what makes Init show the linked note.
        v->SelectSpirit("b");
        v->OnClickBye();
        Frames(1);
        EXPECT_GT(Shot("spirit_release" + suffix + ".png"), 20);
        canvas->GetComponentInChildren<SpiritByeUiView>()->Close();
        Frames(1);

        GameObject* link =
            SpiritConnectUiView::Open(Item(kWeapon), EquipItemModel::GetItemName(kWeapon));
        // The weapon already holds b, so choosing a pictures a change of link and not a first one.
        link->GetComponent<SpiritConnectUiView>()->SetSelSpirit("a");
        Frames(1);
        EXPECT_GT(Shot("spirit_link" + suffix + ".png"), 20);
        link->GetComponent<SpiritConnectUiView>()->Close();
        Frames(1);
        // The tab is found by the name Tab() gave its page and goes at once, before the next
        // language builds another of that name.
        DestroyImmediate(canvas->transform()->Find("Spirit Tab")->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace ashvale
