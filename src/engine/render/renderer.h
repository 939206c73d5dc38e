#pragma once
// The drawing interface the UI canvas and the battlefield camera draw through. Coordinates
// are pixels of the logical target (1080x1920 for the game), y growing downwards; the
// implementation maps them onto the real window (letterboxed) or an offscreen surface.
#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/color.h"

namespace ashvale::engine {

struct DrawOptions {
    Color tint = Color::White();
    float angleDegrees = 0;  // clockwise on screen, around the pivot
    float pivotX = 0.5f;     // 0..1 of the destination rectangle
    float pivotY = 0.5f;
    bool flipX = false;
    bool flipY = false;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual int Width() const = 0;  // logical size
    virtual int Height() const = 0;
    // Real pixels per logical pixel: a 540 x 960 window shows the 1080 x 1920 canvas at 0.5, so
    // a picture is rasterised no larger than it is shown. 1 for an offscreen target.
    virtual float OutputScale() const { return 1; }

    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;

    virtual void FillRect(const RectF& rect, Color color) = 0;
    // Filled rectangle with circular corners (panels, buttons); radius is clamped to fit.
    virtual void FillRoundedRect(const RectF& rect, float radius, Color color) = 0;
    virtual void DrawRectOutline(const RectF& rect, Color color) = 0;
    // Draws a part (src in bitmap pixels, or the whole when null) into dst.
    virtual void DrawBitmap(const Bitmap& bitmap, const RectF* src, const RectF& dst,
                            const DrawOptions& options = {}) = 0;

    // Clipping stack (scroll view viewports); each push intersects with the current clip.
    virtual void PushClip(const RectF& rect) = 0;
    virtual void PopClip() = 0;

    // Copies the last finished frame (offscreen), or a window's back buffer as drawn so far
    // (call it before EndFrame); null when the renderer draws nothing.
    virtual std::shared_ptr<Bitmap> ReadPixels() = 0;
    // Writes the last finished frame as PNG; false (logged) when it cannot.
    bool SavePng(const std::string& path);

    // Counts draw calls of the current frame (tests, the null renderer's only output).
    int DrawCalls() const { return drawCalls_; }

  protected:
    int drawCalls_ = 0;
};

// Draws nothing: for --headless runs and tests without pixels.
class NullRenderer final : public Renderer {
  public:
    NullRenderer(int width = 1080, int height = 1920) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void BeginFrame(Color) override { drawCalls_ = 0; }
    void EndFrame() override {}
    void FillRect(const RectF&, Color) override { ++drawCalls_; }
    void FillRoundedRect(const RectF&, float, Color) override { ++drawCalls_; }
    void DrawRectOutline(const RectF&, Color) override { ++drawCalls_; }
    void DrawBitmap(const Bitmap&, const RectF*, const RectF&, const DrawOptions&) override {
        ++drawCalls_;
    }
    void PushClip(const RectF&) override {}
    void PopClip() override {}
    std::shared_ptr<Bitmap> ReadPixels() override { return nullptr; }

  private:
    int width_, height_;
};

}  // namespace ashvale::engine
