#pragma once
// The platform's own small key-value store (not the save file): ints, floats and texts
// under string keys, kept in memory and written to prefs.json in the data folder by
// Save(), atomically (temporary file, flush to disk, rename). The file is read on first
// use. A read of a missing key, or of a key holding another type, gives the default.
#include <string>
#include <string_view>

namespace ashvale::engine {

class Preferences {
  public:
    static constexpr const char* kFileName = "prefs.json";

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store if it changed since the last write; false (logged) on failure,
    // leaving the previous file intact.
    static bool Save();

    // Forgets the in-memory store without saving (the next use reads the file again).
    static void Reset();
};

}  // namespace ashvale::engine
