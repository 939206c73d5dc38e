#pragma once
// Contact sheets: the frames render tests draw, for a person to look at. A test run writes
// none of them (tests assert on the pixels instead); the `ashvale_sheets` tool runs the render
// tests with kSheetsDirVariable naming its output folder, and only then does SaveSheet write.
// Read from the environment at each call, so there is no state to reset between tests.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/renderer.h"

namespace ashvale::engine::testing {

inline constexpr const char* kSheetsDirVariable = "ASHVALE_SHEETS_DIR";

// Writes the renderer's last frame as `name` into the sheets folder when one is given. True
// when it was written, or when no folder is given; false (logged) when the write failed.
inline bool SaveSheet(Renderer& renderer, const std::string& name) {
    const char* dir = std::getenv(kSheetsDirVariable);
    if (!dir || !*dir) return true;
    return renderer.SavePng((std::filesystem::path(dir) / name).string());
}

}  // namespace ashvale::engine::testing
