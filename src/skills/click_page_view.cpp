// The click page's layout, top to bottom: the fifteen values in two columns with the level
// total and the best power under them, the lines of click skills in a list that scrolls, and
// the three draws; and the templates of a line (its number, its balls, the grey cover of a
// closed line with its unlock) and of a ball.
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/shell/page_kit.h"
#include "foundation/text/replace_all.h"
#include "skills/click_page.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

constexpr const char* kCrystalIcon = "UI/Source/top_bar_crystal";
// Indexed by the integer value of ClickEffectType, so the order here must follow that enum: entry
// 0 is attack and entry 5 the automatic clicks. A missing entry would still compile, since the
// array has a fixed size and its tail would be filled with empty keys.
constexpr TextKey kValueNames[ClickSkillUiControllers::kValueCount] = {
    ui_text::ClickAtk,    ui_text::ClickMag,      ui_text::ClickCrt,         ui_text::ClickPen,
    ui_text::ClickHit,    ui_text::ClickAuto,     ui_text::ClickCrtDmg,      ui_text::ClickNoDef,
    ui_text::ClickNoArm,  ui_text::ClickDouble,   ui_text::ClickAnimal,      ui_text::ClickPlant,
    ui_text::ClickMatter, ui_text::ClickHumanoid, ui_text::ClickSupernatural};
// Rows in the first column. Build picks the column as i / kValueRows, so values 0 to 7 go left and
// 8 to 14 go right. Two columns hold sixteen values at this height; an index of 16 would give
// column 2, past the end of the array.
constexpr int kValueRows = 8;
constexpr float kValueHeight = 42;
constexpr float kBallWidth = 212, kBallHeight = 196;
// The ball's height plus the 9 left free above and below the slots: 196 + 9 + 9 = 214. Change it
// together with kBallHeight and the stretch of "Slots".
constexpr float kLineHeight = 214;
constexpr float kDrawButtonHeight = 160;
constexpr Color kCover{0.16f, 0.13f, 0.12f, 0.9f};

// A template's root: hidden, of its size, as a row of a list.
kit::Box TemplateRoot(kit::Page& page, float width, float height) {
    kit::Box root = page.root();
    root.rect()->SetSizeDelta({width, height});
    root.Size(width, height);
    return root;
}

// Stacks three bands inside the 196 of height, measured from the bottom: the level plate from 2 to
// 36, the name from 38 to 96 and the icon slot from 98 to 194. With 2 between the bands, making
// one taller means moving its neighbours.
GameObject* BuildBallTemplate(Transform* parent) {
    GameObject* ball = CreateUiObject("Ball", parent);
    kit::Page page("Click Ball", ball);
    kit::Box root = TemplateRoot(page, kBallWidth, kBallHeight);
    auto* view = ball->AddComponent<SkillBallView>();
    kit::Box slot = root.Pin("Slot", {0.5f, 1}, {0, -50}, {96, 96});
    UiKit::Slot(slot.go())->SetRaycastTarget(false);
    // The attack icon is a starting picture shared by the copies; the bound iconImg is the handle
    // through which a ball's own icon can replace it.
    page.Bind("iconImg", view->iconImg,
              UiKit::Icon(slot.Layer("Icon", 8).go(), "UI/ClickIcon/atk"));
    // Up to two lines of name between the icon and the level.
    kit::Box name = root.Pin("Name", {0.5f, 0}, {0, 67}, {kBallWidth + 8, 58});
    Text* nameTxt = name.Text("Text", {.size = FontSize::Fine - 4,
                                       .align = TextAnchor::MiddleCenter,
                                       .bold = true,
                                       .lineSpacing = 0.9f});
    page.Bind("nameTxt", view->nameTxt, nameTxt);
    // The level reads on a dark plate, which its cream and gold want.
    kit::Box plate = root.Pin("Plate", {0.5f, 0}, {0, 19}, {124, 34});
    UiKit::Toast(plate.go());
    Text* lv = plate.Text(
        "Lv",
        {.size = FontSize::Fine, .align = TextAnchor::MiddleCenter, .bold = true, .wrap = false});
    // One label shows two colours, so they come as tags inside its string. Without rich text the
    // tags would print as characters.
    lv->SetRichText(true);
    page.Bind("lvTxt", view->lvTxt, lv);
    return ball;
}

// Builds a line with an empty slot row; balls come from their own template. Children are added in
// drawing order, badge, slots, then cover, so the cover lies over the other two.
GameObject* BuildLineTemplate(Transform* parent) {
    GameObject* line = CreateUiObject("Line", parent);
    kit::Page page("Click Line", line);
    kit::Box root = page.root();
    // Must come before the flexible width is set: that statement uses the line's LayoutElement
    // directly and needs it to be there already.
    root.Height(kLineHeight);
    // Across the whole list.
    line->GetComponent<LayoutElement>()->flexibleWidthValue = 1;
    UiKit::Card(line)->SetRaycastTarget(false);
    auto* view = line->AddComponent<SkillLineView>();
    // The line's number on the left.
    kit::Box badge = root.Pin("Badge", {0, 0.5f}, {62, 0}, {96, 88});
    UiKit::Toast(badge.go());
    page.Bind("titleTxt", view->titleTxt,
              badge.Text("Text", {.size = FontSize::Button,
                                  .color = theme::Ink::Gold,
                                  .align = TextAnchor::MiddleCenter,
                                  .bold = true,
                                  .wrap = false}));
    kit::Box slots = root.Layer("Slots");
    // The left inset of 130 clears the badge, which is 96 wide around x = 62 and so ends at 110.
    slots.rect()->Stretch(130, 9, 12, 9);
    // A ball's name box is 8 wider than the ball, 4 on each side, so a gap of 14 leaves 6 between
    // the names of two neighbours.
    slots.AsRow(14).Align(TextAnchor::MiddleLeft);
    page.Bind("slotLineGo", view->slotLineGo, slots.go());
    // The grey cover of a closed line, with what opens it, over the whole line.
    kit::Box mask = root.Layer("Gray Mask", 4);
    mask.Overlaps();
    auto* maskImg = mask.go()->AddComponent<Image>();
    maskImg->SetColor(kCover);
    maskImg->cornerRadius = 18;
    // Unlike the card under it, the cover takes pointer hits, so a press on a closed line stops
    // here and does not reach the balls beneath. The unlock button is a child of the cover and
    // stays above it.
    maskImg->SetRaycastTarget(true);
    page.Bind("grayMaskGo", view->grayMaskGo, mask.go());
    // The padding of 140 starts the tip to the right of the badge, which the cover also overlays.
    mask.AsRow(Gap::Medium).Padding(140, 30, 0, 0).Align(TextAnchor::MiddleLeft);
    Text* tips = mask.Text(
        "Tips", {.size = FontSize::Small + 3, .color = theme::Ink::OnToast, .bold = true});
    // The tip takes the width left over, which pushes the unlock button to the right end and gives
    // long translations room to wrap.
    kit::Box(&page, tips->gameObject()).Grow();
    page.Bind("unlockTipsTxt", view->unlockTipsTxt, tips);
    // The label is the line's own (the price of the paid line, "unlock" of the others).
    kit::ButtonParts unlock =
        mask.Button("Unlock Button", TextKey{}, Style::Gold, FontSize::Button);
    kit::Box(&page, unlock.button->gameObject()).Size(280, 124);
    page.Bind("unlockBtn", view->unlockBtn, unlock.button);
    page.Bind("unlockTxt", view->unlockTxt, unlock.label);
    return line;
}

// Plain pointers to components that belong to their game objects. They serve to hand the parts to
// Build, which binds the ones it keeps to the controller's refs.
struct DrawParts {
    Button* button;
    Text* label;
    Text* cost;
    Text* left;
};

// Makes one column: the button with its name and cost, and a line for the uses left below it.
// `count` is the number shown in the name, and `crystal` chooses between an icon with a price and
// the word for free.
DrawParts DrawButton(kit::Page& page, kit::Box& row, const std::string& name, Style style,
                     int count, bool crystal) {
    kit::Box column = row.Column(name + " Column", Gap::Small);
    column.Grow().Align(TextAnchor::UpperCenter);
    const std::string n = std::to_string(count);
    kit::ButtonParts b = column.Button(name, ui_text::ClickDraw, style, FontSize::Small + 2);
    kit::Box(&page, b.button->gameObject()).Size(280, kDrawButtonHeight);
    // Replaces the plain binding made by Button, which would show the "{1}" of the translated text
    // as it stands. The function is kept and run on later texts too, so it holds its own copy of
    // n; for the five-draw it puts "5" in that place.
    b.label->GetComponent<kit::LocalizedText>()->Bind(
        ui_text::ClickDraw, [n](const std::string& text) { return ReplaceAll(text, "{1}", n); });
    // The name over the price.
    b.label->rectTransform()->SetOffsetMin({16, 70});
    // Centred 44 above the button's bottom and 52 high, the cost covers 18 to 70, which is why the
    // label above starts at 70.
    kit::Box cost =
        kit::Box(&page, b.button->gameObject()).Pin("Cost", {0.5f, 0}, {0, 44}, {260, 52});
    cost.AsRow(Gap::Small).Align(TextAnchor::MiddleCenter);
    const kit::TextStyle costStyle{.size = FontSize::Button,
                                   .color = theme::Ink::Light,
                                   .align = TextAnchor::MiddleCenter,
                                   .bold = true,
                                   .wrap = false};
    Text* costTxt = nullptr;
    if (crystal) {
        kit::Box icon(&page,
                      UiKit::Icon(cost.Space("Crystal", 48).go(), kCrystalIcon)->gameObject());
        icon.Size(48, 48);
        // Created without a text: the page fills in the price and colours it by the balance, red
        // at 99 crystals for a price of 100.
        costTxt = cost.Text("Text", costStyle);
    } else {
        // This one has a text key, so the word follows the language without help from the page.
        costTxt = cost.Label("Text", ui_text::CommonFree, costStyle);
    }
    Text* left = column.Text("Left", {.size = FontSize::Fine,
                                      .color = theme::Ink::Soft,
                                      .align = TextAnchor::MiddleCenter,
                                      .wrap = false});
    return {b.button, b.label, costTxt, left};
}

}  // namespace

// Looks for the content by its exact path and falls back to the panel itself when there is none.
// Returns the page's root, not the host around it, so a caller can get the controller from the
// result.
GameObject* ClickPage::BuildInPanel(GameObject* panel) {
    Transform* content = panel->transform()->Find("Frame/Content");
    GameObject* host = content ? content->gameObject() : panel;
    // The panel's title ribbon hangs over the top of its content.
    kit::Page page("Click Host", host);
    kit::Box inner = page.root().Layer("Click Host");
    // The last inset is the top one. In the window of the page's test the ribbon ends 134 below
    // the frame's top and the content starts at 60, so 60 + 84 = 144 leaves 10 clear.
    inner.rect()->Stretch(0, 0, 0, 84);
    return Build(inner.go());
}

GameObject* ClickPage::Build(GameObject* parent) {
    kit::Page page(kName, parent->transform());
    kit::Box& root = page.root();
    // Kept inactive while it is built, so the controller's OnEnable and Start do not run before
    // its refs are bound.
    root.go()->SetActive(false);
    root.AsColumn(Gap::Small);
    auto* c = root.go()->AddComponent<ClickSkillUiControllers>();

    // The values: fifteen in two columns, then the level total and the best power.
    // Cards with a narrow margin: the lines between them want the room.
    kit::Box values = root.Card("Values", Gap::Small);
    values.Padding(Gap::Medium + 4, Gap::Medium + 4, Gap::Medium, Gap::Medium);
    UiKit::Card(values.go())->SetRaycastTarget(false);
    kit::Box grid = values.Row("Grid", Gap::Large);
    // The right column has seven rows against eight, 294 high against 336; aligning to the top
    // keeps the rows of both level.
    grid.Align(TextAnchor::UpperLeft);
    std::array<kit::Box, 2> columns = {grid.Column("Column 0", 0), grid.Column("Column 1", 0)};
    for (kit::Box& column : columns) column.Grow();
    for (int i = 0; i < ClickSkillUiControllers::kValueCount; ++i) {
        // The same index chooses the icon, the name and the slot in valueTitles and valueTexts, so
        // a row cannot show one effect's name beside another's value.
        const auto type = static_cast<ClickEffectType>(i);
        kit::Box cell = columns[static_cast<std::size_t>(i / kValueRows)].Row(
            "Value " + std::to_string(i), Gap::Small);
        cell.Height(kValueHeight);
        kit::Box(
            &page,
            UiKit::Icon(cell.Space("Icon", 40).go(),
                        ClickSkillController::IconPath(ClickSkillController::EfTypeIconName(type)))
                ->gameObject())
            .Size(40, 40);
        Text* title =
            cell.Label("Title", kValueNames[i],
                       {.size = FontSize::Fine - 3, .color = theme::Ink::Soft, .wrap = false});
        kit::Box(&page, title->gameObject()).Grow();
        Text* value = cell.Text("Value", {.size = FontSize::Fine + 2,
                                          .align = TextAnchor::MiddleRight,
                                          .bold = true,
                                          .wrap = false});
        kit::Box(&page, value->gameObject()).Width(110);
        page.Bind("valueTitles", c->valueTitles[static_cast<std::size_t>(i)], title);
        page.Bind("valueTexts", c->valueTexts[static_cast<std::size_t>(i)], value);
    }
    kit::Box sums = values.Row("Sums", Gap::Large);
    sums.Height(60).Padding(28, 28, 0, 0);
    UiKit::Toast(sums.go());
    const kit::TextStyle sumTitle{
        .size = FontSize::Small + 2, .color = theme::Ink::OnToast, .wrap = false};
    const kit::TextStyle sumValue{.size = FontSize::Small + 4,
                                  .color = theme::Ink::Gold,
                                  .align = TextAnchor::MiddleRight,
                                  .bold = true,
                                  .wrap = false};
    const auto sum = [&](const char* name, TextKey key, Ref<Text>& titleRef, const char* titleField,
                         Ref<Text>& valueRef, const char* valueField) {
        kit::Box half = sums.Row(name, Gap::Small);
        half.Grow();
        Text* t = half.Label("Title", key, sumTitle);
        kit::Box(&page, t->gameObject()).Grow();
        page.Bind(titleField, titleRef, t);
        page.Bind(valueField, valueRef, half.Text("Value", sumValue));
    };
    sum("Sum", ui_text::ClickSumLv, c->sumLvTitleTxt, "sumLvTitleTxt", c->sumLvValueTxt,
        "sumLvValueTxt");
    sum("Power", ui_text::ClickPower, c->powerTitleTxt, "powerTitleTxt", c->powerValueTxt,
        "powerValueTxt");

    // The lines between them, in a list that scrolls (the draw borrows it whole).
    kit::Box list = root.ScrollList("Line Panel", 0, 12);
    list.Padding(0, 22, 0, 0);
    // The list box is the scrolled content, two levels below the scroll view's root. A draw moves
    // that root to its stage and back, so the viewport travels with the lines; skillLinePanel
    // below is the content itself. Both depend on ScrollList keeping this nesting.
    GameObject* scroll = list.go()->transform()->parent()->parent()->gameObject();
    page.Bind("skillLinePanelGo", c->skillLinePanelGo, scroll);
    page.Bind("skillLinePanel", c->skillLinePanel, list.go()->transform());

    // The draws at the bottom.
    kit::Box draw = root.Card("Draw", Gap::Small);
    draw.Padding(Gap::Small, Gap::Small, Gap::Small, Gap::Medium);
    UiKit::Card(draw.go())->SetRaycastTarget(false);
    page.Bind(
        "drawTitleTxt", c->drawTitleTxt,
        draw.Label("Title", ui_text::ClickDrawTitle,
                   {.size = FontSize::Button, .align = TextAnchor::MiddleCenter, .bold = true}));
    kit::Box buttons = draw.Row("Buttons", Gap::Small);
    buttons.Align(TextAnchor::UpperCenter);
    DrawParts free = DrawButton(page, buttons, "Free", Style::Blue, 1, false);
    page.Bind("freeDrawBtn", c->freeDrawBtn, free.button);
    page.Bind("freeDrawTxt", c->freeDrawTxt, free.label);
    page.Bind("freeCostTxt", c->freeCostTxt, free.cost);
    page.Bind("freeLeftTimesTxt", c->freeLeftTimesTxt, free.left);
    DrawParts one = DrawButton(page, buttons, "Draw 1", Style::Confirm, 1, true);
    page.Bind("draw1Btn", c->draw1Btn, one.button);
    page.Bind("draw1Txt", c->draw1Txt, one.label);
    page.Bind("draw1CostTxt", c->draw1CostTxt, one.cost);
    // The controller has no text for uses left on the single draw, so its line is hidden and not
    // bound.
    one.left->gameObject()->SetActive(false);
    DrawParts five = DrawButton(page, buttons, "Draw 5", Style::Gold, 5, true);
    page.Bind("draw5Btn", c->draw5Btn, five.button);
    page.Bind("draw5Txt", c->draw5Txt, five.label);
    page.Bind("draw5CostTxt", c->draw5CostTxt, five.cost);
    // The five-draw's line serves as the VIP count; on a fresh game it is not shown.
    page.Bind("vipLeftTimesTxt", c->vipLeftTimesTxt, five.left);

    // The line and ball templates, kept hidden beside the page, out of its column.
    kit::Box templates = root.Layer("Templates");
    // Stays off when the root is switched on, so the views on the two templates do not start up as
    // a line and a ball of the page.
    templates.go()->SetActive(false);
    page.Bind("skillLineViewGo", c->skillLineViewGo,
              BuildLineTemplate(templates.go()->transform()));
    page.Bind("skillBallViewGo", c->skillBallViewGo,
              BuildBallTemplate(templates.go()->transform()));

    // Wakes the controller, so anything it reads must be bound above this line.
    root.go()->SetActive(true);
    return root.go();
}

}  // namespace ashvale
