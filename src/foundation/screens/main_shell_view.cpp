// The layout of "Home"'s main canvas: the empty stage cover, then one column of the top bar,
// the six panels and the bottom bar; the currency hints over the pages; the modal layer above
// everything.
#include <array>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
using namespace engine;

namespace {
using Panel = UiManager::MainPanel;
using theme::Gap;

// The bars' heights before the player's setting (UiBarController) applies.
constexpr float kTopBarHeight = 100;
constexpr float kBottomBarHeight = 160;

constexpr std::array<const char*, 5> kCurrencyIcons = {
    "UI/Source/top_bar_gold", "UI/Source/top_bar_crystal", "UI/Source/top_bar_skp",
    "UI/Source/top_bar_soul", "UI/Source/top_bar_leaf"};
// Each block holds its widest text: a counter's "2147.4M" (the number display keeps values
// up to 9999 whole, then tenths of K and M), four digits of skill points and "999 / 30"
// leaves; with the two shop buttons they fill a 1080 wide bar, every one a full tap target.
constexpr std::array<float, 5> kBlockWidths = {182, 182, 128, 182, 174};
constexpr float kIconSize = 44;
constexpr float kValueSize = 26;

// By MainPanel: the object's name and the key of the title its page shows.
constexpr std::array<const char*, UiManager::kPanelCount> kPanelObjects = {
    "1 Status", "2 Skill", "3 Battle", "4 Village", "5 Book", "6 Map"};
constexpr std::array<TextKey, UiManager::kPanelCount> kPanelTitles = {
    ui_text::StatusTab,  ui_text::SkillTab, ui_text::BattleTab,
    ui_text::VillageTab, ui_text::BookTab,  ui_text::MapTab};
// The bottom bar's tabs in its order, and their labels.
constexpr std::array<Panel, BottomBar::kTabCount> kTabPanels = {
    Panel::Battle, Panel::Status, Panel::Skill, Panel::Village, Panel::Map, Panel::Book};

// A bar in the main column: its preferred height is what the player's setting changes, so it
// sets no minimum.
kit::Box Bar(kit::Box& column, const std::string& name, float height, LayoutElement*& element) {
    kit::Box bar = column.Row(name, Gap::Small / 2);
    element = bar.go()->GetComponent<LayoutElement>();
    element->SetPreferredHeight(height);
    element->SetFlexibleHeight(0);
    UiKit::Bar(bar.go());
    return bar;
}

void BuildTopBar(kit::Page& page, kit::Box& column, TopBar*& topBar,
                 TopBarUiController*& controller, LayoutElement*& element) {
    // The blocks sit at the bar's lower edge: a taller bar (a notch) grows above them.
    kit::Box bar = Bar(column, "TopBar", kTopBarHeight, element);
    bar.Padding(6, 6, 0, 2).Spacing(4).Align(TextAnchor::LowerLeft);
    topBar = bar.go()->AddComponent<TopBar>();
    controller = bar.go()->AddComponent<TopBarUiController>();
    for (int i = 0; i < 5; ++i) {
        kit::Box block = bar.Row("Block " + std::to_string(i), 4);
        block.Size(kBlockWidths[i], theme::kMinTap).Padding(4, 4, 0, 0);
        Image* plate = UiKit::Paint(block.go(), theme::Fill::Plate, 30);
        plate->SetRaycastTarget(true);
        auto* button = block.go()->AddComponent<Button>();
        button->targetGraphic = Ref<Graphic>(plate);
        kit::Box(&page,
                 block.Picture("Icon", kCurrencyIcons[i], kIconSize, kIconSize)->gameObject())
            .Size(kIconSize, kIconSize);
        Text* value = block.Text(
            "Value", {.size = kValueSize, .color = theme::Ink::Light, .bold = true, .wrap = false});
        kit::Box(&page, value->gameObject()).Grow().Height(theme::kMinTap);
        value->SetText("0");
        page.Bind("texts", topBar->texts[i], value);
        page.Bind("blocks", controller->blocks[i], button);
    }
    const struct {
        const char* name;
        const char* icon;
        const char* field;
        Ref<Button>& slot;
    } buttons[] = {{"Money Tree Btn", "UI/ButtonIcon/MoneyTree", "moneyTreeButton",
                    controller->moneyTreeButton},
                   {"Crystal Shop Btn", "UI/ButtonIcon/CrystalShop", "crystalShopBtn",
                    controller->crystalShopBtn}};
    for (const auto& b : buttons) {
        kit::Box go = bar.Row(b.name, 0);
        go.Size(theme::kMinTap, theme::kMinTap);
        Image* hit = UiKit::Paint(go.go(), Color{1, 1, 1, 0});
        hit->SetRaycastTarget(true);
        Image* icon = UiKit::Picture(go.Layer("Icon").go(), b.icon, 76, 76);
        icon->preserveAspect = true;
        auto* button = go.go()->AddComponent<Button>();
        button->targetGraphic = Ref<Graphic>(icon);
        page.Bind(b.field, b.slot, button);
    }
    // The money tree's badge is its child 1, hidden until the tree has a collection ready.
    UiKit::AddBadge(controller->moneyTreeButton->gameObject())->gameObject()->SetActive(false);
}

// The hints of gold, crystal and skill points by ResourceType; the soul and leaf hints carry
// numbers, which the controller writes.
constexpr std::array<TextKey, 3> kFixedHints = {ui_text::GoldHint, ui_text::CrystalHint,
                                                ui_text::SkpHint};

// The currency hints open under the bar, one at a time.
void BuildHints(kit::Page& page, TopBarUiController* controller, UiManager* manager) {
    kit::Box hints = page.root().Pin("TopBar Hints", {0.5f, 1}, {0, -205}, {1000, 190});
    for (int i = 0; i < 5; ++i) {
        kit::Box hint = hints.Layer("Hint " + std::to_string(i));
        UiKit::Toast(hint.go());
        hint.AsColumn().Padding(Gap::Medium).Align(TextAnchor::MiddleCenter);
        const kit::TextStyle style{.size = theme::FontSize::Heading,
                                   .color = theme::Ink::OnToast,
                                   .align = TextAnchor::MiddleCenter};
        if (i < static_cast<int>(kFixedHints.size()))
            hint.Label("Text", kFixedHints[i], style);
        else
            hint.Text("Text", style);
        hint.go()->SetActive(false);
        page.Bind("hints", controller->hints[i], hint.go());
    }
    page.Bind("topBarHint", manager->topBarHint, hints.go());
}

// A panel stretched over the contents. Every page but the battle sits on an opaque frame
// titled with its tab's name, on the bars' wood, so nothing of the fight shows (or is drawn)
// around it; the page fills "Frame/Content".
GameObject* BuildPanel(kit::Box& contents, Panel which) {
    const int i = static_cast<int>(which);
    kit::Box panel = contents.Layer(kPanelObjects[i]);
    if (which != Panel::Battle) {
        UiKit::Bar(panel.Layer("Backdrop").go());
        kit::Box frame = panel.Layer("Frame", 18);
        UiKit::Panel(frame.go())->SetRaycastTarget(true);
        kit::Box ribbon = frame.Pin("Ribbon", {0.5f, 1}, {0, -76}, {560, 116});
        ribbon.Overlaps();  // the title sits on the frame's upper edge, over the content
        UiKit::Ribbon(ribbon.go(), 54)
            ->gameObject()
            ->AddComponent<kit::LocalizedText>()
            ->Bind(kPanelTitles[i]);
        (void)frame.Layer("Content", 60);
    }
    return panel.go();
}

void BuildBottomBar(kit::Page& page, kit::Box& column, UiManager* manager, LayoutElement*& element,
                    const std::array<GameObject*, UiManager::kPanelCount>& panels) {
    kit::Box bar = Bar(column, "BottomBar", kBottomBarHeight, element);
    bar.Padding(6, 6, 10, 8).Spacing(2);
    auto* group = bar.go()->AddComponent<ToggleGroup>();
    for (int i = 0; i < BottomBar::kTabCount; ++i) {
        // Each tab takes its share of the bar and its whole height; its icon at the top, its
        // name at the bottom.
        kit::Box tab = bar.Column(BottomBar::kTabNames[i], 0);
        // Clear of the chosen tab's rim at the sides.
        tab.Grow().FillAcross().Padding(8, 8, 8, 6);
        Image* back = UiKit::SlicedImage(tab.go(), "UI/Kit/Tab/Normal");
        back->SetRaycastTarget(true);
        Image* on = UiKit::SlicedImage(tab.Layer("Selected").go(), "UI/Kit/Tab/Selected");
        on->SetRaycastTarget(false);
        kit::Box(&page,
                 tab.Picture("Icon", std::string("UI/TabIcon/") + BottomBar::kTabNames[i], 84, 84)
                     ->gameObject())
            .Size(84, 84);
        tab.Space("Gap", 0).Grow();
        const Panel p = kTabPanels[i];
        Text* label = tab.Label("Label", kPanelTitles[static_cast<int>(p)],
                                {.size = theme::FontSize::Tab,
                                 .color = theme::Ink::Light,
                                 .align = TextAnchor::MiddleCenter,
                                 .bold = true,
                                 .wrap = false});
        kit::Box(&page, label->gameObject()).Height(42);
        auto* toggle = tab.go()->AddComponent<Toggle>();
        toggle->targetGraphic = Ref<Graphic>(back);
        toggle->graphic = Ref<Graphic>(on);
        toggle->SetGroup(group);
        tab.go()->AddComponent<BottomBarToggleClick>();
        page.Bind("toggles", manager->toggles[static_cast<int>(p)], toggle);
        Ref<GameObject> panel(panels[static_cast<int>(p)]);
        Ref<Text> text(label);
        // Light letters on the wooden tab, dark ones on the paper face of the chosen tab.
        auto show = [panel, text](bool on) {
            if (panel) panel->SetActive(on);
            if (text) text->SetColor(on ? theme::Ink::Dark : theme::Ink::Light);
        };
        (void)toggle->onValueChanged.AddListener(show);
        const bool chosen = p == Panel::Battle;
        toggle->SetIsOnWithoutNotify(chosen);
        label->SetColor(chosen ? theme::Ink::Dark : theme::Ink::Light);
    }
    bar.go()->AddComponent<BottomBar>();
}
}  // namespace

UiManager* UiManager::Build(GameObject* canvas, const PanelFill& fill) {
    kit::Page page("Main Shell", canvas);
    kit::Box& root = page.root();
    // The stage host hides the first child of "UI" at every stage load: that is this empty
    // cover, never the shell's panels.
    (void)root.Layer("Stage Cover");
    kit::Box main = root.Layer("Main Panel").AsColumn(0);
    auto* manager = canvas->AddComponent<UiManager>();

    TopBar* topBar = nullptr;
    TopBarUiController* topController = nullptr;
    LayoutElement* topElement = nullptr;
    BuildTopBar(page, main, topBar, topController, topElement);

    kit::Box contents = main.Column("Contents", 0);
    contents.Grow();
    std::array<GameObject*, kPanelCount> panels{};
    for (int i = 0; i < kPanelCount; ++i) {
        panels[i] = BuildPanel(contents, static_cast<Panel>(i));
        if (fill) fill(static_cast<Panel>(i), panels[i]);
        page.Bind("panels", manager->panels[i],
                  static_cast<RectTransform*>(panels[i]->transform()));
    }
    page.Bind("contentPanel", manager->contentPanel,
              static_cast<RectTransform*>(contents.go()->transform()));

    // The hints sit above the pages; the modal layer above everything.
    BuildHints(page, topController, manager);
    (void)root.Layer("Modal");

    LayoutElement* bottomElement = nullptr;
    BuildBottomBar(page, main, manager, bottomElement, panels);

    auto* bars = canvas->AddComponent<UiBarController>();
    page.Bind("topBar", bars->topBar, topElement);
    page.Bind("bottomBar", bars->bottomBar, bottomElement);
    return manager;
}

}  // namespace ashvale
