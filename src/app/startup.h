#pragma once
// Start-up of the program shared by every mode (headless, screenshot, window): folders,
// settings, the random seed, offline mode, the tables, the save and the desktop platform, in
// the order each needs the one before; then the first scene.
#include <stdexcept>
#include <string>

#include "app/app_options.h"
#include "engine/settings/data_folder_lock.h"
#include "features/feature.h"

namespace ashvale {

// Seconds the title page shows before a headless or screenshot run enters the game by itself
// (Continue when a playable save is there, else New Game), so a screenshot taken earlier
// shows the title page.
inline constexpr double kAutoEnterAfterSeconds = 1.0;
// How long a run without a player reads each story panel (real seconds).
inline constexpr double kStoryReadSeconds = 2.0;

// A start-up that cannot go on; main prints it and exits with 1.
class StartUpError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a run holds until the program ends: the data folder's lock and the game's features.
struct RunningGame {
    engine::DataFolderLock folderLock;
    InstalledFeatures features;
};

// Applies the options, takes the data folder (a second copy of the game on the same folder
// is refused), loads the tables and the save, installs the game's features and starts
// loading the first scene. Throws StartUpError (or the loader's error) for a start-up that
// cannot go on.
[[nodiscard]] RunningGame StartUp(const AppOptions& options);

// For the runs without a player: presses Continue or New Game on the title page once it has
// shown for kAutoEnterAfterSeconds, and goes on from each story panel once it has shown for
// kStoryReadSeconds.
void EnterGameWithoutPlayer();

// Writes what must survive the process (the preferences); called at pause and at quit.
void SaveOnPauseOrQuit();

// Ends a run of any mode: every component hears OnApplicationQuit (once, also when the game
// quit itself: the game saves there), then what it wrote is saved.
void EndRun();

}  // namespace ashvale
