/*
 * Carries out the drawing interface with SDL, either in a window or on an offscreen surface;
 * `target_` is set only for the latter and decides how frames are finished and read. BeginFrame
 * resets the clip and the call count and clears, drawing calls go to SDL under the current clip,
 * and EndFrame copies the surface or presents the window. Bitmaps are drawn through textures
 * cached by bitmap id and made again when the bitmap's version moves. The frame counter dates each
 * texture's last use, so that idle ones can be released.
 */
#include "engine/render/sdl_renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/log.h"

namespace ashvale::engine {
namespace {
SDL_Color ToSdl(Color c) {
    return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()};
}
SDL_FRect ToSdl(const RectF& r) {
    return SDL_FRect{r.x, r.y, r.w, r.h};
}
// Textures unused for this many frames are released (texts that changed, closed windows).
constexpr int kTextureIdleFrames = 120;
}  // namespace

bool Renderer::SavePng(const std::string& path) {
    // Null from a renderer that draws nothing, and from an offscreen one before its first
    // EndFrame.
    auto pixels = ReadPixels();
    if (!pixels) {
        Log::Errorf("[Renderer](SavePng) nothing drawn to write to {}", path);
        return false;
    }
    if (IMG_SavePNG(pixels->Surface(), path.c_str()) != 0) {
        Log::Errorf("[Renderer](SavePng) {}: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

SdlRenderer::SdlRenderer(SDL_Window* window, int logicalWidth, int logicalHeight, bool software)
    : width_(logicalWidth), height_(logicalHeight) {
    Uint32 flags =
        software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window, -1, flags);
    // Only the accelerated request has a fallback; a failed software request goes straight to the
    // throw.
    if (!renderer_ && !software) {
        Log::Warningf("[SdlRenderer] accelerated renderer unavailable ({}), using software",
                      SDL_GetError());
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) throw std::runtime_error(std::string("SdlRenderer: ") + SDL_GetError());
    // SDL reads this hint when a texture is created, so it has to be set before the first bitmap
    // is drawn.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    // SDL's default for fills is no blending, which would write translucent colours over the
    // canvas instead of mixing them in.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::SdlRenderer(int logicalWidth, int logicalHeight)
    : width_(logicalWidth), height_(logicalHeight) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target_) throw std::runtime_error(std::string("SdlRenderer: ") + SDL_GetError());
    // Draws straight into the surface's memory, so the surface must live longer than the renderer.
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    if (!renderer_) throw std::runtime_error(std::string("SdlRenderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    // Textures go before the renderer that owns them, and the surface last, since the software
    // renderer draws into it.
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

void SdlRenderer::BeginFrame(Color clear) {
    drawCalls_ = 0;
    ++frame_;
    // A push left without its pop must not narrow the next frame, and the clear fill below needs
    // the whole canvas.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Letterbox bars are black; the canvas area gets the clear colour.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // An opaque black canvas is what the clear already made (a whole canvas less to fill).
    const bool black = clear.A8() == 255 && clear.R8() == 0 && clear.G8() == 0 && clear.B8() == 0;
    if (!black) FillRect({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, clear);
    // The canvas fill counted itself in FillRect; starting again at 0 makes DrawCalls cover the
    // caller's drawing only.
    drawCalls_ = 0;
}

void SdlRenderer::EndFrame() {
    // Keep a copy of the finished frame for screenshots before presenting.
    lastFrame_.reset();
    if (target_) {
        // SDL may hold drawing back in a batch, so it is flushed before the surface is copied.
        SDL_RenderFlush(renderer_);
        // A separate copy, so a frame already handed out does not change when the next is drawn.
        // If copying fails, ReadPixels returns null.
        SDL_Surface* copy = SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_RGBA32, 0);
        if (copy) lastFrame_ = std::make_shared<Bitmap>(copy);
    } else {
        SDL_RenderPresent(renderer_);
    }
    DropUnusedTextures();
}

float SdlRenderer::OutputScale() const {
    if (target_) return 1;
    // The logical size's letterbox scale, which SDL keeps up to date as the window resizes.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const float s = std::min(sx, sy);
    return s > 0 ? s : 1;
}

std::shared_ptr<Bitmap> SdlRenderer::ReadPixels() {
    // Only offscreen frames are kept here. A window falls through to reading its back buffer,
    // which has to happen before it is presented.
    if (lastFrame_) return lastFrame_;
    if (target_) return nullptr;
    // Window: read the whole back buffer at its real size (letterbox included).
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Switches the logical scaling off, so that the read covers the real output and not just the
    // letterboxed canvas. It is set again before `rc` is checked, so a failed read leaves drawing
    // unchanged too.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    if (rc != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_shared<Bitmap>(s);
}

void SdlRenderer::FillRect(const RectF& rect, Color color) {
    ++drawCalls_;
    SDL_SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), color.A8());
    SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::DrawRectOutline(const RectF& rect, Color color) {
    ++drawCalls_;
    SDL_SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), color.A8());
    SDL_FRect r = ToSdl(rect);
    SDL_RenderDrawRectF(renderer_, &r);
}

void SdlRenderer::FillRoundedRect(const RectF& rect, float radius, Color color) {
    // Half the shorter side is the limit: a 200 x 40 rectangle asked for radius 30 gets 20, and a
    // negative radius becomes 0.
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    // Too small a radius to see. FillRect counts the draw call itself, so this returns before the
    // increment below.
    if (radius < 0.5f) {
        FillRect(rect, color);
        return;
    }
    ++drawCalls_;
    // A triangle fan from the centre around the outline: four quarter arcs.
    const int segments = std::clamp(static_cast<int>(radius / 2), 4, 24);
    const float cx = rect.x + rect.w * 0.5f, cy = rect.y + rect.h * 0.5f;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> outline;
    const float corners[4][3] = {
        {rect.x + rect.w - radius, rect.y + radius, -90.0f},         // top right
        {rect.x + rect.w - radius, rect.y + rect.h - radius, 0.0f},  // bottom right
        {rect.x + radius, rect.y + rect.h - radius, 90.0f},          // bottom left
        {rect.x + radius, rect.y + radius, 180.0f},                  // top left
    };
    for (const auto& corner : corners) {
        // Both ends are included: radius 30 gives 15 segments and 16 points an arc, so 64 outline
        // points in all.
        for (int i = 0; i <= segments; ++i) {
            // With y growing downwards, rising angles run clockwise: -90 points up, 0 right. Each
            // arc therefore ends where the straight side to the next begins.
            float a = (corner[2] + 90.0f * static_cast<float>(i) / static_cast<float>(segments)) *
                      std::numbers::pi_v<float> / 180.0f;
            outline.push_back(SDL_Vertex{
                {corner[0] + radius * std::cos(a), corner[1] + radius * std::sin(a)}, c, {0, 0}});
        }
    }
    std::vector<SDL_Vertex> tris;
    tris.reserve(outline.size() * 3);
    for (size_t i = 0; i < outline.size(); ++i) {
        tris.push_back(SDL_Vertex{{cx, cy}, c, {0, 0}});
        tris.push_back(outline[i]);
        // The remainder joins the last point to the first. The straight sides need no points of
        // their own, as the triangle between two arcs spans them.
        tris.push_back(outline[(i + 1) % outline.size()]);
    }
    SDL_RenderGeometry(renderer_, nullptr, tris.data(), static_cast<int>(tris.size()), nullptr, 0);
}

// Returns the cached texture, making it on first use or when the bitmap's version has changed. The
// cache keeps ownership, so callers must not destroy it. Null means that SDL could not make one,
// which is logged.
SDL_Texture* SdlRenderer::TextureFor(const Bitmap& bitmap) {
    // Adds an empty entry for an unknown id; a null texture then stands for both new and outdated
    // bitmaps.
    auto& entry = textures_[bitmap.Id()];
    if (entry.texture && entry.version != bitmap.Version()) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, bitmap.Surface());
        if (!entry.texture) {
            Log::Errorf("[SdlRenderer](DrawBitmap) texture failed: {}", SDL_GetError());
            // Takes out the empty entry, so the cache keeps none without a texture. `entry` refers
            // to nothing after this.
            textures_.erase(bitmap.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.version = bitmap.Version();
    }
    entry.lastUsedFrame = frame_;
    return entry.texture;
}

void SdlRenderer::DropUnusedTextures() {
    // Sweeps on every 60th frame only. With the limit of 120, a texture goes 121 to 180 frames
    // after its last use: one last used in frame 10 stays at frame 120 (age 110) and goes at 180
    // (age 170).
    if (frame_ % 60 != 0) return;
    std::erase_if(textures_, [&](auto& kv) {
        if (frame_ - kv.second.lastUsedFrame <= kTextureIdleFrames) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

void SdlRenderer::DrawBitmap(const Bitmap& bitmap, const RectF* src, const RectF& dst,
                             const DrawOptions& options) {
    SDL_Texture* texture = TextureFor(bitmap);
    if (!texture) return;
    ++drawCalls_;
    // Colour and alpha stay set on the cached texture, so they are written for every draw;
    // otherwise a white tint would inherit the previous one.
    SDL_SetTextureColorMod(texture, options.tint.R8(), options.tint.G8(), options.tint.B8());
    SDL_SetTextureAlphaMod(texture, options.tint.A8());
    SDL_Rect s{};
    if (src) {
        // Fractions are cut off: a part starting at 2.7 and 10.9 wide is read from 2, 10 wide.
        s = SDL_Rect{static_cast<int>(src->x), static_cast<int>(src->y), static_cast<int>(src->w),
                     static_cast<int>(src->h)};
    }
    SDL_FRect d = ToSdl(dst);
    // SDL takes the centre relative to the destination's corner: a pivot of 0.5, 0.5 on 100 x 50
    // is (50, 25).
    SDL_FPoint centre{dst.w * options.pivotX, dst.h * options.pivotY};
    int flip = SDL_FLIP_NONE;
    if (options.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (options.flipY) flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(renderer_, texture, src ? &s : nullptr, &d, options.angleDegrees, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::PushClip(const RectF& rect) {
    SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
               static_cast<int>(std::ceil(rect.w)), static_cast<int>(std::ceil(rect.h))};
    if (!clips_.empty()) {
        SDL_Rect out;
        // Clips that do not meet still push an empty entry, so each push keeps its matching pop.
        if (!SDL_IntersectRect(&clips_.back(), &r, &out)) out = SDL_Rect{r.x, r.y, 0, 0};
        r = out;
    }
    // Entries are stored already intersected, so PopClip only has to apply the one below.
    clips_.push_back(r);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    // A pop on an empty stack is ignored and leaves drawing unclipped.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else if (clips_.back().w <= 0 || clips_.back().h <= 0) {
        // SDL treats an empty rect as "no clip"; clip to one offscreen pixel instead.
        SDL_Rect none{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &none);
    } else {
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    }
}

}  // namespace ashvale::engine
