/*
 * Converts between world units and canvas pixels around the screen centre, with one scale for both
 * axes; the two point conversions are inverses.
 */
#include "engine/render/camera.h"

namespace ashvale::engine {

WorldPoint Camera2D::ScreenToWorld(float sx, float sy) const {
    const float ppu = PixelsPerUnit();
    return {positionX + (sx - screenWidth / 2) / ppu, positionY + (sy - screenHeight / 2) / ppu};
}

WorldPoint Camera2D::WorldToScreen(float wx, float wy) const {
    const float ppu = PixelsPerUnit();
    return {screenWidth / 2 + (wx - positionX) * ppu, screenHeight / 2 + (wy - positionY) * ppu};
}

RectF Camera2D::WorldRectToTarget(float cx, float cy, float w, float h) const {
    const float ppu = PixelsPerUnit();
    WorldPoint c = WorldToScreen(cx, cy);
    // Flips y and moves from centre to top-left corner: with the default camera (192 pixels per
    // unit), a 2x1 rectangle at the origin gives {348, 864, 384, 192}.
    return {c.x - w * ppu / 2, screenHeight - c.y - h * ppu / 2, w * ppu, h * ppu};
}

}  // namespace ashvale::engine
