/*
 * Ties the subsystems to scene loads and game events through three connections kept in one state
 * object. Once installed, the handlers do the work: a built scene gets its manager objects, the
 * game start restores pending purchases, and the hero's reset clears the awakened abilities. Reset
 * drops the connections and lowers the flag, so that a later Install connects afresh.
 */
#include "foundation/game/game_links.h"

#include "battle/battle_game_link.h"
#include "battle/battle_pages.h"
#include "battle/hero.h"
#include "battle/status_page.h"
#include "economy/ads_manager.h"
#include "economy/bonus_pop_up.h"
#include "economy/pay_manager.h"
#include "economy/sub_bonus.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/static_state.h"
#include "foundation/game/game_manager.h"
#include "foundation/screens/scenes.h"
#include "progression/stats_manager.h"
#include "services/analytics_manager.h"
#include "services/service_manager.h"
#include "skills/awakening.h"
#include "skills/awakening_page.h"
#include "skills/build_plan_links.h"
#include "skills/build_plan_manager.h"
#include "skills/click_skill_links.h"
#include "skills/plan_panel.h"
#include "skills/skill_page.h"

namespace ashvale {
namespace {

struct State {
    bool installed = false;
    engine::Connection sceneLoaded, gameStarted, rebirth;
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"GameLinks", [] { GameLinks::Reset(); }};

// Scenes are told apart by name; a scene with any other name gets nothing.
void OnSceneBuilt(const engine::Scene& scene) {
    if (scene.name == Scenes::kFirstScene) {
        // The services start before the title page, as the managers of both scenes do.
        engine::GameObject::Create("ServiceManager")->AddComponent<ServiceManager>();
        engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    } else if (scene.name == Scenes::kHomeScene) {
        SubBonus::Init();
        engine::GameObject::Create("PayManager")->AddComponent<PayManager>();
        engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        engine::GameObject::Create("StatsManager")->AddComponent<StatsManager>();
        engine::GameObject::Create("BuildPlanManager")->AddComponent<BuildPlanManager>();
        // The hero registers itself as the receiver of rewards while it is the hero.
    }
}
}  // namespace

void GameLinks::Install() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    // Reset does not undo these registrations, so an Install after a Reset runs them again and
    // they must allow that.
    EconomyTemplates::Register();
    AwakeningTemplates::Register();
    BuildPlanPanelTemplates::Register();
    s.sceneLoaded = engine::SceneManager::sceneLoaded().Connect(&OnSceneBuilt);
    s.gameStarted = GameManager::OnGameStart.Connect([] { PayManager::RestorePendingPurchases(); });
    // The hero's reset (a rebirth, or a new game) empties the mastered skills and raises this;
    // the awakened abilities go with them.
    s.rebirth = Hero::OnBattleIconsReset.Connect([] { Awakening::ResetForRebirth(); });
}

// The installed flag guards only Install. The other calls are made each time, so each has to cope
// with repeats itself, and GameLinks::Reset does not undo them.
void GameLinks::InstallGame() {
    Install();
    BattleGameLink::Install();
    BattlePages::Install();
    SkillManager::Install();
    BuildPlanLinks::Install();
    StatusPage::Install();
    ClickSkillLinks::Install();
}

bool GameLinks::Installed() {
    return S().installed;
}

// Managers already created in a scene stay there; only the connections go.
void GameLinks::Reset() {
    auto& s = S();
    s.sceneLoaded.Disconnect();
    s.gameStarted.Disconnect();
    s.rebirth.Disconnect();
    s.installed = false;
}

}  // namespace ashvale
