/*
 * Serves sign-in and saved games from ordinary folders. Each request starts from the outcome
 * configured in the platform options, and only a configured success goes on to the checks on input
 * and sign-in and then to the files. The result is handed to the caller's callback through the
 * main thread, failures included. A commit writes the device's own pair of files, data and
 * metadata, while opening and reading both search the folder for the pair with the latest time.
 */
#include "platform/desktop_games_service.h"

#include <openssl/sha.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/bridge/native_bridge.h"
#include "engine/log.h"
#include "platform/desktop_platform.h"

namespace ashvale::platform {
namespace {

using engine::SavedGameMetadata;
using engine::SavedGameRequestStatus;

// The name becomes a folder name, so only letters, digits, "-" and "_" pass, with 1 to 100
// characters; a slash, dot or space is refused. The cast is needed because isalnum is undefined
// for negative char values.
bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > 100) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

// One writer's saved game: the path of its .bin file, with description and time taken from the
// .json of the same stem.
struct Copy {
    std::filesystem::path data;
    std::string description;
    std::int64_t modifiedUnixMs = 0;
};

// The newest copy of a saved game, if any. A copy with unreadable metadata is skipped.
std::optional<Copy> NewestCopy(const std::filesystem::path& folder) {
    std::optional<Copy> best;
    std::error_code ec;
    // A game that was never saved has no folder; that is an ordinary "no copy", not an error.
    if (!std::filesystem::is_directory(folder, ec)) return best;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // The search goes by metadata files, so a .bin without its .json is not seen.
        if (entry.path().extension() != ".json") continue;
        // The try sits inside the loop so that one broken file costs only its own copy and the
        // search goes on.
        try {
            std::ifstream in(entry.path());
            const auto meta = nlohmann::json::parse(in);
            Copy c;
            c.data = entry.path();
            c.data.replace_extension(".bin");
            c.description = meta.value("description", "");
            // A missing description falls back to empty, but a missing time throws and drops the
            // copy, as it could not be ranked.
            c.modifiedUnixMs = meta.at("modified").get<std::int64_t>();
            if (!std::filesystem::exists(c.data)) continue;
            // With times 100, 300 and 200 the second copy wins. On equal times the one met first
            // stays, and directory order is unspecified.
            if (!best || c.modifiedUnixMs > best->modifiedUnixMs) best = c;
        } catch (const std::exception& e) {
            engine::Log::Warningf("[GamesService] skipped saved-game copy {}: {}",
                                  entry.path().string(), e.what());
        }
    }
    return best;
}

}  // namespace

DesktopGamesService::DesktopGamesService(const engine::GamesClientConfiguration& config)
    : savedGamesEnabled_(config.enableSavedGames) {}

void DesktopGamesService::Authenticate(engine::SignInInteractivity,
                                       std::function<void(engine::SignInStatus)> done) {
    const auto status = CurrentPlatformOptions().signIn;
    // The weak pointer lets the service be destroyed while the call waits; `done` still gets its
    // status then. weak_from_this needs the service to be owned by a shared_ptr, as the client
    // factory makes it, or the sign-in would not be recorded.
    engine::NativeBridge::RunOnMainThread(
        [weak = weak_from_this(), status, done = std::move(done)] {
            auto self = weak.lock();
            // Only a success changes the flag, so a failed second attempt leaves an earlier
            // sign-in standing until SignOut.
            if (self && status == engine::SignInStatus::Success) self->authenticated_ = true;
            if (done) done(status);
        });
}

void DesktopGamesService::SignOut() {
    authenticated_ = false;
}

// Does not check the name itself; callers run ValidName first.
std::filesystem::path DesktopGamesService::GameFolder(const std::string& filename) const {
    return CurrentPlatformOptions().dataFolder / kSavedGamesFolder / filename;
}

std::string SavedGameWriterId(const std::string& deviceId) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(deviceId.data()), deviceId.size(), digest);
    // Only the first 8 bytes of the digest are used, which gives a name of 16 hex digits. The same
    // device id gives the same name each time, so a device overwrites its own copy and leaves the
    // others alone.
    return detail::HexText(digest, 8);
}

std::string DesktopGamesService::WriterId() const {
    return SavedGameWriterId(ReadDeviceId(CurrentPlatformOptions()));
}

void DesktopGamesService::OpenWithAutomaticConflictResolution(
    const std::string& filename, engine::DataSource, engine::ConflictResolutionStrategy,
    std::function<void(SavedGameRequestStatus, SavedGameMetadata)> done) {
    SavedGameRequestStatus status = CurrentPlatformOptions().openStatus;
    SavedGameMetadata meta;
    if (status == SavedGameRequestStatus::Success) {
        // Input is judged before sign-in, so a bad name reports BadInputError even when signed
        // out. An empty data folder counts as bad input too, since the path would otherwise be
        // relative.
        if (!savedGamesEnabled_ || !ValidName(filename) ||
            CurrentPlatformOptions().dataFolder.empty()) {
            status = SavedGameRequestStatus::BadInputError;
        } else if (!authenticated_) {
            status = SavedGameRequestStatus::AuthenticationError;
        } else {
            meta.filename = filename;
            meta.isOpen = true;
            // With no copy found the open still succeeds, and description and time keep their
            // defaults.
            if (auto c = NewestCopy(GameFolder(filename))) {
                meta.description = c->description;
                meta.lastModifiedUnixMs = c->modifiedUnixMs;
            }
        }
    }
    engine::NativeBridge::RunOnMainThread(
        [status, meta, done = std::move(done)] { done(status, meta); });
}

void DesktopGamesService::ReadBinaryData(
    const SavedGameMetadata& game,
    std::function<void(SavedGameRequestStatus, std::vector<std::uint8_t>)> done) {
    SavedGameRequestStatus status = CurrentPlatformOptions().readStatus;
    std::vector<std::uint8_t> bytes;
    if (status == SavedGameRequestStatus::Success) {
        // Expects the metadata handed out by a successful open, which is where isOpen gets set.
        if (!game.isOpen || !ValidName(game.filename)) {
            status = SavedGameRequestStatus::BadInputError;
        } else if (!authenticated_) {
            status = SavedGameRequestStatus::AuthenticationError;
        } else if (auto c = NewestCopy(GameFolder(game.filename))) {
            std::ifstream in(c->data, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
            if (in.bad()) status = SavedGameRequestStatus::InternalError;
        }
        // A saved game never written reads as empty, as the platform's does.
    }
    // The lambda is mutable so the bytes can be moved on to `done`; captured values are const
    // otherwise and would be copied.
    engine::NativeBridge::RunOnMainThread(
        [status, bytes = std::move(bytes), done = std::move(done)]() mutable {
            done(status, std::move(bytes));
        });
}

void DesktopGamesService::CommitUpdate(
    const SavedGameMetadata& game, const std::string& description, std::vector<std::uint8_t> data,
    std::function<void(SavedGameRequestStatus, SavedGameMetadata)> done) {
    SavedGameRequestStatus status = CurrentPlatformOptions().commitStatus;
    // Starts as the caller's metadata and changes only after both files are written, so a failed
    // commit hands it back unaltered.
    SavedGameMetadata meta = game;
    if (status == SavedGameRequestStatus::Success) {
        if (!game.isOpen || !ValidName(game.filename)) {
            status = SavedGameRequestStatus::BadInputError;
        } else if (!authenticated_) {
            status = SavedGameRequestStatus::AuthenticationError;
        } else {
            // Folder creation, the device id and both writes can throw; all of them end as
            // InternalError, and the callback still runs.
            try {
                const auto folder = GameFolder(game.filename);
                std::filesystem::create_directories(folder);
                const auto writer = WriterId();
                // Taken once, so the time in the file and the time in the returned metadata are
                // the same.
                const auto now = detail::NowUnixMs();
                // Data goes first because NewestCopy looks for the .json: a writer's first copy
                // becomes visible only when its bytes are already in place.
                detail::WriteFileAtomic(folder / (writer + ".bin"),
                                        std::string(data.begin(), data.end()));
                nlohmann::json m{{"description", description}, {"modified", now}};
                detail::WriteFileAtomic(folder / (writer + ".json"), m.dump());
                meta.description = description;
                meta.lastModifiedUnixMs = now;
            } catch (const std::exception& e) {
                engine::Log::Errorf("[GamesService](CommitUpdate) {}", e.what());
                status = SavedGameRequestStatus::InternalError;
            }
        }
    }
    engine::NativeBridge::RunOnMainThread(
        [status, meta, done = std::move(done)] { done(status, meta); });
}

}  // namespace ashvale::platform
