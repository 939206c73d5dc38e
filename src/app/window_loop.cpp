#include "app/window_loop.h"

#include <SDL2/SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "app/startup.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/log.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/sdl_renderer.h"
#include "engine/time.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_system.h"
#include "engine/window/frame_pacing.h"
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

namespace {

// A frame whose work took longer than this is reported: it shows as a hitch.
constexpr double kSlowFrameSeconds = 0.05;

// Waits until `at` on the real clock: to the microsecond while shown (the frame grid is exact),
// or until an event arrives while in the background, so a restore is answered at once.
void SleepUntil(double at, bool shown) {
    const double left = at - Clock::SteadySeconds();
    if (left <= 0) return;
    if (shown) {
        std::this_thread::sleep_for(std::chrono::duration<double>(left));
        return;
    }
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000)));
}

struct FrameCounts {
    long long stepped = 0, drawn = 0, presented = 0, slow = 0;
    double slowest = 0;
    double calls = 0, area = 0;  // summed over presented frames
};

}  // namespace

int RunWindowed(const AppOptions& /*options: applied by StartUp*/) {
    try {
        WindowSettings settings;
        Window window(settings);
        SdlRenderer renderer(window.Native(), settings.canvasWidth, settings.canvasHeight);
        // The game draws into the recorder, which shows a frame only when it changed.
        FrameRecorder frames(renderer);
        UiSystem::Install();
        Graphics::SetRenderer(&frames);
        Audio::OpenDevice();
        ConnectionBag connections;
        ConnectToApplication(window, connections);
        // Preferences are kept when the game goes to the background, as on a phone.
        connections += window.pauseChanged.Connect([](bool paused) {
            if (paused) SaveOnPauseOrQuit();
        });
        // A loaded scene's pages get their pictures while the loading page still shows.
        connections += SceneManager::sceneLoaded().Connect(
            [&renderer](Scene) { UiSystem::PreparePictures(renderer.OutputScale()); });

        // Frame times come from the same real clock as the loop's real time.
        FramePacer pacer(Clock::SteadySeconds());
        FrameCounts counts;
        for (bool running = true; running;) {
            window.PumpEvents();
            const double start = Clock::SteadySeconds();
            const bool shown = window.Shown();
            const FramePlan plan = pacer.Next(start, shown);
            if (window.TakeRedraw() || plan.redraw) frames.RequestRedraw();
            for (int i = 0; running && i < plan.steps; ++i) {
                const bool draws = plan.draw && i + 1 == plan.steps;
                Graphics::SetDrawing(draws);
                running = Engine::Step(plan.stepSeconds);
                ++counts.stepped;
                if (draws) ++counts.drawn;
                if (draws && frames.Presented()) {
                    ++counts.presented;
                    counts.calls += frames.ShownDrawCalls();
                    counts.area += frames.ShownArea();
                }
            }
            // Only a frame on screen is a hitch; the background's catch-up steps are not.
            const double spent = plan.draw ? Clock::SteadySeconds() - start : 0;
            counts.slowest = std::max(counts.slowest, spent);
            if (spent > kSlowFrameSeconds) {
                ++counts.slow;
                Log::Infof("[App] slow frame: {:.1f} ms", spent * 1000);
            }
            if (running) SleepUntil(plan.wakeAt, shown);
        }
        Graphics::SetDrawing(true);
        const double shown = static_cast<double>(std::max(1LL, counts.presented));
        Log::Infof(
            "[App] frames: {} stepped, {} drawn, {} presented, {} slow (slowest {:.1f} ms); "
            "per presented frame {:.0f} draw calls over {:.0f} canvas pixels",
            counts.stepped, counts.drawn, counts.presented, counts.slow, counts.slowest * 1000,
            counts.calls / shown, counts.area / shown);
        Graphics::SetRenderer(nullptr);
        EndRun();
        Audio::Shutdown();
        return 0;
    } catch (const std::exception& e) {
        Graphics::SetDrawing(true);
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
