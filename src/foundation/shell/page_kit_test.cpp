// The page kit: catalogue entries resolve, bindings fail at build time with the page's and
// the field's names, and bound labels follow the language.
#include "foundation/shell/page_kit.h"

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/testing/shell_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

class PageKitTest : public ashvale::testing::ShellFixture {};

TEST_F(PageKitTest, EveryCatalogueEntryResolves) {
    const auto& rows = GameTables()->config.uiText.dataArray;
    for (TextKey k : ui_text::All()) {
        const UiTextData* row = nullptr;
        // The loop runs to the end, so if a key stood in the table twice, the last row would be
        // the one checked.
        for (const auto& r : rows)
            if (r.Key() == k.key) row = &r;
        // Asserts rather than expects, because the row is dereferenced next. The checks on each
        // language only expect, so one run lists all the blank texts of the keys it reaches.
        ASSERT_NE(row, nullptr) << k.key << " is not in the UI text table";
        const struct {
            const char* language;
            const std::string& text;
        } served[] = {{"Simplified Chinese", row->SimplifiedChinese()},
                      {"Traditional Chinese", row->TraditionalChinese()},
                      {"Japanese", row->Japanese()},
                      {"English", row->English()},
                      {"Korean", row->Korean()},
                      {"Russian", row->Russian()}};
        for (const auto& s : served) EXPECT_FALSE(s.text.empty()) << k.key << " in " << s.language;
    }
    for (const char* path : ui_art::All())
        EXPECT_FALSE(Sprites::Load(path)->IsPlaceholder()) << path;
}

TEST_F(PageKitTest, ABindingWithoutTargetStopsTheBuildNamingPageAndField) {
    kit::Page page("Test Page", canvas->transform());
    // The names form the path "Column/Ok Btn" that the last binding looks up.
    page.root().Column("Column").Button("Ok Btn", ui_text::Back, UiKit::ButtonStyle::Confirm);
    Ref<Button> button;
    Ref<Text> text;
    // Each case reaches a different failure in Page::Bind: a null target, a path that finds no
    // object, and an object without the component asked for.
    const struct {
        const char* name;
        std::function<void()> bind;
        const char* expected;
    } cases[] = {
        {"null", [&] { page.Bind<Button>("okBtn", button, static_cast<Button*>(nullptr)); },
         "page 'Test Page': field 'okBtn': no target"},
        {"no object", [&] { page.Bind("okBtn", button, "Column/Cancel Btn"); },
         "page 'Test Page': field 'okBtn': nothing at 'Column/Cancel Btn'"},
        {"no component", [&] { page.Bind("title", text, "Column"); },
         "page 'Test Page': field 'title': no such component at 'Column'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.bind();
            // Reached only when the binding returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            // The whole message is compared, so new wording in Page::Fail or Bind has to be
            // repeated in the cases above.
            EXPECT_STREQ(e.what(), c.expected);
        }
    }
    // The failed bindings threw before assigning, so the same field can now be bound properly.
    page.Bind("okBtn", button, "Column/Ok Btn");
    EXPECT_EQ(button->gameObject()->name, "Ok Btn");
}

TEST_F(PageKitTest, BoundLabelsFollowTheLanguageWhileHidden) {
    kit::Page page("Test Page", canvas->transform());
    // The window is never shown in this test, so its labels can change only through the listener
    // that Bind connected, not through OnEnable.
    kit::WindowParts w = page.Window("Window", ui_text::SettingTitle, {800, 600});
    Text* label = w.body.Label("Label", ui_text::SaveList);
    kit::ButtonParts back = w.body.Button("Back Btn", ui_text::Back, UiKit::ButtonStyle::Cancel);
    EXPECT_EQ(label->text(), Txt("Setting_SaveList"));
    localization->ChangeLanguage(LocalizationManager::Russian);
    EXPECT_EQ(label->text(), Localize::Txt("Setting_SaveList"));
    EXPECT_EQ(back.label->text(), Localize::Txt("Common_Return"));
    EXPECT_EQ(w.title->text(), Localize::Txt("Setting_Title"));
    // Guards against a language switch that did nothing: label and table would then still agree on
    // the English text.
    EXPECT_NE(label->text(), "Saves");
}

// A window made from a template (the modal layer's windows are copies) kept the language it
// was first shown in: the copy's labels were not listening.
TEST_F(PageKitTest, LabelsOfACopiedTemplateFollowTheLanguage) {
    GameObject* templ = CreateUiObject("Template", nullptr);
    kit::Page page("Template", templ);
    Text* original = page.root().Label("Label", ui_text::SaveList);
    GameObject* copy = Instantiate(templ, canvas->transform());
    // Gives the copy a frame to wake, since its OnEnable is what connects the listener.
    Frames(1);
    Text* label = copy->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    // Makes sure the label under test is the copy's, as the original was bound directly and would
    // follow anyway.
    ASSERT_NE(label, original);
    localization->ChangeLanguage(LocalizationManager::Russian);
    EXPECT_EQ(label->text(), Localize::Txt("Setting_SaveList"));
    EXPECT_NE(label->text(), "Saves");
    // The template has no parent, so it is destroyed by hand instead of going with the canvas.
    DestroyImmediate(templ);
}

}  // namespace
}  // namespace ashvale
