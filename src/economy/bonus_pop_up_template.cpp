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
#include "foundation/shell/ui_kit.h"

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
};
constexpr Metrics kFull{77, 106, 9, 76};
constexpr Metrics kMini{66, 0, 8, 64};
constexpr float kRowsTop = 108;     // under the ribbon
constexpr float kRowsBottom = 212;  // over the buttons
constexpr float kIconLeft = 20;

RectTransform* RT(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

using ui_place::Child;
using ui_place::Fill;

// The currency's icon at the card's left, centred on the row.
void MakeIcon(GameObject* row, const char* sprite, float size) {
    GameObject* icon = Child("Icon", row, {0, 0.5f}, {0, 0.5f}, kIconLeft, -size / 2,
                             -(kIconLeft + size), -size / 2);
    auto* img = icon->AddComponent<Image>();
    img->SetSprite(Sprites::Load(sprite));
    img->preserveAspect = true;
    img->SetRaycastTarget(false);
}

struct Row {
    GameObject* area;
    Text* name;
    Text* value;
    void BindTo(Ref<GameObject>& a, Ref<Text>& n, Ref<Text>& v) const {
        a = area;
        n = name;
        v = value;
    }
};

Row MakeRow(const std::string& name, GameObject* rows, const char* icon, float height,
            const Metrics& m) {
    GameObject* area = CreateUiObject(name, rows->transform());
    auto* le = area->AddComponent<LayoutElement>();
    le->preferredHeightValue = height;
    UiKit::Card(area)->SetRaycastTarget(false);
    MakeIcon(area, icon, m.icon);
    // Names stay on one line; the value sits right, over the name's free end.
    const float textLeft = kIconLeft + m.icon + 22;
    Text* label = UiKit::Label(Child("Name", area, {0, 0}, {1, 1}, textLeft, 0, 150, 0), 42,
                               UiKit::Ink::Dark, TextAnchor::MiddleLeft, false);
    label->SetHorizontalOverflow(Text::Overflow::Overflow);
    Text* value = UiKit::Label(Child("Value", area, {0, 0}, {1, 1}, 260, 0, 34, 0), 52,
                               UiKit::Ink::Dark, TextAnchor::MiddleRight, true);
    return {area, label, value};
}

Button* MakeButton(const std::string& name, GameObject* parent, UiKit::ButtonStyle style,
                   Text** label) {
    GameObject* go = CreateUiObject(name, parent->transform());
    auto* le = go->AddComponent<LayoutElement>();
    le->preferredWidthValue = 270;
    le->preferredHeightValue = 128;
    Button* button = UiKit::MakeButton(go, style);
    *label = go->transform()->Find("Text")->gameObject()->GetComponent<Text>();
    return button;
}

GameObject* Build(const std::string& name, bool mini) {
    const Metrics& m = mini ? kMini : kFull;
    // The small form holds its four rows without squeezing.
    const float width = mini ? 600 : BonusPopUp::kWidth;
    const float height =
        mini ? kRowsTop + kRowsBottom + 4 * m.rowHeight + 3 * m.spacing : BonusPopUp::kHeight;
    GameObject* root = ui_place::Root(name, width, height);
    RectTransform* rt = RT(root);
    auto* popup = root->AddComponent<BonusPopUp>();
    popup->_isReusable = false;
    popup->panel = mini ? nullptr : rt;
    popup->particle = rt;

    // The kit's window: a wooden frame round parchment, the ribbon across the top edge.
    UiKit::Panel(root);
    const float ribbonHalf = mini ? 230 : 270;
    GameObject* ribbon =
        Child("Ribbon", root, {0.5f, 1}, {0.5f, 1}, -ribbonHalf, -84, -ribbonHalf, -36);
    popup->titleText = UiKit::Ribbon(ribbon, mini ? 50 : 56);

    GameObject* rows = Child("Rows", root, {0, 0}, {1, 1}, 52, kRowsBottom, 52, kRowsTop);
    auto* layout = rows->AddComponent<VerticalLayoutGroup>();
    layout->spacing = m.spacing;
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->childForceExpandHeight = false;
    layout->childForceExpandWidth = true;
    if (!mini) {
        const Row r = MakeRow("Skp", rows, kSkpIcon, m.skpHeight, m);
        r.BindTo(popup->skpArea, popup->skpName, popup->skpValue);
        // The name moves up to make room for its line of explanation.
        auto* nameRt = static_cast<RectTransform*>(r.name->transform());
        const float textLeft = nameRt->offsetMin().x;
        nameRt->SetOffsetMin({textLeft, 44});
        popup->skpDesc = UiKit::Label(Child("Desc", r.area, {0, 0}, {1, 0}, textLeft, 12, 150, -48),
                                      30, UiKit::Ink::Soft, TextAnchor::MiddleLeft, false);
    }
    MakeRow("Soul", rows, kSoulIcon, m.rowHeight, m)
        .BindTo(popup->soulArea, popup->soulName, popup->soulValue);
    MakeRow("Gold", rows, kGoldIcon, m.rowHeight, m)
        .BindTo(popup->goldArea, popup->goldName, popup->goldValue);
    MakeRow("Crystal", rows, kCrystalIcon, m.rowHeight, m)
        .BindTo(popup->crystalArea, popup->crystalName, popup->crystalValue);
    MakeRow("Leaf", rows, kLeafIcon, m.rowHeight, m)
        .BindTo(popup->leafArea, popup->leafName, popup->leafValue);

    GameObject* buttons = Child("Buttons", root, {0, 0}, {1, 0}, 40, 60, 40, -(60 + 128));
    auto* row = buttons->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 36;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    Text* okText = nullptr;
    Text* adText = nullptr;
    popup->oKBtn = MakeButton("OK Button", buttons, UiKit::ButtonStyle::Confirm, &okText);
    popup->oKText = okText;
    popup->adBtn = MakeButton("Ad Button", buttons, UiKit::ButtonStyle::Gold, &adText);
    adText->SetText("▶ ×2");
    return root;
}
}  // namespace

void EconomyTemplates::Register() {
    Resources::Register(BonusPopUp::kTemplatePath, [] { return Build("Bonus PopUp", false); });
    Resources::Register(BonusPopUp::kMiniTemplatePath,
                        [] { return Build("Bonus PopUp Mini", true); });
}

}  // namespace ashvale
