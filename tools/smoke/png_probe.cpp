// Judges a screenshot for the smoke runs: the picture is not one flat colour, and a region of
// it (the battle area) shows something other than the letterbox's clear colour.
//   png_probe FILE X0 Y0 X1 Y1 RRGGBB
// Exits 0 when the whole picture has more than 20 colours on a sampling grid and more than
// half of the region's samples differ from RRGGBB; otherwise says what it saw and exits 1.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {
std::uint32_t Rgb(const SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    const std::uint8_t* p = row + x * 4;
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: png_probe FILE X0 Y0 X1 Y1 RRGGBB\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "png_probe: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return 1;
    const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]);
    const int x1 = std::min(std::atoi(argv[4]), s->w), y1 = std::min(std::atoi(argv[5]), s->h);
    const auto letterbox = static_cast<std::uint32_t>(std::strtoul(argv[6], nullptr, 16));

    std::set<std::uint32_t> colours;
    for (int y = 3; y < s->h; y += 29)
        for (int x = 3; x < s->w; x += 31) colours.insert(Rgb(s, x, y));
    int samples = 0, differing = 0;
    for (int y = y0; y < y1; y += 13)
        for (int x = x0; x < x1; x += 17, ++samples) differing += Rgb(s, x, y) != letterbox;
    const int w = s->w, h = s->h;
    SDL_FreeSurface(s);

    std::printf("png_probe: %dx%d, %zu colours, %d of %d region samples differ from %06X\n",
                w, h, colours.size(), differing, samples, letterbox);
    const bool ok = colours.size() > 20 && samples > 0 && 2 * differing > samples;
    return ok ? 0 : 1;
}
