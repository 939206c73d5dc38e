/*
 * Assembles the row from page kit boxes and returns raw pointers to its three created parts, so a
 * caller can update them without searching the page.
 */
#include "battle/bar_row.h"

namespace ashvale {
using namespace engine;

BarRowParts BarRow(kit::Box& column, const std::string& name, TextKey title,
                   const kit::TextStyle& titleStyle, float titleWidth, UiKit::BarStyle style,
                   float valueSize) {
    kit::Box row = column.Row(name, theme::Gap::Medium);
    row.Height(theme::Height::Line);
    Text* t = row.Label("Title", title, titleStyle);
    // Label() hands back a bare Text, so its object is wrapped in a Box again to set the width.
    kit::Box(&column.page(), t->gameObject()).Width(titleWidth);
    kit::Box bar = row.Space("Bar", 46);
    bar.Grow();
    UiKit::ProgressBar* progress = UiKit::MakeProgressBar(bar.go(), style);
    Text* value = bar.Text("Value", {.size = valueSize,
                                     .color = theme::Ink::Light,
                                     .align = TextAnchor::MiddleCenter,
                                     .bold = true,
                                     .wrap = false});
    return {t, progress, value};
}

}  // namespace ashvale
