/*
 * Draws a pie-shaped part of a picture by comparing each pixel's angle from the starting direction
 * with the filled share of a turn. RadialAngles does the costly angle work once, and FillRadial
 * then only compares against that table, so one table and one bitmap can serve a changing amount.
 * MakeRadialFill runs both steps for a single picture.
 */
#include "engine/ui/radial_fill.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace ashvale::engine {

namespace {
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
}  // namespace

float RadialAngle(float x, float y, int origin, bool clockwise) {
    // Directions of the four origins as atan2 reports them; an origin out of range is clamped to
    // the nearest one.
    static constexpr float kStart[4] = {-std::numbers::pi_v<float> / 2, 0,
                                        std::numbers::pi_v<float> / 2, std::numbers::pi_v<float>};
    float a = std::atan2(y, x) - kStart[std::clamp(origin, 0, 3)];
    if (clockwise) a = -a;
    a = std::fmod(a, kTurn);
    // fmod keeps the sign, hence the added turn: (-1, -1) from origin 3, counterclockwise, is -135
    // - 180 = -315 degrees, which becomes 45.
    if (a < 0) a += kTurn;
    return a;
}

bool InRadialFill(float x, float y, const RadialFill& fill) {
    if (fill.amount >= 1) return true;
    if (fill.amount <= 0) return false;
    // The comparison is strict: the starting edge (angle 0) is inside and the far edge is outside.
    return RadialAngle(x, y, fill.origin, fill.clockwise) < fill.amount * kTurn;
}

// Sizes below 1 become 1. The table's length is taken from width_ and height_, so those must stay
// declared before angles_.
RadialAngles::RadialAngles(int width, int height, int origin, bool clockwise)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      origin_(origin),
      clockwise_(clockwise),
      angles_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    const float cx = static_cast<float>(width_) / 2, cy = static_cast<float>(height_) / 2;
    for (int y = 0; y < height_; ++y) {
        // Rows go down; the sector's y goes up.
        const float py = cy - (static_cast<float>(y) + 0.5f);
        for (int x = 0; x < width_; ++x)
            angles_[static_cast<std::size_t>(y * width_ + x)] =
                RadialAngle(static_cast<float>(x) + 0.5f - cx, py, origin, clockwise);
    }
}

// The target must be at least as large as the table, with 4 bytes per pixel. Every pixel in that
// area is written, so nothing of an earlier fill remains there.
void FillRadial(Bitmap& out, const Bitmap* source, const RadialAngles& angles, float amount) {
    const int width = angles.Width(), height = angles.Height();
    SDL_Surface* dst = out.Surface();
    SDL_Surface* src = source ? source->Surface() : nullptr;
    const bool all = amount >= 1, none = amount <= 0;
    const float limit = amount * kTurn;
    std::vector<int> column;
    if (src) {
        column.resize(static_cast<std::size_t>(width));
        // Nearest source column, worked out once for all rows: 7 columns onto 40 pixels sends x =
        // 6 to 42 / 40 = 1.
        for (int x = 0; x < width; ++x)
            column[static_cast<std::size_t>(x)] = std::min(src->w - 1, x * src->w / width);
    }
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(dst->pixels) + y * dst->pitch;
        const std::uint8_t* from = src ? static_cast<const std::uint8_t*>(src->pixels) +
                                             std::min(src->h - 1, y * src->h / height) * src->pitch
                                       : nullptr;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = row + x * 4;
            if (none || (!all && !(angles.At(x, y) < limit)))
                std::memset(p, 0, 4);
            else if (!from)
                std::memset(p, 255, 4);
            else
                std::memcpy(p, from + column[static_cast<std::size_t>(x)] * 4, 4);
        }
    }
    out.Touch();
}

std::shared_ptr<Bitmap> MakeRadialFill(const Bitmap* source, int width, int height,
                                       const RadialFill& fill) {
    const RadialAngles angles(width, height, fill.origin, fill.clockwise);
    // Sized from the table, not the arguments, so that both agree after clamping.
    auto out = Bitmap::Create(angles.Width(), angles.Height());
    FillRadial(*out, source, angles, fill.amount);
    return out;
}

}  // namespace ashvale::engine
