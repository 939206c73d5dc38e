#pragma once
// The pie of a radially filled image (a skill button's cool-down mask): a bitmap of the given
// size holding the source's pixels (or white without a source) inside the filled sector and
// transparent outside it.
#include <memory>

#include "engine/render/bitmap.h"

namespace ashvale::engine {

// Where the sector starts: 0 bottom, 1 right, 2 top, 3 left (the Origin360 order).
struct RadialFill {
    float amount = 1;  // 0..1 of the full turn
    int origin = 2;
    bool clockwise = true;
    bool operator==(const RadialFill&) const = default;
};

// Whether the point (x right, y up, relative to the centre) lies inside the filled sector.
bool InRadialFill(float x, float y, const RadialFill& fill);

// The masked picture, `width` x `height` pixels, the source scaled onto it (nearest pixel).
std::shared_ptr<Bitmap> MakeRadialFill(const Bitmap* source, int width, int height,
                                       const RadialFill& fill);

}  // namespace ashvale::engine
