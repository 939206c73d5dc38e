/*
 * Builds the object trees of the two scenes and keeps the tables through which pages add content
 * to the main shell. Register hands both build functions to the scene manager, and they run when a
 * scene is loaded. Pages fill the tables through SetPanelBuilder and AddPanelPart, and
 * BuildMainShell reads them while UiManager creates its panels, so a page has to register before
 * "Home" is built. The page canvases and the game manager are assembled inactive and switched on
 * last.
 */
#include "foundation/screens/scenes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "foundation/game/game_manager.h"
#include "foundation/game/game_stage.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/net/web_server_manager.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/screens/title_page.h"
#include "foundation/screens/view_manager.h"
#include "foundation/shell/audio_manager.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/window_templates.h"
#include "services/notification_manager.h"

namespace ashvale {
namespace {
using namespace engine;
using Panel = UiManager::MainPanel;

// A function-local static is constructed on first use, so a page can register during static
// initialization, whatever order the source files are initialized in.
std::array<Scenes::PanelBuilder, UiManager::kPanelCount>& Builders() {
    static std::array<Scenes::PanelBuilder, UiManager::kPanelCount> builders;
    return builders;
}
std::array<std::vector<Scenes::PanelBuilder>, UiManager::kPanelCount>& Parts() {
    static std::array<std::vector<Scenes::PanelBuilder>, UiManager::kPanelCount> parts;
    return parts;
}
const StaticReset reset{"Scenes", [] { Scenes::Reset(); }};

// A root canvas built inactive, so that the components added while building wake only once
// their fields are set (SetActive(true) at the end).
GameObject* InactiveCanvas(const std::string& name, int sortingOrder) {
    GameObject* root = CreateRootCanvas(name, sortingOrder);
    root->SetActive(false);
    return root;
}

// A root canvas at the overlay order for the loading page: drawn above the fade, so its
// message shows while the game behind it fades in. It lives through the change to "Home".
LoadingPageUiController* BuildLoadingPage() {
    GameObject* root = InactiveCanvas("Loading Page", Graphics::overlayPageOrder);
    DontDestroyOnLoad(root);
    return LoadingPageUiController::Build(root);
}

void BuildMainShell() {
    GameObject* ui = InactiveCanvas("UI", 0);
    (void)UiManager::Build(ui, [](Panel which, GameObject* panel) {
        // An empty std::function tests false and would throw if called, so a panel without a
        // builder skips this step and still gets its parts. The functions are called in place and
        // stay in the tables for the next build of the shell.
        if (auto& build = Builders()[static_cast<int>(which)]) build(panel);
        for (auto& part : Parts()[static_cast<int>(which)]) part(panel);
    });
    ui->SetActive(true);
}

}  // namespace

void Scenes::Reset() {
    // The arrays have a fixed size with one slot per panel, so the slots are emptied and not
    // removed.
    for (auto& b : Builders()) b = nullptr;
    for (auto& p : Parts()) p.clear();
}

void Scenes::AddPanelPart(UiManager::MainPanel panel, PanelBuilder part) {
    const int i = static_cast<int>(panel);
    // The enum is used as an array index, so a value cast from an outside number has to be stopped
    // before it reaches the table.
    if (i < 0 || i >= UiManager::kPanelCount)
        throw std::out_of_range("Scenes::AddPanelPart: panel is out of range");
    // Parts accumulate: adding the same one twice runs it twice on the panel.
    Parts()[i].push_back(std::move(part));
}

void Scenes::SetPanelBuilder(UiManager::MainPanel panel, PanelBuilder builder) {
    const int i = static_cast<int>(panel);
    if (i < 0 || i >= UiManager::kPanelCount)
        throw std::out_of_range("Scenes::SetPanelBuilder: panel is out of range");
    // A second builder for the same panel replaces the first, and an empty one clears the slot.
    Builders()[i] = std::move(builder);
}

bool Scenes::HasPanelBuilder(UiManager::MainPanel panel) {
    const int i = static_cast<int>(panel);
    // The range test comes first and short-circuits, so a bad panel answers false here where the
    // setters throw. Parts do not count as a builder.
    return i >= 0 && i < UiManager::kPanelCount && static_cast<bool>(Builders()[i]);
}

void Scenes::Register() {
    SceneManager::Register(kFirstScene, [] { BuildFirstScene(); });
    SceneManager::Register(kHomeScene, [] { BuildHome(); });
}

void Scenes::BuildFirstScene() {
    GameObject::Create("NavigationManager")->AddComponent<NavigationManager>();
    GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    GameObject::Create("WebServerManager")->AddComponent<WebServerManager>();
    GameObject::Create("SaveListManager")->AddComponent<SaveListManager>();

    // Built ahead of the view manager, which needs a reference to it.
    LoadingPageUiController* loading = BuildLoadingPage();
    // The title draws above "Home" until the change hides it.
    GameObject* canvas = InactiveCanvas("ViewManager", 10);
    GameObject* page = TitlePageUiController::Build(canvas)->gameObject();
    kit::Page("View Manager", canvas).root().Layer("Modal");
    auto* vm = canvas->AddComponent<ViewManager>();
    vm->titlePage = Ref<GameObject>(page);
    vm->loadingPageUiController = Ref<LoadingPageUiController>(loading);
    // Both page references are set by now, so ViewManager finds them when it wakes.
    canvas->SetActive(true);
}

void Scenes::BuildHome() {
    GameObject* managers = GameObject::Create("GameManager");
    managers->SetActive(false);
    managers->AddComponent<GameManager>();
    managers->AddComponent<AudioSource>()->playOnAwake = false;
    managers->AddComponent<AudioManager>();
    // AddComponent returns the component, so its hook is set while the object is still inactive.
    // The lambda reads the store when it is called, not now, and falls back to an empty string.
    managers->AddComponent<NotificationManager>()->storedRequestId = [] {
        return StoreRead(NotificationManager::ComeBackRequestIdKey, std::string());
    };
    managers->SetActive(true);

    GameObject* battle = GameObject::Create("Battle");
    // The hook is optional: without it "Battle" stays an empty object. It runs before the shell is
    // built, so the battle area is already there when the panel builders run.
    if (GameStage::buildBattleArea) GameStage::buildBattleArea(battle);

    BuildMainShell();
}

}  // namespace ashvale
