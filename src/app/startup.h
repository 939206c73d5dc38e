#pragma once
// Start-up of the program shared by every mode (headless, screenshot, window): folders,
// settings, the random seed, offline mode and the desktop platform, in the order each needs
// the one before.
#include "app/app_options.h"

namespace ashvale {

// Applies the options. Throws std::exception for a start-up that cannot go on (the caller
// reports it and exits).
void StartUp(const AppOptions& options);

// Writes what must survive the process (the preferences); called at pause and at quit.
void SaveOnPauseOrQuit();

}  // namespace ashvale
