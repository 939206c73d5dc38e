#pragma once
// A page's tab: a toggle of a toggle group that takes its share of its row, the kit's tab
// pictures behind its label, and a label that turns dark on the chosen tab's light face.
#include <string>

#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"

namespace ashvale::kit {

engine::Toggle* Tab(Box& row, const std::string& name, TextKey key, engine::ToggleGroup* group,
                    float fontSize = theme::FontSize::Button);

}  // namespace ashvale::kit
