// The save list as a player sees it: an empty list says there is nothing yet, a row writes
// its colons as the language does, and the window with all five rows fits in every language.
#include "foundation/screens/save_list_window.h"

#include <gtest/gtest.h>

#include "engine/time.h"
#include "engine/time/clock.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/shell/layout_check.h"

namespace ashvale {
namespace {
using namespace engine;

class SaveListWindowTest : public ashvale::testing::GameFixture {
  protected:
    // Repeats the reset at the end of Snapshots, because a failed ASSERT_TRUE there returns early
    // and would leave the clock calling a lambda whose captured local is gone.
    void TearDown() override {
        Clock::SetWallClock(nullptr);
        GameFixture::TearDown();
    }
    // `count` auto-saves, 30 s apart.
    void Snapshots(int count) {
        SaveListManager::Init();
        DateTime at{2026, 12, 30, 18, 0, 0};
        // The lambda holds `at` by reference, so advancing the variable below moves the wall clock
        // without setting it again.
        Clock::SetWallClock([&at] { return at; });
        for (int i = 0; i < count; ++i) {
            SaveManager::data().Save("Hero/Lv", i + 1);
            SaveManager::data().Save("Time/SaveTime", at.ToString("yyyy/MM/dd HH:mm:ss"));
            SaveManager::data().Save("LevelLimit", 40);
            ASSERT_TRUE(SaveManager::Save("auto"));
            // Thirty seconds a step give each save its own time: the 45th is written at 18:00:00 +
            // 44 * 30 s = 18:22:00.
            at = at + TimeSpan::FromSeconds(30);
        }
        Clock::SetWallClock(nullptr);
    }
    // The shown texts of the window that read `text`.
    static int Showing(SaveListController* list, const std::string& text) {
        int n = 0;
        // The comparison adds 0 or 1 for each text found.
        for (auto* t : list->GetComponentsInChildren<Text>(false)) n += t->text() == text;
        return n;
    }
    SaveListController* Show() {
        auto* list = SaveListController::Build(canvas->transform());
        list->gameObject()->SetActive(true);
        Frames(2);
        return list;
    }
};

TEST_F(SaveListWindowTest, AnEmptyListSaysThereAreNoSavesYet) {
    SaveListManager::Init();
    auto* list = Show();
    EXPECT_EQ(Showing(list, Txt("SaveList_Empty")), 1);
    EXPECT_EQ(list->listGo->childCount(), 0);
    // Hiding and activating the same window again checks that a reopened list picks up saves made
    // since it was last shown.
    list->Hide();
    Snapshots(1);
    list->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(Showing(list, Txt("SaveList_Empty")), 0);
    EXPECT_EQ(list->listGo->childCount(), 1);
}

TEST_F(SaveListWindowTest, ARowWritesItsColonsAsTheLanguageDoes) {
    // The full-width colon has no space after it, while the ASCII one does. Describe is static, so
    // the text is checked without building a window, including the line break that ends the last
    // line.
    const struct {
        const char* language;
        const char* colon;
    } cases[] = {{"English", ": "},
                 {"Russian", ": "},
                 {"Korean", ": "},
                 {"Japanese", "："},
                 {"Simplified Chinese", "："},
                 {"Traditional Chinese", "："}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        localization->ChangeLanguage(c.language);
        EXPECT_EQ(DataInfoController::Describe("26/12/30", 7, 40),
                  Localize::Txt("SaveList_SaveTime") + c.colon + "26/12/30\n" +
                      Localize::Txt("SaveList_Level") + c.colon + "7\n" +
                      Localize::Txt("SaveList_LevelLimit") + c.colon + "40\n");
    }
}

TEST_F(SaveListWindowTest, TheWindowFitsInEveryLanguage) {
    // The empty case has to come first, since the saves of one round are still there in the next.
    // With 45 snapshots, taking every tenth gives the 1st, 11th, 21st, 31st and 41st, which are
    // the five rows of a full list.
    for (int count : {0, 45}) {
        SCOPED_TRACE(count);
        if (count) Snapshots(count);
        auto* list = Show();
        const auto problems =
            LayoutCheck::InEveryLanguage(list->gameObject(), "Save List", [this, list] {
                list->UpdateUi();  // the rows are written in the language they are shown in
                Frames(1);
            });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
        // Both rounds build under the same canvas, so the first window is removed before the
        // second is laid out.
        DestroyImmediate(list->gameObject());
    }
}

}  // namespace
}  // namespace ashvale
