/*
 * Listens for loaded scenes and, when the home scene arrives, assembles the object that runs the
 * click skills and taps, then fills the skill panel if nothing else builds it. Install should run
 * before that scene loads, since the handler acts on the load event.
 */
#include "skills/click_skill_links.h"

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/static_state.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "foundation/shell/sound_paths.h"
#include "skills/click_draw_view.h"
#include "skills/click_page.h"
#include "skills/click_skill.h"
#include "skills/tap_attack.h"

namespace ashvale {
namespace {

struct State {
    bool installed = false;
    engine::Connection sceneLoaded;
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"ClickSkillLinks", [] { ClickSkillLinks::Reset(); }};

void OnSceneBuilt(const engine::Scene& scene) {
    if (scene.name != Scenes::kHomeScene) return;
    engine::GameObject* go = engine::GameObject::Create(ClickSkillLinks::kObjectName);
    // Kept inactive until its components are added and the hit sound is set, so it becomes active
    // only when complete.
    go->SetActive(false);
    go->AddComponent<ClickSkillController>();
    auto* taps = go->AddComponent<ClickController>();
    taps->_attackSfx = engine::AudioClips::Load(SoundPaths::kTapHit);
    go->AddComponent<ClickUiController>();
    go->SetActive(true);

    // Until the skill page has tabs of its own, the click page is the skill panel's content.
    if (Scenes::HasPanelBuilder(UiManager::MainPanel::Skill)) return;
    engine::RectTransform* panel = UiManager::PanelOf(UiManager::MainPanel::Skill);
    if (!panel) return;
    ClickPage::BuildInPanel(panel->gameObject());
}

}  // namespace

void ClickSkillLinks::Install() {
    auto& s = S();
    // A second connection would build the object twice for one scene load.
    if (s.installed) return;
    s.installed = true;
    s.sceneLoaded = engine::SceneManager::sceneLoaded().Connect(&OnSceneBuilt);
}

void ClickSkillLinks::Reset() {
    // Clearing the flag along with the connection lets a later Install connect again.
    S().sceneLoaded.Disconnect();
    S().installed = false;
}

}  // namespace ashvale
