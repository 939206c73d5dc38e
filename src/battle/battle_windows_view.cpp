// The templates of the battle page's windows, built with the page kit: the lose window (the
// choices one under the other, so each language's label has the room) and the auto-boss offer
// (one row per way to activate, its price on a pill at the row's end).
#include "battle/battle_page.h"
#include "battle/battle_windows.h"
#include "battle/boss_challenge.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {

using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

constexpr float kChoiceWidth = 720;
constexpr float kPillWidth = 320;

// A framed window of its own (the modal layer dims behind it).
kit::FrameParts Frame(kit::Page& page, TextKey title) {
    // Both windows take their frame from here, so a change to the ribbon or the gap below it
    // affects the two together.
    return kit::Frame(
        page.root(),
        {.ribbonWidth = 660, .ribbonName = "Header", .title = title, .underRibbon = Gap::Large});
}

// The component is added before the page parts because each Bind below fills one of its Ref
// fields. BattleLoseWnd::Start uses all five buttons without a check, so a choice removed here
// must also go from there.
GameObject* BuildLoseWindow() {
    GameObject* root = kit::TemplateRoot("Battle Lose Wnd", {theme::Width::Dialog + 40, 1160});
    auto* w = root->AddComponent<BattleLoseWnd>();
    kit::Page page("Battle Lose Wnd", root);
    kit::FrameParts frame = Frame(page, ui_text::LoseTitle);
    kit::Box& body = frame.body;
    page.Bind("titleTxt", w->titleTxt, frame.title);
    page.Bind("descTxt", w->descTxt,
              body.Label("Desc", ui_text::LoseDesc,
                         {.size = FontSize::Heading, .align = TextAnchor::MiddleCenter}));
    page.Bind(
        "hintTxt", w->hintTxt,
        body.Label("Hint", ui_text::LoseHint,
                   {.color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter, .bold = true}));
    // The rows stand in the order in which they appear in the window, from top to bottom.
    const struct {
        const char* name;
        TextKey key;
        Style style;
        // References into the component, not copies, so that the loop's Bind calls fill the
        // window's own fields.
        Ref<Button>& button;
        Ref<Text>& text;
    } choices[] = {
        {"Skill Btn", ui_text::LoseGrow, Style::Confirm, w->skillBtn, w->skillTxt},
        {"Shop Btn", ui_text::LoseVillage, Style::Gold, w->shopBtn, w->shopTxt},
        {"Map Btn", ui_text::LoseMap, Style::Blue, w->mapBtn, w->mapTxt},
        {"Pack Btn", ui_text::LosePack, Style::Neutral, w->packBtn, w->packTxt},
        {"Stay Btn", ui_text::LoseStay, Style::Cancel, w->stayBtn, w->stayTxt},
    };
    for (const auto& c : choices) {
        kit::ButtonParts b = body.Button(c.name, c.key, c.style);
        // Wraps the button's existing object in a Box just to set its width; all five choices get
        // the same one, whatever the length of their labels.
        kit::Box(&page, b.button->gameObject()).Width(kChoiceWidth);
        // The button and its label are bound under the same name, the one in the choice's row.
        page.Bind(c.name, c.button, b.button);
        page.Bind(c.name, c.text, b.label);
    }
    return root;
}

// One option row: the whole row is the button, its description on the left and its price on
// a dark pill at the end (with the currency's icon where there is one).
Button* OfferRow(kit::Page& page, kit::Box& body, const char* name, TextKey desc, Style style,
                 const char* icon, Ref<Text>& descRef, Ref<Text>& costRef) {
    // The two text fields are filled here, while the button is returned for the caller to bind.
    // The price text is created empty: the caller attaches a localized word to it, or
    // AutoBossPopup::Refresh writes the number.
    kit::ButtonParts b = body.Button(name, desc, style, FontSize::Small);
    kit::Box row(&page, b.button->gameObject());
    // The button's own object becomes the row's container, so its label and the pill are laid out
    // side by side inside the clickable area.
    row.AsRow(Gap::Medium).Padding(Gap::Large, Gap::Medium, Gap::Small, Gap::Medium);
    row.Height(theme::Height::ButtonLarge);
    b.label->SetAlignment(TextAnchor::MiddleLeft);
    // The label takes the spare width, which pushes the fixed-width pill to the row's end.
    kit::Box(&page, b.label->gameObject()).Grow();
    descRef = Ref<Text>(b.label);
    kit::Box pill = row.Row("Cost", Gap::Small).Align(TextAnchor::MiddleCenter);
    pill.Size(kPillWidth, 92).Padding(Gap::Small);
    // The pill's background lies over the button; as a raycast target it would catch the taps
    // meant for the row.
    UiKit::Toast(pill.go())->SetRaycastTarget(false);
    // A null icon leaves the pill with its text alone, as in the free and VIP rows.
    if (icon) kit::Box(&page, pill.Picture("Icon", icon, 64, 64)->gameObject()).Size(64, 64);
    // Wrapping is off so that a price stays on one line within the pill.
    costRef = Ref<Text>(pill.Text("Text", {.color = theme::Ink::Light,
                                           .align = TextAnchor::MiddleCenter,
                                           .bold = true,
                                           .wrap = false}));
    return b.button;
}

// Builds every row, whatever can be used at the moment; AutoBossPopup decides at run time which
// ones show. Its Start and Refresh use these fields without a check, so each must be bound here.
GameObject* BuildAutoBossWindow() {
    GameObject* root = kit::TemplateRoot("Auto Boss Wnd", {theme::Width::Dialog + 40, 1240});
    auto* w = root->AddComponent<AutoBossPopup>();
    kit::Page page("Auto Boss Wnd", root);
    kit::FrameParts frame = Frame(page, ui_text::AutoBossTitle);
    kit::Box& body = frame.body;
    page.Bind("titleTxt", w->titleTxt, frame.title);
    page.Bind("descTxt", w->descTxt,
              body.Label("Desc", ui_text::AutoBossDesc, {.align = TextAnchor::MiddleCenter}));
    // Refresh fetches the LocalizedText on this label and binds the same key again with the number
    // of uses put in, so the label has to keep that component.
    page.Bind(
        "leftTimesTxt", w->leftTimesTxt,
        body.Label("Left", ui_text::AutoBossUsesLeft,
                   {.color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter, .bold = true}));
    // This row and the ad row below share one place in the window: Refresh activates one and hides
    // the other, so at most three offers show at once.
    page.Bind("freeBtn", w->freeBtn,
              OfferRow(page, body, "Free Btn", ui_text::AutoBossActive, Style::Confirm, nullptr,
                       w->freeDescTxt, w->freeCostTxt));
    page.Bind("adBtn", w->adBtn,
              OfferRow(page, body, "Ad Btn", ui_text::AutoBossActive, Style::Blue,
                       "UI/ButtonIcon/btnRow", w->adDescTxt, w->adCostTxt));
    // The price gets no LocalizedText, because Refresh sets both its number and its colour,
    // depending on whether the hero can pay.
    page.Bind("crystalBtn", w->crystalBtn,
              OfferRow(page, body, "Crystal Btn", ui_text::AutoBossActive, Style::Gold,
                       "UI/Source/top_bar_crystal", w->crystalDescTxt, w->crystalCostTxt));
    // Start hides this row when no offer opener is registered.
    page.Bind("vipBtn", w->vipBtn,
              OfferRow(page, body, "Vip Btn", ui_text::AutoBossForever, Style::Neutral, nullptr,
                       w->vipDescTxt, w->vipCostTxt));
    // The prices that are words follow the language; the crystals are a number.
    w->freeCostTxt->gameObject()->AddComponent<kit::LocalizedText>()->Bind(ui_text::AutoBossFree);
    // The ad row shows the same price word as the free row; the icon on its pill sets it apart.
    w->adCostTxt->gameObject()->AddComponent<kit::LocalizedText>()->Bind(ui_text::AutoBossFree);
    w->vipCostTxt->gameObject()->AddComponent<kit::LocalizedText>()->Bind(ui_text::AutoBossVip);
    (void)body.Space("Gap", 0).Grow();
    // The growing space added just before takes the height left over, which keeps this button at
    // the bottom of the frame, also when rows are hidden.
    kit::ButtonParts cancel = body.Button("Cancel Btn", ui_text::AutoBossCancel, Style::Cancel);
    kit::Box(&page, cancel.button->gameObject()).Width(theme::Width::Button);
    page.Bind("cancelBtn", w->cancelBtn, cancel.button);
    page.Bind("cancelTxt", w->cancelTxt, cancel.label);
    return root;
}

}  // namespace

// Registers builders, not finished objects: each window is built when its lambda is called.
void BattlePage::RegisterTemplates() {
    Resources::Register(BattlePageUiController::kLoseWindowPath, [] { return BuildLoseWindow(); });
    // The same function supplies the path that ShowAutoBossInfoWindow opens, so both sides agree
    // on the form without extension. It is empty before the tables are published, and the fixed
    // path then stands in.
    std::string autoBoss = AutoBossController::OfferWindowPath();
    if (autoBoss.empty()) autoBoss = "Prefabs/UI/Auto Boss Wnd";
    Resources::Register(autoBoss, [] { return BuildAutoBossWindow(); });
}

}  // namespace ashvale
