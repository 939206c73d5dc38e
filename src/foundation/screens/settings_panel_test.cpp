// The settings window as a player sees it: both variants fit in every language, the whole
// row of a language is its tap target, and the device code is shown whole.
#include "foundation/screens/settings_panel.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/shell/layout_check.h"
#include "services/device_code.h"

namespace ashvale {
namespace {
using namespace engine;

class SettingsPanelTest : public ashvale::testing::GameFixture {
  protected:
    SettingsPanelUiController* Build(bool mainScreen) {
        auto* panel = SettingsPanelUiController::Build(canvas->transform(), mainScreen);
        panel->OpenWnd();
        Frames(2);
        return panel;
    }
};

TEST_F(SettingsPanelTest, BothVariantsFitInEveryLanguage) {
    for (bool mainScreen : {false, true}) {
        SCOPED_TRACE(mainScreen ? "main screen" : "title page");
        auto* panel = Build(mainScreen);
        const auto problems = LayoutCheck::InEveryLanguage(panel->gameObject(), "Settings Panel",
                                                           [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
        panel->Close();
        DestroyImmediate(panel->gameObject());
    }
}

TEST_F(SettingsPanelTest, TheDeviceCodeIsShownWhole) {
    auto* panel = Build(false);
    Canvas::ForceUpdateCanvases();
    const std::string id = "ID: " + DeviceCode::Create().ToString();
    ASSERT_EQ(panel->idText->text(), id);
    const Rect box = AsRect(panel->idText->transform())->rect();
    EXPECT_LE(panel->idText->preferredHeight(), box.height);
    EXPECT_LE(panel->idText->Layout().width, box.width);
}

// The language changed elsewhere (a loaded save, a cloud copy) while the window was closed:
// opening it shows the language in use, and only that one, on.
TEST_F(SettingsPanelTest, OpeningShowsOnlyTheLanguageInUse) {
    auto* panel = Build(false);
    panel->Close();
    Frames(1);
    localization->ChangeLanguage("Russian");
    panel->OpenWnd();
    Frames(1);
    const auto toggles = panel->LanguageToggles();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const std::string language = SettingsPanelUiController::kLanguages[i];
        ASSERT_TRUE(*toggles[i]) << language;
        EXPECT_EQ((*toggles[i])->isOn(), language == "Russian") << language;
    }
}

}  // namespace
}  // namespace ashvale
