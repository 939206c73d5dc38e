#pragma once
// The modal layer: windows stacked on the child "Modal" of the UI canvas, with one dimming
// background kept directly under the topmost visible window. A click on the background can
// close the window above it; a window can be destroyed as soon as it is hidden.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace ashvale {

class Modal {
  public:
    static constexpr const char* kBackgroundPath = "Prefabs/UI/BlackBG";
    static constexpr const char* kLayerName = "Modal";

    // Takes the child "Modal" of a canvas carrying a canvas, a canvas scaler and a graphic
    // raycaster, and creates the hidden background there. Logs and changes nothing when the
    // canvas is incomplete. The window sets survive a second call (a new main canvas).
    static void Init(engine::Transform* canvas);
    static bool IsInitialized();

    // Moves the window into the layer above the background and shows both. Before a
    // successful Init it logs and refuses.
    static void Open(engine::GameObject* window, bool closeOnBackground = false,
                     bool destroyWhenHidden = false);
    static void Open(engine::Component* window, bool closeOnBackground = false,
                     bool destroyWhenHidden = false);
    // Instantiates the template at `path` and opens the copy; null when refused or missing.
    static engine::GameObject* Open(const std::string& path, bool closeOnBackground = false,
                                    bool destroyWhenHidden = false);
    // Hides the window and then the background, even when other windows stay open below.
    static void Close(engine::GameObject* window);
    static void Close(engine::Component* window);

    // The background's click: hides the first active window above the background that was
    // opened with the close flag.
    static void OnBackgroundClicked();

    static engine::Transform* ModalCanvasTrans();
    static engine::GameObject* Background();
    static bool IsCloseOnBackground(const engine::GameObject* window);
    static bool IsDestroyWhenHidden(const engine::GameObject* window);

    static void Reset();

  private:
    static void OnWindowHidden(engine::Transform* window);
};

}  // namespace ashvale
