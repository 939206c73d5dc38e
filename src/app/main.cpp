#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/app_options.h"
#include "app/window_loop.h"

int main(int argc, char** argv) {
    CLI::App app{"Ashvale: an idle battle RPG"};
    ashvale::AppOptions options;
    ashvale::WindowOptions window;
    ashvale::AddOptions(app, options);
    ashvale::AddWindowOptions(app, window);
    CLI11_PARSE(app, argc, argv);
    ashvale::ApplyServiceOptions(options);
    if (options.headless) {
        std::printf("%s\n", ashvale::RunHeadless(options).c_str());
        return 0;
    }
    if (!window.screenshot.empty()) return ashvale::RunScreenshot(options, window);
    return ashvale::RunWindowed(options);
}
