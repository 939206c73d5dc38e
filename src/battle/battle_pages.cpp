/*
 * Registers the exception stages and their windows, then gives the shell one builder each for the
 * battle and map panels, which fills the panel it is handed.
 */
#include "battle/battle_pages.h"

#include "battle/battle_page.h"
#include "battle/exception_stages.h"
#include "battle/exstage_windows.h"
#include "battle/map_page.h"
#include "foundation/screens/scenes.h"

namespace ashvale {

void BattlePages::Install() {
    ExStage::Install();
    ExStageWindows::Install();
    Scenes::SetPanelBuilder(UiManager::MainPanel::Battle,
                            [](engine::GameObject* panel) { BattlePage::Build(panel); });
    Scenes::SetPanelBuilder(UiManager::MainPanel::Map,
                            [](engine::GameObject* panel) { MapPage::Build(panel); });
}

}  // namespace ashvale
