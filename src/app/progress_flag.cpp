/*
 * Turns the --progress option into a recorder, or into a null pointer that the callers test before
 * use when no file was named.
 */
#ifdef ASHVALE_DEVELOPER
#include "app/progress_flag.h"

#include <CLI/CLI.hpp>

namespace ashvale {

void AddProgressFlag(CLI::App& app, ProgressFlag& flag) {
    // get_option throws when --headless is not declared yet, so AddOptions must run first.
    app.add_option("--progress", flag.file,
                   "Developer build: record the headless run's progress (stage clears, deaths, "
                   "rebirths, level, power, currencies, a sample every simulated minute) as CSV "
                   "into this file")
        ->needs(app.get_option("--headless"));
}

std::unique_ptr<ProgressRecorder> StartProgress(const ProgressFlag& flag) {
    if (flag.file.empty()) return nullptr;
    return std::make_unique<ProgressRecorder>(flag.file);
}

}  // namespace ashvale
#endif
