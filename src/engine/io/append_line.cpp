/*
 * Opens the file for each call, so no handle stays open between lines.
 */
#include "engine/io/append_line.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace ashvale::engine {

std::string AppendLine(const std::filesystem::path& file, std::string_view line) {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) return "cannot open " + file.string() + ": " + std::strerror(errno);
    out << line << '\n';
    // Pushes the buffered text out now, so that the check below sees a failed write.
    out.flush();
    if (!out) return "cannot write " + file.string();
    return {};
}

}  // namespace ashvale::engine
