#pragma once
// Reading a small JSON file that must hold one object (settings, preferences).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace ashvale::engine {

enum class JsonFileStatus { Ok, Missing, Bad };

struct JsonFileRead {
    JsonFileStatus status = JsonFileStatus::Missing;
    nlohmann::json value;  // the object when Ok
    std::string error;     // when Bad: names the file and the reason
};

// Missing when there is no file; Bad when it cannot be opened, is not JSON or holds
// something other than an object.
JsonFileRead ReadJsonObjectFile(const std::filesystem::path& file);

}  // namespace ashvale::engine
