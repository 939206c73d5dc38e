#pragma once
// The platform's games service (sign-in and saved games) as the runtime exposes it, the way a
// phone engine exposes its games plug-in. Every answer comes through a callback on a later
// frame on the main loop, never inside the call.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ashvale::engine {

enum class SignInStatus { Success, Canceled, NotAuthenticated, InternalError };
std::string_view ToString(SignInStatus s);

enum class SavedGameRequestStatus {
    Success,
    TimeoutError,
    InternalError,
    AuthenticationError,
    BadInputError
};
std::string_view ToString(SavedGameRequestStatus s);

enum class SignInInteractivity { CanPromptAlways, CanPromptOnce, NoPrompt };
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictResolutionStrategy {
    UseLongestPlaytime,
    UseOriginal,
    UseUnmerged,
    UseMostRecentlySaved
};

struct SavedGameMetadata {
    std::string filename;
    std::string description;
    std::int64_t lastModifiedUnixMs = 0;
    bool isOpen = false;
};

struct GamesClientConfiguration {
    bool enableSavedGames = false;
};

class IGamesPlatform {
  public:
    virtual ~IGamesPlatform() = default;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(SignInInteractivity interactivity,
                              std::function<void(SignInStatus)> done) = 0;
    virtual void SignOut() = 0;
    virtual void OpenWithAutomaticConflictResolution(
        const std::string& filename, DataSource source, ConflictResolutionStrategy strategy,
        std::function<void(SavedGameRequestStatus, SavedGameMetadata)> done) = 0;
    virtual void ReadBinaryData(
        const SavedGameMetadata& game,
        std::function<void(SavedGameRequestStatus, std::vector<std::uint8_t>)> done) = 0;
    virtual void CommitUpdate(
        const SavedGameMetadata& game, const std::string& description,
        std::vector<std::uint8_t> data,
        std::function<void(SavedGameRequestStatus, SavedGameMetadata)> done) = 0;
};

// The platform layer registers the client factory; the game initialises a client with its
// configuration and activates it.
class GamesPlatform {
  public:
    using ClientFactory =
        std::function<std::shared_ptr<IGamesPlatform>(const GamesClientConfiguration&)>;
    static void SetClientFactory(ClientFactory factory);
    // Creates a client with the configuration; nullptr when no platform is present.
    static std::shared_ptr<IGamesPlatform> InitializeInstance(
        const GamesClientConfiguration& config);
    static void Activate(std::shared_ptr<IGamesPlatform> client);
    static std::shared_ptr<IGamesPlatform> Instance();
    static void Reset();
};

}  // namespace ashvale::engine
