/*
 * Keeps one process-wide client factory and one active games client, and turns status values into
 * text. Creating a client does not make it the active one: the caller passes the result of
 * InitializeInstance to Activate, and only then does Instance return it.
 */
#include "engine/bridge/games_platform.h"

#include <utility>

#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
struct GamesState {
    GamesPlatform::ClientFactory factory;
    std::shared_ptr<IGamesPlatform> active;
};
// Built on first call, so code that runs during static initialisation can use it too.
GamesState& State() {
    static GamesState s;
    return s;
}
const StaticReset gamesReset{"GamesPlatform", [] { GamesPlatform::Reset(); }};
}  // namespace

std::string_view ToString(SignInStatus s) {
    switch (s) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::Canceled:
            return "Canceled";
        case SignInStatus::NotAuthenticated:
            return "NotAuthenticated";
        case SignInStatus::InternalError:
            return "InternalError";
    }
    // Reached only by a value outside the named enumerators, such as one cast from an integer.
    return "Unknown";
}

std::string_view ToString(SavedGameRequestStatus s) {
    switch (s) {
        case SavedGameRequestStatus::Success:
            return "Success";
        case SavedGameRequestStatus::TimeoutError:
            return "TimeoutError";
        case SavedGameRequestStatus::InternalError:
            return "InternalError";
        case SavedGameRequestStatus::AuthenticationError:
            return "AuthenticationError";
        case SavedGameRequestStatus::BadInputError:
            return "BadInputError";
    }
    return "Unknown";
}

void GamesPlatform::SetClientFactory(ClientFactory factory) {
    State().factory = std::move(factory);
}

std::shared_ptr<IGamesPlatform> GamesPlatform::InitializeInstance(
    const GamesClientConfiguration& config) {
    auto& f = State().factory;
    // With no factory set the result is null, so callers must check it before use.
    return f ? f(config) : nullptr;
}

void GamesPlatform::Activate(std::shared_ptr<IGamesPlatform> client) {
    State().active = std::move(client);
}

std::shared_ptr<IGamesPlatform> GamesPlatform::Instance() {
    return State().active;
}

void GamesPlatform::Reset() {
    // Drops the factory as well as the active client; a client that others still share lives on
    // until they release it.
    State() = GamesState{};
}

}  // namespace ashvale::engine
