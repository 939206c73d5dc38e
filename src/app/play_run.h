#pragma once
// The developer build's played runs: `--play STYLE` (with --headless) runs the game with the
// scripted player instead of no player at all.
#ifdef ASHVALE_DEVELOPER
#include <string>

#include "app/app_options.h"
#include "app/progress_flag.h"

namespace CLI {
class App;
}

namespace ashvale {

// Declares --play on `app`, bound to `style` (empty: no player). An unknown style is refused.
void AddPlayOption(CLI::App& app, std::string& style);

// Starts the game and plays options.seconds of simulated play with the scripted player in `style`:
// the device's clocks follow the simulated time, a progress line is printed every 10 simulated
// minutes, and the active styles leave the game now and then (the game saves and ends, the trusted
// clock moves on, the game starts again from its save). Prints the last line (as a headless run's)
// and returns the process exit code (1 for a start-up that failed).
// With --progress the run is recorded into that file across the restarts.
int RunPlay(const AppOptions& options, const std::string& style, const ProgressFlag& progress = {});

}  // namespace ashvale
#endif
