/*
 * Wraps an SDL surface that is RGBA32 from construction on, so pixel readers can assume four bytes
 * per pixel in R, G, B, A order.
 */
#include "engine/render/bitmap.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <stdexcept>

namespace ashvale::engine {
namespace {
std::uint64_t NextId() {
    static std::uint64_t next = 1;  // main loop only
    return next++;
}
}  // namespace

// The surface is owned from the call on, even on failure: a constructor that throws never runs the
// destructor, so the source is freed before the conversion result is checked.
Bitmap::Bitmap(SDL_Surface* surface) : id_(NextId()) {
    if (!surface) throw std::invalid_argument("Bitmap: null surface");
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) throw std::runtime_error(std::string("Bitmap: ") + SDL_GetError());
        surface = converted;
    }
    surface_ = surface;
}

Bitmap::~Bitmap() {
    SDL_FreeSurface(surface_);
}

// Sizes below 1 become 1, so Create(0, -5) gives a 1x1 bitmap, cleared to transparent.
std::shared_ptr<Bitmap> Bitmap::Create(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
        0, width < 1 ? 1 : width, height < 1 ? 1 : height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(std::string("Bitmap::Create: ") + SDL_GetError());
    SDL_FillRect(s, nullptr, 0);
    return std::make_shared<Bitmap>(s);
}

int Bitmap::Width() const {
    return surface_->w;
}
int Bitmap::Height() const {
    return surface_->h;
}

std::uint32_t Bitmap::PixelRGBA(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    // Red ends up in the top byte whatever the machine's byte order: bytes 255, 128, 0, 255 give
    // 0xFF8000FF.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

}  // namespace ashvale::engine
