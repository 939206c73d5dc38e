// The layout check names what is wrong, where, and in which language.
#include "foundation/shell/layout_check.h"

#include <gtest/gtest.h>

#include "foundation/shell/page_kit.h"
#include "foundation/shell/testing/shell_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

// Supplies the canvas the pages are built on and Frames, which lets them settle.
class LayoutCheckTest : public ashvale::testing::ShellFixture {};

// A small page with one fault at a time.
TEST_F(LayoutCheckTest, TheLayoutCheckNamesPageWidgetLanguageAndText) {
    // Each case builds its content in a column. The expected text is matched as a beginning and
    // the expected message as a part, so an empty text accepts whatever the problem quotes.
    const struct {
        const char* name;
        std::function<void(kit::Box&)> build;
        const char* path;  // empty: no problem expected
        const char* text;
        const char* what;
    } cases[] = {
        {"fits",
         [](kit::Box& b) {
             b.Label("Label", ui_text::Back);
             b.Button("Ok Btn", ui_text::Back, UiKit::ButtonStyle::Confirm);
         },
         "", "", ""},
        {"a label wider than its box",
         [](kit::Box& b) {
             // Without wrapping the long description stays on one line, so it is the width that
             // fails.
             kit::Box row = b.Row("Row");
             row.Height(60);
             row.Label("Label", ui_text::SaveListDesc, {.wrap = false});
         },
         "Test Page/Column/Row/Label", "Your recent saves", "needs "},
        {"a wrapped text taller than its box",
         [](kit::Box& b) {
             // The same text is used twice: the label in the column is free to take the height it
             // needs, while the pinned box is held at 300x40, so the fault is expected on the
             // second.
             b.Label("Label", ui_text::SaveListDesc);
             b.Pin("Fixed", {0.5f, 0}, {0, 100}, {300, 40}).Label("Desc", ui_text::SaveListDesc);
         },
         "Test Page/Column/Fixed/Desc", "Your recent saves", "in a box of 300x40"},
        {"siblings over each other",
         [](kit::Box& b) {
             // Two squares of 200 set 50 apart share 200 - 50 = 150 in each direction. B is the
             // later child, so the problem carries its path and names A.
             b.Pin("A", {0.5f, 0.5f}, {0, 0}, {200, 200}).Picture("P", "UI/Kit/Card");
             b.Pin("B", {0.5f, 0.5f}, {50, 50}, {200, 200}).Picture("P", "UI/Kit/Card");
         },
         "Test Page/Column/B", "", "overlaps its sibling 'A' by 150x150"},
        {"a small tap target",
         [](kit::Box& b) {
             // 60 is below the least size of 96 even with the slack added.
             UiKit::CloseButton(b.Pin("Close", {1, 1}, {-40, -40}, {60, 60}).go());
         },
         "Test Page/Column/Close", "", "tap target 60x60 is under the least 96x96"},
        {"off the screen",
         [](kit::Box& b) {
             // Pinned to the corner, the picture reaches past the edge. No mask cuts it, so the
             // message gives its full size.
             b.Pin("Off", {1, 1}, {0, 0}, {200, 200}).Picture("P", "UI/Kit/Card");
         },
         "Test Page/Column/Off/P", "", "runs off the screen (200x200)"},
        {"a picture larger than the screen inside a mask",
         [](kit::Box& b) {
             // The picture exceeds the 1080x1920 screen, but the mask leaves only a 400x400 part
             // in the middle, which lies on the screen.
             kit::Box view = b.Pin("View", {0.5f, 0.5f}, {0, 0}, {400, 400});
             view.go()->AddComponent<RectMask2D>();
             view.Pin("World", {0.5f, 0.5f}, {0, 0}, {1200, 2400}).Picture("P", "UI/Kit/Card");
         },
         "", "", ""},
        {"a mask past the screen's edge",
         [](kit::Box& b) {
             // The same mask moved to the corner: now the visible part itself crosses the edge,
             // and the message gives 400x400, not the picture's 1200x2400.
             kit::Box view = b.Pin("View", {1, 1}, {0, 0}, {400, 400});
             view.go()->AddComponent<RectMask2D>();
             view.Pin("World", {0.5f, 0.5f}, {0, 0}, {1200, 2400}).Picture("P", "UI/Kit/Card");
         },
         "Test Page/Column/View/World/P", "", "runs off the screen (400x400)"},
        {"a missing picture", [](kit::Box& b) { b.Picture("Missing", "UI/NoSuchPicture"); },
         "Test Page/Column/Missing", "", "placeholder of 'UI/NoSuchPicture'"},
    };
    for (const auto& c : cases) {
        // Adds the case's name to a failure, since all cases share the assertions below.
        SCOPED_TRACE(c.name);
        kit::Page page("Test Page", canvas->transform());
        kit::Box column = page.root().Column("Column");
        c.build(column);
        // Lets the new page lay itself out before the first language switch.
        Frames(1);
        const auto problems =
            LayoutCheck::InEveryLanguage(page.root().go(), "Test Page", [this] { Frames(1); });
        if (!*c.path) {
            EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
        } else {
            // A failed ASSERT leaves the test at once, so the cases after it do not run.
            ASSERT_FALSE(problems.empty());
            // English is the fourth language checked; its text is the one quoted here.
            const LayoutProblem* english = nullptr;
            // The last English problem wins, so where a case gives several, the one reported last
            // is compared.
            for (const auto& p : problems)
                if (p.language == "English") english = &p;
            ASSERT_NE(english, nullptr) << LayoutCheck::Report(problems);
            EXPECT_EQ(english->page, "Test Page");
            EXPECT_EQ(english->path, c.path);
            // Finding the text at position 0 means the quoted text begins with it; the rest of the
            // long description is not compared.
            EXPECT_EQ(english->text.rfind(c.text, 0), 0u) << english->text;
            EXPECT_NE(english->what.find(c.what), std::string::npos) << english->what;
            EXPECT_NE(english->Describe().find("[English] " + std::string(c.path)),
                      std::string::npos);
        }
        // Removes this page before the next case builds one of the same name on the same canvas.
        DestroyImmediate(page.root().go());
    }
}

}  // namespace
}  // namespace ashvale
