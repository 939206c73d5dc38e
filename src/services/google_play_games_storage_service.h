#pragma once
// One cloud copy of the save file in the games service's saved game "default", and the
// games-service sign-in on the same object.
#include <memory>
#include <string>

#include "engine/bridge/games_platform.h"
#include "services/service_interfaces.h"

namespace ashvale {

class GooglePlayGamesStorageService
    : public IStorageService,
      public IAuthenticatedService,
      public IExternalService,
      public std::enable_shared_from_this<GooglePlayGamesStorageService> {
  public:
    static constexpr const char* DefaultSaveFileName = "default";

    // Initialises the games-service client with saved games and activates it; throws when the
    // runtime has no games platform.
    GooglePlayGamesStorageService();

    std::string Name() const override { return "GooglePlayGamesStorageService"; }
    bool IsAuthenticated() const override { return isAuthenticated_; }
    engine::Task<bool> AuthenticateAsync() override;
    void ResetAuthentication() override;
    engine::Task<StorageBytes> FetchAsync() override;
    engine::Task<bool> PushAsync(const std::vector<std::uint8_t>& data, std::int32_t startIndex,
                                 std::int32_t length) override;

    // "Game saved at " and the local date and time, invariant ("12/30/2026 06:30:00").
    static std::string SaveDescription();

  private:
    std::shared_ptr<engine::IGamesPlatform> client_;
    bool isAuthenticated_ = false;
};

}  // namespace ashvale
