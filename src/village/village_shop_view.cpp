// The village shop's layout, top to bottom over the Village panel: the shopkeeper's banner
// (the shop's interior with its keeper, and the chat bubble pinned where each shop's keeper
// speaks), the details pane of the open tab, the five tabs, and the open tab's list.
#include <array>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/table_registry.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/page_tabs.h"
#include "foundation/shell/ui_kit.h"
#include "village/village_shop.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::Gap;

constexpr float kBannerHeight = 280;
constexpr float kDetailsHeight = 700;
constexpr Vector2 kBubbleSize{520, 150};
// Narrows the tab row so its tabs are whole pixels wide, five (200) or four (253) of them, and
// their sliced faces show no seam.
constexpr float kTabsInset = 4;
// The bubble's tail takes its left end.
constexpr float kBubbleTail = 44;

// The three arrays run in parallel by tab index, which also indexes toggles, labels and listAreas.
// Build hands lists 0 to 2 to the equipment content, 3 to the scroll content and 4 to the spirit
// content, so a reordering here must be matched there.
constexpr std::array<TextKey, ShopManager::kTabCount> kTabLabels = {
    ui_text::VillageWeapon, ui_text::VillageArmor, ui_text::VillageAccessory,
    ui_text::VillageScroll, ui_text::VillageSpirit};
constexpr std::array<const char*, ShopManager::kTabCount> kTabNames = {
    "Weapon Toggle", "Armor Toggle", "Accessory Toggle", "Scroll Toggle", "Spirit Toggle"};
constexpr std::array<const char*, ShopManager::kTabCount> kListNames = {
    "Weapon List", "Armor List", "Accessory List", "Scroll List", "Spirit List"};

// Adds the ShopMaster, gives it the table rows, then draws the picture and bubble from its first
// config.
void BuildBanner(kit::Page& page, kit::Box& column, ShopManager* c) {
    kit::Box banner = column.Space("ShopMaster", kBannerHeight);
    auto* master = banner.go()->AddComponent<ShopMaster>();
    // With no tables published, data keeps its default. The layout below reads shopConfigs[0]
    // either way, so that entry must exist as soon as the component is added.
    if (TableRegistry::IsPublished())
        master->data = TableRegistry::Current().GetSceneTables().shopMaster.dataArray;
    kit::Box interior = banner.Layer("Interior");
    Image* picture = UiKit::Picture(interior.go(), master->shopConfigs[0].interior);
    page.Bind("interiorImage", master->interiorImage, picture);

    // The bubble is anchored to the banner's middle, so chatBubblePos is used as an offset from
    // there; its z is dropped.
    const Vector3 at = master->shopConfigs[0].chatBubblePos;
    kit::Box bubble = banner.Pin("Bubble", {0.5f, 0.5f}, {at.x, at.y}, kBubbleSize);
    UiKit::Picture(bubble.go(), ui_art::VillageShopBubble);
    kit::Box line = bubble.Layer("Line");
    line.rect()->Stretch(kBubbleTail + Gap::Medium, Gap::Small, Gap::Large, Gap::Small);
    page.Bind("bubbleText", master->bubbleText,
              line.Text("Text", {.size = theme::FontSize::Small,
                                 .align = TextAnchor::MiddleCenter,
                                 .lineSpacing = 1}));
    page.Bind("bubble", master->bubble, bubble.go());
    // Hidden after its fields are bound, so the shop opens with no bubble showing.
    bubble.go()->SetActive(false);
    page.Bind("shopMaster", c->shopMaster, master);
}

}  // namespace

// Lays out the window under panel and returns its manager, already active. Each content callback
// may be empty; its lists and details pane then stay blank.
ShopManager* ShopManager::Build(GameObject* panel, ShopContent content) {
    kit::Page page("Village Shop", panel->transform());
    GameObject* root = page.root().go();
    // Built hidden, so the window wakes with its fields set.
    root->SetActive(false);
    auto* c = root->AddComponent<ShopManager>();
    UiKit::Bar(page.root().Layer("Backdrop").go());
    kit::Box column = page.root().Layer("Shop").AsColumn(Gap::Small);
    column.Padding(Gap::Small);

    BuildBanner(page, column, c);

    kit::Box showcases = column.Column("Showcases", Gap::Small);
    showcases.Grow();
    kit::Box upper = showcases.Space("Upper", kDetailsHeight);
    // The three panes are layers over the same area, so one at a time should be active. The
    // equipment pane is the one left on, to match tab 0.
    kit::Box equipmentDetails = upper.Layer("EquipmentDetails");
    kit::Box scrollDetails = upper.Layer("ScrollDetails");
    kit::Box spiritDetails = upper.Layer("SpiritDetails");
    page.Bind("equipmentDetailsUI", c->equipmentDetailsUI, equipmentDetails.go());
    page.Bind("scrollDetailsUI", c->scrollDetailsUI, scrollDetails.go());
    page.Bind("spiritDetailsUI", c->spiritDetailsUI, spiritDetails.go());

    kit::Box tabs = showcases.Row("Tabs", Gap::Small);
    // The five 200 wide and four 253 wide tabs fill the same row when the gap is 12: 1000 + 48 =
    // 1012 + 36 = 1048. Another gap needs another inset.
    tabs.Height(theme::Height::Button).Padding(kTabsInset, kTabsInset, 0, 0);
    auto* group = tabs.go()->AddComponent<ToggleGroup>();
    for (int i = 0; i < kTabCount; ++i) {
        Toggle* tab = kit::Tab(tabs, kTabNames[i], kTabLabels[i], group, theme::FontSize::Tab);
        page.Bind("toggles", c->toggles[i], tab);
        page.Bind("labels", c->labels[i], tab->gameObject(), "ButtonOnImage");
    }
    // Tab 0 is switched on without notifying, so no listener sets up its look; the label's ink is
    // set by hand, and its list and pane are simply left active below.
    c->toggles[0]->SetIsOnWithoutNotify(true);
    c->labels[0]->SetColor(theme::Ink::Dark);

    // Starts at zero height and grows into what the details pane and the tabs leave over.
    kit::Box lower = showcases.Space("Lower", 0);
    lower.Grow();
    std::array<kit::Box, kTabCount> lists = {lower.Layer(kListNames[0]), lower.Layer(kListNames[1]),
                                             lower.Layer(kListNames[2]), lower.Layer(kListNames[3]),
                                             lower.Layer(kListNames[4])};
    for (int i = 0; i < kTabCount; ++i) {
        page.Bind("listAreas", c->listAreas[i], lists[static_cast<std::size_t>(i)].go());
        if (i > 0) lists[static_cast<std::size_t>(i)].go()->SetActive(false);
    }
    scrollDetails.go()->SetActive(false);
    spiritDetails.go()->SetActive(false);

    // Tabs 0 to 2 share one details pane, so one callback fills all three lists. It receives
    // pointers to the local array, which ends with this function.
    if (content.equipment)
        content.equipment(page, {&lists[0], &lists[1], &lists[2]}, equipmentDetails);
    c->equipmentShown = std::move(content.equipmentShown);
    if (content.scroll) content.scroll(page, lists[3], scrollDetails);
    if (content.spirit)
        content.spirit(page, lists[4], spiritDetails);
    else
        c->toggles[4]->gameObject()->SetActive(false);

    // Comes last, once the fields are bound and the content is in place, because activation wakes
    // the components.
    root->SetActive(true);
    return c;
}

}  // namespace ashvale
