// The reference the window benchmark (bench/window_pacing.py) compares the game with: a bare
// loop that opens a window like the game's (540 x 960 showing a 1080 x 1920 canvas through the
// same kind of renderer), clears it and presents at 60 frames a second on the same exact
// grid, optionally drawing `--sprites N` blended pictures covering `--area A` canvas pixels in
// all, moved every frame, from `--textures T` different textures in turn (1: every sprite the
// same picture, which the renderer batches into one draw; N: each its own, as a game's sprites
// and texts are). It runs for `--seconds S` and prints how many frames it presented.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct Options {
    int sprites = 0;
    int textures = 1;
    double area = 0;
    double seconds = 10;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const double v = std::atof(argv[i + 1]);
        if (flag == "--sprites") o.sprites = static_cast<int>(v);
        if (flag == "--area") o.area = v;
        if (flag == "--textures") o.textures = std::max(1, static_cast<int>(v));
        if (flag == "--seconds") o.seconds = v;
    }
    return o;
}

SDL_Texture* MakePicture(SDL_Renderer* renderer, int shade) {
    constexpr int kSize = 128;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            const double dx = x - kSize / 2.0, dy = y - kSize / 2.0;
            const bool inside = dx * dx + dy * dy < kSize * kSize / 4.0;
            p[0] = static_cast<Uint8>(x * 2), p[1] = static_cast<Uint8>(y * 2);
            p[2] = static_cast<Uint8>(shade);
            p[3] = inside ? 255 : 0;
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "present_loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("present_loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "present_loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(renderer, 1080, 1920);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Texture*> pictures;
    for (int i = 0; o.sprites > 0 && i < o.textures; ++i)
        pictures.push_back(MakePicture(renderer, (i * 37) % 256));
    const float side =
        o.sprites > 0 ? static_cast<float>(std::sqrt(std::max(1.0, o.area / o.sprites))) : 0;

    const double frame = 1.0 / 60, start = Now();
    double next = start;
    long long presented = 0;
    for (bool quit = false; !quit && Now() - start < o.seconds;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const double t = Now() - start;
        for (int i = 0; i < o.sprites; ++i) {
            // Spread over the canvas and drifting, so every frame differs as a battle's do.
            const float x = static_cast<float>(std::fmod(i * 97.0 + t * 40, 1080.0 - side));
            const float y = static_cast<float>(std::fmod(i * 61.0 + t * 25, 1920.0 - side));
            const SDL_FRect dst{x, y, side, side};
            SDL_RenderCopyF(renderer, pictures[static_cast<std::size_t>(i % o.textures)], nullptr,
                            &dst);
        }
        SDL_RenderPresent(renderer);
        ++presented;
        next += frame;
        const double now = Now();
        if (next <= now) next = now + frame;
        std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
    }
    std::printf("presented=%lld seconds=%.1f sprites=%d area=%.0f textures=%d\n", presented,
                o.seconds, o.sprites, o.area, o.textures);
    for (SDL_Texture* t : pictures)
        if (t) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
