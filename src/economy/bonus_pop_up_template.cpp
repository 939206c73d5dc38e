// The reward popups' templates, built in code in the art direction's window style: a wooden
// frame round a parchment panel, a gold title ribbon, one strip per reward with its currency
// badge, and thumb-sized buttons.
#include <string>

#include "economy/bonus_pop_up.h"
#include "engine/core/resources.h"
#include "engine/render/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace ashvale {
namespace {
using namespace engine;

constexpr Color Hex(std::uint32_t rgb, float a = 1) {
    return Color{static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                 static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                 static_cast<float>(rgb & 0xff) / 255.0f, a};
}

namespace ink {
constexpr Color Wood = Hex(0x8A5A3B), WoodShadow = Hex(0x5B3A29), WoodLight = Hex(0xA8734D);
constexpr Color Paper = Hex(0xF3E3C3), PaperStrip = Hex(0xE8D2A6), PaperEdge = Hex(0xD9BD8A);
constexpr Color Gold = Hex(0xF2C14E), GoldDeep = Hex(0xC98F26), Text = Hex(0x3B2A20);
constexpr Color TextSoft = Hex(0x7A5B45), Confirm = Hex(0x5DBB63), ConfirmDeep = Hex(0x3C8C46);
constexpr Color Ad = Hex(0xF0923B), AdDeep = Hex(0xB8621E), White = Hex(0xFFFFFF);
}  // namespace ink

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

Text* Label(GameObject* go, float size, Color color, TextAnchor align, bool bold) {
    auto* t = go->AddComponent<Text>();
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(align);
    t->SetBold(bold);
    t->SetRaycastTarget(false);
    return t;
}

// A currency badge: dark rim, coloured face, and a highlight to the upper left (light comes
// from there).
void MakeBadge(GameObject* row, const Badge& b) {
    GameObject* icon = Child("Icon", row, {0, 0.5f}, {0, 0.5f}, 18, -40, -98, -40);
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
    Paint(area, ink::PaperEdge, 30);
    Paint(Child("Strip", area, {0, 0}, {1, 1}, 0, 4, 0, 0), ink::PaperStrip, 30);
    MakeBadge(area, badge);
    Text* label = Label(Child("Name", area, {0, 0}, {1, 1}, 122, 0, 230, 0), 42, ink::Text,
                        TextAnchor::MiddleLeft, false);
    Text* value = Label(Child("Value", area, {0, 0}, {1, 1}, 300, 0, 34, 0), 52, ink::Text,
                        TextAnchor::MiddleRight, true);
    return {area, label, value};
}

Button* MakeButton(const std::string& name, GameObject* parent, Color face, Color deep, float width,
                   Text** label) {
    GameObject* go = CreateUiObject(name, parent->transform());
    auto* le = go->AddComponent<LayoutElement>();
    le->preferredWidthValue = width;
    le->preferredHeightValue = 124;
    Image* img = go->AddComponent<Image>();
    img->SetColor(deep);
    img->cornerRadius = 40;
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = img;
    // The face sits on a darker lip, so the button reads as a key to press.
    Paint(Child("Face", go, {0, 0}, {1, 1}, 0, 12, 0, 0), face, 40);
    Paint(Child("Shine", go, {0, 1}, {1, 1}, 26, -34, 26, 12), Color{1, 1, 1, 0.22f}, 14);
    *label = Label(Child("Text", go, {0, 0}, {1, 1}, 10, 14, 10, 0), 50, ink::White,
                   TextAnchor::MiddleCenter, true);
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

    // Frame: a drop shadow, the wood, a lighter bevel and the parchment.
    Paint(Child("Shadow", root, {0, 0}, {1, 1}, 6, -16, 6, 16), Color{0, 0, 0, 0.35f}, 64);
    Paint(Fill("Wood", root), ink::WoodShadow, 60);
    Paint(Child("WoodFace", root, {0, 0}, {1, 1}, 0, 10, 0, 0), ink::Wood, 60);
    Paint(Child("Bevel", root, {0, 0}, {1, 1}, 12, 22, 12, 12), ink::WoodLight, 50);
    Paint(Child("Paper", root, {0, 0}, {1, 1}, 24, 34, 24, 24), ink::Paper, 40);

    // The gold ribbon over the top edge carries the title.
    GameObject* ribbon = Child("Ribbon", root, {0, 1}, {1, 1}, 64, -92, 64, -40);
    Paint(ribbon, ink::GoldDeep, 40);
    Paint(Child("Face", ribbon, {0, 0}, {1, 1}, 0, 10, 0, 0), ink::Gold, 40);
    Paint(Child("Shine", ribbon, {0, 1}, {1, 1}, 30, -30, 30, 10), Color{1, 1, 1, 0.3f}, 12);
    popup->titleText = Label(Child("Title", ribbon, {0, 0}, {1, 1}, 20, 12, 20, 0), mini ? 48 : 56,
                             ink::Text, TextAnchor::MiddleCenter, true);

    GameObject* rows = Child("Rows", root, {0, 0}, {1, 1}, 58, 206, 58, 122);
    auto* layout = rows->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 14;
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
        popup->skpDesc = Label(Child("Desc", r.area, {0, 0}, {1, 0}, 122, 14, 150, -50), 30,
                               ink::TextSoft, TextAnchor::MiddleLeft, false);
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

    GameObject* buttons = Child("Buttons", root, {0, 0}, {1, 0}, 40, 62, 40, -(62 + 124));
    auto* row = buttons->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 36;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    Text* okText = nullptr;
    Text* adText = nullptr;
    popup->oKBtn = MakeButton("OK Button", buttons, ink::Confirm, ink::ConfirmDeep, 270, &okText);
    popup->oKText = okText;
    popup->adBtn = MakeButton("Ad Button", buttons, ink::Ad, ink::AdDeep, 270, &adText);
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
