#pragma once
// Command-line options of the ashvale program, parsed once in main and read by start-up.
#include <cstdint>
#include <functional>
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
    std::string dataDir;                // empty: $XDG_DATA_HOME/ashvale or ~/.local/share/ashvale
    std::string assetsDir;              // empty: the source tree's assets/
    std::optional<std::uint32_t> seed;  // empty: a seed from the clock (logged)
    bool offline = false;               // the device clock is the trusted clock
};

// Declares the flags on `app`, bound to `options`.
void AddOptions(CLI::App& app, AppOptions& options);

// Runs the game headless for options.seconds (after StartUp); returns the line it prints:
// the frames, the simulated time and the game's state. `beforeEnd` runs after the last frame,
// while the game is still whole, before the run ends (the end saves and closes the scene).
std::string RunHeadless(const AppOptions& options, const std::function<void()>& beforeEnd = {});

// The game's state in one line: the stage, the hero's level, the kills and the gold.
std::string GameStateLine();

}  // namespace ashvale
