// The tutorial as a player sees it, through the game's own renderer: a new game with its lock
// covers, the first guide pointing at the Grow tab, and a cover's hint; the guide and the hint
// laid out in the six languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/hero.h"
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
#include "foundation/save/save_manager.h"
#include "progression/book_manager.h"
#include "progression/tutorial_manager.h"
#include "progression/tutorial_steps.h"

namespace ashvale {
namespace {
using namespace engine;

class TutorialRender : public ashvale::testing::PagesRenderFixture {
  protected:
    static Rect RectOf(GameObject* go) {
        Canvas::ForceUpdateCanvases();
        return static_cast<RectTransform*>(go->transform())->WorldRect();
    }
};

TEST_F(TutorialRender, TheCoversTheGuideOnTheGrowTabAndAHint) {
    Graphics::clearColor = Color::Black();
    StartGame();
    TutorialsManager* m = TutorialsManager::Instance.Get();
    ASSERT_NE(m, nullptr);
    // The game fades in from black as it starts; the pictures show it as the player sees it.
    for (int i = 0; i < 600 && CameraFade::alpha() > 0; ++i) Frames(1);
    ASSERT_EQ(CameraFade::alpha(), 0.0f);
    // A new game: the Village and Map tabs under their covers.
    auto frame = Shot("tutorial_new_game.png");
    ASSERT_NE(frame, nullptr);
    const Rect village = RectOf(m->LockOf("shop"));
    // The cover's dark wood over the tab (screen rows run downwards).
    const auto px = frame->PixelRGBA(static_cast<int>(village.center().x),
                                     1920 - static_cast<int>(village.y + 12));
    EXPECT_LT((px >> 24) & 0xff, 0x90u);

    Hero::Instance->AddExp(50);  // the first level-up: the guide on the Grow tab
    Frames(3);
    ASSERT_NE(m->GuideObject(), nullptr);
    const Rect grow = RectOf(m->GuideTarget());
    const Rect bubble = RectOf(m->GuideObject());
    EXPECT_GT(bubble.y, grow.y + grow.height - 1);  // above the tab it points at
    ExpectLaidOut(m->GuideObject(), "Tutorial Guide");
    (void)Shot("tutorial_guide_grow.png");

    m->TapLock("map");  // a tap on the Map tab's cover: its hint
    ASSERT_NE(m->LockHint(), nullptr);
    ExpectLaidOut(m->LockHint(), "Tutorial Hint");
    (void)Shot("tutorial_lock_hint.png");
}


// Step 18 on the book: the guide points at the page's upper part, its row of tabs, and a tap
// there ends the step without changing the tab.
TEST_F(TutorialRender, TheGuideOnTheBooksUpperPart) {
    Graphics::clearColor = Color::Black();
    StartGame();
    TutorialsManager* m = TutorialsManager::Instance.Get();
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 600 && CameraFade::alpha() > 0; ++i) Frames(1);
    // A player who has come through the steps before the book's.
    std::vector<bool> done(TutorialSteps::kStepCount, false);
    for (int s = 0; s < 18; ++s) done[static_cast<std::size_t>(s)] = true;
    SaveManager::data().Save(TutorialSteps::kSaveKey, done);
    m->Steps().Load();
    Frames(2);
    BottomBar::Toggles[BottomBar::Book]->SetIsOn(true);
    Frames(3);
    auto* book = FindObjectOfType<BookManager>(true);
    ASSERT_NE(book, nullptr);
    ASSERT_NE(m->GuideObject(), nullptr);
    EXPECT_EQ(m->Steps().CurrentStep(), 18);
    GameObject* row = book->toggles[0]->transform()->parent()->gameObject();
    EXPECT_EQ(m->GuideTarget(), row);
    const Rect tabs = RectOf(row);
    const Rect bubble = RectOf(m->GuideObject());
    EXPECT_LT(bubble.y + bubble.height, tabs.y + 1);  // below the tabs it points at
    ExpectLaidOut(m->GuideObject(), "Tutorial Guide on the book");
    (void)Shot("tutorial_guide_book.png");

    const Rect achievement = RectOf(book->toggles[BookManager::Achievement]->gameObject());
    Tap(achievement.center().x, achievement.center().y);
    Frames(2);
    EXPECT_TRUE(TutorialsManager::CheckOverStep(18));
    EXPECT_EQ(m->GuideObject(), nullptr);
    EXPECT_EQ(book->CurrentTab(), BookManager::Illustration);
}

}  // namespace
}  // namespace ashvale
