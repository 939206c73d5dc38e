#pragma once
// Command-line options of the ashvale program, parsed once in main and read by start-up.
#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace ashvale {

struct AppOptions {
    bool headless = false;
    double seconds = 10;       // simulated seconds of a headless run
    double step = 1.0 / 60.0;  // fixed frame step of a headless run
    double timeScale = 1;
    std::string dataDir;    // empty: $XDG_DATA_HOME/ashvale or ~/.local/share/ashvale
    std::string assetsDir;  // empty: the source tree's assets/
    std::optional<std::uint64_t> seed;
    bool offline = false;  // the device clock is the trusted clock (no time servers)
};

// Declares the flags on `app`, bound to `options`.
void AddOptions(CLI::App& app, AppOptions& options);

// Applies the options that configure game services before the game starts.
void ApplyServiceOptions(const AppOptions& options);

// Runs an empty world headless for options.seconds; returns the line it prints.
std::string RunHeadless(const AppOptions& options);

}  // namespace ashvale
