/*
 * Exercises the small shell windows and controls on the shared shell fixture. Tests place
 * templates or bare components on the canvas, let frames or seconds pass, and check the state that
 * results. The info tests publish their own one-row table, and the link tests swap the opener for
 * a recorder. The later tests cover the input shield, the camera, the desktop opener run against a
 * changed PATH, and the shell's texts.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/save/counter_store.h"
#include "foundation/shell/info_manager.h"
#include "foundation/shell/input_shield.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/link_button.h"
#include "foundation/shell/loading_mini.h"
#include "foundation/shell/popup_message.h"
#include "foundation/shell/red_point.h"
#include "foundation/shell/small_components.h"
#include "foundation/shell/testing/shell_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

class SmallWindowsTest : public ashvale::testing::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        InitModal();
    }
    // Needs a template registered at `path` with a T on its root object, since the component is
    // looked up on the root alone.
    template <typename T>
    T* Place(const char* path) {
        GameObject* go = Instantiate(Resources::Load(path), canvas->transform());
        return go->GetComponent<T>();
    }
};

TEST_F(SmallWindowsTest, ToastStaysOneSecondAfterTheLastShow) {
    auto* toast = Place<PopupMessage>(ShellTemplates::kPopupMessage);
    EXPECT_FALSE(toast->IsShowing());
    PopupMessage::Show("Saved");
    RunSeconds(0.8);
    PopupMessage::Show("Saved again");
    RunSeconds(0.9);  // 1.7 s after the first show
    // Only 0.9 s have passed since the second Show. Counted from the first one, the toast would
    // already be gone.
    EXPECT_TRUE(toast->IsShowing());
    // The same path PopupMessage::Awake follows: the first child is the toast, and its first child
    // holds the text.
    EXPECT_EQ(toast->transform()->GetChild(0)->GetChild(0)->GetComponent<Text>()->text(),
              "Saved again");
    // Brings the time since the last Show to 1.1 s, past the one-second limit.
    RunSeconds(0.2);
    EXPECT_FALSE(toast->IsShowing());
}

// A short and a long message the game shows in its toast, in every language.
TEST_F(SmallWindowsTest, ToastFitsInEveryLanguage) {
    auto* toast = Place<PopupMessage>(ShellTemplates::kPopupMessage);
    for (const char* key : {"BuildPlan_Unlock_Succeed", "Ad_NotReady"}) {
        SCOPED_TRACE(key);
        // The text is looked up inside the callback, so it follows the language in use at each
        // call.
        const auto problems = LayoutCheck::InEveryLanguage(toast->gameObject(), key, [&] {
            PopupMessage::Show(Localize::Txt(key));
            Frames(1);
        });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
}

TEST_F(SmallWindowsTest, ARedPointSitsHiddenOnItsWidgetsTopRightCornerOrIsLeftOut) {
    GameObject* button = Box("Button", canvas->transform(), 100, 200, 300, 120);
    GameObject* point = RedPoint::AddTo(button);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->transform()->parent(), button->transform());
    EXPECT_FALSE(point->activeSelf());
    // AddTo returns the point inactive, so it is switched on before its place is measured.
    point->SetActive(true);
    RunSeconds(0.1);
    const Rect outer = AsRect(button->transform())->WorldRect();
    const Rect dot = AsRect(point->transform())->WorldRect();
    // Within the widget's top right corner.
    EXPECT_LT(dot.center().x, outer.xMax());
    EXPECT_LT(dot.center().y, outer.yMax());
    // With the two upper bounds, this keeps the dot's centre in a 60 by 60 square at the corner.
    EXPECT_GT(dot.center().x, outer.xMax() - 60);
    EXPECT_GT(dot.center().y, outer.yMax() - 60);

    // Without a template the widget shows no badge; nothing throws.
    Resources::Reset();
    // The reset dropped the registered templates, so the load finds nothing and AddTo returns
    // before it instantiates.
    EXPECT_EQ(RedPoint::AddTo(button), nullptr);
}

TEST_F(SmallWindowsTest, LaterSpinnerCallSupersedesTheEarlierOne) {
    auto* mini = Place<LoadingMini>(ShellTemplates::kLoadingMini);
    LoadingMini::Clear();
    EXPECT_FALSE(mini->IsShown());
    // A zero or negative duration starts no coroutine and leaves the spinner hidden.
    EXPECT_FALSE(LoadingMini::DisplayFor(0).IsRunning());
    EXPECT_FALSE(LoadingMini::DisplayFor(-1).IsRunning());
    EXPECT_FALSE(mini->IsShown());

    // The handle is kept to show later that the second call stopped this coroutine.
    Coroutine first = LoadingMini::DisplayFor(2);
    EXPECT_TRUE(first.IsRunning());
    EXPECT_TRUE(mini->IsShown());
    EXPECT_TRUE(mini->_animator->enabled());
    RunSeconds(1.0);
    // Called at 1.0 s, this moves the end from 2.0 s to 3.0 s.
    LoadingMini::DisplayFor(2);
    RunSeconds(1.5);  // past the first call's end
    // At 2.5 s the first call is over, yet the spinner stays up because the second call has 0.5 s
    // left.
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(mini->IsShown());
    // Reaches 3.1 s, past the second call's end; the animator must stop together with the spinner.
    RunSeconds(0.6);
    EXPECT_FALSE(mini->IsShown());
    EXPECT_FALSE(mini->_animator->enabled());
}

// No LoadingMini is placed here, so the static calls have no instance to act on and must return
// quietly.
TEST_F(SmallWindowsTest, SpinnerCallsWithoutAnInstanceDoNothing) {
    LoadingMini::Display();
    LoadingMini::Clear();
    EXPECT_FALSE(LoadingMini::DisplayFor(1).IsRunning());
}

class InfoTest : public SmallWindowsTest {
  protected:
    void SetUp() override {
        SmallWindowsTest::SetUp();
        // Works on a copy, so the changes below stay out of the set that GameTables() returned.
        auto set = std::make_shared<TableSet>(*GameTables());
        set->config.infoWnd = "Prefabs/UI/Info Wnd.prefab";
        InfoData row;
        row.Key() = "Help_Test";
        row.TitleEn() = "How it works";
        row.DescEn() = "Tap <st>monsters</st> to attack.";
        // Replaces the whole info table, which makes "Help_Test" the only key that can be found.
        set->config.info.dataArray = {row};
        TableRegistry::Publish(set);
    }
};

TEST_F(InfoTest, ShowInfoOpensTheRowAndClosesOnBackground) {
    GameObject::Create("Info")->AddComponent<InfoManager>();
    Frames(1);  // its start loads the template
    std::vector<std::string> clicked;
    // The handler captures the local `clicked` by reference. The connection is declared after the
    // vector and so is destroyed before it.
    ScopedConnection listening = InfoManager::OnClicked +=
        [&](const std::string& k) { clicked.push_back(k); };
    InfoPopupWnd* w = InfoManager::ShowInfo("Help_Test");
    EXPECT_EQ(w->titleText->text(), "How it works");
    // The row's <st> tag must come out as a colour tag.
    EXPECT_NE(w->descText->text().find("<color=#FFEC8B>monsters</color>"), std::string::npos);
    EXPECT_EQ(w->descText->text(),
              Localize::AutoFormat("Tap <color=#FFEC8B>monsters</color> to attack."));
    EXPECT_EQ(clicked, std::vector<std::string>{"Help_Test"});
    EXPECT_TRUE(Modal::IsCloseOnBackground(w->gameObject()));
    EXPECT_TRUE(Modal::IsDestroyWhenHidden(w->gameObject()));
    EXPECT_TRUE(w->IsCanBack());

    // Read before any frame has passed since ShowInfo, while the window is not yet fitted to its
    // text.
    const float before = static_cast<RectTransform*>(w->transform())->rect().height;
    Frames(2);  // the fit waits a frame for the layout
    const float after = static_cast<RectTransform*>(w->transform())->rect().height;
    EXPECT_LT(after, before);  // one line of text: the window shrinks to it

    // `w` must not be used once the window is destroyed; the Ref can still be asked, and reads as
    // empty by then.
    Ref<GameObject> go = w->gameObject();
    // This point lies on the background outside the window. The tap hides the window, and the
    // destroy-when-hidden setting then removes its object.
    Tap(20, 20);
    Frames(1);
    EXPECT_FALSE(go);
}

TEST_F(InfoTest, MissingKeyOrTemplateThrows) {
    EXPECT_THROW(InfoManager::ShowInfo("Help_Test"), std::logic_error);  // no manager started
    GameObject::Create("Info")->AddComponent<InfoManager>();
    Frames(1);
    // std::invalid_argument derives from std::logic_error, so expecting the narrower type tells an
    // unknown key apart from other logic errors.
    EXPECT_THROW(InfoManager::ShowInfo("Help_Nothing"), std::invalid_argument);
}

class LinkButtonTest : public ashvale::testing::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Records each address and reports success, so no browser starts and the tests can read
        // what would have been opened.
        LinkButton::SetOpener([this](const std::string& a) {
            opened.push_back(a);
            return true;
        });
    }
    // The Button is added before the LinkButton, whose start binds to its click. The object's name
    // matters too: the press counters checked below depend on it.
    LinkButton* Make(const std::string& name, const std::string& link) {
        GameObject* go = CreateUiObject(name, canvas->transform());
        go->AddComponent<Image>();
        go->AddComponent<Button>();
        auto* b = go->AddComponent<LinkButton>();
        b->_link = link;
        return b;
    }
    std::vector<std::string> opened;
};

TEST_F(LinkButtonTest, OnlyWebAddressesOpen) {
    struct Case {
        const char* link;
        const char* opens;  // null: refused
    };
    // Accepted links lose their outer spaces but keep their letter case. Refused are blank links,
    // links without a scheme or with one other than http or https, links without a host, and links
    // with a space or line break inside.
    const Case cases[] = {
        {"  https://example.org/game  ", "https://example.org/game"},
        {"http://example.org", "http://example.org"},
        {"HTTPS://Example.org/a?b=c#d", "HTTPS://Example.org/a?b=c#d"},
        {"", nullptr},
        {"   ", nullptr},
        {"/relative/path", nullptr},
        {"example.org", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"https://", nullptr},
        {"https:///path", nullptr},
        {"https://exa mple.org", nullptr},
        {"https://example.org/\n--help", nullptr},
    };
    for (const Case& c : cases) {
        // Every case shares this list, so it is emptied first; otherwise an earlier address would
        // fail the next check.
        opened.clear();
        Make("Link", c.link)->OpenLink();
        if (c.opens)
            EXPECT_EQ(opened, std::vector<std::string>{c.opens}) << c.link;
        else
            EXPECT_TRUE(opened.empty()) << c.link;
    }
}

TEST_F(LinkButtonTest, CommunityButtonsCountTheirPresses) {
    LinkButton* fb = Make("Facebook", "https://example.org/fb");
    LinkButton* other = Make("Site", "https://example.org");
    Frames(1);  // start binds the click
    for (int i = 1; i <= 3; ++i) {
        // Goes through the button's event rather than OpenLink, which also checks the binding made
        // at start.
        fb->GetComponent<Button>()->onClick.Invoke();
        EXPECT_EQ(CounterStore::GetCount("act_fb_setup"), i);
    }
    other->OpenLink();
    Make("Facebook", "not a link")->OpenLink();  // refused: not counted
    EXPECT_EQ(CounterStore::GetCount("act_fb_setup"), 3);
    Make("Discord", "https://example.org/dc")->OpenLink();
    EXPECT_EQ(CounterStore::GetCount("act_dc_setup"), 1);
    // Three presses, the site link and the last link make five; the refused link did not reach the
    // opener.
    EXPECT_EQ(opened.size(), 5u);
}

}  // namespace
}  // namespace ashvale

namespace ashvale {
namespace {
using namespace engine;

class ShieldAndControlsTest : public ashvale::testing::ShellFixture {};

TEST_F(ShieldAndControlsTest, ShieldTakesEveryTouchAndStaysATarget) {
    int clicks = 0;
    GameObject* below = Box("Below", canvas->transform(), 100, 100, 300, 300);
    below->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    GameObject* shieldGo = Box("Shield", canvas->transform(), 900, 1700, 10, 10, false);
    auto* shield = shieldGo->AddComponent<InputShield>();
    // The shield must ignore this request, or the tap below would get through to the button.
    shield->SetRaycastTarget(false);
    EXPECT_TRUE(shield->raycastTarget());
    Tap(200, 200);  // far outside the shield's own rectangle
    EXPECT_EQ(clicks, 0);
    shieldGo->SetActive(false);
    // The same tap now lands, which shows that the shield, not the position, stopped the first
    // one.
    Tap(200, 200);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ShieldAndControlsTest, CommonControlDestroysItsObject) {
    Ref<GameObject> go = GameObject::Create("Closable");
    go->AddComponent<CommonControl>()->Destroy();
    Frames(1);
    EXPECT_FALSE(go);
}

TEST_F(ShieldAndControlsTest, CameraAdaptorCentresTheCameraOnTheScreen) {
    // Set before the component is added, because its Awake reads the screen size; the halves are
    // checked before any frame runs.
    Screen::SetSize(1080, 1920);
    GameObject* go = GameObject::Create("Main Camera");
    auto* cam = go->AddComponent<Camera>();
    go->AddComponent<CameraAdaptor>();
    EXPECT_FLOAT_EQ(CameraAdaptor::HalfWidth, 540);
    EXPECT_FLOAT_EQ(CameraAdaptor::HalfHeight, 960);
    // The camera's size and position are applied in Start, which runs with the next frame.
    Frames(1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 1.780035f);
    const Vector3 p = go->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 540);
    EXPECT_FLOAT_EQ(p.y, 960);
    EXPECT_FLOAT_EQ(p.z, -10);
}

TEST_F(ShieldAndControlsTest, DesktopOpenerReportsAMissingProgram) {
    const char* old = std::getenv("PATH");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("PATH", dir.Path().c_str(), 1);  // an empty folder: no xdg-open there
    const bool opened = LinkButton::OpenWithDesktop("https://example.org");
    // Restored ahead of the checks, so a failing one cannot leave the changed PATH to later tests.
    setenv("PATH", saved.c_str(), 1);
    EXPECT_FALSE(opened);
    // Stops the test here when nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(Errors().empty());
    EXPECT_NE(Errors().back().find("xdg-open"), std::string::npos);
}

// The opener gets the address as its one argument, untouched: no shell ever sees it. A stand-in
// "xdg-open" writes what it received into a pipe the test waits on.
TEST_F(ShieldAndControlsTest, DesktopOpenerGetsTheAddressAsOneArgument) {
    const std::string fifo = (dir.Path() / "args").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string script = (dir.Path() / "xdg-open").string();
    {
        // The inner scope closes the stream, so the script is complete on disk before it is run.
        std::ofstream out(script);
        // Writes the argument count and then each argument, each followed by "|", because printf
        // repeats its format. One argument `a` gives "1|a|"; an address split in two would start
        // with "2|".
        out << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << fifo << "'\n";
    }
    ASSERT_EQ(chmod(script.c_str(), 0700), 0);
    // The read end is opened first because the script's redirect blocks until a reader exists.
    // O_NONBLOCK lets this open return without waiting for a writer.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    const char* old = std::getenv("PATH");
    const std::string saved = old ? old : "";
    setenv("PATH", dir.Path().c_str(), 1);
    // Holds a command substitution, a semicolon, quotes, backticks and a pipe, each of which a
    // shell would act on instead of passing through.
    const std::string address = "https://example.org/a?q=$(touch${IFS}x);echo'b'&c=`id`|d";
    const bool opened = LinkButton::OpenWithDesktop(address);
    setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(opened);

    std::string got;
    // Collects pieces until end of file, as the output may arrive in several reads. A read that
    // fails with -1 matches neither test and goes back to poll, which waits up to 20 seconds for
    // more.
    for (;;) {
        pollfd p{reader, POLLIN, 0};
        ASSERT_GT(poll(&p, 1, 20000), 0) << "the opener never wrote";
        char buf[512];
        const ssize_t n = read(reader, buf, sizeof buf);
        if (n > 0) got.append(buf, static_cast<std::size_t>(n));
        if (n == 0) break;  // the writer closed its end
    }
    close(reader);
    EXPECT_EQ(got, "1|" + address + "|");
}

TEST_F(ShieldAndControlsTest, ShellTextsExistInEveryServedLanguage) {
    const char* keys[] = {"Common_Ok", "Common_Return",         "Common_Soul",     "Quit_Title",
                          "Quit_Desc", "StoreReview_Satisfied", "StoreReview_Soso"};
    for (auto language : LocalizationManager::ServedLanguages) {
        UseLanguage(std::string(language));
        for (const char* key : keys) {
            const std::string text = Txt(key);
            EXPECT_FALSE(text.empty()) << language << " " << key;
            // A text equal to its key counts as missing, just like an empty one.
            EXPECT_NE(text, key) << language;
        }
    }
}

}  // namespace
}  // namespace ashvale
