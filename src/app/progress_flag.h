#pragma once
// The developer build's --progress FILE: a headless run records how it progresses into FILE
// (the progress recorder's CSV, which tools/progress/report.py reads).
#ifdef ASHVALE_DEVELOPER
#include <memory>
#include <string>

#include "devtools/progress_recorder.h"

namespace CLI {
class App;
}

namespace ashvale {

struct ProgressFlag {
    std::string file;  // empty: no recording
};

// Declares --progress, which needs --headless (declared before).
void AddProgressFlag(CLI::App& app, ProgressFlag& flag);

// The recorder of a run with the flag (null without it); throws std::runtime_error when the
// file cannot be written. Call once the game has started up.
std::unique_ptr<ProgressRecorder> StartProgress(const ProgressFlag& flag);

}  // namespace ashvale
#endif
