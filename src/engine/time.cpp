/*
 * Keeps the frame clocks in static members that BeginFrame advances and Reset returns to their
 * starting values; the StaticReset object ties Reset to the name "Time".
 */
#include "engine/time.h"

#include "engine/static_state.h"

namespace ashvale::engine {

double Time::deltaTime = 0;
double Time::unscaledDeltaTime = 0;
double Time::fixedDeltaTime = 0.02;
double Time::time = 0;
double Time::unscaledTime = 0;
double Time::realtimeSinceStartup = 0;
double Time::timeScale = 1;
std::int64_t Time::frameCount = 0;

namespace {
const StaticReset reset{"Time", [] { Time::Reset(); }};
}

void Time::BeginFrame(double unscaledSeconds, double realNow) {
    unscaledDeltaTime = unscaledSeconds;
    // A negative timeScale counts as 0. With a scale of 0.5, a 0.02 s frame adds 0.01 s to time,
    // which is why deltaTime is set first.
    deltaTime = unscaledSeconds * (timeScale < 0 ? 0 : timeScale);
    time += deltaTime;
    unscaledTime += unscaledSeconds;
    realtimeSinceStartup = realNow;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0;
    fixedDeltaTime = 0.02;
    timeScale = 1;
    frameCount = 0;
}

}  // namespace ashvale::engine
