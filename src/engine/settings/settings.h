#pragma once
// The game's settings: the shipped defaults (assets/config/settings.json) deep-merged
// with the player's override file (settings.json in the data folder; its values win,
// objects merge key by key, anything else is replaced whole). Values are read by dotted
// path, array items by index ("time.endpoints.0"). A missing value, or one of another
// type, gives the caller's default; a wrong type is also logged once per path.
//
// Until Load() runs, the first read loads the shipped defaults alone, so code and tests
// see the same defaults without ever reading a player's file.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace ashvale::engine {

class Settings {
  public:
    // Loads both files from the given folders. A missing override file is normal; a
    // missing or malformed defaults file, or a malformed override file, is logged and
    // skipped. Returns false when anything was skipped.
    static bool Load(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir);
    // The same with the folders of Paths.
    static bool Load();

    static std::string GetString(std::string_view path, std::string_view fallback = "");
    static int GetInt(std::string_view path, int fallback = 0);
    static double GetDouble(std::string_view path, double fallback = 0.0);
    static bool GetBool(std::string_view path, bool fallback = false);
    static nlohmann::json GetJson(std::string_view path, nlohmann::json fallback = nullptr);
    static bool Has(std::string_view path);

    // Sets one value in memory (tests, command-line flags); objects on the way are made.
    static void Set(std::string_view path, nlohmann::json value);
    static const nlohmann::json& All();

    // The file a value comes from: the player's override when it holds the path, else the
    // shipped defaults.
    static std::filesystem::path FileOf(std::string_view path);
    // Logs, once per path, that the value at `path` (read by code that takes whole sections
    // with GetJson) is not `wanted`, naming its file; the caller uses its default.
    static void WarnWrongType(std::string_view path, const char* wanted);

    // The merge rule, for tools and tests.
    static void DeepMerge(nlohmann::json& base, const nlohmann::json& over);

    static void Reset();
};

}  // namespace ashvale::engine
