#include "services/google_play_games_storage_service.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/log.h"

namespace ashvale {

using engine::SavedGameMetadata;
using engine::SavedGameRequestStatus;

GooglePlayGamesStorageService::GooglePlayGamesStorageService() {
    engine::GamesClientConfiguration config;
    config.enableSavedGames = true;
    client_ = engine::GamesPlatform::InitializeInstance(config);
    if (!client_) throw std::runtime_error("no games platform on this device");
    engine::GamesPlatform::Activate(client_);
}

std::string GooglePlayGamesStorageService::SaveDescription() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%m/%d/%Y %H:%M:%S", &local);
    return std::string("Game saved at ") + buf;
}

engine::Task<bool> GooglePlayGamesStorageService::AuthenticateAsync() {
    engine::TaskCompletionSource<bool> source;
    std::weak_ptr<GooglePlayGamesStorageService> weak = weak_from_this();
    client_->Authenticate(engine::SignInInteractivity::CanPromptAlways,
                          [weak, source](engine::SignInStatus status) mutable {
                              const bool ok = status == engine::SignInStatus::Success;
                              if (auto self = weak.lock(); ok && self)
                                  self->isAuthenticated_ = true;
                              source.SetResult(ok);
                          });
    return source.task();
}

void GooglePlayGamesStorageService::ResetAuthentication() {
    isAuthenticated_ = false;
    client_->SignOut();
}

engine::Task<StorageBytes> GooglePlayGamesStorageService::FetchAsync() {
    engine::TaskCompletionSource<StorageBytes> source;
    auto client = client_;
    client->OpenWithAutomaticConflictResolution(
        DefaultSaveFileName, engine::DataSource::ReadCacheOrNetwork,
        engine::ConflictResolutionStrategy::UseMostRecentlySaved,
        [client, source](SavedGameRequestStatus status, SavedGameMetadata game) mutable {
            if (status != SavedGameRequestStatus::Success) {
                engine::Log::Error("打开云存档失败：" + std::string(engine::ToString(status)));
                source.SetResult(std::nullopt);
                return;
            }
            client->ReadBinaryData(game, [source](SavedGameRequestStatus readStatus,
                                                  std::vector<std::uint8_t> bytes) mutable {
                if (readStatus != SavedGameRequestStatus::Success) {
                    engine::Log::Error("读取云存档失败：" +
                                       std::string(engine::ToString(readStatus)));
                    source.SetResult(std::nullopt);
                    return;
                }
                // A saved game never written holds no bytes: there is no copy.
                if (bytes.empty()) {
                    source.SetResult(std::nullopt);
                    return;
                }
                source.SetResult(std::move(bytes));
            });
        });
    return source.task();
}

engine::Task<bool> GooglePlayGamesStorageService::PushAsync(const std::vector<std::uint8_t>& data,
                                                            std::int32_t startIndex,
                                                            std::int32_t length) {
    if (startIndex < 0 || length < 0 ||
        static_cast<std::size_t>(startIndex) + static_cast<std::size_t>(length) > data.size()) {
        engine::Log::Errorf("写入云存档失败：BadInputError (bytes {}..+{} of {})", startIndex,
                            length, data.size());
        return engine::Task<bool>::FromResult(false);
    }
    std::vector<std::uint8_t> bytes(data.begin() + startIndex, data.begin() + startIndex + length);
    engine::TaskCompletionSource<bool> source;
    auto client = client_;
    client->OpenWithAutomaticConflictResolution(
        DefaultSaveFileName, engine::DataSource::ReadCacheOrNetwork,
        engine::ConflictResolutionStrategy::UseMostRecentlySaved,
        [client, source, bytes = std::move(bytes)](SavedGameRequestStatus status,
                                                   SavedGameMetadata game) mutable {
            if (status != SavedGameRequestStatus::Success) {
                engine::Log::Error("打开云存档失败：" + std::string(engine::ToString(status)));
                source.SetResult(false);
                return;
            }
            client->CommitUpdate(
                game, SaveDescription(), std::move(bytes),
                [source](SavedGameRequestStatus commitStatus, SavedGameMetadata) mutable {
                    if (commitStatus != SavedGameRequestStatus::Success) {
                        engine::Log::Error("写入云存档失败：" +
                                           std::string(engine::ToString(commitStatus)));
                        source.SetResult(false);
                        return;
                    }
                    source.SetResult(true);
                });
        });
    return source.task();
}

}  // namespace ashvale
