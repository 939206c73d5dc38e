#pragma once
// Reports when its object is disabled (deactivated, or hidden with an ancestor). The modal
// layer puts one on every window it opens.
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/event.h"

namespace ashvale {

class DisableListener : public engine::Component {
  public:
    DisableListener() = default;
    // A copy starts without handlers: they belong to the original's owners.
    DisableListener(const DisableListener& o) : Component(o) {}

    // Raised from the disable callback with this component's transform.
    engine::Event<engine::Transform*> Disabled;

  protected:
    void OnDisable() override {
        if (Disabled.HasListeners()) Disabled.Invoke(transform());
    }
};

}  // namespace ashvale
