#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "app/app_options.h"
#include "app/play_run.h"
#include "app/startup.h"
#include "app/window_loop.h"

int main(int argc, char** argv) {
    CLI::App app{"Ashvale: an idle battle RPG"};
    ashvale::AppOptions options;
    ashvale::WindowOptions window;
    ashvale::AddOptions(app, options);
    ashvale::AddWindowOptions(app, window);
#ifdef ASHVALE_DEVELOPER
    std::string play;
    ashvale::AddPlayOption(app, play);
#endif
    CLI11_PARSE(app, argc, argv);
#ifdef ASHVALE_DEVELOPER
    if (!play.empty()) return ashvale::RunPlay(options, play);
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
        std::printf("%s\n", ashvale::RunHeadless(options).c_str());
        return 0;
    }
    if (!window.screenshot.empty()) {
        ashvale::EnterGameWithoutPlayer();
        return ashvale::RunScreenshot(options, window);
    }
    return ashvale::RunWindowed(options);
}
