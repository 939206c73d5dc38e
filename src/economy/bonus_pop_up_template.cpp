// The reward popups' templates, built in code from the UI kit: the kit's window and ribbon, one
// card per reward with its currency badge, and the kit's buttons.
#include <string>

#include "economy/bonus_pop_up.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/shell/ui_theme.h"

namespace ashvale {
namespace {
using namespace engine;

// The currency icons of the top bar, so a reward looks like what it adds to.
constexpr const char* kSkpIcon = "UI/Source/top_bar_skp";
constexpr const char* kSoulIcon = "UI/Source/top_bar_soul";
constexpr const char* kGoldIcon = "UI/Source/top_bar_gold";
constexpr const char* kCrystalIcon = "UI/Source/top_bar_crystal";
constexpr const char* kLeafIcon = "UI/Source/top_bar_leaf";

// Row metrics: every row of a full popup fits the 770-high panel between the ribbon and the
// buttons without squeezing, and the icon keeps a margin inside its card.
struct Metrics {
    float rowHeight, skpHeight, spacing, icon;
    float nameSize, valueSize, valueWidth;  // the amount's column holds the widest, "2147.4M"
};
constexpr Metrics kFull{77, 118, 6, 76, theme::FontSize::Body, theme::FontSize::Body, 178};
constexpr Metrics kMini{66, 0, 8, 64, theme::FontSize::Small, theme::FontSize::Small, 150};
constexpr float kRowsTop = 108;     // under the ribbon
constexpr float kRowsBottom = 212;  // over the buttons
constexpr float kSide = 44;
constexpr float kIconLeft = 20;
constexpr float kButtonWidth = 270, kButtonHeight = 128;

struct Row {
    GameObject* area;
    Text* name;
    Text* value;
    kit::Box names;
    void BindTo(const kit::Page& page, Ref<GameObject>& a, Ref<Text>& n, Ref<Text>& v) const {
        page.Bind("area", a, area);
        page.Bind("name", n, name);
        page.Bind("value", v, value);
    }
};

// A card: the currency's badge, its name (one line) and the amount at the right end.
Row MakeRow(kit::Box& rows, const std::string& name, const char* icon, float height,
            const Metrics& m) {
    kit::Box row = rows.Row(name, theme::Gap::Small);
    row.Height(height)
        .Padding(kIconLeft, theme::Gap::Large - 6, 0, 0)
        .Align(TextAnchor::MiddleLeft);
    UiKit::Card(row.go())->SetRaycastTarget(false);
    Image* badge = row.Picture("Icon", icon);
    badge->preserveAspect = true;
    badge->SetRaycastTarget(false);
    kit::Box(&row.page(), badge->gameObject()).Size(m.icon, m.icon);
    kit::Box names = row.Column("Names", 0);
    names.Grow().Align(TextAnchor::MiddleLeft);
    Text* label = names.Text("Name", {.size = m.nameSize, .wrap = false});
    Text* value = row.Text(
        "Value",
        {.size = m.valueSize, .align = TextAnchor::MiddleRight, .bold = true, .wrap = false});
    kit::Box(&row.page(), value->gameObject()).Width(m.valueWidth);
    return {row.go(), label, value, names};
}

// A popup button whose text the popup writes.
Button* MakeButton(kit::Box& row, const std::string& name, UiKit::ButtonStyle style) {
    GameObject* go = CreateUiObject(name, row.go()->transform());
    kit::Box(&row.page(), go).Size(kButtonWidth, kButtonHeight);
    return UiKit::MakeButton(go, style);
}

GameObject* Build(const std::string& name, bool mini) {
    const Metrics& m = mini ? kMini : kFull;
    // The small form holds its four rows without squeezing.
    const float width = mini ? 640 : BonusPopUp::kWidth;
    const float height =
        mini ? kRowsTop + kRowsBottom + 4 * m.rowHeight + 3 * m.spacing : BonusPopUp::kHeight;
    GameObject* root = kit::TemplateRoot(name, {width, height});
    kit::Page page(name, root);
    RectTransform* rt = page.root().rect();
    auto* popup = root->AddComponent<BonusPopUp>();
    popup->_isReusable = false;
    popup->panel = mini ? nullptr : rt;
    popup->particle = rt;

    // The kit's window: a wooden frame round parchment, the ribbon across the top edge.
    UiKit::Panel(root);
    const float ribbonWidth = mini ? 460 : 540;
    kit::Box ribbon =
        page.root().Pin("Ribbon", {0.5f, 1}, {0, -24}, {ribbonWidth, theme::Height::Ribbon});
    Text* title =
        UiKit::Ribbon(ribbon.go(), mini ? theme::FontSize::Title - 6 : theme::FontSize::Title);
    title->SetHorizontalOverflow(Text::Overflow::Overflow);
    page.Bind("titleText", popup->titleText, title);

    kit::Box body = page.root().Layer("Body").AsColumn(0);
    body.Padding(kSide, kSide, kRowsTop, 0);
    kit::Box rows = body.Column("Rows", m.spacing);
    rows.Height(height - kRowsTop - kRowsBottom).Align(TextAnchor::MiddleCenter);
    if (!mini) {
        const Row r = MakeRow(rows, "Skp", kSkpIcon, m.skpHeight, m);
        r.BindTo(page, popup->skpArea, popup->skpName, popup->skpValue);
        // Its line of explanation under the name.
        page.Bind("skpDesc", popup->skpDesc,
                  kit::Box(r.names).Text(
                      "Desc", {.size = theme::FontSize::Fine, .color = theme::Ink::Soft}));
    }
    MakeRow(rows, "Soul", kSoulIcon, m.rowHeight, m)
        .BindTo(page, popup->soulArea, popup->soulName, popup->soulValue);
    MakeRow(rows, "Gold", kGoldIcon, m.rowHeight, m)
        .BindTo(page, popup->goldArea, popup->goldName, popup->goldValue);
    MakeRow(rows, "Crystal", kCrystalIcon, m.rowHeight, m)
        .BindTo(page, popup->crystalArea, popup->crystalName, popup->crystalValue);
    MakeRow(rows, "Leaf", kLeafIcon, m.rowHeight, m)
        .BindTo(page, popup->leafArea, popup->leafName, popup->leafValue);

    kit::Box buttons = body.Row("Buttons", theme::Gap::Large - 4);
    buttons.Height(kRowsBottom).Align(TextAnchor::MiddleCenter);
    Button* ok = MakeButton(buttons, "OK Button", UiKit::ButtonStyle::Confirm);
    page.Bind("oKBtn", popup->oKBtn, ok);
    page.Bind("oKText", popup->oKText, UiKit::LabelOf(ok));
    Button* ad = MakeButton(buttons, "Ad Button", UiKit::ButtonStyle::Gold);
    page.Bind("adBtn", popup->adBtn, ad);
    UiKit::LabelOf(ad)->SetText("▶ ×2");
    return root;
}
}  // namespace

void EconomyTemplates::Register() {
    Resources::Register(BonusPopUp::kTemplatePath, [] { return Build("Bonus PopUp", false); });
    Resources::Register(BonusPopUp::kMiniTemplatePath,
                        [] { return Build("Bonus PopUp Mini", true); });
}

}  // namespace ashvale
