#include "engine/window/frame_pacing.h"

#include <algorithm>
#include <cmath>

namespace ashvale::engine {

FramePlan FramePacer::Next(double now, bool shown) {
    const Settings& s = settings_;
    const double elapsed = std::max(0.0, now - last_);
    last_ = std::max(last_, now);
    FramePlan plan;
    if (!shown) {
        const double covered = std::min(elapsed, s.longestCatchUp);
        plan.steps = std::max(1, static_cast<int>(std::ceil(covered / s.longestStep - 1e-9)));
        plan.stepSeconds = covered / plan.steps;
        plan.wakeAt = now + s.backgroundSeconds;
        wasShown_ = false;
        return plan;
    }
    plan.steps = 1;
    plan.stepSeconds = std::min(elapsed, s.longestStep);
    plan.draw = true;
    plan.redraw = !wasShown_;
    wasShown_ = true;
    // The next frame is one frame after this one's grid time; a loop that fell behind by
    // more than a frame starts a new grid instead of hurrying to catch up.
    next_ += s.frameSeconds;
    if (next_ <= now) next_ = now + s.frameSeconds;
    plan.wakeAt = next_;
    return plan;
}

}  // namespace ashvale::engine
