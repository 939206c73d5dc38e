#pragma once
// Renderer over SDL_Renderer: either on a window (letterboxed onto the logical size) or a
// software renderer drawing into an offscreen surface (screenshots, pixel tests).
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"

namespace ashvale::engine {

class SdlRenderer final : public Renderer {
  public:
    // On a window; software=true forces SDL's software renderer.
    SdlRenderer(SDL_Window* window, int logicalWidth, int logicalHeight, bool software = false);
    // Into an offscreen surface of exactly the logical size.
    SdlRenderer(int logicalWidth, int logicalHeight);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    float OutputScale() const override;
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillRect(const RectF& rect, Color color) override;
    void FillRoundedRect(const RectF& rect, float radius, Color color) override;
    void DrawRectOutline(const RectF& rect, Color color) override;
    void DrawBitmap(const Bitmap& bitmap, const RectF* src, const RectF& dst,
                    const DrawOptions& options) override;
    void PushClip(const RectF& rect) override;
    void PopClip() override;
    std::shared_ptr<Bitmap> ReadPixels() override;

    SDL_Renderer* Native() const { return renderer_; }

  private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int lastUsedFrame = 0;
    };
    SDL_Texture* TextureFor(const Bitmap& bitmap);
    void ApplyClip();
    void DropUnusedTextures();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;  // offscreen only
    int width_, height_;
    int frame_ = 0;
    std::unordered_map<std::uint64_t, CachedTexture> textures_;
    std::vector<SDL_Rect> clips_;
    std::shared_ptr<Bitmap> lastFrame_;
};

}  // namespace ashvale::engine
