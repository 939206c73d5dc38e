#pragma once
// Frame time, set by the loop at the start of each frame. Scaled time stands still
// while timeScale is 0; unscaled and real time do not.
#include <cstdint>

namespace ashvale::engine {

class Time {
public:
    static double deltaTime;             // scaled seconds of this frame
    static double unscaledDeltaTime;     // unscaled seconds of this frame
    static double fixedDeltaTime;        // physics step (scaled)
    static double time;                  // scaled seconds since start
    static double unscaledTime;          // unscaled seconds since start
    static double realtimeSinceStartup;  // real seconds since start (from the injectable real clock)
    static double timeScale;             // 1 normal, 0 paused
    static std::int64_t frameCount;

    // Advances the clocks by one frame of `unscaledSeconds`, with real time set by the caller.
    static void BeginFrame(double unscaledSeconds, double realNow);
    static void Reset();
};

}  // namespace ashvale::engine
