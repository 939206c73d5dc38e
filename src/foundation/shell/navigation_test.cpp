/*
 * Drives the back key through simulated input and checks which window answers. The test window
 * pushes itself when enabled and pops when disabled, so opening it through Modal fills the stack
 * and closing it empties the stack again. With nothing left on the stack, the same key opens the
 * quit question, which is a window on the stack itself and is closed by the next press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/testing/shell_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

// A closable window whose back-key answer the test sets.
class TestWindow : public Component, public INavigationWindow {
  public:
    bool canBack = true;
    int closes = 0;
    bool IsCanBack() const override { return canBack; }
    // Counting separately from hiding lets a test tell a close by the back key from a plain
    // SetActive(false).
    void Close() override {
        ++closes;
        gameObject()->SetActive(false);
    }

  protected:
    void OnEnable() override { NavigationManager::Push(this); }
    void OnDisable() override { NavigationManager::Pop(this); }
};

class NavigationTest : public ashvale::testing::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        InitModal();
        GameObject::Create("Navigation")->AddComponent<NavigationManager>();
    }
    // The component and its answer are in place before Modal::Open activates the object, and that
    // activation runs OnEnable and pushes the entry.
    TestWindow* Open(const std::string& name, bool canBack) {
        GameObject* go = Window(name);
        auto* w = go->AddComponent<TestWindow>();
        w->canBack = canBack;
        Modal::Open(go);
        return w;
    }
    // The release gets a frame of its own, so that a following call counts as a new key press.
    void PressBack() {
        Input::Feed(input_events::KeyDown{KeyCode::Escape});
        Frames(1);
        Input::Feed(input_events::KeyUp{KeyCode::Escape});
        Frames(1);
    }
    std::vector<CommonConfirmWindow*> Confirms() const {
        std::vector<CommonConfirmWindow*> out;
        for (auto* w : FindObjectsOfType<CommonConfirmWindow>())
            if (!w->IsDestroyPending()) out.push_back(w);
        return out;
    }
};

TEST_F(NavigationTest, BackClosesTheTopWindowFirst) {
    TestWindow* a = Open("A", true);
    TestWindow* b = Open("B", true);
    EXPECT_EQ(NavigationManager::Count(), 2u);
    PressBack();
    EXPECT_EQ(b->closes, 1);
    EXPECT_EQ(a->closes, 0);
    PressBack();
    EXPECT_EQ(a->closes, 1);
    EXPECT_EQ(NavigationManager::Count(), 0u);
}

TEST_F(NavigationTest, RefusingWindowSwallowsTheKey) {
    TestWindow* loading = Open("Loading", false);
    // A refusal ends the handling: Back neither looks for a window further down nor asks to quit.
    PressBack();
    PressBack();
    EXPECT_EQ(loading->closes, 0);
    EXPECT_TRUE(loading->gameObject()->activeSelf());
    EXPECT_TRUE(Confirms().empty());
}

TEST_F(NavigationTest, EmptyStackAsksToQuitAndBackTogglesTheQuestion) {
    PressBack();
    auto confirms = Confirms();
    ASSERT_EQ(confirms.size(), 1u);
    CommonConfirmWindow* quit = confirms[0];
    EXPECT_EQ(quit->titleText->text(), Txt("Quit_Title"));
    EXPECT_EQ(quit->descText->text(), Txt("Quit_Desc"));
    EXPECT_EQ(quit->transform()->parent(), Layer());
    EXPECT_TRUE(quit->IsCanBack());
    EXPECT_TRUE(Modal::IsDestroyWhenHidden(quit->gameObject()));
    EXPECT_FALSE(Modal::IsCloseOnBackground(quit->gameObject()));

    PressBack();  // closes it, and the modal layer destroys it
    EXPECT_TRUE(Confirms().empty());
    EXPECT_EQ(NavigationManager::Count(), 0u);
    EXPECT_FALSE(Modal::Background()->activeSelf());

    PressBack();
    EXPECT_EQ(Confirms().size(), 1u);
}

TEST_F(NavigationTest, SecondManagerDoesNotHandleThePressAgain) {
    GameObject::Create("Navigation (Home)")->AddComponent<NavigationManager>();
    // Both managers see the key in the same frame. Without the shared handled frame, the first
    // would open the question and the second would close it, leaving none instead of one.
    PressBack();
    EXPECT_EQ(Confirms().size(), 1u);
    PressBack();
    EXPECT_TRUE(Confirms().empty());
}

TEST_F(NavigationTest, QuitQuestionApplyQuits) {
    NavigationManager::Back();
    auto confirms = Confirms();
    ASSERT_EQ(confirms.size(), 1u);
    // Invokes the button's event directly, so the quit callback is tested without depending on a
    // tap position.
    confirms[0]->applyButton->onClick.Invoke();
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(NavigationTest, AWindowsPopRemovesItsOwnEntryWhereverItStands) {
    TestWindow* a = Open("A", true);
    NavigationManager::Pop(nullptr);  // a window not on the stack removes nothing
    EXPECT_EQ(NavigationManager::Count(), 1u);
    TestWindow* b = Open("B", true);
    // A closed under the popup B: B stays on top, and the back key still closes it.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(NavigationManager::Count(), 1u);
    // Top returns the interface pointer, so the window is converted to that base before the two
    // are compared.
    EXPECT_EQ(NavigationManager::Top(), static_cast<INavigationWindow*>(b));
    NavigationManager::Back();
    EXPECT_EQ(b->closes, 1);
    EXPECT_EQ(NavigationManager::Count(), 0u);
    NavigationManager::Pop(b);  // again: nothing left to remove
    EXPECT_EQ(NavigationManager::Count(), 0u);
}

TEST_F(NavigationTest, EntryOfADestroyedWindowIsSkipped) {
    // A window that pushed itself and never pops (destroyed while its entry stays).
    class PushOnly : public Component, public INavigationWindow {
      public:
        int closes = 0;
        bool IsCanBack() const override { return true; }
        void Close() override { ++closes; }
    };
    TestWindow* b = Open("B", true);
    auto* stray = Window("Stray")->AddComponent<PushOnly>();
    NavigationManager::Push(stray);
    // The entry stays on the stack, but its owner handle is now empty. Top drops such entries from
    // the end before it reads the window pointer, which leads to B.
    DestroyImmediate(stray->gameObject());
    EXPECT_EQ(NavigationManager::Top(), static_cast<INavigationWindow*>(b));
    NavigationManager::Back();  // no dangling call: the window below answers
    EXPECT_EQ(b->closes, 1);
    EXPECT_TRUE(Confirms().empty());
}

}  // namespace
}  // namespace ashvale
