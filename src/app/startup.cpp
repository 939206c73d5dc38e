#include "app/startup.h"

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/frame_hooks.h"
#include "engine/log.h"
#include "engine/prefs/preferences.h"
#include "engine/random/random.h"
#include "engine/render/asset_paths.h"
#include "engine/settings/paths.h"
#include "engine/settings/settings.h"
#include "engine/time.h"
#include "features/game_features.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/net/time_sync.h"
#include "foundation/save/save_language_store.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/save_version.h"
#include "foundation/screens/scenes.h"
#include "foundation/screens/title_page.h"
#include "progression/story_panel.h"
#ifdef ASHVALE_DEVELOPER
#include "devtools/cheats_panel.h"
#endif
#include "foundation/screens/view_manager.h"
#include "platform/desktop_platform.h"

namespace ashvale {

using namespace engine;

namespace {
// The store's products: every pay pack sold through it, as the game grants them.
std::vector<platform::CatalogueProduct> StoreCatalogue(const std::vector<PayPackData>& packs) {
    std::vector<platform::CatalogueProduct> products;
    for (const PayPackData& p : packs) {
        if (p.Productid().empty()) continue;
        products.push_back({p.Productid(), p.Title(), p.Desc(), platform::UsdMicros(p.PriceEn())});
    }
    return products;
}

std::uint32_t ClockSeed() {
    const auto ns = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto bits = static_cast<std::uint64_t>(ns);
    return static_cast<std::uint32_t>(bits ^ (bits >> 32));
}

Connection& AutoEnterHook() {
    static Connection hook;
    return hook;
}
}  // namespace

RunningGame StartUp(const AppOptions& o) {
    // Log lines go to stderr so stdout carries only the program's own result lines.
    Log::ConsoleToStderr();

    if (!o.dataDir.empty()) Paths::SetDataDir(o.dataDir);
    if (!o.assetsDir.empty()) Paths::SetAssetsDir(o.assetsDir);
    // Before anything in the folder is read or written: two copies would both play and
    // overwrite each other's saves.
    DataFolderLock folderLock;
    try {
        folderLock = DataFolderLock(Paths::DataDir());
    } catch (const std::runtime_error& e) {
        throw StartUpError(e.what());
    }
    // No other process writes here now, so the temporary files of writes that a crash cut
    // short are strays.
    for (const char* folder : {"", SaveListManager::SLMSaveFolder})
        if (const auto n = SaveFile::RemoveStrayTemporaries(folder))
            Log::Infof("[App] removed {} temporary files left by an interrupted run", n);
    Log::Infof("[App] data folder {}", Paths::DataDir().string());
    Log::Infof("[App] assets folder {}", Paths::AssetsDir().string());
    std::error_code ec;
    if (!std::filesystem::is_directory(Paths::AssetsDir() / "config", ec))
        throw StartUpError("no assets folder with a \"config\" folder at " +
                           Paths::AssetsDir().string() + " (see --assets)");
    // Sprites, audio and fonts read the same folder as the tables and settings.
    AssetPaths::SetRoot(Paths::AssetsDir().string());
    if (!Settings::Load()) Log::Warning("[App] some settings were skipped; defaults are used");
    // Save files take their folder and encryption from the settings before anything opens one.
    try {
        SaveManager::ConfigureFromSettings();
    } catch (const std::invalid_argument& e) {
        throw StartUpError(e.what());
    }

    Random::InitState(o.seed ? *o.seed : ClockSeed());
    Log::Infof("[App] random seed {} (repeat the run with --seed {})", Random::Seed(),
               Random::Seed());

    // Without the flag the setting "time.offline" decides (and a missing time server).
    if (o.offline) TimeSync::SetOfflineMode(true);
    Time::timeScale = o.timeScale;

    // The tables, checked once (a bad file stops the start with its file, line and column);
    // the registry and the localisation share this one load.
    auto tables = ConfigLoader::Load(Paths::AssetsDir() / "config");
    TableRegistry::Publish(tables);
    LocalizationManager::UseConfiguration(tables);
    LocalizationManager::UseLanguageStore(std::make_shared<SaveLanguageStore>());

    platform::RegisterDesktopPlatform(StoreCatalogue(TableRegistry::Current().PayPackDatas()));

    // The save, with its recovery, before the title page shows; the page tells the player
    // when the file had to be recovered.
    SaveManager::DataCheck();
    (void)SaveManager::data();
    switch (SaveManager::LastRecovery()) {
        case SaveManager::Recovery::RestoredFromBackup:
            Log::Warning("[App] the save file was damaged; an earlier copy of it was loaded");
            break;
        case SaveManager::Recovery::StartedEmpty:
            Log::Warning(
                "[App] the save file was damaged and no copy of it could be read; the "
                "game starts empty (the damaged file is kept)");
            break;
        case SaveManager::Recovery::None:
            break;
    }

    // Every area of the game: its templates, its registrations and its scene objects.
    RunningGame game{std::move(folderLock), InstalledFeatures(GameFeatures())};
#ifdef ASHVALE_DEVELOPER
    DevTools::Install();
#endif
    (void)SceneManager::LoadSceneAsync(Scenes::kFirstScene);
    return game;
}

void EnterGameWithoutPlayer() {
    AutoEnterHook() = FrameHooks::Add(FramePhase::Update, HookPriority::kGameHooks, [] {
        if (Time::unscaledTime < kAutoEnterAfterSeconds) return;
        auto* title = FindObjectOfType<TitlePageUiController>();
        if (!title) return;
        AutoEnterHook().Disconnect();
        if (SaveManager::HasData() && SaveVersion::IsCurVersion()) {
            Log::Info("[App] entering the game: Continue");
            title->Continue();
        } else {
            Log::Info("[App] entering the game: New Game");
            title->NewGame();
        }
    });
    // The story panels stop the game until they are read: the run reads each for a few
    // seconds of real time and goes on, as a player would.
    struct Reading {
        Ref<StoryPanelUiController> panel;
        double shownAt = 0;
    };
    auto reading = std::make_shared<Reading>();
    (void)StoryPanelUiController::OnShown.Connect([reading](StoryPanelUiController* panel) {
        reading->panel = Ref<StoryPanelUiController>(panel);
        reading->shownAt = Time::unscaledTime;
    });
    (void)FrameHooks::Add(FramePhase::Update, HookPriority::kGameHooks, [reading] {
        StoryPanelUiController* panel = reading->panel.Get();
        if (!panel || Time::unscaledTime - reading->shownAt < kStoryReadSeconds) return;
        reading->panel = {};
        if (panel->IsShowing()) panel->Close();
    });
}

void SaveOnPauseOrQuit() {
    Preferences::Save();  // logs its own failure and keeps the previous file
}

void EndRun() {
    Engine::Shutdown();
    SaveOnPauseOrQuit();
}

}  // namespace ashvale
