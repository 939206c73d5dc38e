// The plan tree's layout: the node template (its rings, frame, icon, lock mark and position
// badge, drawn over each other on purpose) and the tree's area, a dark board with the tree's
// scroll view above the card of the chosen node.
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/page_kit.h"
#include "skills/plan_tree.h"
#include "skills/skill_tree_layout.h"

namespace ashvale {
using namespace engine;

namespace {
using Look = BuildPlanIcon::Look;
using theme::FontSize;
using theme::Gap;

// A round picture of the node, centred on it and drawn over the parts before it.
Image* Disc(kit::Box& node, const std::string& name, float size, Color color) {
    kit::Box disc = node.Pin(name, {0.5f, 0.5f}, {0, 0}, {size, size});
    disc.Overlaps();
    auto* img = disc.go()->AddComponent<Image>();
    img->SetColor(color);
    img->cornerRadius = size / 2;
    img->SetRaycastTarget(false);
    return img;
}

GameObject* BuildIcon() {
    GameObject* root = CreateUiObject("Build Plan Icon", nullptr);
    kit::Page page("Build Plan Icon", root);
    kit::Box& node = page.root();
    node.rect()->SetSizeDelta({Look::kNodeSize, Look::kNodeSize});
    auto* icon = root->AddComponent<BuildPlanIcon>();

    Image* chosen = Disc(node, "Chosen", Look::kNodeSize + 44, theme::Ink::Gold);
    page.Bind("chosenMark", icon->chosenMark, chosen->gameObject());
    chosen->gameObject()->SetActive(false);
    Image* outline = Disc(node, "Outline", Look::kNodeSize + 26, Look::kNextRing);
    page.Bind("outline", icon->outline, outline);
    outline->gameObject()->SetActive(false);
    // The dark rim round the frame, as every shape of the art has.
    Disc(node, "Rim", Look::kNodeSize, Look::kRim);
    Image* frame = Disc(node, "Frame", Look::kNodeSize - 12, Look::kVisible);
    frame->SetRaycastTarget(true);
    page.Bind("frame", icon->frame, frame);
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = frame;
    page.Bind("button", icon->button, button);
    Image* img = Disc(node, "Icon", Look::kNodeSize - 34, Color::White());
    img->cornerRadius = 0;
    img->preserveAspect = true;
    page.Bind("iconImg", icon->iconImg, img);

    // The mark of a node whose pre-skill is missing, on its lower left.
    kit::Box mark = node.Pin("Lock", {0, 0}, {23, 23}, {58, 58});
    mark.Overlaps();
    auto* markImg = mark.go()->AddComponent<Image>();
    markImg->SetColor(Look::kMark);
    markImg->cornerRadius = 29;
    markImg->SetRaycastTarget(false);
    mark.Text("Q", {.size = FontSize::Small + 10,
                    .color = theme::Ink::Gold,
                    .align = TextAnchor::MiddleCenter,
                    .bold = true,
                    .wrap = false})
        ->SetText("?");
    page.Bind("unlockMark", icon->unlockMark, mark.go());
    mark.go()->SetActive(false);

    // The position badge on its upper right.
    kit::Box badge = node.Pin("Num", {1, 1}, {-22, -24}, {80, 64});
    badge.Overlaps();
    UiKit::SlicedImage(badge.go(), "UI/Kit/Badge/Pill")->SetRaycastTarget(false);
    page.Bind("numText", icon->numText,
              badge.Text("Text", {.size = FontSize::Body,
                                  .color = theme::Ink::Light,
                                  .align = TextAnchor::MiddleCenter,
                                  .bold = true,
                                  .wrap = false}));
    page.Bind("numBg", icon->numBg, badge.go());
    badge.go()->SetActive(false);
    return root;
}

}  // namespace

void BuildPlanTreeTemplates::Register() {
    Resources::Register(kIconPath, BuildIcon);
}

BuildPlanTreeController* BuildPlanTreeTemplates::BuildTree(kit::Box& parent) {
    kit::Page& page = parent.page();
    kit::Box area = parent.Column("BuildPlanTree", Gap::Small);
    area.Grow();
    auto* tree = area.go()->AddComponent<BuildPlanTreeController>();

    // The tree sits on a dark board, so the wood and gold nodes stand out.
    kit::Box board = area.Column("Board", 0);
    board.Grow();
    auto* boardImg = board.go()->AddComponent<Image>();
    boardImg->SetColor(Look::kBoard);
    boardImg->cornerRadius = 28;
    ScrollRect* scroll = CreateScrollView("Scroll View", board.go()->transform(), true);
    static_cast<RectTransform*>(scroll->transform())
        ->Stretch(Gap::Small, Gap::Small, Gap::Small, Gap::Small);
    scroll->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    scroll->horizontal = true;
    scroll->vertical = true;
    RectTransform* content = scroll->content.Get();
    content->gameObject()->name = BuildPlanTreeController::kContentName;
    content->SetAnchors({0, 0}, {0, 0});
    content->SetPivot({0, 0});
    content->SetSizeDelta(SkillTreeLayout::kBattleGrid.size);
    page.Bind("scrollView", tree->scrollView, scroll);
    page.Bind("battleSkillContent", tree->battleSkillContent, content);

    // The chosen node's card under the board: its name and the action, the description,
    // and the hint of a node that cannot be recorded.
    kit::Box infoBox = area.Card("BuildPlanInfo", Gap::Small);
    infoBox.Height(BuildPlanInfo::kHeight);
    auto* info = infoBox.go()->AddComponent<BuildPlanInfo>();
    kit::Box head = infoBox.Row("Title", Gap::Medium);
    head.Height(theme::Height::Button);
    Text* name = head.Text("Name", {.size = FontSize::Heading + 6, .bold = true, .wrap = false});
    kit::Box(&page, name->gameObject()).Grow();
    page.Bind("name", info->name, name);
    kit::ButtonParts action =
        head.Button("Button", ui_text::BuildPlanRecord, UiKit::ButtonStyle::Gold);
    kit::Box(&page, action.button->gameObject())
        .Size(theme::Width::Button - 60, theme::Height::Button);
    page.Bind("actionButton", info->actionButton, action.button);
    page.Bind("button", info->button, action.button->gameObject());
    page.Bind("btnActive", info->btnActive, action.label);
    page.Bind("desc", info->desc,
              infoBox.Text("Desc", {.color = theme::Ink::Soft, .align = TextAnchor::UpperLeft}));
    page.Bind("subText", info->subText,
              infoBox.Text("Hint", {.size = FontSize::Small + 4, .color = Look::kHint}));
    page.Bind("buildPlanInfo", tree->buildPlanInfo, info);
    infoBox.go()->SetActive(false);
    return tree;
}

}  // namespace ashvale
