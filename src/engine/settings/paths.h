#pragma once
// Where the game's files are. The data folder holds the player's files
// ($XDG_DATA_HOME/ashvale, else ~/.local/share/ashvale; the app's --data-dir overrides it)
// and is created on first use. The assets folder holds the shipped files (the app's
// --assets overrides it; else the source tree's assets when present, else ./assets).
#include <filesystem>
#include <string_view>

namespace ashvale::engine {

class Paths {
  public:
    static std::filesystem::path DataDir();
    static std::filesystem::path AssetsDir();
    // A file in the data folder (the folder is created when missing).
    static std::filesystem::path DataFile(std::string_view name);
    // A path below the assets folder, such as "config/settings.json".
    static std::filesystem::path AssetFile(std::string_view relative);

    // An empty path drops the override.
    static void SetDataDir(const std::filesystem::path& dir);
    static void SetAssetsDir(const std::filesystem::path& dir);

    // The defaults, ignoring any override.
    static std::filesystem::path DefaultDataDir();
    static std::filesystem::path DefaultAssetsDir();

    static void Reset();  // drops the overrides
};

}  // namespace ashvale::engine
