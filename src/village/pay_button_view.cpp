// The pay button's layout: a gold button whose face holds a column of its name and, under
// it, the price row (the currency's picture and the amount); the red dot on its corner.
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "village/pay_button.h"

namespace ashvale {
using namespace engine;

Button* PayButtonUiView::FaceColumn(kit::Box& face, UiKit::ButtonStyle style) {
    Button* button = UiKit::MakeButton(face.go(), style);
    DestroyImmediate(UiKit::LabelOf(button)->gameObject());
    face.Align(TextAnchor::MiddleCenter).Height(theme::Height::Button);
    return button;
}

PayButtonUiView* PayButtonUiView::Build(kit::Box& parent, const std::string& name,
                                        TextKey defaultName, TextKey action) {
    kit::Box root = parent.Column(name, 0);
    kit::Page& page = root.page();
    Button* button = FaceColumn(root, UiKit::ButtonStyle::Gold);
    root.Padding(16, 16, 14, 18);
    auto* v = root.go()->AddComponent<PayButtonUiView>();
    v->defaultName = defaultName;
    v->action = action;
    v->coin = ui_art::GoldIcon;
    v->crystal = ui_art::CrystalIcon;
    page.Bind("button", v->button, button);

    // Alone (no price) the name sits in the middle of the face.
    kit::Box label = root.Column("Name", 0);
    label.Height(theme::Height::Line - theme::Gap::Small);
    page.Bind("nameText", v->nameText,
              label.Text("Text", {.size = theme::FontSize::Small,
                                  .color = theme::Ink::Light,
                                  .align = TextAnchor::MiddleCenter,
                                  .bold = true}));
    // The price on a dark plate, so its white or red reads on the gold face.
    kit::Box cost = root.Row("Cost", theme::Gap::Small);
    cost.Height(36)
        .Padding(theme::Gap::Small, theme::Gap::Small, 0, 0)
        .Align(TextAnchor::MiddleCenter);
    UiKit::Paint(cost.go(), theme::Fill::Plate, 18);
    page.Bind("costGo", v->costGo, cost.go());
    kit::Box icon = cost.Column("Icon", 0);
    icon.Size(36, 36);
    page.Bind("costIcon", v->costIcon, UiKit::Icon(icon.go(), v->coin, 36, 36));
    page.Bind("costValue", v->costValue,
              cost.Text("Value", {.size = theme::FontSize::Small,
                                  .color = theme::Ink::Light,
                                  .align = TextAnchor::MiddleLeft,
                                  .bold = true,
                                  .wrap = false}));
    Image* dot = UiKit::AddBadge(root.go());
    page.Bind("redPoint", v->redPoint, dot->gameObject());
    dot->gameObject()->SetActive(false);
    return v;
}

}  // namespace ashvale
