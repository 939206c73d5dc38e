#pragma once
// A picture in memory (an SDL surface) that renderers turn into textures on demand.
// Each bitmap has a process-unique id and a version, so a renderer can keep one texture
// per bitmap and rebuild it only when the pixels change.
#include <cstdint>
#include <memory>

struct SDL_Surface;

namespace ashvale::engine {

// Shared from itself so a frame that is replayed later can hold the pictures it drew.
class Bitmap : public std::enable_shared_from_this<Bitmap> {
  public:
    // Takes ownership of the surface (converted to RGBA32).
    explicit Bitmap(SDL_Surface* surface);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    static std::shared_ptr<Bitmap> Create(int width, int height);

    int Width() const;
    int Height() const;
    SDL_Surface* Surface() const { return surface_; }
    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }
    // Call after changing the pixels so textures made from it are rebuilt.
    void Touch() { ++version_; }

    // RGBA of one pixel (for tests and hit masks).
    std::uint32_t PixelRGBA(int x, int y) const;

  private:
    SDL_Surface* surface_ = nullptr;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace ashvale::engine
