#pragma once
// The games service on the desktop: sign-in with the outcome the settings give, and saved
// games kept in "saved-games/<name>/" of the data folder. Each writer (device) keeps its own
// copy there with its modification time, so copies from several devices can meet; opening
// with the most-recently-saved policy picks the newest one.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/bridge/games_platform.h"

namespace ashvale::platform {

inline constexpr const char* kSavedGamesFolder = "saved-games";

// The name a device's copy carries in a saved-game folder: a hash of the device id, so a
// folder shared between devices never shows the machine id itself.
std::string SavedGameWriterId(const std::string& deviceId);

class DesktopGamesService : public engine::IGamesPlatform,
                            public std::enable_shared_from_this<DesktopGamesService> {
  public:
    explicit DesktopGamesService(const engine::GamesClientConfiguration& config);

    bool IsAuthenticated() const override { return authenticated_; }
    void Authenticate(engine::SignInInteractivity interactivity,
                      std::function<void(engine::SignInStatus)> done) override;
    void SignOut() override;
    void OpenWithAutomaticConflictResolution(
        const std::string& filename, engine::DataSource source,
        engine::ConflictResolutionStrategy strategy,
        std::function<void(engine::SavedGameRequestStatus, engine::SavedGameMetadata)> done)
        override;
    void ReadBinaryData(
        const engine::SavedGameMetadata& game,
        std::function<void(engine::SavedGameRequestStatus, std::vector<std::uint8_t>)> done)
        override;
    void CommitUpdate(const engine::SavedGameMetadata& game, const std::string& description,
                      std::vector<std::uint8_t> data,
                      std::function<void(engine::SavedGameRequestStatus, engine::SavedGameMetadata)>
                          done) override;

  private:
    std::filesystem::path GameFolder(const std::string& filename) const;
    std::string WriterId() const;

    bool savedGamesEnabled_;
    bool authenticated_ = false;
};

}  // namespace ashvale::platform
