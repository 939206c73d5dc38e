#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/app_options.h"

int main(int argc, char** argv) {
    CLI::App app{"Ashvale: an idle battle RPG"};
    ashvale::AppOptions options;
    ashvale::AddOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    if (options.headless) {
        std::printf("%s\n", ashvale::RunHeadless(options).c_str());
        return 0;
    }
    std::fprintf(stderr, "ashvale: the window is not available yet; run with --headless\n");
    return 1;
}
