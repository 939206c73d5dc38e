#include "app/window_loop.h"

#include <SDL2/SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/startup.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/log.h"
#include "engine/render/sdl_renderer.h"
#include "engine/time.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_system.h"
#include "engine/window/window.h"

namespace ashvale {

using namespace engine;

void AddWindowOptions(CLI::App& app, WindowOptions& o) {
    auto* shot =
        app.add_option("--screenshot", o.screenshot,
                       "Render one frame offscreen (no display needed) to this PNG file and exit");
    // A headless run draws nothing, so a screenshot of it would silently not be taken.
    if (auto* headless = app.get_option_no_throw("--headless")) shot->excludes(headless);
    app.add_option("--at", o.at,
                   "Simulated seconds to run before the screenshot frame (with --screenshot); "
                   "the game is entered after the title page has shown for one second")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                try {
                    std::size_t used = 0;
                    const double v = std::stod(text, &used);
                    if (used != text.size() || !std::isfinite(v)) return "must be a number";
                    if (v < 0) return "must be zero or more";
                } catch (const std::exception&) {
                    return "must be a number";
                }
                return {};
            },
            "zero or more"))
        ->needs(shot);
}

int RunWindowed(const AppOptions& /*options: applied by StartUp*/) {
    try {
        WindowSettings settings;
        Window window(settings);
        SdlRenderer renderer(window.Native(), settings.canvasWidth, settings.canvasHeight);
        UiSystem::Install();
        Graphics::SetRenderer(&renderer);
        Audio::OpenDevice();
        ConnectionBag connections;
        ConnectToApplication(window, connections);
        // Preferences are kept when the game goes to the background, as on a phone.
        connections += window.pauseChanged.Connect([](bool paused) {
            if (paused) SaveOnPauseOrQuit();
        });

        // Frame times come from the same real clock as the loop's real time.
        double last = Clock::SteadySeconds();
        constexpr double kMinFrame = 1.0 / 60.0;
        for (;;) {
            window.PumpEvents();
            const double now = Clock::SteadySeconds();
            const double dt = now - last;
            last = now;
            // A long stall (a dragged window) counts as one ordinary long frame.
            if (!Engine::Step(std::clamp(dt, 0.0, 0.1))) break;
            const double spent = Clock::SteadySeconds() - now;
            if (spent < kMinFrame) SDL_Delay(static_cast<Uint32>((kMinFrame - spent) * 1000));
        }
        Graphics::SetRenderer(nullptr);
        EndRun();
        Audio::Shutdown();
        return 0;
    } catch (const std::exception& e) {
        Graphics::SetRenderer(nullptr);
        Log::Errorf("[App] cannot open the window: {}", e.what());
        std::fprintf(stderr, "ashvale: %s\n", e.what());
        return 1;
    }
}

int RunScreenshot(const AppOptions& options, const WindowOptions& window) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "ashvale: offscreen video: %s\n", SDL_GetError());
        return 1;
    }
    UiSystem::Install();
    int code = 0;
    {
        SdlRenderer renderer(1080, 1920);
        // Every frame before the last runs without drawing; the last one is drawn.
        const double step = options.step;
        const auto frames = std::max<long long>(1, std::llround(window.at / step));
        for (long long i = 0; i + 1 < frames; ++i)
            if (!Engine::Step(step)) break;
        Graphics::SetRenderer(&renderer);
        Engine::Step(step);
        Graphics::SetRenderer(nullptr);
        if (!renderer.SavePng(window.screenshot))
            code = 1;
        else
            std::printf("screenshot=%s simulated=%.3f %s\n", window.screenshot.c_str(),
                        Time::unscaledTime, GameStateLine().c_str());
    }
    EndRun();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return code;
}

}  // namespace ashvale
