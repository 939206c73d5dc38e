#pragma once
// The start-up steps the benchmarks and bench tools share, as the program makes them for an
// offline game: the assets' root, the save's settings, the device clock trusted, the tables
// read from the assets folder and published with the localisation, and the save loaded (or
// made) in the data folder already set.
#include <memory>

#include "engine/render/asset_paths.h"
#include "engine/settings/paths.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/net/time_sync.h"
#include "foundation/save/save_language_store.h"
#include "foundation/save/save_manager.h"

namespace ashvale::bench {

inline void StartOfflineGame() {
    engine::AssetPaths::SetRoot(engine::Paths::AssetsDir().string());
    SaveManager::ConfigureFromSettings();
    TimeSync::SetOfflineMode(true);
    auto tables = ConfigLoader::Load(engine::Paths::AssetsDir() / "config");
    TableRegistry::Publish(tables);
    LocalizationManager::UseConfiguration(tables);
    LocalizationManager::UseLanguageStore(std::make_shared<SaveLanguageStore>());
    SaveManager::DataCheck();
    (void)SaveManager::data();
}

}  // namespace ashvale::bench
