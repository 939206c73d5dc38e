/*
 * Parses the options, starts the game and hands it to one of the run modes: headless, screenshot
 * or window, with a played run in developer builds. The played run branches off before StartUp,
 * since it starts the game itself on its own clock. The headless and screenshot runs need
 * EnterGameWithoutPlayer first, as nobody presses a button on the title page.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

#include "app/app_options.h"
#include "app/play_run.h"
#include "app/progress_flag.h"
#include "app/startup.h"
#include "app/window_loop.h"

int main(int argc, char** argv) {
    CLI::App app{"Ashvale: an idle battle RPG"};
    ashvale::AppOptions options;
    ashvale::WindowOptions window;
    // Comes first: the option groups below look up --headless by name to tie their own options to
    // it.
    ashvale::AddOptions(app, options);
    ashvale::AddWindowOptions(app, window);
#ifdef ASHVALE_DEVELOPER
    std::string play;
    ashvale::AddPlayOption(app, play);
    ashvale::ProgressFlag progress;
    ashvale::AddProgressFlag(app, progress);
#endif
    // The macro returns from main itself on --help or a parse error.
    CLI11_PARSE(app, argc, argv);
#ifdef ASHVALE_DEVELOPER
    if (!play.empty()) return ashvale::RunPlay(options, play, progress);
#endif
    ashvale::RunningGame game;  // held until the program ends
    try {
        game = ashvale::StartUp(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ashvale: start-up failed: %s\n", e.what());
        return 1;
    }
    if (options.headless) {
        ashvale::EnterGameWithoutPlayer();
#ifdef ASHVALE_DEVELOPER
        std::unique_ptr<ashvale::ProgressRecorder> recorder;
        try {
            recorder = ashvale::StartProgress(progress);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "ashvale: %s\n", e.what());
            return 1;
        }
        const auto finish = [&recorder] {
            if (recorder) recorder->Finish();
        };
#else
        const std::function<void()> finish;
#endif
        std::printf("%s\n", ashvale::RunHeadless(options, finish).c_str());
        return 0;
    }
    if (!window.screenshot.empty()) {
        ashvale::EnterGameWithoutPlayer();
        return ashvale::RunScreenshot(options, window);
    }
    return ashvale::RunWindowed(options);
}
