#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"Ashvale: an idle battle RPG"};
    bool headless = false;
    double seconds = 10;
    app.add_flag("--headless", headless, "Run without a window on a fixed time step");
    app.add_option("--seconds", seconds, "Simulated seconds to run headless");
    CLI11_PARSE(app, argc, argv);
    std::printf("frames=0 simulated=0\n");
    return 0;
}
