#pragma once
// A stage's background drawn no larger than the screen shows it: the stage template holds the
// area's picture at the art's size (never rasterised unless drawn so), and the host re-points
// the loaded stage's background at a raster of its on-screen pixel size. A 540 x 960 window
// shows the 1080-pixel picture at 540 pixels, so rasterising it there costs a quarter and
// looks the same. The picture keeps its size in world units, so nothing moves.
namespace ashvale::engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace ashvale::engine

namespace ashvale {

class StageArt {
  public:
    // The width in real screen pixels the background covers: its world width through the
    // camera's canvas pixels per unit, times the renderer's output scale.
    static float OnScreenWidth(const engine::SpriteRenderer& background,
                               const engine::Camera& camera, float outputScale);
    // Gives the stage's background (its child StageTemplates::kBackgroundName) the raster of
    // its on-screen size at `outputScale` real pixels per canvas pixel, never larger than the
    // art's own size. Without an output scale (no renderer: a headless run, or a screenshot
    // that draws later at the canvas's size) the art's own size stays.
    static void FitBackgroundToScreen(engine::GameObject& stage, const engine::Camera* camera,
                                      float outputScale);
    // The same at the drawing renderer's output scale (none when nothing draws).
    static void FitBackgroundToScreen(engine::GameObject& stage, const engine::Camera* camera);
};

}  // namespace ashvale
