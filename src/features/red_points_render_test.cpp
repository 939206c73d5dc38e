// The red points as a player sees them, through the game's own renderer: badges on the Grow
// (skill), Book and Map tabs of the bottom bar, then on the skill page's and the book's own
// tabs; the bar and the pages laid out in the six languages with their badges on.
#include <gtest/gtest.h>

#include <string>

#include "battle/testing/pages_fixture.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/tween/tween.h"
#include "engine/ui/camera_fade.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/layout_check.h"
#include "progression/book_manager.h"
#include "progression/red_points.h"
#include "progression/tutorial_manager.h"
#include "skills/skill_page.h"

namespace ashvale {
namespace {
using namespace engine;
using T = RedPointTarget;

class RedPointsRender : public ashvale::testing::PagesRenderFixture {
  protected:
    static void Light(std::initializer_list<T> targets) {
        for (T t : targets) RedPointManager::Instance->ShowTogglePoint(t);
    }
    static bool Shown(T t) {
        const GameObject* badge = RedPointManager::Instance->Model(t).redPoint.Get();
        return badge && badge->activeInHierarchy();
    }
    // The badge inside its control's top right corner.
    static void ExpectInCorner(T t) {
        Canvas::ForceUpdateCanvases();
        const auto& m = RedPointManager::Instance->Model(t);
        ASSERT_TRUE(m.redPoint && m.aimTransform) << RedPointTargetName(t);
        const Rect badge = static_cast<RectTransform*>(m.redPoint->transform())->WorldRect();
        const Rect aim = static_cast<RectTransform*>(m.aimTransform->transform())->WorldRect();
        EXPECT_GT(badge.center().x, aim.center().x) << RedPointTargetName(t);
        EXPECT_GT(badge.center().y, aim.center().y) << RedPointTargetName(t);
        EXPECT_LE(badge.xMax(), aim.xMax() + 1) << RedPointTargetName(t);
    }
    void Open(int tab) {
        BottomBar::Toggles[static_cast<std::size_t>(tab)]->SetIsOn(true);
        Frames(31);  // the page is built and its tabs get their badges
    }
};

TEST_F(RedPointsRender, BadgesOnTheGrowBookAndMapTabsAndInsideThePages) {
    Graphics::clearColor = Color::Black();
    StartGame();
    for (int i = 0; i < 600 && CameraFade::alpha() > 0; ++i) Frames(1);
    ASSERT_NE(RedPointManager::Instance.Get(), nullptr);
    Frames(31);
    // A new game: a covered tab's badge lies under the tutorial's cover, dimmed with its tab.
    Light({T::skill, T::map});
    Frames(1);
    Shot("red_points_new_game.png");
    // A player past the tutorial: no cover lies over the tabs.
    ASSERT_NE(TutorialsManager::Instance.Get(), nullptr);
    TutorialsManager::Instance->Skip();
    Open(BottomBar::Skill);
    Open(BottomBar::Book);
    Open(BottomBar::Battle);
    ASSERT_NE(RedPointManager::Instance.Get(), nullptr);

    Light({T::skill, T::book, T::map});
    Frames(1);
    for (T t : {T::skill, T::book, T::map}) {
        EXPECT_TRUE(Shown(t)) << RedPointTargetName(t);
        ExpectInCorner(t);
    }
    EXPECT_FALSE(Shown(T::village));
    GameObject* bar = BottomBar::Toggles[BottomBar::Skill]->transform()->parent()->gameObject();
    ExpectLaidOut(bar, "Bottom bar with badges");
    Shot("red_points_tabs.png");

    // Inside the skill page: the talent and click tabs (the skills' tab is the one open).
    Open(BottomBar::Skill);
    Light({T::skillTag, T::talentTag, T::clickTag});
    Frames(1);
    EXPECT_FALSE(Shown(T::skill)) << "the open page's badge goes out";
    EXPECT_FALSE(Shown(T::skillTag));
    for (T t : {T::talentTag, T::clickTag}) {
        EXPECT_TRUE(Shown(t)) << RedPointTargetName(t);
        ExpectInCorner(t);
    }
    ExpectLaidOut(SkillManager::Instance->gameObject(), "Skill page with badges");
    Shot("red_points_skill_page.png");

    // Inside the book: the achievement and diary tabs.
    Open(BottomBar::Book);
    Light({T::illustration, T::achievement, T::diary});
    Frames(1);
    EXPECT_FALSE(Shown(T::illustration)) << "the tab shown has no badge";
    for (T t : {T::achievement, T::diary}) {
        EXPECT_TRUE(Shown(t)) << RedPointTargetName(t);
        ExpectInCorner(t);
    }
    auto* book = FindObjectOfType<BookManager>(true);
    ASSERT_NE(book, nullptr);
    ExpectLaidOut(book->gameObject(), "Book with badges");
    Shot("red_points_book.png");
}

}  // namespace
}  // namespace ashvale
