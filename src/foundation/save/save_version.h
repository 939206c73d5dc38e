#pragma once
// The save file's version text ("version", "v" + major + "." + minor): the check at the
// title page, the upgrade of older saves of the supported generation, and the new-game and
// continue paths.
#include <optional>
#include <string>

namespace ashvale {

class SaveVersion {
  public:
    static constexpr const char* kCurrent = "v1.1";
    static constexpr const char* kKey = "version";

    // Reads the version (v1.1 without a save file, v0.0 for a save without the key); a
    // supported one is upgraded in the cached object, an unsupported save is moved aside
    // with its backup so the title page behaves as if there were none.
    static void CheckLocal();
    static bool IsCurVersion();
    // New game: empty save of the current version, auto-save on.
    static void NewData();
    // Continue: upgrades when needed, stores the version and starts the auto-save.
    static void LoadData();
    // The migration of the cached object (the version text read last is updated).
    static void UpdateData();

    // The text read by CheckLocal (empty before).
    static const std::string& Version();
    static void SetVersion(std::string text);
    // "^v1.": "v1" followed by any one character.
    static bool IsSupported(const std::string& text);
    // The integer after the first "."; none when there is none.
    static std::optional<int> Minor(const std::string& text);
    // Where an unsupported save is moved: a file name carrying the (sanitised) version.
    static std::string AsideName(const std::string& version);

    static void Reset();
};

}  // namespace ashvale
