/*
 * One shared state holds the current fade: Fade() stores its range, restarts the clock and hooks
 * up Advance and Draw, which then compute the alpha and paint it over the whole target. Both hooks
 * outlive the fade, so a fade ending above zero keeps covering the screen until another Fade() or
 * Reset().
 */
#include "engine/ui/camera_fade.h"

#include <algorithm>

#include "engine/event.h"
#include "engine/frame_hooks.h"
#include "engine/render/renderer.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/ui/ui_system.h"

namespace ashvale::engine {

namespace {
struct State {
    Color color = Color::Black();
    float from = 0, to = 0, seconds = 0, elapsed = 0;
    float alpha = 0;
    ScopedConnection tick, draw;
};
State& S() {
    static State s;
    return s;
}
const StaticReset reset{"CameraFade", [] { CameraFade::Reset(); }};

void Advance() {
    State& s = S();
    // A finished fade keeps its last alpha. A zero-length one stops here too, since 0 >= 0.
    if (s.elapsed >= s.seconds) return;
    s.elapsed += static_cast<float>(Time::unscaledDeltaTime);
    float t = s.seconds > 0 ? std::clamp(s.elapsed / s.seconds, 0.0f, 1.0f) : 1.0f;
    // From 1 to 0 over 1 second, 0.1 seconds elapsed gives t = 0.1 and alpha 0.9.
    s.alpha = s.from + (s.to - s.from) * t;
}

void Draw(Renderer& r) {
    State& s = S();
    if (s.alpha <= 0) return;
    Color c = s.color;
    c.a *= std::clamp(s.alpha, 0.0f, 1.0f);
    r.FillRect({0, 0, static_cast<float>(r.Width()), static_cast<float>(r.Height())}, c);
}
}  // namespace

void CameraFade::Fade(float fromAlpha, float toAlpha, float seconds, Color color) {
    State& s = S();
    s.color = color;
    s.from = fromAlpha;
    s.to = toAlpha;
    s.seconds = std::max(seconds, 0.0f);
    s.elapsed = 0;
    // A zero-length fade must take its end value here, because Advance will not compute one for
    // it.
    s.alpha = s.seconds > 0 ? fromAlpha : toAlpha;
    if (!s.tick.Connected())
        s.tick = FrameHooks::Add(FramePhase::Tweens, HookPriority::kCameraFade, &Advance);
    if (!s.draw.Connected()) s.draw = Graphics::onUnderOverlayPages().Connect(&Draw);
}

float CameraFade::alpha() {
    return S().alpha;
}

bool CameraFade::IsFading() {
    return S().elapsed < S().seconds;
}

void CameraFade::Reset() {
    State& s = S();
    s.tick.Disconnect();
    s.draw.Disconnect();
    s.color = Color::Black();
    s.from = s.to = s.seconds = s.elapsed = s.alpha = 0;
}

}  // namespace ashvale::engine
