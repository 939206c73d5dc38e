/*
 * Tests the confirm dialog, its review form and the popup base class. Dialogs are created from
 * their templates, mostly opened with Modal::Open, then driven by button events, a screen tap or
 * the back key, with the results read from the widgets and the navigation stack. Popups are made
 * bare, without a template, and report through their Closed event. Hiding a window shows at once,
 * but destruction takes effect at the end of a frame, so tests step one frame before checking for
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/localization/localize.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/popup_base.h"
#include "foundation/shell/testing/shell_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

class ConfirmWindowTest : public ashvale::testing::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        InitModal();
    }
    static bool Shown(const Ref<Button>& b) { return b && b->gameObject()->activeSelf(); }
    // Searches inactive children too, so the label of a hidden apply button can be read.
    static std::string Label(const Ref<Button>& b) {
        return b->GetComponentInChildren<Text>(true)->text();
    }
};

TEST_F(ConfirmWindowTest, ButtonsAndBackKeyFollowTheActions) {
    struct Case {
        bool apply, cancel;
        bool applyShown, canBack;
    };
    // All four combinations: apply is shown exactly when it has an action, and the back key works
    // exactly when there is no cancel action. The cancel button is shown either way.
    const Case cases[] = {
        {false, false, false, true},
        {true, false, true, true},
        {false, true, false, false},
        {true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "apply " << c.apply << " cancel " << c.cancel);
        CommonConfirmWindow* w = CommonConfirmWindow::Create(
            "Title", "Desc", c.apply ? CommonConfirmWindow::Action([] {}) : nullptr,
            c.cancel ? CommonConfirmWindow::Action([] {}) : nullptr);
        Modal::Open(w->gameObject(), false, true);
        EXPECT_EQ(Shown(w->applyButton), c.applyShown);
        EXPECT_TRUE(Shown(w->cancelButton));
        EXPECT_EQ(w->IsCanBack(), c.canBack);
        EXPECT_EQ(Label(w->cancelButton), Txt("Common_Return"));
        EXPECT_EQ(Label(w->applyButton), Txt("Common_Ok"));
        EXPECT_EQ(w->titleText->text(), "Title");
        EXPECT_EQ(w->descText->text(), "Desc");
        // The window inherits from two bases, so its pointer is converted to the interface before
        // the comparison with Top.
        EXPECT_EQ(NavigationManager::Top(), static_cast<INavigationWindow*>(w));
        w->Close();
        EXPECT_EQ(NavigationManager::Count(), 0u);
        // Gives the closed window a frame to be destroyed before the next case opens its own.
        Frames(1);
    }
}

TEST_F(ConfirmWindowTest, ButtonClosesTheWindowBeforeTheAction) {
    std::vector<std::string> seen;
    // Declared ahead so that the apply lambda can capture it by reference and read the pointer set
    // by the assignment.
    CommonConfirmWindow* w = nullptr;
    w = CommonConfirmWindow::Create(
        "T", "D", [&] { seen.push_back(w->gameObject()->activeSelf() ? "apply open" : "apply"); },
        [&] { seen.push_back("cancel"); });
    // Opened without the destroy flag, so the same window survives its close and can be opened a
    // second time below.
    Modal::Open(w->gameObject(), false, false);
    w->applyButton->onClick.Invoke();
    // "apply open" would appear here if the action ran while the window was still active.
    EXPECT_EQ(seen, std::vector<std::string>{"apply"});
    EXPECT_FALSE(w->gameObject()->activeSelf());

    Modal::Open(w->gameObject());
    w->cancelButton->onClick.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"apply", "cancel"}));
}

TEST_F(ConfirmWindowTest, ClickOnTheScreenReachesTheApplyButton) {
    int applied = 0;
    CommonConfirmWindow* w = CommonConfirmWindow::Create("T", "D", [&] { ++applied; });
    Modal::Open(w->gameObject(), false, true);
    // The layout must be up to date before the button's world rectangle is read, or the tap could
    // miss it.
    Canvas::ForceUpdateCanvases();
    const Rect r = static_cast<RectTransform*>(w->applyButton->transform())->WorldRect();
    Tap(r.center().x, r.center().y);
    EXPECT_EQ(applied, 1);
    Frames(1);
    // This window was opened with the destroy flag, so after a frame no object is left.
    EXPECT_TRUE(FindObjectsOfType<CommonConfirmWindow>().empty());
}

TEST_F(ConfirmWindowTest, ShowNoButtonHidesCancelAndLocksBackUntilTheNextInit) {
    CommonConfirmWindow* w = CommonConfirmWindow::Create("T", "D");
    w->ShowNoButton(false);
    EXPECT_FALSE(Shown(w->cancelButton));
    EXPECT_FALSE(w->IsCanBack());
    // The back key finds the window on the stack but may not close it while the flag is off.
    NavigationManager::Back();
    EXPECT_TRUE(w->gameObject()->activeSelf());
    w->Init("T2", "D2");
    EXPECT_TRUE(Shown(w->cancelButton));
    EXPECT_TRUE(w->IsCanBack());
    EXPECT_EQ(w->titleText->text(), "T2");
}

TEST_F(ConfirmWindowTest, SettersReplaceOneTextEach) {
    CommonConfirmWindow* w = CommonConfirmWindow::Create("T", "D", [] {});
    w->SetTitle("New title");
    w->SetDesc("New desc");
    w->SetApplyText("Buy");
    w->SetCancelText("Later");
    EXPECT_EQ(w->titleText->text(), "New title");
    EXPECT_EQ(w->descText->text(), "New desc");
    EXPECT_EQ(Label(w->applyButton), "Buy");
    EXPECT_EQ(Label(w->cancelButton), "Later");
}

TEST_F(ConfirmWindowTest, ReviewPopupShowsTheRewardLine) {
    ReviewPopup* w = ReviewPopup::Create(
        "T", "D", [] {}, [] {});
    w->SetResValueTxt(300);
    EXPECT_EQ(w->resTxt->text(), Txt("Common_Soul"));
    EXPECT_EQ(w->resValueTxt->text(), "300");
    EXPECT_EQ(Label(w->applyButton), Txt("StoreReview_Satisfied"));
    EXPECT_EQ(Label(w->cancelButton), Txt("StoreReview_Soso"));
    EXPECT_FALSE(w->IsCanBack());
}

// The window as its callers open it: a short and the longest titles the game gives it, with
// one or two buttons, their texts written again in each language as the callers would.
TEST_F(ConfirmWindowTest, FitsInEveryLanguage) {
    struct Case {
        const char* title;
        const char* desc;
        bool cancel;
    };
    const Case cases[] = {
        {"Ad_Title", "Ad_NotReady", false},
        {"BuildPlan_Unlock_Title", "BuildPlan_Unlock_Desc", true},
        {"BuildPlan_UnlockPlan_Title", "BuildPlan_UnlockPlan_Desc", true},
        {"StoreReview_Title", "StoreReview_Desc", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A price in the mark, as the caller fills it.
        const auto desc = [&] { return kit::FillIn(Localize::Txt(c.desc), "{1}", "1500"); };
        CommonConfirmWindow* w = CommonConfirmWindow::Create(
            Localize::Txt(c.title), desc(), [] {},
            c.cancel ? CommonConfirmWindow::Action([] {}) : nullptr);
        Modal::Open(w->gameObject(), false, true);
        Frames(1);
        // The texts are plain strings resolved when set, so each language needs the setters to run
        // again; the frame lets the layout settle before it is measured.
        const auto problems = LayoutCheck::InEveryLanguage(w->gameObject(), c.title, [&] {
            w->SetTitle(Localize::Txt(c.title));
            w->SetDesc(desc());
            w->SetCancelText(Localize::Txt("Common_Return"));
            w->SetApplyText(Localize::Txt("Common_Ok"));
            Frames(1);
        });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
        w->Close();
        Frames(1);
    }
}

// A reward popup as the offers build them: kept ones hide, the others are destroyed.
class TestPopup : public PopupBase {
  public:
    bool keep = false;
    bool KeepAlive() override { return keep; }
};

class PopupBaseTest : public ashvale::testing::ShellFixture {
  protected:
    TestPopup* Make(bool keep) {
        auto* p = GameObject::Create("Popup")->AddComponent<TestPopup>();
        p->keep = keep;
        // Each report lands in results, so its size counts the reports and its values show what
        // was reported.
        p->Closed += [this](PopupResult r) { results.push_back(r); };
        return p;
    }
    std::vector<PopupResult> results;
};

TEST_F(PopupBaseTest, DestroyedPopupReportsOnceWithItsResult) {
    // The Ref can tell that the popup is gone, which a raw pointer could not.
    Ref<TestPopup> p = Make(false);
    p->Close(PopupResult::ShowAd);
    EXPECT_TRUE(results.empty());  // the destroy takes effect at the end of the frame
    Frames(1);
    EXPECT_FALSE(p);
    EXPECT_EQ(results, std::vector<PopupResult>{PopupResult::ShowAd});
}

TEST_F(PopupBaseTest, KeptPopupReportsEveryHide) {
    TestPopup* p = Make(true);
    // KeepAlive is true, so closing only hides the popup, at once and without waiting for a frame.
    p->Close(PopupResult::Confirmed);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    p->gameObject()->SetActive(true);
    p->Close();  // the stored result stays
    Frames(1);
    ASSERT_TRUE(p->IsAlive());
    EXPECT_EQ(results, (std::vector<PopupResult>{PopupResult::Confirmed, PopupResult::Confirmed}));
    Destroy(p->gameObject());  // hidden already: destroying it reports nothing more
    Frames(1);
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(PopupBaseTest, ResultStartsCanceledAndDisconnectWorks) {
    auto* p = GameObject::Create("Popup")->AddComponent<TestPopup>();
    EXPECT_EQ(p->Result, PopupResult::Canceled);
    Connection never;
    never.Disconnect();  // before any subscription: nothing happens
    int calls = 0;
    Connection c = p->Closed += [&](PopupResult) { ++calls; };
    // The handler is removed before the close, so calls stays 0 even though the popup goes away.
    c.Disconnect();
    p->Close(PopupResult::ConfirmedRecursively);
    Frames(1);
    EXPECT_EQ(calls, 0);
    // Pins the number behind ShowAd, so a change in the order of the enumerators is noticed.
    EXPECT_EQ(static_cast<int>(PopupResult::ShowAd), 3);
}

}  // namespace
}  // namespace ashvale
