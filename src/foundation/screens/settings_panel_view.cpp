// The settings window's layout, top to bottom: the volume sliders (and on the main screen the
// bar heights), the six languages, the device code, the cloud copy, and on the title page
// the save list.
#include "foundation/screens/settings_panel.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;

constexpr TextKey kLanguageNames[6] = {ui_text::LanguageSimplifiedChinese,
                                       ui_text::LanguageTraditionalChinese,
                                       ui_text::LanguageJapanese,
                                       ui_text::LanguageEnglish,
                                       ui_text::LanguageKorean,
                                       ui_text::LanguageRussian};
constexpr kit::TextStyle kHeading{.size = theme::FontSize::Heading, .bold = true};
constexpr kit::TextStyle kEntry{.size = theme::FontSize::Small};
constexpr kit::TextStyle kNote{.size = theme::FontSize::Fine, .color = theme::Ink::Soft};
}  // namespace

SettingsPanelUiController* SettingsPanelUiController::Build(Transform* parent, bool mainScreen) {
    kit::Page page("Settings Panel", parent->gameObject());
    // The panel joins the back stack itself (it stays on the stack while its object is shown).
    kit::WindowParts w =
        page.Window("Settings Panel", ui_text::SettingTitle, {theme::Width::Window, 1600}, false);
    auto* c = w.root->AddComponent<SettingsPanelUiController>();
    c->isShowCloudSave = true;
    // A load while the game runs would be written over by the running game's next save, so
    // loads (cloud and save list) are offered on the title page, before the game starts.
    c->isShowCloudLoad = !mainScreen;
    page.Bind("titleText", c->titleText, w.title);
    page.Bind("closeBtn", c->closeBtn, w.CloseButton());

    kit::Box& body = w.body;
    // Tight, so the main screen's variant (two more sliders) fits the same frame.
    body.Spacing(theme::Gap::Small);
    const auto slider = [&](const char* name, TextKey key, float min, float max, Ref<Slider>& field,
                            const char* fieldName, Ref<Text>& title, const char* titleName) {
        Slider* s = body.Slider(name, key, min, max);
        page.Bind(fieldName, field, s);
        page.Bind(titleName, title, body.go(), std::string(name) + "/Title");
    };
    slider("Bgm", ui_text::SettingBgm, 0, 1, c->bgmSlider, "bgmSlider", c->bgmText, "bgmText");
    slider("Se", ui_text::SettingSe, 0, 1, c->seSlider, "seSlider", c->seText, "seText");
    if (mainScreen) {
        // The slider is the default height minus the bar's (so to the left, a taller bar).
        slider("Top Ui", ui_text::SettingTopBar, -200, 40, c->topUi, "topUi", c->topUiText,
               "topUiText");
        c->topUi->wholeNumbers = true;
        slider("Bottom Ui", ui_text::SettingBottomBar, -200, 60, c->bottomUi, "bottomUi",
               c->bottomUiText, "bottomUiText");
        c->bottomUi->wholeNumbers = true;
    }

    // The six languages, two to a row, one switch each in a group.
    kit::Box lang = body.Card("Language");
    page.Bind("languageChangeText", c->languageChangeText,
              lang.Label("Title", ui_text::SettingLanguage, kHeading));
    auto* group = lang.go()->AddComponent<ToggleGroup>();
    const std::array<Ref<Text>*, 6> labels = {&c->simplifiedChineseText,
                                              &c->traditionalChineseText,
                                              &c->japaneseText,
                                              &c->englishText,
                                              &c->koreanText,
                                              &c->russianText};
    const auto toggles = c->LanguageToggles();
    for (std::size_t i = 0; i < 6; i += 2) {
        kit::Box row = lang.Row("Row " + std::to_string(i / 2 + 1), theme::Gap::Medium);
        for (std::size_t j = i; j < i + 2; ++j) {
            Toggle* t = row.Switch(kLanguages[j], kLanguageNames[j], kEntry);
            kit::Box(&page, t->gameObject()).Grow();
            t->SetGroup(group);
            page.Bind(kLanguages[j], *toggles[j], t);
            page.Bind(kLanguages[j], *labels[j],
                      t->transform()->Find("Label")->gameObject()->GetComponent<Text>());
        }
    }
    page.Bind("idText", c->idText, body.Text("Id", kNote));

    // The cloud copy.
    kit::Box cloud = body.Card("Cloud");
    kit::Box head = cloud.Row("Head");
    head.Height(theme::kMinTap);
    page.Bind("cloudSavedataTitleTxt", c->cloudSavedataTitleTxt,
              head.Label("Title", ui_text::CloudTitle, kHeading));
    kit::ButtonParts login =
        head.Button("Login Btn", ui_text::Login, Style::Blue, theme::FontSize::Small + 4);
    kit::Box(&page, login.button->gameObject()).Size(240, theme::kMinTap);
    page.Bind("loginBtn", c->loginBtn, login.button);
    page.Bind("loginTxt", c->loginTxt, login.label);
    // One under the other: the two labels are long in several languages.
    kit::Box buttons = cloud.Column("Buttons", theme::Gap::Small);
    const auto cloudButton = [&](const char* name, TextKey key, Style style, Ref<Button>& field,
                                 const char* fieldName, Ref<Text>& label, const char* labelName) {
        kit::ButtonParts b = buttons.Button(name, key, style, theme::FontSize::Small + 4);
        page.Bind(fieldName, field, b.button);
        page.Bind(labelName, label, b.label);
    };
    cloudButton("Cloud Save Btn", ui_text::CloudSave, Style::Confirm, c->cloudSaveBtn,
                "cloudSaveBtn", c->cloudSaveTxt, "cloudSaveTxt");
    cloudButton("Cloud Load Btn", ui_text::CloudLoad, Style::Neutral, c->cloudLoadBtn,
                "cloudLoadBtn", c->cloudLoadTxt, "cloudLoadTxt");
    Toggle* autoSave =
        cloud.Switch("Auto Switch", ui_text::CloudAuto, {.size = theme::FontSize::Small});
    page.Bind("autoCloudSaveSwitch", c->autoCloudSaveSwitch, autoSave);
    page.Bind("autoCloudSaveTxt", c->autoCloudSaveTxt, cloud.go(), "Auto Switch/Label");
    page.Bind("lastSaveTimeTxt", c->lastSaveTimeTxt, cloud.Text("Last Save", kNote));

    body.Space("Rest", 0).Grow();
    if (!mainScreen) {
        kit::ButtonParts list = body.Button("Save List Btn", ui_text::SaveList, Style::Gold);
        kit::Box(&page, list.button->gameObject()).Size(420, theme::Height::Button);
        page.Bind("saveListBtn", c->saveListBtn, list.button);
        page.Bind("saveListTxt", c->saveListTxt, list.label);
    }
    return c;
}

}  // namespace ashvale
