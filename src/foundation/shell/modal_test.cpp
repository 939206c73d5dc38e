/*
 * Exercises the modal layer by opening, hiding and tapping windows, then reading sibling order and
 * active flags. ModalTest initialises the layer before each test and keeps the background for
 * comparison, while the other two fixtures leave initialisation to the test so that refusal and
 * scene teardown can be observed. Windows are often hidden with SetActive(false) instead of
 * Modal::Close, because that path depends on the listener attached by Open.
 */
#include "foundation/shell/modal.h"

#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/disable_listener.h"
#include "foundation/shell/testing/shell_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

class ModalTest : public ashvale::testing::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        InitModal();
        bg = Modal::Background();
        ASSERT_NE(bg, nullptr);
    }
    // Position alone is not enough: an inactive background fails even at the right index. With the
    // background at 1, the window must be at 2.
    bool DirectlyUnder(GameObject* window) const {
        return bg->activeSelf() && Index(bg) + 1 == Index(window);
    }
    GameObject* bg = nullptr;
};

TEST_F(ModalTest, InitCreatesAHiddenBackgroundInTheLayer) {
    EXPECT_EQ(Modal::ModalCanvasTrans(), Layer());
    EXPECT_EQ(bg->transform()->parent(), Layer());
    EXPECT_FALSE(bg->activeSelf());
    EXPECT_TRUE(bg->GetComponent<LayoutElement>()->ignoreLayout);
    EXPECT_EQ(bg->GetComponent<Button>()->transition, Selectable::Transition::None);
}

TEST_F(ModalTest, BackgroundFollowsTheTopVisibleWindow) {
    GameObject* a = Window("A");
    GameObject* b = Window("B");
    Modal::Open(a);
    EXPECT_TRUE(DirectlyUnder(a));
    Modal::Open(b);
    EXPECT_TRUE(DirectlyUnder(b));
    EXPECT_TRUE(a->activeSelf());

    // Hiding B directly goes through its listener, which finds A as the next active window. Hiding
    // A then leaves none, so the background is switched off.
    b->SetActive(false);
    EXPECT_TRUE(DirectlyUnder(a));
    a->SetActive(false);
    EXPECT_FALSE(bg->activeSelf());
}

TEST_F(ModalTest, CloseHidesTheBackgroundEvenWithAWindowLeftOpen) {
    GameObject* a = Window("A");
    GameObject* b = Window("B");
    Modal::Open(a);
    Modal::Open(b);
    // Unlike SetActive(false) on B, which would leave the background shown under A, Close switches
    // it off whatever is still open.
    Modal::Close(b);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(bg->activeSelf());
}

TEST_F(ModalTest, BackgroundTapClosesOnlyTheFirstFlaggedWindowAboveIt) {
    GameObject* a = Window("A");
    GameObject* b = Window("B");
    Modal::Open(a, true);
    Modal::Open(b, true);
    // The order here is [A, BG, B], so the search above the background meets B alone, although A
    // carries the flag too.
    Tap(20, 20);  // a corner: only the background is there
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(DirectlyUnder(a));
    // The click uses up the flag: B leaves the close set as it is hidden.
    EXPECT_FALSE(Modal::IsCloseOnBackground(b));

    Tap(20, 20);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(bg->activeSelf());
}

TEST_F(ModalTest, BackgroundTapLeavesAWindowOpenedWithoutTheFlag) {
    GameObject* a = Window("A");
    Modal::Open(a, false);
    Tap(20, 20);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(DirectlyUnder(a));
}

TEST_F(ModalTest, BackgroundTapSkipsUnflaggedAndHiddenWindows) {
    GameObject* a = Window("A");
    GameObject* c = Window("C");
    GameObject* b = Window("B");
    Modal::Open(a, false);
    Modal::Open(c, true);
    Modal::Open(b, true);
    // The opens leave [A, C, BG, B]. Hiding B moves the background under C, giving [A, BG, C, B],
    // and hiding C moves it under A, giving [BG, A, C, B]. Showing B again changes no order, so
    // the tap has to pass an unflagged and a hidden window before reaching it.
    b->SetActive(false);
    c->SetActive(false);  // hidden, but still in the close set
    b->SetActive(true);   // shown again by its owner, outside the layer's calls
    // Above the background now: A (unflagged), C (hidden), B (flagged).
    ASSERT_TRUE(DirectlyUnder(a));
    ASSERT_LT(Index(a), Index(c));
    ASSERT_LT(Index(c), Index(b));

    Tap(20, 20);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(c->activeSelf());
    // Being hidden by its owner does not take C out of the close set; only a background click that
    // closes it does, or a reset.
    EXPECT_TRUE(Modal::IsCloseOnBackground(c));
    EXPECT_TRUE(DirectlyUnder(a));

    Tap(20, 20);  // nothing flagged and shown is left
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(DirectlyUnder(a));
}

TEST_F(ModalTest, TapOnTheWindowItselfDoesNotClose) {
    GameObject* a = Window("A");
    Modal::Open(a, true);
    // This point lies on the window, so the tap must not get through to the background's button
    // even though the close flag is set.
    Tap(540, 960);
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(ModalTest, DestroyFlagDestroysTheWindowOnceHidden) {
    // Ref handles, unlike raw pointers, can still be tested after the object has been destroyed.
    Ref<GameObject> kept = Window("Kept");
    Ref<GameObject> gone = Window("Gone");
    Modal::Open(kept.Get(), false, false);
    Modal::Open(gone.Get(), false, true);
    gone->SetActive(false);
    // The entry is already gone here, while the destruction itself is only checked after a frame
    // has run.
    EXPECT_FALSE(Modal::IsDestroyWhenHidden(gone.Get()));
    kept->SetActive(false);
    Frames(1);
    EXPECT_FALSE(gone);
    ASSERT_TRUE(kept);

    Modal::Open(kept.Get());  // a kept window opens again
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_TRUE(DirectlyUnder(kept.Get()));
}

TEST_F(ModalTest, AWindowOpenedTwiceGetsOneListener) {
    GameObject* a = Window("A");
    Modal::Open(a);
    Modal::Close(a);
    Modal::Open(a);
    EXPECT_EQ(a->GetComponents<DisableListener>().size(), 1u);
    // A second connection would run the hide handler twice for each hide, so the handler count
    // matters as well as the component count.
    EXPECT_EQ(a->GetComponent<DisableListener>()->Disabled.ListenerCount(), 1u);
}

TEST_F(ModalTest, CopyOfAnOpenedWindowIsAttachedWhenItOpens) {
    GameObject* a = Window("A");
    Modal::Open(a);
    // The copy carries a DisableListener component but no handler. Open therefore has to decide by
    // its own attachment list, not by the presence of the component.
    GameObject* copy = Instantiate(a);
    Modal::Open(copy);
    Modal::Open(a);  // a above its copy
    a->SetActive(false);
    EXPECT_TRUE(DirectlyUnder(copy));
    // The background goes off only if the copy's own listener was connected when it opened.
    copy->SetActive(false);
    EXPECT_FALSE(bg->activeSelf());
}

TEST_F(ModalTest, OpenByPathInstantiatesTheTemplate) {
    GameObject* w = Modal::Open(ShellTemplates::kConfirmWindow, true, true);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->IsTemplate());
    EXPECT_EQ(w->transform()->parent(), Layer());
    EXPECT_TRUE(DirectlyUnder(w));
    EXPECT_EQ(Modal::Open("Prefabs/UI/Nothing Here"), nullptr);
}

TEST_F(ModalTest, SecondInitKeepsTheWindowSets) {
    GameObject* a = Window("A");
    Modal::Open(a, true, true);
    GameObject* other = CreateRootCanvas("Home Canvas");
    CreateUiObject("Modal", other->transform());
    // Init assigns only the layer and the background, so flags recorded under the first canvas
    // outlive the switch. The window itself is not moved.
    Modal::Init(other->transform());
    EXPECT_TRUE(Modal::IsCloseOnBackground(a));
    EXPECT_TRUE(Modal::IsDestroyWhenHidden(a));
    EXPECT_EQ(Modal::ModalCanvasTrans()->parent(), other->transform());
}

class ModalUninitialised : public ashvale::testing::ShellFixture {};

TEST_F(ModalUninitialised, OpenBeforeInitLogsAndRefuses) {
    GameObject* a = Window("A");
    Modal::Open(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), canvas->transform());
    EXPECT_EQ(Modal::Open(ShellTemplates::kConfirmWindow), nullptr);
    // One error comes from each overload. The one taking a path stops before it loads the
    // template.
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_NE(Errors()[0].find("[Modal](Open)"), std::string::npos);
}

TEST_F(ModalUninitialised, InitNamesTheFirstMissingCanvasPart) {
    struct Case {
        bool scaler, raycaster;
        const char* error;
    };
    // The last case lacks both parts and expects the scaler error, because Init checks the scaler
    // before the raycaster.
    const Case cases[] = {
        {false, true, "[Modal](Init) 找不到主Canvas Scaler。"},
        {true, false, "[Modal](Init) 找不到主Graphic Raycaster。"},
        {false, false, "[Modal](Init) 找不到主Canvas Scaler。"},
    };
    for (const Case& c : cases) {
        GameObject* go = CreateUiObject("Partial", nullptr);
        go->AddComponent<Canvas>();
        if (c.scaler) go->AddComponent<CanvasScaler>();
        if (c.raycaster) go->AddComponent<GraphicRaycaster>();
        // The layer child is present, so the missing component is the only reason for Init to
        // fail.
        CreateUiObject("Modal", go->transform());
        // Errors accumulate over the cases, so each one is measured against the count just before
        // its call.
        const std::size_t before = Errors().size();
        Modal::Init(go->transform());
        EXPECT_FALSE(Modal::IsInitialized());
        ASSERT_EQ(Errors().size(), before + 1);
        EXPECT_EQ(Errors().back(), c.error);
    }
    GameObject* bare = CreateUiObject("Bare", nullptr);
    const std::size_t before = Errors().size();
    Modal::Init(bare->transform());
    ASSERT_EQ(Errors().size(), before + 1);
    EXPECT_EQ(Errors().back(), "[Modal](Init) 找不到主Canvas。");
}

}  // namespace
}  // namespace ashvale

namespace ashvale {
namespace {
using namespace engine;

class ModalTeardown : public ashvale::testing::ShellFixture {};

TEST_F(ModalTeardown, SceneChangeWithOpenWindowsTearsDownQuietly) {
    InitModal();
    Ref<GameObject> a = Window("A");
    Ref<GameObject> b = Window("B");
    // Both windows carry the destroy flag, so hide events during the scene change also reach the
    // branch that requests destruction.
    Modal::Open(a.Get(), true, true);
    Modal::Open(b.Get(), false, true);
    SceneManager::Register("Next", [] {});
    SceneManager::LoadSceneAsync("Next");
    Frames(SceneManager::kLoadFrames + 1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    // The handles to the layer and background read as empty once their objects are gone, without a
    // call to Reset.
    EXPECT_FALSE(Modal::IsInitialized());
    EXPECT_TRUE(Errors().empty());
    // The next canvas takes over.
    GameObject* home = CreateRootCanvas("Home");
    CreateUiObject("Modal", home->transform());
    Modal::Init(home->transform());
    GameObject* c = Box("C", home->transform(), 240, 660, 600, 600);  // the old canvas is gone
    Modal::Open(c);
    EXPECT_TRUE(Modal::Background()->activeSelf());
}

}  // namespace
}  // namespace ashvale
