// The reward popups' templates, built in code from the UI kit: the kit's window and ribbon, one
// card per reward with its currency badge, and the kit's buttons.
#include <string>

#include "economy/bonus_pop_up.h"
#include "engine/core/resources.h"
#include "engine/render/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {
namespace {
using namespace engine;

constexpr Color Hex(std::uint32_t rgb, float a = 1) {
    return Color{static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                 static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                 static_cast<float>(rgb & 0xff) / 255.0f, a};
}

struct Badge {
    Color face, rim, shine;
    float radius;  // of the face: round coins and orbs, a squarer gem
};
// Currency colours of the art direction, each with a dark rim of its own hue.
constexpr Badge kSkp{Hex(0xB48CF2), Hex(0x4A3277), Hex(0xE6D7FF, 0.8f), 34};
constexpr Badge kSoul{Hex(0x7BE0B0), Hex(0x24624A), Hex(0xE4FFF2, 0.8f), 34};
constexpr Badge kGold{Hex(0xF2C14E), Hex(0x7A5512), Hex(0xFFF4C8, 0.85f), 34};
constexpr Badge kCrystal{Hex(0x6FD3F7), Hex(0x22507A), Hex(0xEAFBFF, 0.85f), 14};
constexpr Badge kLeaf{Hex(0x8BC34A), Hex(0x2F5A1A), Hex(0xE9F9D2, 0.8f), 24};

RectTransform* RT(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

// A child placed by anchors and insets from them (left, bottom, right, top).
GameObject* Child(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                  float left, float bottom, float right, float top) {
    GameObject* go = CreateUiObject(name, parent->transform());
    RectTransform* rt = RT(go);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetOffsetMin({left, bottom});
    rt->SetOffsetMax({-right, -top});
    return go;
}

GameObject* Fill(const std::string& name, GameObject* parent, float inset = 0) {
    return Child(name, parent, {0, 0}, {1, 1}, inset, inset, inset, inset);
}

Image* Paint(GameObject* go, Color color, float radius) {
    auto* img = go->AddComponent<Image>();
    img->SetColor(color);
    img->cornerRadius = radius;
    img->SetRaycastTarget(false);
    return img;
}

// A currency badge: dark rim, coloured face, and a highlight to the upper left (light comes
// from there).
void MakeBadge(GameObject* row, const Badge& b) {
    GameObject* icon = Child("Icon", row, {0, 0.5f}, {0, 0.5f}, 22, -38, -98, -38);
    Paint(Fill("Rim", icon), b.rim, b.radius + 6);
    Paint(Fill("Face", icon, 6), b.face, b.radius);
    Paint(Child("Shine", icon, {0, 1}, {0, 1}, 16, -36, -36, 16), b.shine, 10);
}

struct Row {
    GameObject* area;
    Text* name;
    Text* value;
};

Row MakeRow(const std::string& name, GameObject* rows, const Badge& badge, float height) {
    GameObject* area = CreateUiObject(name, rows->transform());
    auto* le = area->AddComponent<LayoutElement>();
    le->preferredHeightValue = height;
    UiKit::Card(area)->SetRaycastTarget(false);
    MakeBadge(area, badge);
    // Names stay on one line; the value sits right, over the name's free end.
    Text* label = UiKit::Label(Child("Name", area, {0, 0}, {1, 1}, 122, 0, 150, 0), 42,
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
    const float width = mini ? 600 : BonusPopUp::kWidth;
    const float height = mini ? 560 : BonusPopUp::kHeight;
    GameObject* root = GameObject::Create<RectTransform>(name);
    RectTransform* rt = RT(root);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({width, height});
    rt->SetAnchoredPosition({0, 0});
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

    GameObject* rows = Child("Rows", root, {0, 0}, {1, 1}, 52, 206, 52, 120);
    auto* layout = rows->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->childForceExpandHeight = false;
    layout->childForceExpandWidth = true;
    const float rowHeight = mini ? 84 : 92;
    if (!mini) {
        Row r = MakeRow("Skp", rows, kSkp, 124);
        popup->skpArea = r.area;
        popup->skpName = r.name;
        popup->skpValue = r.value;
        // The name moves up to make room for its line of explanation.
        static_cast<RectTransform*>(r.name->transform())->SetOffsetMin({122, 44});
        popup->skpDesc = UiKit::Label(Child("Desc", r.area, {0, 0}, {1, 0}, 122, 14, 150, -50), 30,
                                      UiKit::Ink::Soft, TextAnchor::MiddleLeft, false);
    }
    const Row soul = MakeRow("Soul", rows, kSoul, rowHeight);
    popup->soulArea = soul.area;
    popup->soulName = soul.name;
    popup->soulValue = soul.value;
    const Row gold = MakeRow("Gold", rows, kGold, rowHeight);
    popup->goldArea = gold.area;
    popup->goldName = gold.name;
    popup->goldValue = gold.value;
    const Row crystal = MakeRow("Crystal", rows, kCrystal, rowHeight);
    popup->crystalArea = crystal.area;
    popup->crystalName = crystal.name;
    popup->crystalValue = crystal.value;
    const Row leaf = MakeRow("Leaf", rows, kLeaf, rowHeight);
    popup->leafArea = leaf.area;
    popup->leafName = leaf.name;
    popup->leafValue = leaf.value;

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
