#pragma once
// The shell's window templates, registered with Resources by their paths: the dimming
// background, the confirm dialog and its store-review form, the info window, the toast and
// the small spinner, and the red point. Built in code from the UI kit (ui_kit.h: a wooden frame on
// parchment, a title ribbon, chunky buttons; large type for a 1080x1920 canvas).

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
};

}  // namespace ashvale
