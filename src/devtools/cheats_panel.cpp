/*
 * Opens the developer panel on a burst of presses and connects its buttons to the commands.
 * Install registers the panel template and, on each load of the home scene, creates an object that
 * counts presses; once a long enough burst has ended, that object instantiates the template. The
 * new panel matches its buttons to the command list by index, but passes clicks on by name.
 * Install must run first, because OpenPanel finds the template through Resources and returns null
 * without it.
 */
#include "devtools/cheats_panel.h"

#include "devtools/cheat_commands.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/net/time_sync.h"
#include "foundation/screens/debug_viewer.h"
#include "foundation/screens/view_manager.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/text/date_format.h"

namespace ashvale {
namespace {
using namespace engine;

Transform* PanelParent() {
    if (ViewManager::Instance) return ViewManager::Instance->transform();
    return nullptr;
}
}  // namespace

// ---- the gesture ------------------------------------------------------------------------

void CheatsManager::SubscribeScreenClick(double gapMilliseconds, int tapCount) {
    // Subscribing again drops a burst in progress. A tapCount of zero or less switches the gesture
    // off, because Update then returns at once.
    gapSeconds_ = gapMilliseconds / 1000.0;
    tapCount_ = tapCount;
    presses_ = 0;
}

void CheatsManager::Update() {
    if (tapCount_ <= 0) return;
    const double now = Time::realtimeSinceStartup;
    // A burst is judged only after the gap has passed, so seven quick presses still open one
    // panel. The test comes before the new press is counted; otherwise a press after a long pause
    // would join the old burst.
    if (presses_ > 0 && now - lastPress_ > gapSeconds_) {
        if (presses_ >= tapCount_) (void)OpenPanel();
        presses_ = 0;
    }
    if (Input::pointerWentDown()) {
        ++presses_;
        lastPress_ = now;
    }
}

GameObject* CheatsManager::OpenPanel() {
    GameObject* tpl = Resources::Load(kPanelTemplate);
    if (!tpl) return nullptr;
    GameObject* panel = Instantiate(tpl, PanelParent());
    // BuildPanel leaves the template's root inactive, so the copy has to be switched on.
    panel->SetActive(true);
    if (Transform* t = panel->transform()) t->SetAsLastSibling();
    return panel;
}

// ---- the panel --------------------------------------------------------------------------

void CheatsPanelUiController::Start() {
    const auto& all = CheatCommands::All();
    Ref<CheatsPanelUiController> self(this);
    for (std::size_t i = 0; i < all.size() && i < commands.size(); ++i) {
        Button* button = commands[i].button.Get();
        if (!button) continue;
        // Developers only read these names: they stay in English in every language.
        if (Text* label = commands[i].label.Get()) label->SetText(all[i].label);
        // Read once per panel: a command that becomes available later stays greyed until the panel
        // is opened again.
        button->SetInteractable(all[i].available());
        (void)button->onClick.AddListener([self, name = all[i].name] {
            if (self) self->RunCommand(name);
        });
    }
    (void)toFurture->onClick.AddListener([self] {
        if (self) self->ShiftClock();
    });
    (void)closeBtn->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

// Until the trusted clock is synced, the text is left as it is.
void CheatsPanelUiController::Update() {
    if (cheatNowTime && TimeSync::Synced())
        cheatNowTime->SetText(DateFormat::General(TimeSync::UtcNow()));
}

void CheatsPanelUiController::RunCommand(const std::string& name) {
    const auto* c = CheatCommands::Find(name);
    // A refused command leaves the panel open, whatever its closes flag says.
    if (!CheatCommands::Run(name)) return;
    if (c && c->closes && autoCloseTgl && autoCloseTgl->isOn()) Close();
}

// The result is dropped: text that is not a number changes neither the clock nor the panel.
void CheatsPanelUiController::ShiftClock() {
    if (passHours) (void)CheatCommands::ShiftClock(passHours->text());
}

void CheatsPanelUiController::Close() {
    Destroy(gameObject());
}

// ---- installation -----------------------------------------------------------------------

GameObject* DevTools::ShowDebugViewer() {
    // Kept between calls; if the viewer has been destroyed, the Ref tests false and a new one is
    // built.
    static Ref<GameObject> viewer;
    if (!viewer)
        viewer = Ref<GameObject>(DebugViewerUiController::Build(PanelParent())->gameObject());
    viewer->SetActive(true);
    viewer->transform()->SetAsLastSibling();
    return viewer.Get();
}

void DevTools::Install() {
    Resources::Register(CheatsManager::kPanelTemplate, [] { return BuildPanel(); });
    CheatCommands::showDebugViewer = [] { (void)ShowDebugViewer(); };
    // Static, so that the connection outlives this call.
    static Connection loaded;
    loaded = SceneManager::sceneLoaded().Connect([](Scene scene) {
        const std::string name = scene.name;
        if (name != ViewManager::kHomeScene) return;
        GameObject* go = GameObject::Create("CheatsManager");
        go->AddComponent<CheatsManager>()->SubscribeScreenClick(kGestureGapMs, kGestureTaps);
    });
}

}  // namespace ashvale
