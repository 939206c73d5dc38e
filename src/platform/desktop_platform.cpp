/*
 * Holds the desktop's platform options and connects the desktop services to the engine.
 * Registration reads the "platform" settings into options, stores them in one static object, and
 * then registers the SDK classes, the games client factory and the device id provider. The games
 * service and the id provider read the stored options at the time of each call, so later changes
 * reach them without registering again. The price, hex, clock and file helpers used by the
 * platform code are here too. Static resets return the options to their defaults and forget the
 * ids made in this process.
 */
#include "platform/desktop_platform.h"

#include <openssl/rand.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/bridge/native_bridge.h"
#include "engine/io/atomic_file.h"
#include "engine/log.h"
#include "engine/settings/paths.h"
#include "engine/settings/settings.h"
#include "engine/static_state.h"
#include "platform/desktop_games_service.h"
#include "platform/desktop_sdk.h"

namespace ashvale::platform {
namespace {

DesktopPlatformOptions& Options() {
    static DesktopPlatformOptions options;
    return options;
}
const engine::StaticReset optionsReset{"DesktopPlatformOptions",
                                       [] { Options() = DesktopPlatformOptions{}; }};

// Ids made for a data folder in this process, so the device keeps one id even when the
// folder cannot keep it.
std::map<std::filesystem::path, std::string>& MadeDeviceIds() {
    static std::map<std::filesystem::path, std::string> ids;
    return ids;
}
const engine::StaticReset madeIdsReset{"DesktopPlatform.MadeDeviceIds",
                                       [] { MadeDeviceIds().clear(); }};

// Looks a text up in a table of names and writes `out` only on an exact match, so the caller's
// default survives everything else. A missing key is silent; a wrong type or an unknown name logs
// a warning. Case counts: "Success" does not match "success".
template <typename E, std::size_t N>
void ReadEnum(const nlohmann::json& section, const std::string& path, const char* key,
              const std::pair<const char*, E> (&names)[N], E& out) {
    if (!section.is_object() || !section.contains(key)) return;
    if (!section.at(key).is_string()) {
        engine::Settings::WarnWrongType(path + "." + key, "a text");
        return;
    }
    const auto text = section.at(key).get<std::string>();
    for (const auto& [name, value] : names) {
        if (text == name) {
            out = value;
            return;
        }
    }
    engine::Log::Warningf("[Platform](FromJson) unknown value \"{}\" for \"{}\"; default kept",
                          text, key);
}

// Shared by the "open", "read" and "commit" keys, which accept the same names.
constexpr std::pair<const char*, engine::SavedGameRequestStatus> kRequestStatus[] = {
    {"success", engine::SavedGameRequestStatus::Success},
    {"timeout", engine::SavedGameRequestStatus::TimeoutError},
    {"internal", engine::SavedGameRequestStatus::InternalError},
    {"authentication", engine::SavedGameRequestStatus::AuthenticationError},
    {"badInput", engine::SavedGameRequestStatus::BadInputError},
};

}  // namespace

DesktopPlatformOptions DesktopPlatformOptions::FromJson(const nlohmann::json& s,
                                                        std::filesystem::path dataFolder) {
    DesktopPlatformOptions o;
    // Set before the first return, so the options carry the folder even when the section is
    // missing or malformed.
    o.dataFolder = std::move(dataFolder);
    // Null is taken as a section not given and stays silent, unlike a text or number, which logs a
    // warning.
    if (s.is_null()) return o;
    if (!s.is_object()) {
        engine::Settings::WarnWrongType("platform", "an object");
        return o;
    }
    if (s.contains("ads")) {
        const auto& ads = s.at("ads");
        if (ads.is_object() && ads.contains("available")) {
            if (ads.at("available").is_boolean())
                o.adsAvailable = ads.at("available").get<bool>();
            else
                engine::Settings::WarnWrongType("platform.ads.available", "true or false");
        }
        static constexpr std::pair<const char*, AdOutcome> names[] = {
            {"rewarded", AdOutcome::Rewarded},
            {"closed", AdOutcome::Closed},
            {"failedToLoad", AdOutcome::FailedToLoad},
            {"failedToOpen", AdOutcome::FailedToOpen}};
        ReadEnum(ads, "platform.ads", "outcome", names, o.adOutcome);
    }
    if (s.contains("billing")) {
        static constexpr std::pair<const char*, PurchaseOutcome> names[] = {
            {"purchased", PurchaseOutcome::Purchased},
            {"pending", PurchaseOutcome::Pending},
            {"failed", PurchaseOutcome::Failed}};
        ReadEnum(s.at("billing"), "platform.billing", "outcome", names, o.purchaseOutcome);
    }
    if (s.contains("gamesService")) {
        const auto& g = s.at("gamesService");
        static constexpr std::pair<const char*, engine::SignInStatus> names[] = {
            {"success", engine::SignInStatus::Success},
            {"canceled", engine::SignInStatus::Canceled},
            {"internal", engine::SignInStatus::InternalError}};
        ReadEnum(g, "platform.gamesService", "signIn", names, o.signIn);
        ReadEnum(g, "platform.gamesService", "open", kRequestStatus, o.openStatus);
        ReadEnum(g, "platform.gamesService", "read", kRequestStatus, o.readStatus);
        ReadEnum(g, "platform.gamesService", "commit", kRequestStatus, o.commitStatus);
    }
    // An empty text is accepted here and has the same effect as no setting, because ReadDeviceId
    // skips an empty id.
    if (s.contains("deviceId")) {
        if (s.at("deviceId").is_string())
            o.deviceId = s.at("deviceId").get<std::string>();
        else
            engine::Settings::WarnWrongType("platform.deviceId", "a text");
    }
    return o;
}

std::int64_t UsdMicros(float priceUsd) {
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(priceUsd) || priceUsd < 0)
        throw std::invalid_argument("not a price: " + std::to_string(priceUsd));
    // Rounds to whole cents first, then counts 10000 micros to a cent. The float 4.99 is really
    // about 4.9899998; times 100 that rounds to 499 and gives 4990000, where cutting would give
    // 498 cents.
    return std::llround(static_cast<double>(priceUsd) * 100.0) * 10000;
}

std::string FormatUsdPrice(std::int64_t micros) {
    const bool negative = micros < 0;
    // For amounts from zero up, adding half a cent before the division rounds to the nearest cent:
    // 4994999 gives 499, and 4995000 gives 500.
    const auto cents = (negative ? -micros : micros + 5000) / 10000;
    char buf[48];
    // Cents are padded to two digits, so 5 cents prints as "$0.05" and 500 as "$5.00".
    std::snprintf(buf, sizeof buf, "%s$%lld.%02lld", negative ? "-" : "",
                  static_cast<long long>(cents / 100), static_cast<long long>(cents % 100));
    return buf;
}

std::string ReadDeviceId(const DesktopPlatformOptions& o) {
    // The sources are tried in a fixed order: the setting, the machine id file, the id kept in the
    // data folder, the one made earlier in this process, and last a new one. Changing the order
    // would give existing devices another id and so another saved-game writer name.
    if (!o.deviceId.empty()) return o.deviceId;
    {
        std::ifstream in(o.machineIdFile);
        std::string id;
        // Only the first line counts. Trailing spaces and carriage returns are stripped, and a
        // line with nothing left falls through to the next source.
        if (in && std::getline(in, id)) {
            while (!id.empty() && (id.back() == '\r' || id.back() == ' ')) id.pop_back();
            if (!id.empty()) return id;
        }
    }
    // No machine id (containers): make one once and keep it, so the code stays stable.
    const auto file = o.dataFolder / "device-id";
    {
        std::ifstream in(file);
        std::string id;
        if (in && std::getline(in, id) && !id.empty()) return id;
    }
    // Matters when the folder could not keep the file: later calls then get the id already made
    // instead of a new one each time.
    if (auto it = MadeDeviceIds().find(o.dataFolder); it != MadeDeviceIds().end())
        return it->second;
    // 16 random bytes become an id of 32 hex digits.
    unsigned char raw[16];
    if (RAND_bytes(raw, sizeof raw) != 1)
        throw std::runtime_error("no random bytes for a device id");
    const auto id = detail::HexText(raw, sizeof raw);
    // Remembered before the write is tried, so the id stays the same for this process even if the
    // write fails.
    MadeDeviceIds()[o.dataFolder] = id;
    // A failed write only logs a warning, since the id can still be used until the process ends.
    try {
        std::filesystem::create_directories(o.dataFolder);
        detail::WriteFileAtomic(file, id + "\n");
    } catch (const std::exception& e) {
        engine::Log::Warningf("[Platform](ReadDeviceId) cannot keep the device id: {}", e.what());
    }
    engine::Log::Warning("[Platform](ReadDeviceId) no machine id; made a device id of our own");
    return id;
}

namespace detail {

// The engine's function reports failure in its result; this turns it into an exception, which
// CommitUpdate and ReadDeviceId catch around their file steps.
void WriteFileAtomic(const std::filesystem::path& file, const std::string& bytes) {
    if (auto written = engine::WriteFileAtomic(file, bytes); !written)
        throw std::runtime_error(written.error);
}

// Writes two lowercase digits per byte, high half first, so the byte 47 becomes "2f" and leading
// zeros are kept.
std::string HexText(const unsigned char* bytes, std::size_t count) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 15];
    }
    return text;
}

std::int64_t NowUnixMs() {
    // A clock set in the options takes the place of the system clock, which makes the save times
    // controllable.
    auto& clock = Options().nowUnixMs;
    if (clock) return clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace detail

// Hands out the stored object itself, so a change made through the reference applies from the next
// read on.
DesktopPlatformOptions& CurrentPlatformOptions() {
    return Options();
}

// The options are stored before anything is registered, so code that runs during registration
// already sees the new ones. The id provider captures nothing and looks the options up at each
// call, so it follows a later registration as well.
void RegisterDesktopPlatform(const DesktopPlatformOptions& options) {
    Options() = options;
    RegisterDesktopSdkClasses();
    engine::GamesPlatform::SetClientFactory([](const engine::GamesClientConfiguration& config) {
        return std::make_shared<DesktopGamesService>(config);
    });
    engine::DeviceIdentity::SetProvider([] { return ReadDeviceId(Options()); });
}

// A missing "platform" section is read as an empty object and so gives the defaults. The catalogue
// comes from the caller because FromJson does not read one.
void RegisterDesktopPlatform(std::vector<CatalogueProduct> catalogue) {
    auto options = DesktopPlatformOptions::FromJson(
        engine::Settings::GetJson("platform", nlohmann::json::object()), engine::Paths::DataDir());
    options.catalogue = std::move(catalogue);
    RegisterDesktopPlatform(options);
}

}  // namespace ashvale::platform
