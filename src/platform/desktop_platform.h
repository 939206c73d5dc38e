#pragma once
// Desktop stand-ins for the phone platform: the publisher SDK's four classes (reached by name
// through the native bridge), the games service with saved games, and the device id.
// Their behaviour comes from the "platform" section of the settings.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/bridge/games_platform.h"

namespace ashvale::platform {

// What the next rewarded ad does when shown.
enum class AdOutcome { Rewarded, Closed, FailedToLoad, FailedToOpen };
// What a purchase does: completes, stays pending with the store, or fails.
enum class PurchaseOutcome { Purchased, Pending, Failed };

struct CatalogueProduct {
    std::string id;
    std::string title;
    std::string description;
    std::int64_t priceMicros = 0;  // US dollars times 1,000,000
};

struct DesktopPlatformOptions {
    std::filesystem::path dataFolder;  // the player's data folder

    bool adsAvailable = true;
    AdOutcome adOutcome = AdOutcome::Rewarded;

    PurchaseOutcome purchaseOutcome = PurchaseOutcome::Purchased;
    std::vector<CatalogueProduct> catalogue;

    engine::SignInStatus signIn = engine::SignInStatus::Success;
    engine::SavedGameRequestStatus openStatus = engine::SavedGameRequestStatus::Success;
    engine::SavedGameRequestStatus readStatus = engine::SavedGameRequestStatus::Success;
    engine::SavedGameRequestStatus commitStatus = engine::SavedGameRequestStatus::Success;

    std::string deviceId;  // overrides the machine id when set
    std::filesystem::path machineIdFile = "/etc/machine-id";

    // Wall clock in milliseconds since 1970 (journal and saved-game times); injectable.
    std::function<std::int64_t()> nowUnixMs;

    // Reads the "platform" section of the settings; unknown outcome names are logged and the
    // default kept. Throws for a value of the wrong JSON type.
    static DesktopPlatformOptions FromJson(const nlohmann::json& platformSection,
                                           std::filesystem::path dataFolder);
};

// US-dollar micros of a price, from its cents: a float price such as 4.99f reads 4990000, not
// the float's 4989999.77...
std::int64_t UsdMicros(float priceUsd);

// Registers the four SDK classes with the native bridge, the games-service client factory and
// the device-id provider. Call once at start, before the first scene wakes.
void RegisterDesktopPlatform(const DesktopPlatformOptions& options);

// The same with the settings' "platform" section, the data folder of Paths and the store's
// products. The app builds the products from the game's pay-pack records, so the store sells
// exactly the catalogue the game grants (the platform reads no game table itself).
void RegisterDesktopPlatform(std::vector<CatalogueProduct> catalogue);

// The live options of the registered platform (tests and developer tools change outcomes).
DesktopPlatformOptions& CurrentPlatformOptions();

// The device id: the override, else the machine id file's first line, else an id made once
// and kept in the data folder.
std::string ReadDeviceId(const DesktopPlatformOptions& options);

// Price text shown for a product, invariant: "$0.99".
std::string FormatUsdPrice(std::int64_t priceMicros);

namespace detail {
// Writes a file atomically (temporary file, flush, rename); throws on failure.
void WriteFileAtomic(const std::filesystem::path& file, const std::string& bytes);
std::int64_t NowUnixMs();
// Lower-case hexadecimal text of bytes.
std::string HexText(const unsigned char* bytes, std::size_t count);
}  // namespace detail

}  // namespace ashvale::platform
