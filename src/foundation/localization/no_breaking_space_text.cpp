/*
 * Checks the sibling text widget late in the frame and writes it back only when Reformat returns a
 * changed text, doing nothing without a widget.
 */
#include "foundation/localization/no_breaking_space_text.h"

#include "engine/core/game_object.h"
#include "foundation/localization/localize.h"

namespace ashvale {

void NoBreakingSpaceTextComponent::Awake() {
    text = GetComponent<engine::Text>();
}

void NoBreakingSpaceTextComponent::LateUpdate() {
    if (!text) return;
    if (auto formatted = NoBreakingSpaceText::Reformat(text->text())) {
        text->SetText(std::move(*formatted));
    }
}

}  // namespace ashvale
