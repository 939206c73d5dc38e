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
    gapSeconds_ = gapMilliseconds / 1000.0;
    tapCount_ = tapCount;
    presses_ = 0;
}

void CheatsManager::Update() {
    if (tapCount_ <= 0) return;
    const double now = Time::realtimeSinceStartup;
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
    panel->SetActive(true);
    if (Transform* t = panel->transform()) t->SetAsLastSibling();
    return panel;
}

// ---- the panel --------------------------------------------------------------------------

void CheatsPanelUiController::Start() {
    for (const auto& c : CheatCommands::All()) {
        Transform* t = transform()->Find("Panel/Buttons/" + c.name);
        auto* button = t ? t->gameObject()->GetComponent<Button>() : nullptr;
        if (!button) continue;
        button->SetInteractable(c.available());
        Ref<CheatsPanelUiController> self(this);
        (void)button->onClick.AddListener([self, name = c.name] {
            if (self) self->RunCommand(name);
        });
    }
    if (toFurture) {
        Ref<CheatsPanelUiController> self(this);
        (void)toFurture->onClick.AddListener([self] {
            if (self) self->ShiftClock();
        });
    }
}

void CheatsPanelUiController::Update() {
    if (cheatNowTime && TimeSync::Synced())
        cheatNowTime->SetText(DateFormat::General(TimeSync::UtcNow()));
}

void CheatsPanelUiController::RunCommand(const std::string& name) {
    const auto* c = CheatCommands::Find(name);
    if (!CheatCommands::Run(name)) return;
    if (c && c->closes && autoCloseTgl && autoCloseTgl->isOn()) Close();
}

void CheatsPanelUiController::ShiftClock() {
    if (passHours) (void)CheatCommands::ShiftClock(passHours->text());
}

void CheatsPanelUiController::Close() {
    Destroy(gameObject());
}

// ---- installation -----------------------------------------------------------------------

GameObject* DevTools::BuildPanel() {
    GameObject* root = CreateUiObject("Cheats Panel", nullptr);
    root->SetActive(false);
    kit::Page page("Cheats Panel", root);
    page.root().rect()->Stretch();
    // Each part pinned where the panel's picture has it.
    const auto in = [&page](GameObject* parent) { return kit::Box(&page, parent); };
    UiKit::Dim(root)->SetRaycastTarget(true);
    GameObject* panel = in(root).Pin("Panel", {0.5f, 0.5f}, {0, 0}, {1000, 1640}).go();
    UiKit::Panel(panel);
    UiKit::Ribbon(in(panel).Pin("Ribbon", {0.5f, 1}, {0, -10}, {560, 116}).go(), 52)
        ->SetText("Developer");
    auto* c = root->AddComponent<CheatsPanelUiController>();

    GameObject* buttons = in(panel).Layer("Buttons").go();
    const auto& all = CheatCommands::All();
    constexpr int kColumns = 3;
    constexpr float kW = 290, kH = 104, kGapX = 14, kGapY = 14, kTop = -210;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        const float x = (static_cast<float>(col) - 1) * (kW + kGapX);
        const float y = kTop - static_cast<float>(row) * (kH + kGapY);
        const bool hero = all[i].name.rfind("add", 0) == 0 || all[i].name == "beStrong";
        Button* b =
            UiKit::MakeButton(in(buttons).Pin(all[i].name, {0.5f, 1}, {x, y}, {kW, kH}).go(),
                              hero ? UiKit::ButtonStyle::Gold : UiKit::ButtonStyle::Neutral, 30);
        if (auto* t = b->GetComponentInChildren<Text>(true)) t->SetText(all[i].label);
    }
    // The clock shift: hours typed in, the trusted clock's time beside it.
    GameObject* shift = in(panel).Pin("Clock Shift", {0.5f, 0}, {0, 250}, {900, 120}).go();
    UiKit::Card(shift);
    GameObject* field = in(shift).Pin("Pass Hours", {0, 0.5f}, {170, 0}, {300, 90}).go();
    UiKit::Slot(field)->SetRaycastTarget(true);
    auto* input = field->AddComponent<InputField>();
    Text* typed = UiKit::Label(in(field).Layer("Text", 14).go(), 40, UiKit::Ink::Dark,
                               TextAnchor::MiddleCenter, true);
    input->textComponent = Ref<Text>(typed);
    input->SetTextWithoutNotify("1");
    c->passHours = Ref<InputField>(input);
    c->toFurture = Ref<Button>(
        UiKit::MakeButton(in(shift).Pin("toFurture", {0, 0.5f}, {470, 0}, {260, 96}).go(),
                          UiKit::ButtonStyle::Blue, 32));
    c->toFurture->GetComponentInChildren<Text>(true)->SetText("Hours on");
    c->cheatNowTime =
        Ref<Text>(UiKit::Label(in(shift).Pin("Now", {1, 0.5f}, {-130, 0}, {240, 100}).go(), 26,
                               UiKit::Ink::Dark, TextAnchor::MiddleCenter, false));
    // The auto-close switch and the close button.
    GameObject* autoClose = in(panel).Pin("Auto Close", {0, 0}, {200, 110}, {150, 80}).go();
    c->autoCloseTgl = Ref<Toggle>(UiKit::MakeToggle(autoClose));
    c->autoCloseTgl->SetIsOnWithoutNotify(true);
    UiKit::Label(in(panel).Pin("Label", {0, 0}, {430, 110}, {300, 80}).go(), 36, UiKit::Ink::Dark,
                 TextAnchor::MiddleLeft, true)
        ->SetText("Close after");
    Button* close = UiKit::CloseButton(in(panel).Pin("Close", {1, 1}, {-30, -30}, {104, 104}).go());
    Ref<CheatsPanelUiController> self(c);
    (void)close->onClick.AddListener([self] {
        if (self) self->Close();
    });
    return root;
}

GameObject* DevTools::ShowDebugViewer() {
    static Ref<GameObject> viewer;
    if (!viewer) {
        GameObject* go = CreateUiObject("Debug Viewer", PanelParent());
        go->SetActive(false);
        kit::Page page("Debug Viewer", go);
        RectTransform* rt = page.root().rect();
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({-40, 560});
        rt->SetAnchoredPosition({0, -120});
        UiKit::Toast(go)->SetRaycastTarget(false);
        auto* c = go->AddComponent<DebugViewerUiController>();
        Text* text = UiKit::Label(page.root().Layer("Context", 24).go(), 28, UiKit::Ink::OnToast,
                                  TextAnchor::UpperLeft, false);
        c->context = Ref<Text>(text);
        viewer = Ref<GameObject>(go);
    }
    viewer->SetActive(true);
    viewer->transform()->SetAsLastSibling();
    return viewer.Get();
}

void DevTools::Install() {
    Resources::Register(CheatsManager::kPanelTemplate, [] { return BuildPanel(); });
    CheatCommands::showDebugViewer = [] { (void)ShowDebugViewer(); };
    static Connection loaded;
    loaded = SceneManager::sceneLoaded().Connect([](Scene scene) {
        const std::string name = scene.name;
        if (name != ViewManager::kHomeScene) return;
        GameObject* go = GameObject::Create("CheatsManager");
        go->AddComponent<CheatsManager>()->SubscribeScreenClick(kGestureGapMs, kGestureTaps);
    });
}

}  // namespace ashvale
