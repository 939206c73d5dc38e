/*
 * Builds one tab from two stacked sliced pictures and a label, then hands the pictures to a
 * Toggle, which uses the upper one as its mark for the on state. A value listener recolours the
 * label to match.
 */
#include "foundation/shell/page_tabs.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale::kit {
using namespace engine;

Toggle* Tab(Box& row, const std::string& name, TextKey key, ToggleGroup* group, float fontSize) {
    Box tab = row.Space(name, theme::Height::Button);
    tab.Grow();
    Image* back = UiKit::SlicedImage(tab.go(), ui_art::TabNormal);
    back->SetRaycastTarget(true);
    Image* on = UiKit::SlicedImage(tab.Layer("Selected").go(), ui_art::TabSelected);
    // The selected picture lies over the back one, so it must let taps through to it.
    on->SetRaycastTarget(false);
    engine::Text* label = tab.Label("ButtonOnImage", key,
                                    {.size = fontSize,
                                     .color = theme::Ink::Light,
                                     .align = TextAnchor::MiddleCenter,
                                     .bold = true,
                                     .wrap = false});
    // The name stays inside the chosen tab's rim.
    static_cast<RectTransform*>(label->transform())
        ->Stretch(theme::Gap::Small, 0, theme::Gap::Small, 0);
    auto* toggle = tab.go()->AddComponent<Toggle>();
    toggle->targetGraphic = Ref<Graphic>(back);
    toggle->graphic = Ref<Graphic>(on);
    toggle->SetGroup(group);
    // The listener keeps a Ref instead of the raw pointer: it reads as empty once the label is
    // destroyed, and the change is then skipped.
    Ref<engine::Text> text(label);
    (void)toggle->onValueChanged.AddListener([text](bool isOn) {
        if (text) text->SetColor(isOn ? theme::Ink::Dark : theme::Ink::Light);
    });
    return toggle;
}

}  // namespace ashvale::kit
