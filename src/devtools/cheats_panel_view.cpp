// The developer panel's layout, top to bottom: the commands three to a row, the clock shift
// (hours typed in, the button, the trusted clock's time), and the auto-close switch.
#include "devtools/cheat_commands.h"
#include "devtools/cheats_panel.h"
#include "engine/ui/rect_transform.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
constexpr int kColumns = 3;
constexpr float kCommandFont = theme::FontSize::Fine;
constexpr float kPanelHeight = 1640;
}  // namespace

GameObject* DevTools::BuildPanel() {
    GameObject* root = CreateUiObject("Cheats Panel", nullptr);
    root->SetActive(false);
    kit::Page page("Cheats Panel", root);
    page.root().rect()->Stretch();
    // The panel is destroyed by its close button; the back stack does not keep it.
    kit::WindowParts w = page.Window("Window", ui_text::CheatsTitle,
                                     {theme::Width::Window + 40, kPanelHeight}, false);
    w.root->SetActive(true);  // shown with the template's root
    auto* c = root->AddComponent<CheatsPanelUiController>();
    page.Bind("closeBtn", c->closeBtn, w.CloseButton());

    kit::Box& body = w.body;
    body.Spacing(theme::Gap::Medium);
    kit::Box buttons = body.Column("Buttons", theme::Gap::Small);
    const auto& all = CheatCommands::All();
    c->commands.resize(all.size());
    kit::Box row = buttons;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i % kColumns == 0)
            row = buttons.Row("Row " + std::to_string(i / kColumns + 1), theme::Gap::Small);
        const bool hero = all[i].name.rfind("add", 0) == 0 || all[i].name == "beStrong";
        kit::Box cell = row.Space(all[i].name, theme::Height::Button);
        cell.Size(0, theme::Height::Button).Grow();
        Button* b = UiKit::MakeButton(cell.go(), hero ? Style::Gold : Style::Neutral, kCommandFont);
        page.Bind(all[i].name.c_str(), c->commands[i].button, b);
        page.Bind(all[i].name.c_str(), c->commands[i].label, UiKit::LabelOf(b));
    }
    // A short last row keeps its buttons the width of the others.
    for (std::size_t i = all.size(); i % kColumns != 0; ++i)
        row.Space("Gap " + std::to_string(i), theme::Height::Button).Size(0, -1).Grow();

    // The clock shift: hours typed in, the trusted clock's time beside them.
    kit::Box shift = body.Card("Clock Shift");
    kit::Box line = shift.Row("Line", theme::Gap::Medium);
    line.Height(theme::Height::Button);
    kit::Box field = line.Space("Pass Hours", theme::Height::Button);
    field.Size(220, theme::Height::Button);
    UiKit::Slot(field.go())->SetRaycastTarget(true);
    auto* input = field.go()->AddComponent<InputField>();
    Text* typed = field.Layer("Typed", theme::Gap::Small)
                      .Text("Text", {.size = theme::FontSize::Body,
                                     .align = TextAnchor::MiddleCenter,
                                     .bold = true,
                                     .wrap = false});
    input->textComponent = Ref<Text>(typed);
    input->SetTextWithoutNotify("1");
    page.Bind("passHours", c->passHours, input);
    kit::ButtonParts on =
        line.Button("toFurture", ui_text::CheatsPassHours, Style::Blue, theme::FontSize::Small);
    kit::Box(&page, on.button->gameObject()).Size(280, theme::Height::Button);
    page.Bind("toFurture", c->toFurture, on.button);
    Text* now =
        line.Text("Now", {.size = theme::FontSize::Fine, .align = TextAnchor::MiddleCenter});
    kit::Box(&page, now->gameObject()).Grow();
    page.Bind("cheatNowTime", c->cheatNowTime, now);

    Toggle* autoClose = body.Switch("Auto Close", ui_text::CheatsAutoClose);
    autoClose->SetIsOnWithoutNotify(true);
    page.Bind("autoCloseTgl", c->autoCloseTgl, autoClose);
    return root;
}

}  // namespace ashvale
