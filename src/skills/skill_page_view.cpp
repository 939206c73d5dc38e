// The skill page's layout, top to bottom under the panel's ribbon: the three tabs; the bar of
// the open tree (the hint, the plan or reset button, the "i" button); the tree itself on its
// dark sky, where the help card and the click page also show; and the info panel of the
// selected node, which takes its room from the tree so it never covers a node. The
// talent-reset window is built last, over everything.
#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/table_registry.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/page_tabs.h"
#include "skills/skill_details.h"
#include "skills/skill_page.h"
#include "skills/skill_tree_zoom.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

constexpr Color kTreeBack{0.13f, 0.11f, 0.16f, 1};
constexpr Color kHintInk{0.66f, 0.2f, 0.16f, 1};
constexpr Color kLearnNow{0.45f, 1, 0.55f, 1};
// Below the panel's ribbon, which hangs into the content.
constexpr float kUnderRibbon = 80;
// Fixed rather than fitted to the text, so a long description cannot change how much height the
// tree loses when the panel shows.
constexpr float kInfoHeight = 400;
constexpr float kSlot = 150;
constexpr float kActionWidth = 400;
// The tree bar's buttons: "Reset talents" is long in Russian.
constexpr float kBarButtonWidth = 400;
// Shared by the learn button and the crystal reset button: each uses it both to size the cost box
// and to hold the label back from that end. Widen it and both labels get shorter.
constexpr float kCostWidth = 130;
constexpr float kSparks = 12;
constexpr kit::TextStyle kCostStyle{
    .size = FontSize::Body, .color = theme::Ink::Light, .bold = true, .wrap = false};

// The cast is unchecked, so `go` must not be null and must be a UI object, whose transform really
// is a RectTransform.
RectTransform* RectOf(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

// Builds one tree node: a picture with its icon component, button, tap area and marks. `index`
// must be the node's place in its tree's `Nodes()`, because the lines name their two ends by that
// same number. The caller stores the returned icon in the same order.
SkillIcon* MakeNode(kit::Page& page, SkillManager* manager, GameObject* content, SkillKind kind,
                    std::size_t index, const std::string& key, SkillCell cell, IconSizeType size,
                    const std::string& sprite, const std::string& folder) {
    // A node stands at its cell: the tree is a picture, not a list.
    const Vector3 p = SkillTreeLayout::CellToPosition(kind, cell);
    // Each node gets the same box, and its size class is applied as a scale on the transform
    // below. The tap area and the marks are children, so they shrink and grow with it and their
    // sizes are given in unscaled units.
    const float side = SkillPageModel::kNodeSize;
    kit::Box node = kit::Box(&page, content).Pin(key, {0, 0}, {p.x, p.y}, {side, side});
    GameObject* go = node.go();
    const float s = SkillTreeLayout::IconScale(kind, size);
    go->transform()->SetLocalScale({s, s, 1});
    auto* image = go->AddComponent<Image>();
    image->SetSprite(Sprites::Load(folder + "/" + sprite, 128, 128));
    // The icon's box is square; art of another shape keeps its proportions instead of being
    // stretched.
    image->preserveAspect = true;
    auto* icon = go->AddComponent<SkillIcon>();
    icon->Kind = kind;
    icon->SkillId = key;
    icon->index = index;
    icon->size = size;
    icon->image = Ref<Image>(image);
    icon->page = Ref<SkillManager>(manager);
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = Ref<Graphic>(image);
    // The whole cell takes the node's taps: zoomed out, a small node's picture is far under a
    // fingertip, while its cell is as wide as the space to the next node.
    const auto& grid = SkillTreeLayout::GridOf(kind);
    // Dividing by the node's own scale cancels it out, so the area ends up one cell wide at any
    // icon size. With a grid 1500 wide in 10 columns a cell is 150; at scale 0.75 the local side
    // is 150 / 0.75 = 200, which is drawn as 150 again. The scale must not be zero.
    const float hit = grid.size.x / grid.spec.x / s;
    kit::Box area = node.Pin("Hit", {0.5f, 0.5f}, {0, 0}, {hit, hit});
    // Zero alpha keeps the square invisible while its Image still gives the taps a surface to hit.
    area.go()->AddComponent<Image>()->SetColor(Color{0, 0, 0, 0});
    Ref<SkillIcon> self(icon);
    (void)button->onClick.AddListener([self] {
        // The listener holds a Ref, not the bare pointer, and tests both the icon and its page at
        // tap time, so a tap with either of them gone does nothing.
        if (self && self->page) self->page->Check(self.Get());
    });
    // The marks lie on the node's picture.
    const auto mark = [&](const char* name, const char* art, Vector2 anchor, Vector2 at,
                          Vector2 sz) {
        kit::Box b = node.Pin(name, anchor, at, sz);
        UiKit::Picture(b.go(), art, static_cast<int>(sz.x), static_cast<int>(sz.y));
        b.Overlaps();
        // Marks are built hidden, so a new node shows its plain picture until a mark is switched
        // on through the icon's fields.
        b.go()->SetActive(false);
        return b.go();
    };
    // The ring and the learn mark share their art and centre. At 138 and 146 across, the learn
    // mark stands 4 units further out on each side, and its green tint sets it apart.
    icon->ring = Ref<GameObject>(mark("Ring", ui_art::SkillRing, {0.5f, 0.5f}, {0, 0}, {138, 138}));
    GameObject* open = mark("Learn Now", ui_art::SkillRing, {0.5f, 0.5f}, {0, 0}, {146, 146});
    open->GetComponent<Image>()->SetColor(kLearnNow);
    icon->learnMark = Ref<GameObject>(open);
    icon->lockMark = Ref<GameObject>(mark("Lock", ui_art::SkillLock, {1, 0}, {-18, 18}, {58, 58}));
    // Battle nodes skip this block, so their `badge` and `lv` stay as the component made them.
    // Code that handles both kinds must test them before use.
    if (kind == SkillKind::Talent) {
        GameObject* badge = mark("Lv", ui_art::SkillBadge, {0.5f, 0}, {0, 2}, {66, 40});
        icon->badge = Ref<GameObject>(badge);
        icon->lv = Ref<Text>(kit::Box(&page, badge)
                                 .Text("Text", {.size = FontSize::Fine,
                                                .color = theme::Ink::Gold,
                                                .align = TextAnchor::MiddleCenter,
                                                .bold = true,
                                                .wrap = false}));
    }
    return icon;
}

// One line per linked pair, below every node.
template <typename Tree>
void MakeLines(GameObject* content, SkillKind kind, const Tree& tree,
               std::vector<LineManager::Entry>& out) {
    const auto& nodes = tree.Nodes();
    for (std::size_t a = 0; a < nodes.size(); ++a) {
        // Each link is an index into the same node list and is used without a range check, so the
        // tree must hold valid indices only.
        for (std::size_t b : nodes[a].links) {
            // A link both rows name is drawn once.
            const auto& back = nodes[b].links;
            // Of a pair named from both ends, the lower index draws. If 0 and 3 name each other,
            // the line is made at a = 0, and at a = 3 it is skipped because 0 < 3 and node 0 lists
            // 3. If only node 3 names 0, node 0's list lacks 3, so the line is made at a = 3.
            // Testing `b < a` alone would lose that one.
            if (b < a && std::find(back.begin(), back.end(), a) != back.end()) continue;
            // A pair with either end outside the grid gets no line and no entry, so `out` may hold
            // fewer entries than the tree has links.
            if (!SkillTreeLayout::IsCellInGrid(kind, nodes[a].cell) ||
                !SkillTreeLayout::IsCellInGrid(kind, nodes[b].cell))
                continue;
            Line* line = SkillTreeLayout::CreateLinkLine(content, kind, nodes[a].key, nodes[a].cell,
                                                         nodes[b].key, nodes[b].cell);
            // A line runs from node to node, under them.
            line->gameObject()->AddComponent<kit::LayoutMark>()->overlaps = true;
            // The entry keeps the two node indices beside the line, so its ends can be matched to
            // the icons stored in the same order.
            out.push_back({Ref<Line>(line), a, b});
        }
    }
}

// Makes the scrolled surface of one tree, sized from that tree's own grid. Battle and talent each
// get one under the same viewport, and the scroll view is pointed at one of them at a time.
GameObject* MakeContent(const std::string& name, GameObject* viewport, SkillKind kind) {
    GameObject* content = CreateUiObject(name, viewport->transform());
    RectTransform* rt = RectOf(content);
    const auto& grid = SkillTreeLayout::GridOf(kind);
    // A cell's width of margin beyond the last cell, so the outer nodes are not cut.
    const Vector2 cell{grid.size.x / grid.spec.x, grid.size.y / grid.spec.y};
    // With both anchors on one point, the size delta set below is the full size, not a difference
    // from the viewport's size.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // The extra cell is shared by the two sides, since the pivot is in the middle. A grid 1500
    // wide in 10 columns gives 1500 + 150 = 1650, which is 75 more on the left and 75 on the
    // right.
    rt->SetSizeDelta({grid.size.x + cell.x, grid.size.y + cell.y});
    return content;
}

// The price of a crystal reset: the crystal and the number, on a line of their own.
Text* CostRow(kit::Box& parent, const std::string& name, float icon, kit::TextStyle style) {
    // Only the number's Text is returned, for the caller to bind; the crystal picture never needs
    // changing afterwards.
    kit::Box row = parent.Row(name, Gap::Small);
    row.Align(TextAnchor::MiddleCenter);
    kit::Box pic(&parent.page(), row.Picture("Icon", ui_art::CrystalIcon, static_cast<int>(icon),
                                             static_cast<int>(icon))
                                     ->gameObject());
    pic.Size(icon, icon);
    Text* value = row.Text("Value", style);
    // The icon has a fixed size, so the number takes whatever width the row has left.
    kit::Box(&parent.page(), value->gameObject()).Grow();
    return value;
}

// Builds the selected node's card and fills the fields of its SkillInfo. It must be called after
// the map is added to the column, because the column stacks its children in the order they are
// made and the card belongs below the tree.
void BuildInfoPanel(kit::Page& page, SkillManager* c, kit::Box& column) {
    kit::Box card = column.Card("Skill Info", Gap::Small);
    // Its own height, whatever grows inside it: the tree takes the rest.
    card.Height(kInfoHeight).Grow(0);
    // The card takes taps on its own surface, so a tap between its texts and buttons ends there.
    UiKit::Card(card.go())->SetRaycastTarget(true);
    auto* info = card.go()->AddComponent<SkillInfo>();
    info->page = Ref<SkillManager>(c);
    kit::Box head = card.Row("Head", Gap::Medium);
    head.Grow();
    head.Align(TextAnchor::UpperLeft);
    kit::Box slot = head.Space("Slot", kSlot).Size(kSlot, kSlot);
    UiKit::Slot(slot.go());
    // The picture is 150 - 30 = 120 across, which leaves 15 of the slot's frame showing on each
    // side. It has no sprite yet.
    auto* icon = slot.Pin("Icon", {0.5f, 0.5f}, {0, 0}, {kSlot - 30, kSlot - 30})
                     .go()
                     ->AddComponent<Image>();
    icon->preserveAspect = true;
    icon->SetRaycastTarget(false);
    page.Bind("icon", info->icon, icon);
    kit::Box text = head.Column("Title", Gap::Small);
    text.Grow();
    page.Bind("name", info->name,
              text.Text("Name", {.size = FontSize::Heading, .bold = true, .wrap = false}));
    Text* desc = text.Text(
        "Desc",
        {.size = FontSize::Small, .color = theme::Ink::Soft, .align = TextAnchor::UpperLeft});
    // Markup inside a description is then drawn as styling instead of appearing as raw tags.
    desc->SetRichText(true);
    kit::Box(&page, desc->gameObject()).Grow();
    page.Bind("desc", info->desc, desc);

    kit::Box foot = card.Row("Foot", Gap::Medium);
    foot.Height(theme::Height::Button);
    Text* sub = foot.Text("Sub", {.size = FontSize::Fine, .color = kHintInk});
    kit::Box(&page, sub->gameObject()).Grow();
    page.Bind("subText", info->subText, sub);
    kit::ButtonParts action = foot.Button("Button", ui_text::SkillLearn, Style::Confirm);
    kit::Box button(&page, action.button->gameObject());
    button.Size(kActionWidth, theme::Height::Button);
    // The button gets no listener here. It is handed over twice, as a Button through `action` and
    // as its object through `button`, so that it can be used and shown or hidden separately.
    page.Bind("action", info->action, action.button);
    page.Bind("button", info->button, action.button->gameObject());
    // The label leaves the button's right end to the cost.
    RectOf(action.label->gameObject())->SetOffsetMax({-kCostWidth, 0});
    page.Bind("btnActive", info->btnActive, action.label);
    // Pinned to the middle of the button's right edge and moved inwards by half its width, 65,
    // plus a small gap. It lies in the end that the label gave up.
    kit::Box cost = button.Pin("Cost", {1, 0.5f}, {-kCostWidth / 2 - Gap::Small, 0},
                               {kCostWidth, theme::Height::Line});
    cost.AsRow(Gap::Small);
    cost.Overlaps();
    Image* costIcon = cost.Picture("Icon", ui_art::SkillPointIcon, 48, 48);
    kit::Box(&page, costIcon->gameObject()).Size(48, 48);
    page.Bind("btnCostImage", info->btnCostImage, costIcon);
    Text* value = cost.Text("Value", kCostStyle);
    kit::Box(&page, value->gameObject()).Grow();
    page.Bind("btnCostValue", info->btnCostValue, value);
    // The card starts hidden, and while it is hidden its 400 units of height go to the growing
    // map.
    card.go()->SetActive(false);
    page.Bind("info", c->info, info);
}

// Builds the reset window with both ways to pay, an ad and crystals, each with its own button and
// label bound to the manager. The listeners hold `c` as a bare pointer, which relies on the
// manager living on the same page root as these buttons.
void BuildResetWindow(kit::Page& page, SkillManager* c) {
    kit::WindowParts w =
        page.Window("Talent Reset Wnd", ui_text::TalentResetTitle, {theme::Width::Dialog, 700});
    page.Bind("talentResetWnd", c->talentResetWnd, w.root);
    page.Bind("talentResetTitleTxt", c->talentResetTitleTxt, w.title);
    Button* close = w.CloseButton();
    (void)close->onClick.AddListener([c] { c->CloseTalentResetWnd(); });
    // The ad wording is just the starting text; the label is bound so that the manager can replace
    // it.
    Text* desc = w.body.Label("Desc", ui_text::TalentResetDescAd,
                              {.size = FontSize::Body + 4, .align = TextAnchor::MiddleCenter});
    kit::Box(&page, desc->gameObject()).Grow();
    page.Bind("talentResetDescTxt", c->talentResetDescTxt, desc);
    kit::Box cost = w.body.Row("Cost Row");
    cost.Height(theme::Height::Line + Gap::Small).Align(TextAnchor::MiddleCenter);
    kit::Box costInner = cost.Row("Cost", Gap::Small);
    costInner.Size(theme::Width::Button, theme::Height::Line);
    // The price is shown by two separate texts, this one in the window's body and another on the
    // crystal button. Setting one leaves the other as it was.
    page.Bind("talentResetCostTxt", c->talentResetCostTxt,
              CostRow(costInner, "Price", 56, {.size = FontSize::Heading, .bold = true}));
    kit::Box buttons = w.body.Row("Buttons");
    buttons.Height(theme::Height::Button).Align(TextAnchor::MiddleCenter);
    kit::ButtonParts ad = buttons.Button("Ad Btn", ui_text::TalentResetBtn, Style::Blue);
    kit::Box(&page, ad.button->gameObject()).Size(theme::Width::ButtonWide, theme::Height::Button);
    page.Bind("talentResetAdBtn", c->talentResetAdBtn, ad.button);
    page.Bind("talentResetAdBtnTxt", c->talentResetAdBtnTxt, ad.label);
    (void)ad.button->onClick.AddListener([c] { c->WatchTalentResetAd(); });
    kit::ButtonParts crystal = buttons.Button("Crystal Btn", ui_text::TalentResetBtn, Style::Gold);
    kit::Box crystalBox(&page, crystal.button->gameObject());
    crystalBox.Size(theme::Width::ButtonWide, theme::Height::Button);
    page.Bind("talentResetCrystalBtn", c->talentResetCrystalBtn, crystal.button);
    page.Bind("talentResetCrystalBtnTxt", c->talentResetCrystalBtnTxt, crystal.label);
    // The label gives up exactly the width of the price box pinned next, 130 plus a medium gap, so
    // the two need to change together.
    RectOf(crystal.label->gameObject())->SetOffsetMax({-kCostWidth - Gap::Medium, 0});
    kit::Box price = crystalBox.Pin("Price", {1, 0.5f}, {-kCostWidth / 2 - Gap::Medium, 0},
                                    {kCostWidth + Gap::Medium, theme::Height::Line});
    price.Overlaps();
    page.Bind("talentResetCrystalCostTxt", c->talentResetCrystalCostTxt,
              CostRow(price, "Price", 44, kCostStyle));
    (void)crystal.button->onClick.AddListener([c] { (void)c->ResetTalentsWithCrystal(); });
}

}  // namespace

// Builds the whole page under `panel` and returns its manager. The widgets are made top to bottom,
// since the order of creation sets both the column's order and what lies over what, and are bound
// to the manager's fields as they appear. Some later steps copy fields bound earlier, so moving a
// block can leave them with empty references. `panel` must not be null.
SkillManager* SkillManager::Build(GameObject* panel) {
    Transform* contentT = panel->transform()->Find("Frame/Content");
    // A panel without a "Frame/Content" child is used as the root itself.
    GameObject* root = contentT ? contentT->gameObject() : panel;
    // The page starts inactive, so its components wake when the player first opens it.
    const bool wasActive = root->activeSelf();
    root->SetActive(false);
    kit::Page page("Skill Page", root);
    // The manager is added before any widget, because the bindings and listeners below need it.
    auto* c = root->AddComponent<SkillManager>();
    // The page's column lies on a layer of its own: what other pages open over this one (the
    // build-plan panel) is stretched over the root, outside the column's layout.
    kit::Box column = page.root().Layer("Page").AsColumn(Gap::Small);
    column.Padding(0, 0, kUnderRibbon, 0);

    // The tabs.
    kit::Box tabs = column.Row("Tabs", Gap::Small);
    tabs.Height(theme::Height::Button);
    // The three toggles share one group, so turning one on turns the others off.
    auto* group = tabs.go()->AddComponent<ToggleGroup>();
    Toggle* skill = kit::Tab(tabs, "Skill Toggle", ui_text::SkillTabBattle, group);
    Toggle* talent = kit::Tab(tabs, "Talent Toggle", ui_text::SkillTabTalent, group);
    Toggle* click = kit::Tab(tabs, "Click Toggle", ui_text::SkillTabClick, group);
    // Set without notice, and before the listeners below are added, so building the page does not
    // call SetTab. The open tab's label therefore gets its dark ink by hand on the next line.
    skill->SetIsOnWithoutNotify(true);
    skill->GetComponentInChildren<Text>(true)->SetColor(theme::Ink::Dark);
    page.Bind("skillToggle", c->skillToggle, skill);
    page.Bind("talentToggle", c->talentToggle, talent);
    page.Bind("clickToggle", c->clickToggle, click);
    const struct {
        Toggle* toggle;
        SkillPageTab tab;
    } handlers[] = {{skill, SkillPageTab::Battle},
                    {talent, SkillPageTab::Talent},
                    {click, SkillPageTab::Click}};
    for (const auto& h : handlers) {
        // Copied into a local so the listener can hold it by value; the `handlers` array is gone
        // once Build returns.
        const SkillPageTab tab = h.tab;
        (void)h.toggle->onValueChanged.AddListener([c, tab](bool on) {
            // A switch changes two toggles, the old one to off and the new one to on. Reacting to
            // "on" alone gives one SetTab call per switch.
            if (on) c->SetTab(tab);
        });
    }

    // The open tree's bar, above the tree so nothing of it covers a node.
    kit::Box bar = column.Row("Toolbar", Gap::Medium);
    bar.Height(theme::Height::Button);
    page.Bind("toolbar", c->toolbar, bar.go());
    Text* hint =
        bar.Label("Hint", ui_text::SkillHint, {.size = FontSize::Small, .color = theme::Ink::Soft});
    kit::Box(&page, hint->gameObject()).Grow();
    page.Bind("hint", c->hint, hint);
    kit::ButtonParts plan =
        bar.Button("Build Plan Btn", ui_text::SkillBuildPlan, Style::Neutral, FontSize::Small + 4);
    // The plan and reset buttons get the same width, so the hint keeps its room when one takes the
    // other's place.
    kit::Box(&page, plan.button->gameObject()).Size(kBarButtonWidth, theme::Height::Button);
    (void)plan.button->onClick.AddListener([] {
        // The hook is looked up at each tap, so it may be set after the page is built; while it is
        // empty the button does nothing.
        if (openBuildPlan) openBuildPlan();
    });
    page.Bind("buildPlanButton", c->buildPlanButton, plan.button);
    kit::ButtonParts reset =
        bar.Button("Talent Reset Btn", ui_text::TalentResetBtn, Style::Gold, FontSize::Small + 4);
    kit::Box(&page, reset.button->gameObject()).Size(kBarButtonWidth, theme::Height::Button);
    (void)reset.button->onClick.AddListener([c] { c->OpenTalentResetWnd(); });
    page.Bind("talentResetWndButton", c->talentResetWndButton, reset.button);
    // The "i" buttons and the help card they show (the page's "SkillInfo").
    kit::Box details =
        bar.Space("SkillDetails", theme::kMinTap).Size(theme::kMinTap, theme::kMinTap);
    // Both buttons fill the same small box, one over the other, so just one of them should be
    // active at a time.
    const auto help = [&](const char* name) {
        Button* b = UiKit::MakeButton(details.Layer(name).go(), Style::Blue, FontSize::Title);
        UiKit::LabelOf(b)->SetText("i");
        return b;
    };
    page.Bind("skillHelpButton", c->skillHelpButton, help("Skill Help"));
    page.Bind("talentHelpButton", c->talentHelpButton, help("Talent Help"));

    // The trees' area: a dark sky the nodes shine on.
    kit::Box map = column.Space("Map", 0);
    map.Grow();
    kit::Box treeArea = map.Layer("Skill Tree");
    page.Bind("treeArea", c->treeArea, treeArea.go());
    ScrollRect* scroll = CreateScrollView("Scroll View", treeArea.go()->transform());
    RectOf(scroll->gameObject())->Stretch();
    // The painted sky takes touches, so a drag that starts between nodes still moves the tree.
    UiKit::Paint(scroll->gameObject(), kTreeBack, 18)->SetRaycastTarget(true);
    scroll->horizontal = true;
    scroll->vertical = true;
    // If the scroll view has no viewport of its own, the trees go straight under the scroll
    // object.
    GameObject* viewport = scroll->viewport ? scroll->viewport->gameObject() : scroll->gameObject();
    // The view's own content is replaced by the two trees.
    if (scroll->content) DestroyImmediate(scroll->content->gameObject());
    page.Bind("scrollView", c->scrollView, scroll);

    // The page can be built before the tables are published; the config is then left alone and the
    // default folder is used. The folder carries no closing slash, as MakeNode adds it.
    const std::string folder = TableRegistry::IsPublished()
                                   ? TableRegistry::Current().GetConfig().skillIconPath
                                   : std::string("UI/SkillIcon");
    BattleSkillTree& battleTree = BattleTree();
    TalentTree& talentTree = Talents();
    GameObject* battleContent = MakeContent("Content - Battle Skill", viewport, SkillKind::Battle);
    GameObject* talentContent = MakeContent("Content - Talent Skill", viewport, SkillKind::Talent);
    auto* lines = treeArea.go()->AddComponent<LineManager>();
    page.Bind("lineManager", c->lineManager, lines);
    const auto& bNodes = battleTree.Nodes();
    for (std::size_t i = 0; i < bNodes.size(); ++i) {
        const auto& n = bNodes[i];
        // The manager is new, so its list starts empty and `BattleIcons[i]` matches `Nodes()[i]`.
        // Skipping a node here would shift the icons after it away from the indices held by the
        // lines. `n.row` must be set, as its sprite name is read at once.
        c->BattleIcons.emplace_back(MakeNode(page, c, battleContent, SkillKind::Battle, i, n.key,
                                             n.cell, n.size, n.row->Sprite(), folder));
    }
    MakeLines(battleContent, SkillKind::Battle, battleTree, lines->battleLines);
    const auto& tNodes = talentTree.Nodes();
    for (std::size_t i = 0; i < tNodes.size(); ++i) {
        const auto& n = tNodes[i];
        c->TalentIcons.emplace_back(MakeNode(page, c, talentContent, SkillKind::Talent, i, n.key,
                                             n.cell, n.size, n.row->Sprite(), folder));
    }
    // Each tree has its own list of lines, since the stored indices mean something only within one
    // tree.
    MakeLines(talentContent, SkillKind::Talent, talentTree, lines->talentLines);
    page.Bind("battleSkillContent", c->battleSkillContent, RectOf(battleContent));
    page.Bind("talentSkillContent", c->talentSkillContent, RectOf(talentContent));
    // Takes the place of the content destroyed above. The battle tree is the one open at first, in
    // step with the tab switched on earlier, and so the talent tree is hidden.
    scroll->content = Ref<RectTransform>(RectOf(battleContent));
    talentContent->SetActive(false);

    // The selected node's glow and the learning sparks, moved to their node when used.
    kit::Box sel = kit::Box(&page, battleContent).Pin("Selection", {0, 0}, {0, 0}, {140, 140});
    UiKit::Picture(sel.go(), ui_art::SkillGlow, 140, 140);
    sel.Overlaps();
    sel.go()->SetActive(false);
    page.Bind("selection", c->selection, sel.go());
    // The box is a mere point, 1 by 1, from which the sparks start; moving it moves them all.
    kit::Box burstBox = kit::Box(&page, battleContent).Pin("Burst", {0, 0}, {0, 0}, {1, 1});
    burstBox.Overlaps();
    auto* burst = burstBox.go()->AddComponent<SkillLearnBurst>();
    // The sparks are made once, hidden, and kept in the component's list, so a burst can reuse
    // them instead of creating pictures while playing.
    for (int i = 0; i < kSparks; ++i) {
        kit::Box spark = burstBox.Pin("Spark", {0.5f, 0.5f}, {0, 0}, {40, 40});
        burst->sparks.emplace_back(UiKit::Picture(spark.go(), ui_art::SkillSpark, 40, 40));
        spark.go()->SetActive(false);
    }
    page.Bind("burst", c->burst, burst);

    auto* zoom = root->AddComponent<SkillTreeScale>();
    zoom->scrollRect = Ref<ScrollRect>(scroll);
    // These are copies of the manager's references, so this must come after the two contents are
    // bound; copied earlier, they would be empty.
    zoom->battleContent = c->battleSkillContent;
    zoom->talentContent = c->talentSkillContent;

    // Made after the tree's layer in the same map, so the card lies over the nodes.
    kit::Box helpCard = map.Pin("SkillInfo", {0.5f, 0.5f}, {0, 0}, {760, 560});
    UiKit::Panel(helpCard.go())->SetRaycastTarget(true);
    page.Bind("helpTitle", c->helpTitle,
              UiKit::Ribbon(helpCard.Pin("Ribbon", {0.5f, 1}, {0, -10}, {520, 104}).go(),
                            FontSize::Heading + 10));
    kit::Box helpBody = helpCard.Layer("Body").AsColumn();
    helpBody.Padding(Gap::Window, Gap::Window, theme::Height::Ribbon, Gap::Window);
    page.Bind("helpDesc", c->helpDesc,
              helpBody.Text("Desc", {.size = FontSize::Body, .align = TextAnchor::MiddleCenter}));
    // Read back from the field bound just above, so it depends on Bind filling the field at once.
    kit::Box(&page, c->helpDesc->gameObject()).Grow();
    UiKit::CloseButton(
        helpCard.Pin("Close", {1, 1}, {-24, -24}, {theme::Width::Close, theme::Width::Close}).go());
    page.Bind("helpCard", c->helpCard, helpCard.go());
    auto* wiring = details.go()->AddComponent<SkillDetails>();
    // Battle comes first and talent second; the images below get the same count, so one index
    // serves both lists.
    wiring->infoButtons = {c->skillHelpButton, c->talentHelpButton};
    wiring->infoImages.resize(2);
    helpCard.go()->SetActive(false);

    // The click skills' tab.
    kit::Box clickArea = map.Layer("Click");
    page.Bind("clickUiGo", c->clickUiGo, clickArea.go());
    // Unlike the build-plan hook, this one is tested once, now. It must be set before Build runs,
    // or the click tab's area stays empty.
    if (clickPageBuilder) clickPageBuilder(clickArea.go());
    clickArea.go()->SetActive(false);

    BuildInfoPanel(page, c, column);
    BuildResetWindow(page, c);
    // Restored only after all the fields are bound, so components that wake here find their
    // references in place. A root that was inactive stays so.
    root->SetActive(wasActive);
    return c;
}

}  // namespace ashvale
