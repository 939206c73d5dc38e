#pragma once
// Shared by the libFuzzer harnesses: quiet logs and a private scratch folder for the
// parsers that read files. Each harness defines LLVMFuzzerTestOneInput; a crash, a sanitizer
// report or an exception that escapes a parser is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/log_base.h"

namespace ashvale::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Once per process: logs off the console (the parsers log every refusal).
inline void Quiet() {
    static const bool done = [] {
        engine::Log::SilenceConsole();
        return true;
    }();
    (void)done;
}

// A folder of this process's own under the system's temporary folder, removed when the
// process exits normally (libFuzzer ends a timed run with exit(), which runs this destructor).
inline const std::filesystem::path& Scratch() {
    struct Folder {
        std::filesystem::path path;
        Folder()
            : path(std::filesystem::temp_directory_path() /
                   ("ashvale-fuzz-" + std::to_string(::getpid()))) {
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<long>(bytes.size()));
}

// Splits the input at its first '\n' (for harnesses that take two texts).
inline std::pair<std::string_view, std::string_view> SplitFirstLine(std::string_view text) {
    const auto nl = text.find('\n');
    if (nl == std::string_view::npos) return {text, {}};
    return {text.substr(0, nl), text.substr(nl + 1)};
}

}  // namespace ashvale::fuzz
