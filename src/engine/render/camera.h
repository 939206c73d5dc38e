#pragma once
// The battlefield camera: orthographic, looking at world units (y up) and mapping them onto
// the canvas' pixels (y down in the renderer). orthographicSize is half the visible height.
#include "engine/render/color.h"

namespace ashvale::engine {

struct WorldPoint {
    float x = 0, y = 0;
};

class Camera2D {
  public:
    float orthographicSize = 5;
    float positionX = 0, positionY = 0;
    // Target size in pixels (the canvas), set by whoever draws.
    float screenWidth = 1080, screenHeight = 1920;
    Color background = Color::Black();

    float PixelsPerUnit() const { return screenHeight / (2 * orthographicSize); }
    // Screen points are canvas pixels with y up from the bottom (as input reports them).
    WorldPoint ScreenToWorld(float sx, float sy) const;
    WorldPoint WorldToScreen(float wx, float wy) const;
    WorldPoint ViewportToWorld(float vx, float vy) const {
        return ScreenToWorld(vx * screenWidth, vy * screenHeight);
    }
    WorldPoint ViewportToScreen(float vx, float vy) const {
        return {vx * screenWidth, vy * screenHeight};
    }
    // A world-space rectangle (centre, size in units) in renderer pixels.
    RectF WorldRectToTarget(float cx, float cy, float w, float h) const;
};

}  // namespace ashvale::engine
