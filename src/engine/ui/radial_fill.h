#pragma once
// The pie of a radially filled image (a skill button's cool-down mask): a bitmap of the given
// size holding the source's pixels (or white without a source) inside the filled sector and
// transparent outside it.
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace ashvale::engine {

// Where the sector starts: 0 bottom, 1 right, 2 top, 3 left (the Origin360 order).
struct RadialFill {
    float amount = 1;  // 0..1 of the full turn
    int origin = 2;
    bool clockwise = true;
    bool operator==(const RadialFill&) const = default;
};

// The angle of the point (x right, y up, relative to the centre) from the origin's
// direction, in the fill's turning sense, in [0, 2pi).
float RadialAngle(float x, float y, int origin, bool clockwise);

// Whether the point (x right, y up, relative to the centre) lies inside the filled sector.
bool InRadialFill(float x, float y, const RadialFill& fill);

// The angle of every pixel centre of a width x height pie, made once per size and origin: a
// fill that changes every frame (a cool-down) then costs one comparison per pixel instead of
// an arc tangent.
class RadialAngles {
  public:
    RadialAngles(int width, int height, int origin, bool clockwise);
    bool Fits(int width, int height, int origin, bool clockwise) const {
        return width == width_ && height == height_ && origin == origin_ && clockwise == clockwise_;
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    float At(int x, int y) const { return angles_[static_cast<std::size_t>(y * width_ + x)]; }

  private:
    int width_, height_, origin_;
    bool clockwise_;
    std::vector<float> angles_;
};

// Writes the masked picture into `out` (the angles' size; the source scaled onto it, nearest
// pixel), the same pixels MakeRadialFill gives.
void FillRadial(Bitmap& out, const Bitmap* source, const RadialAngles& angles, float amount);

// The masked picture, `width` x `height` pixels, the source scaled onto it (nearest pixel).
std::shared_ptr<Bitmap> MakeRadialFill(const Bitmap* source, int width, int height,
                                       const RadialFill& fill);

}  // namespace ashvale::engine
