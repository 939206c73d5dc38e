/*
 * Returns the scaled frame delta for Scaled and the unscaled one otherwise.
 */
#include "engine/time/time_kind.h"

#include "engine/time.h"

namespace ashvale::engine {

double FrameDelta(TimeKind kind) {
    return kind == TimeKind::Scaled ? Time::deltaTime : Time::unscaledDeltaTime;
}

}  // namespace ashvale::engine
