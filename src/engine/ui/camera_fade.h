#pragma once
// A full-screen colour fade (the scene change's fade from black): drawn over the battlefield and
// the pages but under the overlay pages (Graphics::overlayPageOrder), so a message on the
// loading page stays readable through it. It runs on unscaled time, so a paused game still
// fades.
#include "engine/render/color.h"

namespace ashvale::engine {

class CameraFade {
  public:
    // Fades the colour's alpha from `fromAlpha` to `toAlpha` over `seconds` (0: at once).
    static void Fade(float fromAlpha, float toAlpha, float seconds, Color color = Color::Black());
    // From fully covered to clear.
    static void FadeIn(float seconds, Color color = Color::Black()) { Fade(1, 0, seconds, color); }
    static float alpha();
    static bool IsFading();
    static void Reset();
};

}  // namespace ashvale::engine
