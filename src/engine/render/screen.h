#pragma once
// The screen as the game sees it: the logical canvas size (1080x1920) and the safe area,
// the part not covered by notches or rounded corners. On desktop the safe area is the
// whole screen; tests set it to model a phone with a notch.
#include "engine/core/vector.h"

namespace ashvale::engine {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, origin bottom-left
    bool operator==(const ScreenRect&) const = default;
};

class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static ScreenRect safeArea();
    static void SetSafeArea(ScreenRect area);
    static void ResetSafeArea();  // back to the full screen
};

}  // namespace ashvale::engine
