#include "engine/ui/radial_fill.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace ashvale::engine {

bool InRadialFill(float x, float y, const RadialFill& fill) {
    if (fill.amount >= 1) return true;
    if (fill.amount <= 0) return false;
    // Angle of the point from the origin direction, in the fill's turning sense, in [0, 2pi).
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    static constexpr float kStart[4] = {-std::numbers::pi_v<float> / 2, 0,
                                        std::numbers::pi_v<float> / 2, std::numbers::pi_v<float>};
    float start = kStart[std::clamp(fill.origin, 0, 3)];
    float a = std::atan2(y, x) - start;
    if (fill.clockwise) a = -a;
    a = std::fmod(a, kTurn);
    if (a < 0) a += kTurn;
    return a < fill.amount * kTurn;
}

std::shared_ptr<Bitmap> MakeRadialFill(const Bitmap* source, int width, int height,
                                       const RadialFill& fill) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto out = Bitmap::Create(width, height);
    SDL_Surface* dst = out->Surface();
    SDL_Surface* src = source ? source->Surface() : nullptr;
    const float cx = static_cast<float>(width) / 2, cy = static_cast<float>(height) / 2;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(dst->pixels) + y * dst->pitch;
        // Rows go down; the sector's y goes up.
        float py = cy - (static_cast<float>(y) + 0.5f);
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = row + x * 4;
            float px = static_cast<float>(x) + 0.5f - cx;
            if (!InRadialFill(px, py, fill)) {
                std::memset(p, 0, 4);
                continue;
            }
            if (!src) {
                std::memset(p, 255, 4);
                continue;
            }
            int sx = std::min(src->w - 1, x * src->w / width);
            int sy = std::min(src->h - 1, y * src->h / height);
            const auto* s =
                static_cast<const std::uint8_t*>(src->pixels) + sy * src->pitch + sx * 4;
            std::memcpy(p, s, 4);
        }
    }
    out->Touch();
    return out;
}

}  // namespace ashvale::engine
