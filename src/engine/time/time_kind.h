#pragma once
// Which frame time a timer or tween follows.

namespace ashvale::engine {

enum class TimeKind {
    Scaled,  // Time::deltaTime: stands still while Time::timeScale is 0
    Real,    // Time::unscaledDeltaTime: runs on while the game is paused
};

// Seconds of this frame for the kind.
double FrameDelta(TimeKind kind);

}  // namespace ashvale::engine
