// The loading page's layout: the title art under a dusk shade, the logo over its sky, and a
// framed panel low on the screen with the loading text and the spinner under it.
#include <stdexcept>

#include "engine/core/resources.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/title_page.h"
#include "foundation/screens/view_manager.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/title_art.h"
#include "foundation/shell/window_templates.h"

namespace ashvale {
using namespace engine;

LoadingPageUiController* LoadingPageUiController::Build(GameObject* root) {
    kit::Page page("Loading Page", root);
    kit::Box& box = page.root();
    UiKit::Picture(box.Layer("Backdrop").go(), TitleArt::kBackground, TitleArt::kBackgroundWidth,
                   TitleArt::kBackgroundHeight);
    UiKit::Paint(box.Layer("Shade").go(), theme::Fill::Shade);

    // The upper third of the canvas, over the backdrop's sky, as on the title page (Russian
    // shows the English logo).
    kit::Box logo =
        box.Pin("Logo", {0.5f, 1}, {0, -410}, {TitleArt::kLogoWidth, TitleArt::kLogoHeight});
    logo.Overlaps();  // its picture has a wide transparent edge
    const auto* l = LocalizationManager::Instance();
    const std::string shipped = TitlePageUiController::ShippedLogo(l ? l->language : std::string());
    UiKit::Icon(logo.go(), shipped.empty() ? TitleArt::kLogoEn : shipped, TitleArt::kLogoWidth,
                TitleArt::kLogoHeight)
        ->preserveAspect = true;

    kit::Box panel = box.Pin("Panel", {0.5f, 0}, {0, 400}, {900, 400}).AsColumn(theme::Gap::Small);
    UiKit::Panel(panel.go());
    panel.Padding(theme::Gap::Window, theme::Gap::Window, theme::Gap::Large, theme::Gap::Medium);
    // The controller picks which of the two texts shows; either follows the language.
    Text* text = panel.Label(
        "Loading Txt", ui_text::LoadingTimeSync,
        {.size = theme::FontSize::Title, .align = TextAnchor::MiddleCenter, .bold = true});
    kit::Box(&page, text->gameObject()).Height(140);
    kit::Box spinner = panel.Space("Spinner", 180);
    GameObject* spinnerTemplate = Resources::Load(ShellTemplates::kLoadingMini);
    if (!spinnerTemplate)
        throw std::logic_error(
            "page 'Loading Page': no spinner template (register the shell's "
            "templates first)");
    (void)Instantiate(spinnerTemplate, spinner.go()->transform());

    auto* c = root->AddComponent<LoadingPageUiController>();
    page.Bind("loadingTxt", c->loadingTxt, kTextPath);
    return c;
}

}  // namespace ashvale
