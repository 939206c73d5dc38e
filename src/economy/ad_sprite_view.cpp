// The ad sprite's pictures on screen: the box window (the framed dialog, the open chest, one row
// per amount and the get or ad button) and the flying sprite itself, a button with its picture.
#include "economy/ad_sprite.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

// A box holds one kind of reward, so the window has room for one amount row.
constexpr Vector2 kSize{theme::Width::Dialog, 820};
// Both the height of the chest's row and the side of the square picture inside it, so the picture
// fills its row exactly.
constexpr float kBox = 280;
constexpr float kIcon = 80;
constexpr float kRow = 104;
// Fixed, so the right-aligned amounts of all rows end at the same edge whatever the length of the
// name.
constexpr float kValueWidth = 230;
constexpr float kAdIcon = 48;
constexpr float kSpriteSide = 200;
// Where the sprite flies: over the upper half of the battlefield, clear of the top bar.
constexpr float kFlightHeight = -420;

// Pointers into the object tree that AmountRow has just built. They serve to carry the parts to
// the Bind calls in BuildWindow and own nothing.
struct Row {
    GameObject* area;
    Text* name;
    Text* value;
};

// Lays out icon, name and value from left to right. The icon and the value have fixed widths and
// the name grows, so a long name gets only what the other two leave. Neither text is filled here.
Row AmountRow(kit::Box& list, const std::string& name, const char* icon) {
    kit::Box row = list.Row(name, Gap::Medium).Align(TextAnchor::MiddleLeft);
    row.Height(kRow).Padding(Gap::Medium, Gap::Large, 0, 0);
    // The card is just the row's background; with its raycast target off it does not catch pointer
    // input.
    UiKit::Card(row.go())->SetRaycastTarget(false);
    Image* picture = row.Picture("Icon", icon, static_cast<int>(kIcon), static_cast<int>(kIcon));
    // Picture() returns the Image, so its object is wrapped in a Box again to give it a layout
    // size; the name and the value below get theirs the same way.
    kit::Box(&list.page(), picture->gameObject()).Size(kIcon, kIcon);
    Text* label = row.Text("Name", {.size = FontSize::Body, .wrap = false});
    kit::Box(&list.page(), label->gameObject()).Grow();
    Text* value = row.Text(
        "Value",
        {.size = FontSize::Heading, .align = TextAnchor::MiddleRight, .bold = true, .wrap = false});
    kit::Box(&list.page(), value->gameObject()).Width(kValueWidth);
    return {row.go(), label, value};
}

// Builds the whole window tree and binds its parts to the AdBonusWnd on the root. Children of the
// body are added from top to bottom: chest, amount rows, a stretching gap, buttons. Moving a block
// therefore moves it on screen too.
GameObject* BuildWindow() {
    GameObject* root = kit::TemplateRoot("Ad Bonus Wnd", kSize);
    kit::Page page("Ad Bonus Wnd", root);
    auto* w = root->AddComponent<AdBonusWnd>();
    kit::Box frame = page.root();
    kit::FrameParts parts = kit::Frame(frame, {.ribbonWidth = 620, .gap = Gap::Medium});
    page.Bind("titleTxt", w->titleTxt, parts.title);
    kit::Box body = parts.body;

    kit::Box picture = body.Row("Box", 0).Align(TextAnchor::MiddleCenter);
    picture.Height(kBox);
    Image* chest = picture.Picture("Picture", ui_art::AdSpriteBox, static_cast<int>(kBox),
                                   static_cast<int>(kBox));
    kit::Box(&page, chest->gameObject()).Size(kBox, kBox);
    // There is no separate effect object: particle is the chest picture's own transform, so moving
    // or scaling it moves or scales the chest.
    page.Bind("particle", w->particle, chest->gameObject()->GetComponent<RectTransform>());

    kit::Box list = body.Column("Amounts", Gap::Small);
    const Row gold = AmountRow(list, "Gold", ui_art::GoldIcon);
    const Row soul = AmountRow(list, "Soul", ui_art::SoulIcon);
    const Row crystal = AmountRow(list, "Crystal", ui_art::CrystalIcon);
    // A box holds one kind; the window shows that kind's row.
    soul.area->SetActive(false);
    crystal.area->SetActive(false);
    // All three rows are bound, the two inactive ones included, so the window can switch to
    // another kind without building anything.
    page.Bind("goldArea", w->goldArea, gold.area);
    page.Bind("goldNameTxt", w->goldNameTxt, gold.name);
    page.Bind("goldValueTxt", w->goldValueTxt, gold.value);
    page.Bind("soulArea", w->soulArea, soul.area);
    page.Bind("soulNameTxt", w->soulNameTxt, soul.name);
    page.Bind("soulValueTxt", w->soulValueTxt, soul.value);
    page.Bind("crystalArea", w->crystalArea, crystal.area);
    page.Bind("crystalNameTxt", w->crystalNameTxt, crystal.name);
    page.Bind("crystalValueTxt", w->crystalValueTxt, crystal.value);

    // This empty space takes the height left over in the body and so pushes the buttons to its
    // lower end.
    body.Space("Gap", 0).Grow();
    kit::Box buttons = body.Row("Buttons", Gap::Large).Align(TextAnchor::MiddleCenter);
    buttons.Height(theme::Height::Button);
    kit::ButtonParts get = buttons.Button("Get Btn", ui_text::OffersGet, Style::Confirm);
    kit::Box(&page, get.button->gameObject()).Width(theme::Width::Button);
    kit::ButtonParts ad = buttons.Button("Ad Btn", ui_text::OffersGet, Style::Gold);
    kit::Box(&page, ad.button->gameObject()).Width(theme::Width::Button);
    // The icon hangs on the middle of the button's left edge. Its x offset is half its width plus
    // the small gap, so 48 / 2 = 24 and then Gap::Small.
    kit::Box(&page, ad.button->gameObject())
        .Pin("Icon", {0, 0.5f}, {kAdIcon / 2 + Gap::Small, 0}, {kAdIcon, kAdIcon})
        .Overlaps()
        .Picture("Picture", ui_art::AdMark, static_cast<int>(kAdIcon), static_cast<int>(kAdIcon));
    // With LocalizedText switched off on both buttons, the wording of the labels is left to
    // whoever sets their Text directly.
    for (kit::ButtonParts* b : {&get, &ad})
        b->label->GetComponent<kit::LocalizedText>()->SetEnabled(false);
    page.Bind("getBtn", w->getBtn, get.button);
    page.Bind("adBtn", w->adBtn, ad.button);
    return root;
}
}  // namespace

void AdBonusWnd::RegisterTemplate() {
    // Resources receives a function, not a finished object; BuildWindow runs when that function is
    // called.
    Resources::Register(kTemplatePath, [] { return BuildWindow(); });
}

// Creates the sprite inactive and makes it the current Instance; a caller has to activate it
// before it shows.
AdSprite* AdSprite::Build(Transform* parent) {
    GameObject* go = CreateUiObject("Ad Sprite", parent);
    auto* rt = go->GetComponent<RectTransform>();
    // Both anchors sit in the parent's top left corner and the pivot is the sprite's centre. The
    // position below thus places the centre, 420 units under the parent's top edge.
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({kSpriteSide, kSpriteSide});
    rt->SetAnchoredPosition({-kMargin, kFlightHeight});
    auto* image = go->AddComponent<Image>();
    image->SetSprite(kSpritePath);
    image->preserveAspect = true;
    auto* button = go->AddComponent<Button>();
    go->SetActive(false);
    auto* sprite = go->AddComponent<AdSprite>();
    sprite->btn = Ref<Button>(button);
    // A sprite built again (a new "Home") replaces the one before.
    if (Instance) Destroy(Instance->gameObject());
    // Set after the check above, because that check must still see the former sprite; the other
    // way round it would destroy the new one.
    Instance = Ref<AdSprite>(sprite);
    return sprite;
}

}  // namespace ashvale
