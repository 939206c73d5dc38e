#pragma once
// The windowed program: an SDL window showing the canvas, or one offscreen frame written
// as PNG (--screenshot FILE --at SECONDS).
#include <string>

#include "app/app_options.h"

namespace CLI {
class App;
}

namespace ashvale {

struct WindowOptions {
    std::string screenshot;  // PNG to write; empty: open the window
    double at = 0;           // simulated seconds before the screenshot frame
};

void AddWindowOptions(CLI::App& app, WindowOptions& options);

// Opens the window and runs frames until it closes (or SIGINT / SIGTERM). Returns the
// process exit code.
int RunWindowed(const AppOptions& options);

// Runs on a fixed step until `at` seconds and writes that frame, using SDL's offscreen
// video driver so no display is needed. Returns the process exit code.
int RunScreenshot(const AppOptions& options, const WindowOptions& window);

}  // namespace ashvale
