#pragma once
// A developer display of the trusted clock for the developer tools' scenes: it brings its
// own TimeSync, and shows UtcNow in the text widget beside it while the clock is synced.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ashvale {

class TimeSyncDisplay : public engine::Component {
  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::Text> text_;
};

}  // namespace ashvale
