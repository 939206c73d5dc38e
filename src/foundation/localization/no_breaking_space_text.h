#pragma once
// Keeps a UI text free of ordinary spaces on devices whose language is not English, so the
// renderer never breaks a line inside a short phrase.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ashvale {

class NoBreakingSpaceTextComponent : public engine::Component {
  public:
    // The text widget on the same object, taken when the component is created.
    engine::Ref<engine::Text> text;

  protected:
    void Awake() override;
    // Runs after every update, so a text set during the frame is reformatted before it is
    // drawn. Re-sets the text only when the formatted form differs, so an English device
    // keeps its spaces without the text being rebuilt every frame.
    void LateUpdate() override;
};

}  // namespace ashvale
