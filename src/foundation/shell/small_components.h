#pragma once
// Small pieces the scenes use: the battle camera's set-up, a self-destroying control for
// buttons, and the event types with one argument that windows expose.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_event.h"

namespace ashvale {

enum class PopupResult : std::int32_t {
    Canceled = 0,
    Confirmed = 1,
    ConfirmedRecursively = 2,
    ShowAd = 3,
};

using StringEvent = engine::UiEvent<const std::string&>;
using PopupClosedEvent = engine::UiEvent<PopupResult>;

struct EmptyRecord {};

// Destroys its own object (bound to a close button in the scenes).
class CommonControl : public engine::Component {
  public:
    void Destroy();
};

// On the battle camera: remembers half the screen and centres an orthographic camera on it.
class CameraAdaptor : public engine::Component {
  public:
    static constexpr float kOrthographicSize = 1.780035f;
    static inline float HalfHeight = 0;
    static inline float HalfWidth = 0;

    engine::Camera* camera() const { return camera_.Get(); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Ref<engine::Camera> camera_;
};

}  // namespace ashvale
