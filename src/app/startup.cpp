#include "app/startup.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <chrono>

#include "engine/log.h"
#include "engine/prefs/preferences.h"
#include "engine/random/random.h"
#include "engine/render/asset_paths.h"
#include "engine/settings/paths.h"
#include "engine/settings/settings.h"
#include "engine/time.h"
#include "foundation/net/time_sync.h"
#include "platform/desktop_platform.h"

namespace ashvale {

using namespace engine;

namespace {
std::uint32_t ClockSeed() {
    const auto ns = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto bits = static_cast<std::uint64_t>(ns);
    return static_cast<std::uint32_t>(bits ^ (bits >> 32));
}
}  // namespace

void StartUp(const AppOptions& o) {
    // Log lines go to stderr so stdout carries only the program's own result lines.
    spdlog::set_default_logger(spdlog::stderr_color_mt("ashvale"));

    if (!o.dataDir.empty()) Paths::SetDataDir(o.dataDir);
    if (!o.assetsDir.empty()) Paths::SetAssetsDir(o.assetsDir);
    // Sprites, audio and fonts read the same folder as the tables and settings.
    AssetPaths::SetRoot(Paths::AssetsDir().string());
    if (!Settings::Load()) Log::Warning("[App] some settings were skipped; defaults are used");

    Random::InitState(o.seed ? *o.seed : ClockSeed());
    Log::Infof("[App] random seed {} (repeat the run with --seed {})", Random::Seed(),
               Random::Seed());

    // Without the flag the setting "time.offline" decides.
    if (o.offline) TimeSync::SetOfflineMode(true);
    Time::timeScale = o.timeScale;

    platform::RegisterDesktopPlatform();
}

void SaveOnPauseOrQuit() {
    Preferences::Save();  // logs its own failure and keeps the previous file
}

}  // namespace ashvale
