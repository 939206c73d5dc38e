// The tutorial as a player sees it, through the game's own renderer: a new game with its lock
// covers, the first guide pointing at the Grow tab, and a cover's hint; the guide and the hint
// laid out in the six languages.
#include <gtest/gtest.h>

#include <string>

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
#include "progression/tutorial_manager.h"

namespace ashvale {
namespace {
using namespace engine;

class TutorialRender : public ashvale::testing::PagesFixture {
  protected:
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        PagesFixture::TearDown();
    }
    std::shared_ptr<Bitmap> Shot(const std::string& file) {
        Graphics::SetRenderer(&renderer);
        Frames(1);
        Tween::KillAll(true);
        Frames(1);
        Graphics::SetRenderer(nullptr);
        EXPECT_TRUE(engine::testing::SaveSheet(renderer, file));
        return renderer.ReadPixels();
    }
    void ExpectLaidOut(GameObject* go, const std::string& name) {
        const auto problems = LayoutCheck::InEveryLanguage(go, name, [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
    static Rect RectOf(GameObject* go) {
        Canvas::ForceUpdateCanvases();
        return static_cast<RectTransform*>(go->transform())->WorldRect();
    }
    SdlRenderer renderer{1080, 1920};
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

}  // namespace
}  // namespace ashvale
