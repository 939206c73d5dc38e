/*
 * Destroys an object on request and centres a camera on the screen. Awake stores the half sizes in
 * static fields and Start places the camera from them, so a 1080 by 1920 screen gives (540, 960,
 * -10).
 */
#include "foundation/shell/small_components.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/static_state.h"

namespace ashvale {
namespace {
const engine::StaticReset reset{"CameraAdaptor", [] {
                                    CameraAdaptor::HalfHeight = 0;
                                    CameraAdaptor::HalfWidth = 0;
                                }};
}

void CommonControl::Destroy() {
    engine::Destroy(gameObject());
}

void CameraAdaptor::Awake() {
    camera_ = GetComponent<engine::Camera>();
    HalfHeight = static_cast<float>(engine::Screen::height()) * 0.5f;
    HalfWidth = static_cast<float>(engine::Screen::width()) * 0.5f;
}

void CameraAdaptor::Start() {
    // Without a camera only the size is skipped; the object still moves.
    if (camera_) camera_->orthographicSize = kOrthographicSize;
    transform()->SetPosition({HalfWidth, HalfHeight, -10});
}

}  // namespace ashvale
