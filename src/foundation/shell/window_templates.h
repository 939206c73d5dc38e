#pragma once
// The shell's window templates, registered with Resources by their paths: the dimming
// background, the confirm dialog and its store-review form, the info window, the toast and
// the small spinner. Built in code in the game's dialog style (rounded panels on a gold rim,
// large type for a 1080x1920 canvas).
#include "engine/render/color.h"

namespace ashvale {

class ShellTemplates {
  public:
    static constexpr const char* kBlackBG = "Prefabs/UI/BlackBG";
    static constexpr const char* kConfirmWindow = "Prefabs/UI/Common Confirm Window";
    static constexpr const char* kReviewPopup = "Prefabs/UI/ReviewPopup";
    static constexpr const char* kInfoWindow = "Prefabs/UI/Info Wnd";
    static constexpr const char* kPopupMessage = "Prefabs/UI/PopupMessage";
    static constexpr const char* kLoadingMini = "Prefabs/UI/LoadingMini";

    // Registers every template (again after a reset of the resources).
    static void Register();

    struct Palette {
        static constexpr engine::Color Dim{0.02f, 0.03f, 0.07f, 0.72f};
        static constexpr engine::Color Rim{0.80f, 0.64f, 0.34f, 1};
        static constexpr engine::Color Panel{0.13f, 0.16f, 0.24f, 1};
        static constexpr engine::Color Header{0.20f, 0.24f, 0.35f, 1};
        static constexpr engine::Color TitleInk{1.00f, 0.91f, 0.66f, 1};
        static constexpr engine::Color BodyInk{0.90f, 0.92f, 0.96f, 1};
        static constexpr engine::Color Apply{0.27f, 0.64f, 0.32f, 1};
        static constexpr engine::Color Cancel{0.38f, 0.42f, 0.52f, 1};
        static constexpr engine::Color Close{0.78f, 0.28f, 0.24f, 1};
        static constexpr engine::Color ButtonInk{1, 1, 1, 1};
        static constexpr engine::Color Toast{0.08f, 0.09f, 0.13f, 0.88f};
    };
};

}  // namespace ashvale
