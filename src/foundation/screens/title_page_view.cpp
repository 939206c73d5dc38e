// The title page's layout: the backdrop and logo, the main choices in one column over the
// lower half, the version, the two notices, and then the windows, which draw above all of it
// and take every tap while shown.
#include "engine/audio/audio_source.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/net/announcement_panel_ui_controller.h"
#include "foundation/screens/save_list_window.h"
#include "foundation/screens/settings_panel.h"
#include "foundation/screens/title_page.h"
#include "foundation/screens/view_manager.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/sound_paths.h"
#include "foundation/shell/title_art.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;
using theme::Height;

// A dark plate with one line of text, hidden (the network hint and the save notice, whose
// key the controller picks).
GameObject* Notice(kit::Box& page, const std::string& name, float y, TextKey key) {
    // The outer box holds the place and is what gets shown and hidden. The label must stay the
    // first text below it, because Start finds it by searching the children.
    kit::Box root = page.Pin(name, {0.5f, 0}, {0, y}, {920, 150});
    kit::Box plate = root.Layer("Pop");
    // The plate takes no pointer events, so a notice does not block taps meant for what lies under
    // it.
    UiKit::Toast(plate.go())->SetRaycastTarget(false);
    plate.AsColumn().Padding(Gap::Medium).Align(TextAnchor::MiddleCenter);
    plate.Label(
        "Text", key,
        {.size = FontSize::Body, .color = theme::Ink::OnToast, .align = TextAnchor::MiddleCenter});
    root.go()->SetActive(false);
    return root.go();
}

void CloseButtonOf(GameObject* window, Button* button) {
    // The listener keeps a Ref and not the plain pointer, since it lives as long as the button and
    // must not hold the window by a bare address.
    Ref<GameObject> ref(window);
    (void)button->onClick.AddListener([ref] { ViewManager::Close(ref.Get()); });
}

void BuildCredits(kit::Page& page, TitlePageUiController* c) {
    kit::WindowParts w = page.Window("Credits Panel", ui_text::TitleCredits, {860, 640});
    w.body.Label("Text", ui_text::CreditsContent,
                 {.size = 46, .align = TextAnchor::MiddleCenter, .lineSpacing = 1.2f});
    // An empty space that grows takes up the height the text leaves, which pushes the button to
    // the bottom of the window.
    w.body.Space("Gap", 0).Grow();
    kit::ButtonParts back = w.body.Button("Button", ui_text::CreditsBack, Style::Neutral);
    kit::Box(&page, back.button->gameObject()).Width(theme::Width::Button);
    CloseButtonOf(w.root, back.button);
    // Bind fills the controller's field; until then creditsPanel is unset and ShowCredits has
    // nothing to open.
    page.Bind("creditsPanel", c->creditsPanel, w.root);
}

// The question behind Restart. Cancel just closes it, while Confirm closes it and goes on to
// NewGame, the same path as the New Game button.
void BuildRestartNotice(kit::Page& page, TitlePageUiController* c) {
    kit::WindowParts w = page.Window("Restart Notice Panel", ui_text::TitleRestart, {900, 620});
    w.body.Label("Notice Txt", ui_text::RestartNotice,
                 {.size = 44, .align = TextAnchor::MiddleCenter, .lineSpacing = 1.15f});
    w.body.Space("Gap", 0).Grow();
    kit::Box row = w.body.Row("Buttons", Gap::Large);
    row.Height(Height::Button);
    Button* cancel = row.Button("Cancel Btn", ui_text::RestartCancel, Style::Cancel).button;
    Button* confirm = row.Button("Confirm Btn", ui_text::RestartConfirm, Style::Confirm).button;
    CloseButtonOf(w.root, cancel);
    Ref<GameObject> ref(w.root);
    Ref<TitlePageUiController> title(c);
    (void)confirm->onClick.AddListener([ref, title] {
        // The notice is closed before the new game begins. The page is held by a Ref and tested
        // first, so nothing is called on one that no longer exists.
        ViewManager::Close(ref.Get());
        if (title) title->NewGame();
    });
    page.Bind("restartNoticePanel", c->restartNoticePanel, w.root);
}

void BuildAnnouncement(kit::Page& page, TitlePageUiController* c) {
    // The server gives the title and the text.
    kit::WindowParts w = page.Window("Announcement Panel", TextKey{}, {920, 1100});
    // Must sit on the window's root: CheckAnnouncement looks for it on the object bound as
    // announcementPanel and passes it the server's data.
    auto* controller = w.root->AddComponent<AnnouncementPanelUiController>();
    page.Bind("title", controller->title, w.title);
    // The length of the server's text is not known here, so it goes into a scrolling list instead
    // of a fixed label.
    kit::Box list = w.body.ScrollList("Content View");
    page.Bind("content", controller->content,
              list.Text("Content", {.size = FontSize::Body, .align = TextAnchor::UpperLeft}));
    Button* close = w.CloseButton();
    CloseButtonOf(w.root, close);
    page.Bind("announcementPanel", c->announcementPanel, w.root);
}
}  // namespace

// Builds from back to front: backdrop, logo, buttons and notices, then the windows. The fields
// bound on the way are the ones Start and the click handlers use, and a field left out is skipped
// by many of them without a word.
TitlePageUiController* TitlePageUiController::Build(GameObject* canvas) {
    kit::Page page("Title Page", canvas->transform());
    kit::Box& root = page.root();
    UiKit::Picture(root.Layer("Backdrop").go(), TitleArt::kBackground, TitleArt::kBackgroundWidth,
                   TitleArt::kBackgroundHeight);
    // On the same object as the controller, because Start and OnDestroy look for the source among
    // their own components.
    auto* source = root.go()->AddComponent<AudioSource>();
    // Start plays the music itself, after it has set the audio hook and called AudioManager.
    source->playOnAwake = false;
    source->SetClip(SoundPaths::kTitleBgm);
    auto* c = root.go()->AddComponent<TitlePageUiController>();

    // The upper third of the canvas, over the backdrop's sky.
    kit::Box logo =
        root.Pin("Logo", {0.5f, 1}, {0, -410}, {TitleArt::kLogoWidth, TitleArt::kLogoHeight});
    logo.Overlaps();  // its picture has a wide transparent edge
    const auto* l = LocalizationManager::Instance();
    const std::string shipped = ShippedLogo(l ? l->language : std::string());
    // A missing manager or a language without a logo gets the English picture. UpdateUi changes
    // nothing in those cases, so without this the page would have no logo.
    Image* logoImage = UiKit::Icon(logo.go(), shipped.empty() ? TitleArt::kLogoEn : shipped,
                                   TitleArt::kLogoWidth, TitleArt::kLogoHeight);
    page.Bind("logo", c->logo, logoImage);
    // LogoFor reads these fields at each language change; left empty, they would make UpdateUi log
    // an error and keep the old picture.
    c->logoSc = TitleArt::kLogoSc;
    c->logoTc = TitleArt::kLogoTc;
    c->logoJp = TitleArt::kLogoJp;
    c->logoEn = TitleArt::kLogoEn;
    c->logoKr = TitleArt::kLogoKr;

    Button* gear = UiKit::MakeButton(root.Pin("Settings Btn", {1, 1}, {-96, -96}, {124, 124}).go(),
                                     Style::Neutral);
    // The icon is a child of the button: 84 within 124 leaves 20 on each side, and the offset
    // raises it by 4.
    UiKit::Icon(
        kit::Box(&page, gear->gameObject()).Pin("Icon", {0.5f, 0.5f}, {0, 4}, {84, 84}).go(),
        ui_art::SettingsIcon, 84, 84);
    page.Bind("settingsBtn", c->settingsBtn, gear);

    // The choices, top-aligned so the first one stands where a player looks first.
    kit::Box choices = root.Pin("Buttons", {0.5f, 0}, {0, 512}, {640, 656}).AsColumn(Gap::Large);
    // Makes one entry of the column. Main choices get the large text and the wide, tall button;
    // the others get a width of 400 and the plain button size with text 8 larger than usual.
    const auto choice = [&](const char* name, TextKey key, Style style, bool main) {
        kit::ButtonParts b =
            choices.Button(name, key, style, main ? FontSize::ButtonLarge : FontSize::Button + 8);
        kit::Box(&page, b.button->gameObject())
            .Size(main ? theme::Width::ButtonWide : 400,
                  main ? Height::ButtonLarge : Height::Button);
        return b.button;
    };
    page.Bind("continueBtn", c->continueBtn,
              choice("Continue Btn", ui_text::TitleContinue, Style::Confirm, true));
    page.Bind("newGameBtn", c->newGameBtn,
              choice("New Game Btn", ui_text::TitleNewGame, Style::Confirm, true));
    page.Bind("restartBtn", c->restartBtn,
              choice("Restart Btn", ui_text::TitleRestart, Style::Neutral, true));
    page.Bind("creditsBtn", c->creditsBtn,
              choice("Credits Btn", ui_text::TitleCredits, Style::Gold, false));
    page.Bind("saveListBtn", c->saveListBtn,
              choice("Save List Btn", ui_text::SaveList, Style::Neutral, false));
    // Hidden until RefreshButtons has seen the save; otherwise Continue could show on a page that
    // has nothing to continue.
    for (auto* b : {c->newGameBtn.Get(), c->continueBtn.Get(), c->restartBtn.Get()})
        b->gameObject()->SetActive(false);

    page.Bind("gameVersion", c->gameVersion,
              root.Pin("Version", {1, 0}, {-120, 50}, {220, 60})
                  .Text("Text", {.size = FontSize::Body,
                                 .color = theme::Ink::OnPicture,
                                 .align = TextAnchor::MiddleRight,
                                 .bold = true,
                                 .wrap = false}));
    // Built with an empty key, since Start binds the text once the recovery is known. The two
    // notices are 210 apart and 150 high, which leaves 60 between them, so both can show at once.
    page.Bind("saveNotice", c->saveNotice, Notice(root, "Save Notice", 1160, TextKey{}));
    page.Bind("networkErrorHint", c->networkErrorHint,
              Notice(root, "Network Error Hint", 950, ui_text::NetworkError));

    // The windows come last, so they draw over the page and its buttons.
    BuildCredits(page, c);
    BuildRestartNotice(page, c);
    BuildAnnouncement(page, c);
    // Built before the settings, which need a reference to it. The same list serves the page's own
    // button and the settings panel.
    SaveListController* list = SaveListController::Build(root.go()->transform());
    Ref<GameObject> listRef(list->gameObject());
    // Closes the list once a save has been loaded from it, so the page with its refreshed buttons
    // is in view again.
    list->onLoaded = [listRef] { ViewManager::Close(listRef.Get()); };
    SettingsPanelUiController* settings =
        SettingsPanelUiController::Build(root.go()->transform(), false);
    settings->saveListPanel = listRef;
    // The settings were added after the list and would otherwise cover it when it is opened from
    // there.
    list->transform()->SetAsLastSibling();  // the list opens over the settings
    page.Bind("settingsPanel", c->settingsPanel, settings->gameObject());
    page.Bind("saveListPanel", c->saveListPanel, list->gameObject());
    return c;
}

}  // namespace ashvale
