#pragma once
// Appending to a line journal (JSON lines of the analytics journals).
#include <filesystem>
#include <string>
#include <string_view>

namespace ashvale::engine {

// Appends `line` and a '\n' to the file, creating it when missing, and flushes the stream.
// Returns an empty text on success, else the reason naming the file.
std::string AppendLine(const std::filesystem::path& file, std::string_view line);

}  // namespace ashvale::engine
