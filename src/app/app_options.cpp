#include "app/app_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/core/engine.h"
#include "engine/time.h"
#include "foundation/net/time_sync.h"

namespace ashvale {

void AddOptions(CLI::App& app, AppOptions& o) {
    app.add_flag("--headless", o.headless, "Run without a window on a fixed time step");
    app.add_option("--seconds", o.seconds, "Simulated seconds to run headless")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--step", o.step, "Fixed frame step in seconds (headless)")
        ->check(CLI::PositiveNumber);
    app.add_option("--time-scale", o.timeScale, "Game time scale (1 normal, 0 paused)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", o.dataDir, "Folder for player data");
    app.add_option("--assets", o.assetsDir, "Folder of the game's assets");
    app.add_option("--seed", o.seed, "Seed of the random generator");
    app.add_flag("--offline", o.offline,
                 "Play without the internet: the device clock becomes the trusted clock");
}

void ApplyServiceOptions(const AppOptions& o) {
    if (o.offline) TimeSync::SetOfflineMode(true);
}

std::string RunHeadless(const AppOptions& o) {
    using engine::Engine;
    using engine::Time;
    Time::timeScale = o.timeScale;
    std::int64_t frames = Engine::RunHeadless(o.seconds, o.step);
    return fmt::format("frames={} simulated={:.3f}", frames, Time::unscaledTime);
}

}  // namespace ashvale
