#include "foundation/screens/scenes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "foundation/game/game_manager.h"
#include "foundation/game/game_stage.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/net/web_server_manager.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/screens/battle_area.h"
#include "foundation/screens/title_page.h"
#include "foundation/screens/view_manager.h"
#include "foundation/shell/audio_manager.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/title_art.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/shell/window_templates.h"
#include "services/notification_manager.h"

namespace ashvale {
namespace {
using namespace engine;
using Panel = UiManager::MainPanel;

std::array<Scenes::PanelBuilder, UiManager::kPanelCount>& Builders() {
    static std::array<Scenes::PanelBuilder, UiManager::kPanelCount> builders;
    return builders;
}
std::array<std::vector<Scenes::PanelBuilder>, UiManager::kPanelCount>& Parts() {
    static std::array<std::vector<Scenes::PanelBuilder>, UiManager::kPanelCount> parts;
    return parts;
}
const StaticReset reset{"Scenes", [] { Scenes::Reset(); }};

constexpr Color Hex(std::uint32_t rgb, float a = 1) {
    return Color{static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                 static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                 static_cast<float>(rgb & 0xff) / 255.0f, a};
}

RectTransform* RT(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

using ui_place::Child;
using ui_place::Fill;

using ui_place::At;

// A root canvas built inactive, so that the components added while building wake only once
// their fields are set (SetActive(true) at the end).
GameObject* InactiveCanvas(const std::string& name, int sortingOrder) {
    GameObject* root = CreateRootCanvas(name, sortingOrder);
    root->SetActive(false);
    return root;
}

// ---- the first scene ----

// The logo of the current language (Russian shows the English one).
std::string CurrentLogo() {
    const auto* l = LocalizationManager::Instance();
    const std::string logo = TitlePageUiController::ShippedLogo(l ? l->language : std::string());
    return logo.empty() ? TitleArt::kLogoEn : logo;
}

Image* LogoImage(GameObject* page) {
    // The upper third of the canvas, over the background's sky.
    auto* logo =
        UiKit::Picture(At("Logo", page, {0.5f, 1}, 0, -410, TitleArt::kLogoWidth, TitleArt::kLogoHeight),
                CurrentLogo(), TitleArt::kLogoWidth, TitleArt::kLogoHeight);
    logo->preserveAspect = true;
    return logo;
}

GameObject* BuildTitlePage(GameObject* canvas) {
    return TitlePageUiController::Build(canvas)->gameObject();
}

LoadingPageUiController* BuildLoadingPage() {
    // Its own root canvas at the overlay order: drawn above the fade, so its message shows
    // while the game behind it fades in.
    GameObject* root = InactiveCanvas("Loading Page", Graphics::overlayPageOrder);
    DontDestroyOnLoad(root);
    GameObject* page = Fill("Page", root);
    UiKit::Picture(Fill("Backdrop", page), TitleArt::kBackground, TitleArt::kBackgroundWidth,
            TitleArt::kBackgroundHeight);
    UiKit::Paint(Fill("Shade", page), Hex(0x1B2433, 0.35f));
    LogoImage(page);
    GameObject* panel = Child("Panel", root, {0, 0}, {1, 0}, 90, 200, 90, -560);
    UiKit::Panel(panel);
    UiKit::Label(Child("Loading Txt", panel, {0, 1}, {1, 1}, 50, -150, 50, 40), 58,
                 UiKit::Ink::Dark, TextAnchor::MiddleCenter, true);
    if (GameObject* spinnerTemplate = Resources::Load(ShellTemplates::kLoadingMini)) {
        GameObject* spinner = Instantiate(spinnerTemplate, panel->transform());
        RectTransform* rt = RT(spinner);
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition({0, 120});
    }
    auto* controller = root->AddComponent<LoadingPageUiController>();
    return controller;
}

// ---- Home ----

constexpr std::array<const char*, 5> kCurrencyIcons = {
    "UI/Source/top_bar_gold", "UI/Source/top_bar_crystal", "UI/Source/top_bar_skp",
    "UI/Source/top_bar_soul", "UI/Source/top_bar_leaf"};
// Each block holds its widest text at kValueSize: a counter's "2147.4M" (the number display
// keeps values up to 9999 whole, then tenths of K and M), four digits of skill points and
// "999 / 30" leaves; with the two shop buttons they fill a 1080 wide bar.
constexpr std::array<float, 5> kBlockWidths = {186, 186, 132, 186, 178};
constexpr float kValueSize = 26;

void BuildTopBar(GameObject* mainPanel, GameObject* ui, TopBar*& topBar,
                 TopBarUiController*& controller, LayoutElement*& element) {
    GameObject* bar = CreateUiObject("TopBar", mainPanel->transform());
    element = bar->AddComponent<LayoutElement>();
    element->SetPreferredHeight(100);
    element->SetFlexibleHeight(0);
    UiKit::Bar(bar);
    auto* row = bar->AddComponent<HorizontalLayoutGroup>();
    row->padding = {8, 8, 12, 12};
    row->spacing = 4;
    row->childAlignment = TextAnchor::MiddleLeft;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = true;
    topBar = bar->AddComponent<TopBar>();
    controller = bar->AddComponent<TopBarUiController>();
    for (int i = 0; i < 5; ++i) {
        GameObject* block =
            CreateUiObject(std::string("Block ") + std::to_string(i), bar->transform());
        auto* le = block->AddComponent<LayoutElement>();
        le->SetPreferredWidth(kBlockWidths[i]);
        Image* plate = UiKit::Paint(block, Hex(0x2A1A12, 0.38f), 30);
        plate->SetRaycastTarget(true);
        auto* button = block->AddComponent<Button>();
        button->targetGraphic = Ref<Graphic>(plate);
        UiKit::Picture(Child("Icon", block, {0, 0.5f}, {0, 0.5f}, 2, -26, -54, -26),
                       kCurrencyIcons[i], 52, 52);
        Text* value = UiKit::Label(Child("Value", block, {0, 0}, {1, 1}, 56, 0, 2, 0), kValueSize,
                                   UiKit::Ink::Light, TextAnchor::MiddleLeft, true);
        value->SetHorizontalOverflow(Text::Overflow::Overflow);
        value->SetText("0");
        topBar->texts[i] = Ref<Text>(value);
        controller->blocks[i] = Ref<Button>(button);
    }
    const struct {
        const char* name;
        const char* icon;
        Ref<Button>& slot;
    } buttons[] = {{"Money Tree Btn", "UI/ButtonIcon/MoneyTree", controller->moneyTreeButton},
                   {"Crystal Shop Btn", "UI/ButtonIcon/CrystalShop", controller->crystalShopBtn}};
    for (const auto& b : buttons) {
        GameObject* go = CreateUiObject(b.name, bar->transform());
        auto* le = go->AddComponent<LayoutElement>();
        le->SetPreferredWidth(76);
        Image* hit = UiKit::Paint(go, Color{1, 1, 1, 0});
        hit->SetRaycastTarget(true);
        Image* icon = UiKit::Picture(Fill("Icon", go), b.icon, 76, 76);
        icon->preserveAspect = true;
        auto* button = go->AddComponent<Button>();
        button->targetGraphic = Ref<Graphic>(icon);
        b.slot = Ref<Button>(button);
    }
    // The money tree's badge is its child 1, hidden until the tree has a collection ready.
    UiKit::AddBadge(controller->moneyTreeButton->gameObject())->gameObject()->SetActive(false);

    // The hints open under the bar, one at a time.
    GameObject* hints = Child("TopBar Hints", ui, {0, 1}, {1, 1}, 40, -300, 40, 110);
    for (int i = 0; i < 5; ++i) {
        GameObject* hint = Fill(std::string("Hint ") + std::to_string(i), hints);
        UiKit::Toast(hint);
        Text* t = UiKit::Label(Fill("Text", hint, 26), 38, UiKit::Ink::OnToast,
                               TextAnchor::MiddleCenter, false);
        (void)t;
        hint->SetActive(false);
        controller->hints[i] = Ref<GameObject>(hint);
    }
}

GameObject* BuildPanel(Panel which, GameObject* contents, const char* labelKey) {
    static constexpr std::array<const char*, UiManager::kPanelCount> kNames = {
        "1 Status", "2 Skill", "3 Battle", "4 Village", "5 Book", "6 Map"};
    GameObject* panel = Fill(kNames[static_cast<int>(which)], contents);
    if (which != Panel::Battle) {
        // An opaque page over the battlefield: the kit's window, titled with the tab's name, on
        // the bars' wood, so nothing of the fight shows (or is drawn) around a page.
        UiKit::Bar(Fill("Backdrop", panel));
        GameObject* frame = Fill("Frame", panel, 18);
        UiKit::Panel(frame)->SetRaycastTarget(true);
        // Bound to its key, the title follows every language change.
        UiKit::Ribbon(At("Ribbon", frame, {0.5f, 1}, 0, -76, 560, 116), 54)
            ->gameObject()
            ->AddComponent<kit::LocalizedText>()
            ->Bind({labelKey});
        Fill("Content", frame, 60);
    }
    if (auto& build = Builders()[static_cast<int>(which)]) build(panel);
    for (auto& part : Parts()[static_cast<int>(which)]) part(panel);
    return panel;
}

void BuildBottomBar(GameObject* mainPanel, UiManager* manager, LayoutElement*& element,
                    const std::array<GameObject*, UiManager::kPanelCount>& panels) {
    GameObject* bar = CreateUiObject("BottomBar", mainPanel->transform());
    element = bar->AddComponent<LayoutElement>();
    element->SetPreferredHeight(160);
    element->SetFlexibleHeight(0);
    UiKit::Bar(bar);
    auto* row = bar->AddComponent<HorizontalLayoutGroup>();
    row->padding = {6, 6, 10, 8};
    row->spacing = 2;
    row->childForceExpandWidth = true;
    row->childForceExpandHeight = true;
    auto* group = bar->AddComponent<ToggleGroup>();
    // Children in the bar's order; each toggle shows its panel.
    static constexpr std::array<Panel, BottomBar::kTabCount> kPanels = {
        Panel::Battle, Panel::Status, Panel::Skill, Panel::Village, Panel::Map, Panel::Book};
    for (int i = 0; i < BottomBar::kTabCount; ++i) {
        GameObject* tab = CreateUiObject(BottomBar::kTabNames[i], bar->transform());
        Image* back = UiKit::SlicedImage(tab, "UI/Kit/Tab/Normal");
        back->SetRaycastTarget(true);
        GameObject* selected = Fill("Selected", tab);
        Image* on = UiKit::SlicedImage(selected, "UI/Kit/Tab/Selected");
        on->SetRaycastTarget(false);
        UiKit::Picture(Child("Icon", tab, {0.5f, 1}, {0.5f, 1}, -44, -100, -44, 12),
                std::string("UI/TabIcon/") + BottomBar::kTabNames[i], 88, 88);
        Text* label = UiKit::Label(Child("Label", tab, {0, 0}, {1, 0}, 0, 6, 0, -48), 32,
                                   UiKit::Ink::Light, TextAnchor::MiddleCenter, true);
        label->SetHorizontalOverflow(Text::Overflow::Overflow);
        auto* toggle = tab->AddComponent<Toggle>();
        toggle->targetGraphic = Ref<Graphic>(back);
        toggle->graphic = Ref<Graphic>(on);
        toggle->SetGroup(group);
        tab->AddComponent<BottomBarToggleClick>();
        const int p = static_cast<int>(kPanels[i]);
        manager->toggles[p] = Ref<Toggle>(toggle);
        Ref<GameObject> panel(panels[p]);
        Ref<Text> text(label);
        // Light letters on the wooden tab, dark ones on the paper face of the chosen tab.
        auto show = [panel, text](bool on) {
            if (panel) panel->SetActive(on);
            if (text) text->SetColor(on ? UiKit::Ink::Dark : UiKit::Ink::Light);
        };
        (void)toggle->onValueChanged.AddListener(show);
        const bool chosen = kPanels[i] == Panel::Battle;
        toggle->SetIsOnWithoutNotify(chosen);
        label->SetColor(chosen ? UiKit::Ink::Dark : UiKit::Ink::Light);
    }
    bar->AddComponent<BottomBar>();
}

void BuildMainShell() {
    GameObject* ui = InactiveCanvas("UI", 0);
    // The stage host hides the first child of "UI" at every stage load: that is this empty
    // cover, never the shell's panels.
    (void)Fill("Stage Cover", ui);
    GameObject* main = Fill("Main Panel", ui);
    auto* column = main->AddComponent<VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    column->childForceExpandWidth = true;

    TopBar* topBar = nullptr;
    TopBarUiController* topController = nullptr;
    LayoutElement* topElement = nullptr;
    BuildTopBar(main, ui, topBar, topController, topElement);

    GameObject* contents = CreateUiObject("Contents", main->transform());
    contents->AddComponent<LayoutElement>()->SetFlexibleHeight(1);
    static constexpr std::array<const char*, UiManager::kPanelCount> kLabels = {
        "BottomBar_Status", "BottomBar_GrowUp", "BottomBar_Batlle",
        "BottomBar_Shop",   "BottomBar_Note",   "BottomBar_Map"};
    std::array<GameObject*, UiManager::kPanelCount> panels{};
    for (int i = 0; i < UiManager::kPanelCount; ++i)
        panels[i] = BuildPanel(static_cast<Panel>(i), contents, kLabels[i]);

    // The hints sit above the pages; the modal layer above everything.
    ui->transform()->Find("TopBar Hints")->SetAsLastSibling();
    GameObject* modal = Fill("Modal", ui);
    (void)modal;

    auto* manager = ui->AddComponent<UiManager>();
    manager->contentPanel = Ref<RectTransform>(RT(contents));
    for (int i = 0; i < UiManager::kPanelCount; ++i)
        manager->panels[i] = Ref<RectTransform>(RT(panels[i]));
    manager->topBarHint = Ref<GameObject>(ui->transform()->Find("TopBar Hints")->gameObject());
    LayoutElement* bottomElement = nullptr;
    BuildBottomBar(main, manager, bottomElement, panels);

    auto* bars = ui->AddComponent<UiBarController>();
    bars->topBar = Ref<LayoutElement>(topElement);
    bars->bottomBar = Ref<LayoutElement>(bottomElement);
    ui->SetActive(true);
}

}  // namespace

void Scenes::Reset() {
    for (auto& b : Builders()) b = nullptr;
    for (auto& p : Parts()) p.clear();
}

void Scenes::AddPanelPart(UiManager::MainPanel panel, PanelBuilder part) {
    const int i = static_cast<int>(panel);
    if (i < 0 || i >= UiManager::kPanelCount)
        throw std::out_of_range("Scenes::AddPanelPart: panel is out of range");
    Parts()[i].push_back(std::move(part));
}

void Scenes::SetPanelBuilder(UiManager::MainPanel panel, PanelBuilder builder) {
    const int i = static_cast<int>(panel);
    if (i < 0 || i >= UiManager::kPanelCount)
        throw std::out_of_range("Scenes::SetPanelBuilder: panel is out of range");
    Builders()[i] = std::move(builder);
}

bool Scenes::HasPanelBuilder(UiManager::MainPanel panel) {
    const int i = static_cast<int>(panel);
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

    LoadingPageUiController* loading = BuildLoadingPage();
    // The title draws above "Home" until the change hides it.
    GameObject* canvas = InactiveCanvas("ViewManager", 10);
    GameObject* page = BuildTitlePage(canvas);
    Fill("Modal", canvas);
    auto* vm = canvas->AddComponent<ViewManager>();
    vm->titlePage = Ref<GameObject>(page);
    vm->loadingPageUiController = Ref<LoadingPageUiController>(loading);
    canvas->SetActive(true);
}

void Scenes::BuildHome() {
    GameObject* managers = GameObject::Create("GameManager");
    managers->SetActive(false);
    managers->AddComponent<GameManager>();
    managers->AddComponent<AudioSource>()->playOnAwake = false;
    managers->AddComponent<AudioManager>();
    managers->AddComponent<NotificationManager>();
    managers->SetActive(true);

    GameObject* battle = GameObject::Create("Battle");
    if (GameStage::buildBattleArea)
        GameStage::buildBattleArea(battle);
    else
        DisplayBattleArea::Build(battle);

    BuildMainShell();
}

}  // namespace ashvale
