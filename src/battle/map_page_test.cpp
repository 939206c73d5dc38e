// The map page as a player sees it: every area's button shows whole, the world picture fills
// its view on every area, and the page with each area chosen, and its forced-open window in
// both forms, fits in every language.
#include <gtest/gtest.h>

#include "battle/testing/pages_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/layout_check.h"

namespace ashvale {
namespace {
using namespace engine;

class MapPageTest : public ashvale::testing::PagesFixture {
  protected:
    Map* ShowMap(int clearedAreas) {
        StartGame();
        SaveManager::data().Save(ExStage::kStorySaveKey, true);
        ClearAreas(clearedAreas);
        OpenSlot("Forest_Ex");
        UiManager::SwitchPanel(UiManager::MainPanel::Map);
        RunSeconds(1.5);
        return Map::Instance.Get();
    }
    static Rect WorldRect(const Component* c) { return AsRect(c->transform())->WorldRect(); }
    static bool Inside(const Rect& inner, const Rect& outer) {
        constexpr float slack = 1;
        return inner.xMin() + slack >= outer.xMin() && inner.yMin() + slack >= outer.yMin() &&
               inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
    }
};

// The buttons stood in one strip wider than the page, so those at the right were cut off.
TEST_F(MapPageTest, EveryAreasButtonShowsWholeOnThePage) {
    Map* map = ShowMap(1);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->areaToggles.size(), 12u);
    Canvas::ForceUpdateCanvases();
    const Rect page = WorldRect(map);
    for (const auto& toggle : map->areaToggles) {
        SCOPED_TRACE(toggle->gameObject()->name);
        ASSERT_TRUE(toggle->gameObject()->activeInHierarchy());
        EXPECT_TRUE(Inside(WorldRect(toggle.Get()), page));
    }
}

// The picture was placed before its view was laid out, so its edge stood inside the view and
// left a blank strip beside the chosen area.
TEST_F(MapPageTest, TheWorldPictureFillsItsViewOnEveryArea) {
    Map* map = ShowMap(12);
    ASSERT_NE(map, nullptr);
    for (const auto& toggle : map->areaToggles) {
        SCOPED_TRACE(toggle->gameObject()->name);
        toggle->SetIsOn(true);
        // Headless frames draw nothing, so the layout a drawn frame makes is made here.
        for (int i = 0; i < 90; ++i) {
            Canvas::ForceUpdateCanvases();
            Frames(1);
        }
        Canvas::ForceUpdateCanvases();
        const Rect view = AsRect(map->_map->parent())->WorldRect();
        EXPECT_EQ(map->selectedArea, toggle->gameObject()->name);
        const Rect w = map->_map->WorldRect();
        EXPECT_TRUE(Inside(view, w))
            << view.x << "," << view.y << " " << view.width << "x" << view.height << " in " << w.x
            << "," << w.y << " " << w.width << "x" << w.height;
    }
}

// The forced-open button's label was written once, in the language of the page's building.
TEST_F(MapPageTest, TheForcedOpenButtonFollowsTheLanguage) {
    Map* map = ShowMap(3);
    ASSERT_NE(map, nullptr);
    for (const char* language : {"Russian", "Japanese", "English"}) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance()->ChangeLanguage(language);
        Frames(1);
        EXPECT_EQ(UiKit::LabelOf(map->exstageOpenWndButton.Get())->text(),
                  Localize::Txt("Map_ExstageOpen_Title"));
    }
}

TEST_F(MapPageTest, ThePageOnEachAreaAndItsOpenWindowFitInEveryLanguage) {
    Map* map = ShowMap(12);
    ASSERT_NE(map, nullptr);
    for (const auto& toggle : map->areaToggles) {
        const std::string area = toggle->gameObject()->name;
        SCOPED_TRACE(area);
        toggle->SetIsOn(true);
        RunSeconds(1.5);
        const auto problems = LayoutCheck::InEveryLanguage(map->gameObject(), "Map Page " + area,
                                                           [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
    // The first two opens of a day are an ad's, later ones cost crystals.
    for (int opensToday : {0, 2}) {
        SCOPED_TRACE(opensToday);
        DailyCounterStore::SetTodayCount(ExStage::kOpenCounter, opensToday);
        map->OpenExstageOpenWnd();
        Frames(1);
        EXPECT_EQ(map->exstageOpenCrystalBtn->gameObject()->activeSelf(), opensToday >= 2);
        const auto problems = LayoutCheck::InEveryLanguage(
            map->exstageOpenWnd.Get(), "Map Open Window", [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
        map->CloseExstageOpenWnd();
    }
}

}  // namespace
}  // namespace ashvale
