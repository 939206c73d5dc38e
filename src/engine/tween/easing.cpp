/*
 * Maps a tween's progress t to an eased value that starts at 0 and ends at 1. EaseValue settles
 * both ends and NaN first, so the curves see just the values strictly between. Most kinds then go
 * through Run to a tweeny curve, while the Back and Flash families are computed here because they
 * take the caller's parameter; the other kinds ignore it. Nothing is stored between calls.
 */
#include "engine/tween/easing.h"

// Only the curves: the rest of tweeny (its own tween type) is not used.
#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>

namespace ashvale::engine {
namespace {

using te = tweeny::easing;

// Generic because the curves are passed as objects of differing types; the template keyword is
// needed since run belongs to a dependent type.
template <typename E>
float Run(const E& e, float t) {
    return e.template run<float>(t, 0.0f, 1.0f);
}

float Back(Ease ease, float t, float s) {
    switch (ease) {
        case Ease::InBack:
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        default: {
            // InOutBack joins two half-size curves with a larger overshoot; they meet at 0.5 when
            // t is 0.5.
            const float k = s * 1.525f;
            const float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((k + 1) * u - k));
            const float v = u - 2;
            return 0.5f * (v * v * ((k + 1) * v + k) + 2);
        }
    }
}

// A triangle wave over 2n-1 strokes: up, down, up... ending on 1, with its pace warped.
float FlashCurve(Ease ease, float t, float parameter) {
    // Rounds to a whole count, with zero and negative values treated as one flash.
    const int flashes = std::max(1, static_cast<int>(std::lround(parameter)));
    float warped = t;
    switch (ease) {
        case Ease::InFlash:
            warped = t * t;
            break;
        case Ease::OutFlash:
            warped = 1 - (1 - t) * (1 - t);
            break;
        case Ease::InOutFlash:
            warped = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
            break;
        default:
            break;
    }
    // An odd number of strokes makes the last one rise. Two flashes give 3 strokes: unwarped t =
    // 0.4 gives x = 1.2, stroke 1, local 0.2, and the falling stroke returns 0.8.
    const int strokes = 2 * flashes - 1;
    const float x = warped * static_cast<float>(strokes);
    const int k = std::min(static_cast<int>(std::floor(x)), strokes - 1);
    const float local = x - static_cast<float>(k);
    return k % 2 == 0 ? local : 1 - local;
}

}  // namespace

float EaseValue(Ease ease, float t, float parameter) {
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Run(te::sinusoidalIn, t);
        case Ease::OutSine:
            return Run(te::sinusoidalOut, t);
        case Ease::InOutSine:
            return Run(te::sinusoidalInOut, t);
        case Ease::InQuad:
            return Run(te::quadraticIn, t);
        case Ease::OutQuad:
            return Run(te::quadraticOut, t);
        case Ease::InOutQuad:
            return Run(te::quadraticInOut, t);
        case Ease::InCubic:
            return Run(te::cubicIn, t);
        case Ease::OutCubic:
            return Run(te::cubicOut, t);
        case Ease::InOutCubic:
            return Run(te::cubicInOut, t);
        case Ease::InQuart:
            return Run(te::quarticIn, t);
        case Ease::OutQuart:
            return Run(te::quarticOut, t);
        case Ease::InOutQuart:
            return Run(te::quarticInOut, t);
        case Ease::InQuint:
            return Run(te::quinticIn, t);
        case Ease::OutQuint:
            return Run(te::quinticOut, t);
        case Ease::InOutQuint:
            return Run(te::quinticInOut, t);
        case Ease::InExpo:
            return Run(te::exponentialIn, t);
        case Ease::OutExpo:
            return Run(te::exponentialOut, t);
        case Ease::InOutExpo:
            return Run(te::exponentialInOut, t);
        case Ease::InCirc:
            return Run(te::circularIn, t);
        case Ease::OutCirc:
            return Run(te::circularOut, t);
        case Ease::InOutCirc:
            return Run(te::circularInOut, t);
        case Ease::InElastic:
            return Run(te::elasticIn, t);
        case Ease::OutElastic:
            return Run(te::elasticOut, t);
        case Ease::InOutElastic:
            return Run(te::elasticInOut, t);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Back(ease, t, parameter);
        case Ease::InBounce:
            return Run(te::bounceIn, t);
        case Ease::OutBounce:
            return Run(te::bounceOut, t);
        case Ease::InOutBounce:
            return Run(te::bounceInOut, t);
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return FlashCurve(ease, t, parameter);
    }
    // An Ease value with no case above falls back to linear.
    return t;
}

}  // namespace ashvale::engine
