/*
 * Renders the dialog, the info window, the toast and the spinner into 1080 by 1920 images and
 * saves them as sheets. The dialog test also samples single pixels to show that the page behind is
 * dimmed and the dialog's paper is not. The fixture installs its own renderer, draws a simple page
 * behind the modal layer and must take the renderer out again at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/info_manager.h"
#include "foundation/shell/loading_mini.h"
#include "foundation/shell/popup_message.h"
#include "foundation/shell/testing/shell_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

class ConfirmWindowRender : public ashvale::testing::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Graphics::SetRenderer(&renderer);
        Graphics::clearColor = Color{0, 0, 0, 1};
        // A stand-in for the page behind the dialog: sky, ground and a bar, so the dimming shows.
        canvas->transform()->Find("Modal")->SetAsLastSibling();
        Image* sky = Box("Sky", canvas->transform(), 0, 0, 1080, 1920)->GetComponent<Image>();
        sky->SetColor(Color{0.45f, 0.70f, 0.92f, 1});
        Box("Ground", canvas->transform(), 0, 0, 1080, 620)
            ->GetComponent<Image>()
            ->SetColor(Color{0.36f, 0.62f, 0.30f, 1});
        Image* bar = Box("Bar", canvas->transform(), 40, 1760, 1000, 120)->GetComponent<Image>();
        bar->SetColor(Color{0.85f, 0.35f, 0.25f, 1});
        bar->cornerRadius = 30;
        // The boxes were added after Modal and later siblings draw on top, so Modal is moved to
        // the end again to cover them.
        canvas->transform()->Find("Modal")->SetAsLastSibling();
        InitModal();
    }
    void TearDown() override {
        // The renderer is a member of the fixture and is destroyed after TearDown, so Graphics has
        // to let go of it here.
        Graphics::SetRenderer(nullptr);
        ShellFixture::TearDown();
    }
    // Drops the alpha byte: 0xF3E3C3FF becomes 0xF3E3C3, so red is bits 16 to 23 and blue the
    // lowest 8.
    std::uint32_t Rgb(int x, int y) { return renderer.ReadPixels()->PixelRGBA(x, y) >> 8; }
    SdlRenderer renderer{1080, 1920};
};

TEST_F(ConfirmWindowRender, DialogOverADimmedPage) {
    struct Lang {
        std::string language;
        const char* title;
        const char* desc;
        const char* file;
    };
    const Lang langs[] = {{std::string(LocalizationManager::English), "Quit_Title", "Quit_Desc",
                           "shell_confirm_window.png"},
                          {std::string(LocalizationManager::Japanese), "Quit_Title", "Quit_Desc",
                           "shell_confirm_window_ja.png"},
                          {std::string(LocalizationManager::English), "BuildPlan_Unlock_Title",
                           "BuildPlan_Unlock_Desc", "shell_confirm_long_title.png"},
                          {std::string(LocalizationManager::Russian), "BuildPlan_UnlockPlan_Title",
                           "BuildPlan_Unlock_Desc", "shell_confirm_long_title_ru.png"}};
    for (const Lang& l : langs) {
        // Set before Create, because the texts are looked up as its arguments are built.
        UseLanguage(l.language);
        CommonConfirmWindow* w = CommonConfirmWindow::Create(
            Localize::Txt(l.title), Localize::Txt(l.desc), [] {}, [] {});
        Modal::Open(w->gameObject(), false, true);
        Frames(1);
        ASSERT_TRUE(engine::testing::SaveSheet(renderer, l.file));

        // Renderer space is y down: (20, 1000) is beside the dialog, over the dimmed sky.
        const std::uint32_t dimmedSky = Rgb(20, 1000);
        const std::uint32_t skyR = 0.45f * 255, skyB = 0.92f * 255;
        // The undimmed sky is 114 red and 234 blue after truncation, so the dimmed pixel must stay
        // under 57 and 117.
        EXPECT_LT((dimmedSky >> 16) & 0xff, skyR / 2) << l.language;
        EXPECT_LT(dimmedSky & 0xff, skyB / 2) << l.language;
        // The middle of the dialog is the kit's parchment (#F3E3C3 shading to a little darker).
        const std::uint32_t paper = Rgb(540, 1000);
        // The parchment has 243 red and 195 blue; red must stay above 215, and a blue at least 21
        // lower shows a warm tone and not grey.
        EXPECT_GT(static_cast<int>((paper >> 16) & 0xff), 215) << l.language;
        EXPECT_LT(static_cast<int>(paper & 0xff), static_cast<int>((paper >> 16) & 0xff) - 20);
        w->Close();
        // The closed dialog has to be gone before the next language is drawn.
        Frames(1);
    }
}

TEST_F(ConfirmWindowRender, InfoWindowToastAndSpinner) {
    // Works on a copy of the table set, so replacing the info rows with one test row leaves the
    // set from GameTables unchanged.
    auto set = std::make_shared<TableSet>(*GameTables());
    InfoData row;
    row.Key() = "Help_Render";
    row.TitleEn() = "Rebirth";
    row.DescEn() =
        "Rebirth starts your hero again from level 1 and turns the <st>souls</st> you earned "
        "into permanent power. Equipment and spirits stay with you.";
    set->config.info.dataArray = {row};
    TableRegistry::Publish(set);
    GameObject::Create("Info")->AddComponent<InfoManager>();
    Instantiate(Resources::Load(ShellTemplates::kPopupMessage), canvas->transform());
    Instantiate(Resources::Load(ShellTemplates::kLoadingMini), canvas->transform());
    Frames(1);
    InfoManager::ShowInfo("Help_Render");
    PopupMessage::Show("Saved");
    LoadingMini::Display();
    Frames(3);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "shell_info_toast_spinner.png"));
    // Toast and spinner stay up over the open info window.
    EXPECT_TRUE(PopupMessage::Instance()->IsShowing());
    EXPECT_TRUE(LoadingMini::Instance()->IsShown());
}

}  // namespace
}  // namespace ashvale
