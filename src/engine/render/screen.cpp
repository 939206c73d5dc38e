/*
 * Keeps the canvas size and an optional safe area in one process-wide state that every call reads
 * or changes.
 */
#include "engine/render/screen.h"

#include <optional>

#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
struct State {
    int width = 1080, height = 1920;
    std::optional<ScreenRect> safe;
};
State& S() {
    static State s;
    return s;
}
const StaticReset reset{"Screen", [] { S() = State{}; }};
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
void Screen::SetSize(int width, int height) {
    S().width = width;
    S().height = height;
}
ScreenRect Screen::safeArea() {
    // A set area is returned as given, even after SetSize; only the full-screen fallback follows
    // the current size.
    if (S().safe) return *S().safe;
    return {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)};
}
void Screen::SetSafeArea(ScreenRect area) {
    S().safe = area;
}
void Screen::ResetSafeArea() {
    S().safe.reset();
}

}  // namespace ashvale::engine
