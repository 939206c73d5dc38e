#pragma once
// A row the battle's pages share: its title at a fixed width, then a progress bar that takes
// the rest with its value written over it (experience, hit points).
#include <string>

#include "foundation/shell/page_kit.h"

namespace ashvale {

struct BarRowParts {
    engine::Text* title;
    UiKit::ProgressBar* bar;
    engine::Text* value;
};

BarRowParts BarRow(kit::Box& column, const std::string& name, TextKey title,
                   const kit::TextStyle& titleStyle, float titleWidth, UiKit::BarStyle style,
                   float valueSize);

}  // namespace ashvale
