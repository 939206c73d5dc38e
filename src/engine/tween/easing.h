#pragma once
// Easing curves for tweens: Penner's curves (from tweeny) plus back curves with an
// adjustable overshoot and the flash curves. Every curve maps 0 to 0 and 1 to 1.

namespace ashvale::engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // The value runs to the end and back repeatedly ("flashes"), ending on the end value.
    // Flash keeps an even pace; InFlash starts slow and speeds up, OutFlash the reverse,
    // InOutFlash is slow at both ends.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// The default extra parameter: the overshoot of the back curves, and the flash count of
// the flash curves (rounded to a whole number of flashes, at least 1).
inline constexpr float kDefaultEaseParameter = 1.70158f;

// Eased progress for t in [0, 1] (t outside is clamped).
float EaseValue(Ease ease, float t, float parameter = kDefaultEaseParameter);

}  // namespace ashvale::engine
