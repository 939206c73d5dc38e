#pragma once
// The UI's per-frame work: the layout pass, the drawing list (graphics in drawing order
// with their clip rectangles), drawing it, and hit testing against it. Installs itself on
// the Input and Render phases the first time a canvas is enabled.
#include <optional>
#include <vector>

#include "engine/event.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace ashvale::engine {

class Graphic;
class Canvas;

struct UiDrawItem {
    Graphic* graphic;
    Canvas* canvas;
    std::optional<Rect> clip;  // screen space
    bool raycastable;          // its canvas has an enabled raycaster
};

class UiSystem {
  public:
    static void Install();
    // Sizes and positions every UI object under an active root canvas.
    static void UpdateLayout();
    // The same, skipped while nothing it reads changed: the tree's structure, any transform,
    // the texts and sprites, the layout components' settings and the screen (the frame's pass).
    static void UpdateLayoutIfChanged();
    // For layout inputs the pass cannot see change (an own layout element's sizes).
    static void SetLayoutDirty();
    // Every graphic that draws this frame, in drawing order (first drawn first). Kept until the
    // tree changes; drawing and hit testing share it. The reference is valid until the next
    // change of the tree.
    static const std::vector<UiDrawItem>& DrawList();
    static void Draw(Renderer& renderer);
    // Rasterises the pictures of UI images anywhere in the scene (inactive pages included)
    // that were never drawn, at the size the screen shows them (Image::PrepareSprite), so
    // opening a page for the first time makes no picture. Returns how many were made.
    static int PreparePictures(float outputScale);
    static void Reset();
};

// Where frames are drawn: the app sets a renderer (SDL window or offscreen, or the null
// renderer headless); the Render phase clears it, draws the battlefield through the main
// camera, then every canvas, and finishes the frame.
class Graphics {
  public:
    static void SetRenderer(Renderer* renderer);
    static Renderer* renderer();
    static Color clearColor;
    // Draws one frame now (the Render hook calls it).
    static void RenderFrame();
    // While off, frames are stepped without drawing (a window in the background); the
    // renderer stays set, so code that sizes pictures for it still can.
    static void SetDrawing(bool on);
    // Immediate drawing over everything, after the canvases.
    static Event<Renderer&>& onOverlay();
    // Root canvases at or above this sorting order are overlay pages (the loading page).
    static int overlayPageOrder;
    // Immediate drawing over the battlefield and the pages but under the overlay pages (the
    // full-screen fade, so a message on the loading page is never hidden by it).
    static Event<Renderer&>& onUnderOverlayPages();
};

// Screen space (y up) to the renderer's target space (y down).
RectF ToTarget(const Rect& screenRect, float targetHeight);

}  // namespace ashvale::engine
