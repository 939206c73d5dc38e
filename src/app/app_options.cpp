#include "app/app_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/startup.h"
#include "engine/core/engine.h"
#include "engine/time.h"

namespace ashvale {

void AddOptions(CLI::App& app, AppOptions& o) {
    app.add_flag("--headless", o.headless,
                 "Run without a window, renderer or audio on a fixed time step, then print "
                 "the frames run and the simulated seconds");
    app.add_option("--seconds", o.seconds, "Simulated seconds of a headless run")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--step", o.step, "Fixed frame step in seconds (headless and screenshot)")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--time-scale", o.timeScale, "Game time scale (1 normal, 0 paused)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--data-dir", o.dataDir,
                   "Folder for the player's data (default $XDG_DATA_HOME/ashvale, else "
                   "~/.local/share/ashvale)");
    app.add_option("--assets", o.assetsDir,
                   "Folder of the game's assets (default the source tree's assets/)");
    app.add_option("--seed", o.seed,
                   "Seed of the random generator, to repeat a run (default a seed from the "
                   "clock, written to the log)");
    app.add_flag("--offline", o.offline,
                 "Play without the internet: the device clock is the trusted clock and no "
                 "time server is asked (also the setting \"time.offline\")");
}

std::string RunHeadless(const AppOptions& o) {
    using engine::Engine;
    using engine::Time;
    std::int64_t frames = Engine::RunHeadless(o.seconds, o.step);
    SaveOnPauseOrQuit();
    return fmt::format("frames={} simulated={:.3f}", frames, Time::unscaledTime);
}

}  // namespace ashvale
