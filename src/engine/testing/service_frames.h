#pragma once
// Drives the engine services' frame hooks without the frame loop: one call is one frame
// of `unscaledSeconds`, running every phase's hooks in loop order. Real time advances by
// the same amount unless the test passes its own.
#include <optional>

#include "engine/frame_hooks.h"
#include "engine/time.h"

namespace ashvale::engine::testing {

inline void RunServiceFrame(double unscaledSeconds, std::optional<double> realNow = std::nullopt) {
    Time::BeginFrame(unscaledSeconds,
                     realNow ? *realNow : Time::realtimeSinceStartup + unscaledSeconds);
    for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p)
        FrameHooks::Run(static_cast<FramePhase>(p));
}

inline void RunServiceFrames(int count, double unscaledSeconds) {
    for (int i = 0; i < count; ++i) RunServiceFrame(unscaledSeconds);
}

}  // namespace ashvale::engine::testing
