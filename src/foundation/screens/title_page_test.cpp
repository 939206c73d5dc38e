// The title page: the buttons by save state, the logo by language, the version text, the
// announcement and network hint, and the notice of a recovered save.
#include "foundation/screens/title_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "foundation/localization/localize.h"
#include "foundation/net/web_server_manager.h"
#include "foundation/save/save_version.h"
#include "foundation/screens/scenes.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/screens/view_manager.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
namespace {

// Drives the real page in a headless world: a test prepares the save on disk, calls Open to load
// the first scene, and then acts through the page's methods, its events or fed input.
class TitlePageTest : public testing::GameFixture {
  protected:
    // The first scene, as the program starts it, with the save left by `prepare`.
    TitlePageUiController* Open() {
        // The scenes must be registered before one can be loaded by name.
        Scenes::Register();
        (void)engine::SceneManager::LoadSceneAsync(Scenes::kFirstScene);
        // The load is spread over frames, so its full count and one more must pass before the page
        // is looked up. The result is null if no page was built.
        Frames(engine::SceneManager::kLoadFrames + 1);
        return engine::FindObjectOfType<TitlePageUiController>();
    }
    // A fresh run of the program on an empty data folder.
    void FreshRun() {
        // For tests that loop over cases, since the framework calls SetUp just once per test. The
        // files go between TearDown and SetUp, so the new run cannot find the old save; the folder
        // itself stays.
        TearDown();
        for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
            std::filesystem::remove_all(e.path());
        SetUp();
    }
    // An unset button counts as hidden. Only the button's own flag is read, not those of its
    // parents.
    static bool Shown(const engine::Ref<engine::Button>& b) {
        return b && b->gameObject()->activeSelf();
    }
    // The title page's windows and how a player opens each (the server opens the
    // announcement).
    struct WindowCase {
        const char* name;
        // Null where no page method opens the window; OpenWindow then activates it directly.
        void (TitlePageUiController::*open)();
        // A pointer to member, so one constant table serves whichever page Open has just built.
        engine::Ref<engine::GameObject> TitlePageUiController::*window;
    };
    static constexpr WindowCase kWindows[] = {
        {"credits", &TitlePageUiController::ShowCredits, &TitlePageUiController::creditsPanel},
        {"save list", &TitlePageUiController::ShowSaveList, &TitlePageUiController::saveListPanel},
        {"restart notice", &TitlePageUiController::Restart,
         &TitlePageUiController::restartNoticePanel},
        {"announcement", nullptr, &TitlePageUiController::announcementPanel},
    };
    static engine::GameObject* OpenWindow(TitlePageUiController* title, const WindowCase& c) {
        engine::GameObject* window = (title->*c.window).Get();
        if (c.open)
            (title->*c.open)();
        else
            window->SetActive(true);
        return window;
    }
    // The key is held for one frame and then released, so a second call counts as a new press. The
    // last two frames give the page time to react before the test looks.
    void PressBack() {
        engine::Input::Feed(engine::input_events::KeyDown{engine::KeyCode::Escape});
        Frames(1);
        engine::Input::Feed(engine::input_events::KeyUp{engine::KeyCode::Escape});
        Frames(2);
    }
    // Quit questions open on the modal layer.
    static int QuitQuestions() {
        // Other confirm windows may exist, so only those that are visible and carry the quit title
        // are counted; each match adds 1.
        int n = 0;
        for (auto* w : engine::FindObjectsOfType<CommonConfirmWindow>())
            n += w->gameObject()->activeInHierarchy() &&
                 w->titleText->text() == Localize::Txt("Quit_Title");
        return n;
    }
    void WriteSave(const std::string& version) {
        SaveManager::data().Save(SaveVersion::kKey, version);
        ASSERT_TRUE(SaveManager::Save("setup"));
        // Forgets the state in memory, so the page has to read the save from disk as a new start
        // would. The assertion above leaves only this helper, not the calling test, when it fails.
        SaveManager::Reset();
        SaveVersion::Reset();
    }
};

TEST_F(TitlePageTest, ButtonsFollowTheSaveState) {
    const struct {
        const char* version;  // nullptr: no save file
        bool newGame, continueAndRestart, continueEnters;
    } cases[] = {
        {nullptr, true, false, false},
        {"v1.1", false, true, true},
        // Not accepted: moved aside at the title, so the page offers a new game.
        {"v2.0", true, false, false},
        // A newer minor version stays, and Continue does nothing for it.
        {"v1.5", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version ? c.version : "no save");
        // The "v1.1" case writes a save and starts a scene change; either would spoil the "v1.5"
        // case, which expects no change to have started.
        FreshRun();
        if (c.version) WriteSave(c.version);
        auto* title = Open();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(Shown(title->newGameBtn), c.newGame);
        EXPECT_EQ(Shown(title->continueBtn), c.continueAndRestart);
        EXPECT_EQ(Shown(title->restartBtn), c.continueAndRestart);
        EXPECT_TRUE(Shown(title->creditsBtn));
        if (c.continueAndRestart) {
            title->Continue();
            // Read with no frame in between, so Continue must mark the change as started before it
            // returns.
            EXPECT_EQ(ViewManager::SceneChangeStarted(), c.continueEnters);
        }
    }
}

// What a player does in the window: a click on New Game goes through the pointer events to the
// button, and the change leads to the battle.
TEST_F(TitlePageTest, AClickOnNewGameLeadsToTheBattle) {
    auto* title = Open();
    ASSERT_TRUE(title->newGameBtn->gameObject()->activeSelf());
    // The point is fixed, so a new position or size for the choices in Build can move the button
    // away from it.
    Tap(540, 760);  // the middle of the New Game button
    ASSERT_TRUE(ViewManager::SceneChangeStarted());
    // Stops after 300 frames at the latest; the check below tells a finished change from a loop
    // that ran out.
    for (int i = 0; i < 300 && !ViewManager::SceneChangeDone(); ++i) Frames(1);
    EXPECT_TRUE(ViewManager::SceneChangeDone());
    EXPECT_EQ(GameManager::EnteredStage(), "Forest_1");
}

TEST_F(TitlePageTest, VersionTextAndLabels) {
    // Set before Open because Start reads the version once, putting "v" before it: "1.2.3" is
    // shown as "v1.2.3".
    WebServerManager::SetApplicationVersion("1.2.3");
    auto* title = Open();
    EXPECT_EQ(title->gameVersion->text(), "v1.2.3");
    EXPECT_EQ(title->newGameBtn->GetComponentInChildren<engine::Text>()->text(),
              Localize::Txt("TitlePageUi_BtnText_NewGameBtn"));
    // The path is made of the object names in the layout, so renaming one of them there makes this
    // lookup fail.
    auto* credits = title->creditsPanel->transform()->Find("Panel/Body/Text");
    EXPECT_EQ(credits->gameObject()->GetComponent<engine::Text>()->text(),
              Localize::Txt("TitlePageUi_CreditsPanel_Content"));
}

TEST_F(TitlePageTest, LogoByLanguageAndAnUnknownLanguageKeepsTheLogo) {
    auto* title = Open();
    title->logoSc = "Sc";
    title->logoTc = "Tc";
    title->logoJp = "Jp";
    title->logoEn = "En";
    title->logoKr = "Kr";
    const struct {
        const char* language;
        const char* logo;
    } cases[] = {{"Simplified Chinese", "Sc"},
                 {"Traditional Chinese", "Tc"},
                 {"Japanese", "Jp"},
                 {"English", "En"},
                 {"Korean", "Kr"},
                 {"Russian", "En"},
                 {"Thai", ""}};
    for (const auto& c : cases) EXPECT_EQ(title->LogoFor(c.language), c.logo) << c.language;
}

TEST_F(TitlePageTest, RestartAsksFirstAndItsConfirmStartsANewGame) {
    WriteSave("v1.1");
    auto* title = Open();
    title->Restart();
    ASSERT_TRUE(title->restartNoticePanel->activeSelf());
    // Opening the question alone must not touch the game; the change may start only with the
    // confirm below.
    EXPECT_FALSE(ViewManager::SceneChangeStarted());
    auto* confirm = title->restartNoticePanel->transform()->Find("Panel/Body/Buttons/Confirm Btn");
    // Runs the button's listeners directly, without a pointer event: they close the notice and
    // call NewGame.
    confirm->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(ViewManager::SceneChangeStarted());
    // Continue starts a scene change as well, so this flag is what proves that a new game was
    // chosen.
    EXPECT_TRUE(GameManager::IsNewGame);
}

TEST_F(TitlePageTest, NetworkHintShowsOnAFailedFetchAndHidesOnTheNextAnnouncement) {
    auto* title = Open();
    // The web events are raised by hand, so the test needs no server and no waiting.
    WebServerManager::OnGetFileFailedAction.Invoke();
    EXPECT_TRUE(title->networkErrorHint->activeSelf());
    // Without data CheckAnnouncement would hide the hint and return before it reached the panel.
    WebServerManager::AnnouncementData = ServerAnnouncement{};
    // A list without the program's own version lets the announcement show; the list further down
    // holds that version and keeps it hidden.
    WebServerManager::AnnouncementServerVersions = std::vector<std::string>{"0.0.1"};
    WebServerManager::OnGetAnnouncementAction.Invoke();
    EXPECT_FALSE(title->networkErrorHint->activeSelf());
    EXPECT_TRUE(title->announcementPanel->activeSelf());
    // Closed by hand, so the last check shows that the second answer does not open it again.
    title->announcementPanel->SetActive(false);
    WebServerManager::AnnouncementServerVersions =
        std::vector<std::string>{WebServerManager::ApplicationVersion()};
    WebServerManager::OnGetAnnouncementAction.Invoke();
    EXPECT_FALSE(title->announcementPanel->activeSelf());
}

TEST_F(TitlePageTest, ADamagedSaveIsRecoveredAndThePlayerIsTold) {
    const struct {
        bool backup;
        const char* key;
    } cases[] = {{true, "TitlePageUi_SaveRecovered"}, {false, "TitlePageUi_SaveLost"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        FreshRun();
        WriteSave("v1.1");
        if (c.backup) {
            SaveManager::data().Save("x", 1);
            ASSERT_TRUE(SaveManager::Save("backup made"));  // the second save keeps a backup
            // Drops the state in memory, so that the damage done to the file below is met when the
            // page opens it.
            SaveManager::Reset();
        } else {
            // With no backup left, the recovery can only start empty, which leads to the other
            // notice.
            engine::SaveFile::DeleteFile(engine::SaveFile::BackupPath(SaveManager::kSaveFileName));
        }
        // Written last and over the main file only, so a backup made above stays readable.
        std::ofstream(dir.Path() / SaveManager::kSaveFileName, std::ios::trunc) << "{ broken";
        auto* title = Open();
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(title->saveNotice->activeSelf());
        EXPECT_EQ(title->saveNotice->GetComponentInChildren<engine::Text>()->text(),
                  Localize::Txt(c.key));
        // Expected in both cases: the damaged file is kept under its own name whether or not a
        // backup could replace it.
        EXPECT_TRUE(engine::SaveFile::FileExists(SaveManager::kCorruptedFileName));
    }
}

// The back key closes the window on top; only with nothing open does it ask to quit.
TEST_F(TitlePageTest, TheBackKeyClosesTheOpenWindowInsteadOfAskingToQuit) {
    auto* title = Open();
    // One page serves all the windows, so each must really be closed by the back key before the
    // next is opened.
    for (const auto& c : kWindows) {
        SCOPED_TRACE(c.name);
        engine::GameObject* window = OpenWindow(title, c);
        ASSERT_TRUE(window->activeSelf());
        PressBack();
        EXPECT_FALSE(window->activeSelf());
        EXPECT_EQ(QuitQuestions(), 0);
    }
    PressBack();  // nothing open now
    // The control for the zeros above: the same key does ask to quit once no window is there to
    // take it.
    EXPECT_EQ(QuitQuestions(), 1);
}

// A window over the page takes every tap: the page's buttons below it never get one.
TEST_F(TitlePageTest, APageButtonTakesNoTapThroughAnOpenWindow) {
    auto* title = Open();
    // The layout must be worked out before the button's place is read, or the taps could miss it.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector2 saves =
        engine::AsRect(title->saveListBtn->transform())->WorldRect().center();
    for (const auto& c : kWindows) {
        // The save list is what the tap would open, so while it is itself the open window its
        // state would prove nothing.
        if (c.window == &TitlePageUiController::saveListPanel) continue;
        SCOPED_TRACE(c.name);
        engine::GameObject* window = OpenWindow(title, c);
        Tap(saves.x, saves.y);
        EXPECT_FALSE(title->saveListPanel->activeSelf());
        window->SetActive(false);
    }
    Tap(saves.x, saves.y);  // with nothing over it the button works
    // Shows that the point really lies on the button, so the taps above failed because of the
    // windows and not by a miss.
    EXPECT_TRUE(title->saveListPanel->activeSelf());
}

TEST_F(TitlePageTest, ThePageAndItsWindowsFitInEveryLanguage) {
    const struct {
        const char* name;
        // Decides which of the main choices are on the page while it is measured: New Game, or
        // Continue and Restart.
        bool save;
        engine::Ref<engine::GameObject> TitlePageUiController::*window;
    } cases[] = {
        {"first start", false, nullptr},
        {"with a save", true, nullptr},
        {"credits", false, &TitlePageUiController::creditsPanel},
        {"restart notice", true, &TitlePageUiController::restartNoticePanel},
        {"network hint", false, &TitlePageUiController::networkErrorHint},
        {"save notice", false, &TitlePageUiController::saveNotice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRun();
        if (c.save) WriteSave("v1.1");
        auto* title = Open();
        // These saves are absent or intact and no fetch is awaited, so the window or notice is
        // switched on by hand to be measured.
        if (c.window) (title->*c.window)->SetActive(true);
        if (c.window == &TitlePageUiController::saveNotice) {
            // The longest notice, as a damaged save that could not be restored shows it.
            if (auto* l = title->saveNotice->GetComponentInChildren<kit::LocalizedText>(true))
                l->Bind(ui_text::SaveLost);
            else
                title->saveNotice->GetComponentInChildren<engine::Text>(true)->SetText(
                    Txt("TitlePageUi_SaveLost"));
        }
        // The check is given a way to run a frame, so the page can lay itself out again during it.
        const auto problems =
            LayoutCheck::InEveryLanguage(title->gameObject(), "Title Page", [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
}

}  // namespace
}  // namespace ashvale
