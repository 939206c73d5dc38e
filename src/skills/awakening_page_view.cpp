// The awakening page's layout: the framed window with its ribbon and close button, the four
// figures (level, level cap, next awakening, slots), the note of a hero with no slot yet and
// the slots' list; the selection window (its note, the offered abilities, the confirm); and
// the templates of a slot's row and of an offered ability.
#include <algorithm>

#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/page_kit.h"
#include "foundation/text/replace_all.h"
#include "skills/awakening_page.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;
using theme::Height;

// Fill of the tick's square in BuildToggle; the confirm button takes its look from Style::Confirm
// instead.
constexpr Color kConfirmGreen{0.365f, 0.733f, 0.388f, 1};

// A framed window of `size`, hidden: its column under the ribbon, the ribbon's title and the
// close button on the corner.
struct Frame {
    // The page's own root box, so whatever a Build adds to it stacks in the column below the
    // ribbon. The title and the close button sit on a separate layer and take no place in that
    // column.
    kit::Box body;
    Text* title;
    Button* close;
};

// Reads the root's size to fit the ribbon, so the root must already have its final size; Root sets
// it when it makes the object.
Frame Framed(kit::Page& page, TextKey title, float titleSize) {
    kit::Box& root = page.root();
    // The panel catches pointer hits, so a tap on an empty part of the window does not reach what
    // lies behind it.
    UiKit::Panel(root.go())->SetRaycastTarget(true);
    // The top padding is the ribbon's height plus a gap, which keeps the column's first child from
    // sliding under the ribbon.
    root.AsColumn(Gap::Medium)
        .Padding(Gap::Window, Gap::Window, Height::Ribbon + Gap::Medium, Gap::Window);
    kit::Box chrome = root.Layer("Chrome");
    // As wide as the frame allows, clear of the close button on its corner.
    const float width = std::min(root.rect()->sizeDelta().x - 200, 720.0f);
    // The 980 wide panel gives min(780, 720) and the 940 wide selection window min(740, 720), so
    // both ribbons are 720 wide. A frame narrower than 920 would get a narrower ribbon.
    kit::Box ribbon = chrome.Pin("Header", {0.5f, 1}, {0, -10}, {width, Height::Ribbon});
    Text* t = UiKit::Ribbon(ribbon.go(), titleSize);
    // A title longer than the ribbon runs past its edge on one line instead of breaking into a
    // second.
    t->SetHorizontalOverflow(Text::Overflow::Overflow);
    t->gameObject()->AddComponent<kit::LocalizedText>()->Bind(title);
    kit::Box close =
        chrome.Pin("Close", {1, 1}, {-30, -30}, {theme::Width::Close, theme::Width::Close});
    return {root, t, UiKit::CloseButton(close.go())};
}

// The object is inactive while Build fills it and still inactive when Build returns, so showing
// the window is left to the caller.
GameObject* Root(const std::string& name, float width, float height) {
    GameObject* go = kit::TemplateRoot(name, {width, height});
    go->SetActive(false);
    return go;
}

// One of the four figures: a small label over a big value.
void Figure(kit::Page& page, kit::Box& column, const std::string& name, TextKey key,
            Ref<Text>& label, Ref<Text>& value) {
    // No spacing between the two texts: the label is aligned to the bottom of its part and the
    // value to the top of its own, so they meet in the middle and read as one figure.
    kit::Box cell = column.Column(name, 0);
    page.Bind(
        "label", label,
        cell.Label("Label", key, {.color = theme::Ink::Soft, .align = TextAnchor::LowerCenter}));
    // The value gets no text here; it is written later through the bound reference. Wrapping is
    // off so that a number stays on one line.
    page.Bind("value", value,
              cell.Text("Value", {.size = FontSize::Title - 2,
                                  .align = TextAnchor::UpperCenter,
                                  .bold = true,
                                  .wrap = false}));
}

// Builds a slot's row with two alternative right-hand parts, the select button and the kept
// ability's name and description. Both are bound to the controller, which can switch between them
// without building the row again.
GameObject* BuildRow() {
    GameObject* go = CreateUiObject("Awaken Info", nullptr);
    kit::Page page("Awaken Info", go);
    kit::Box& root = page.root();
    root.rect()->SetSizeDelta({860, 210});
    root.AsRow(Gap::Medium).Padding(30, 36, Gap::Medium, Gap::Medium);
    root.Height(210);
    // Needs the object's LayoutElement to exist by now, so keep it after the layout calls above.
    // It lets the row take the spare width of its list.
    go->GetComponent<LayoutElement>()->flexibleWidthValue = 1;
    // The card and the slot frame are decoration and ignore pointer hits.
    UiKit::Card(go)->SetRaycastTarget(false);
    auto* row = go->AddComponent<AwakenInfoController>();

    kit::Box slot = root.Column("Slot", 0);
    slot.Size(150, 150).Align(TextAnchor::MiddleCenter);
    UiKit::Slot(slot.go())->SetRaycastTarget(false);
    page.Bind("slotText", row->slotText,
              slot.Text("Level", {.size = FontSize::Button,
                                  .align = TextAnchor::MiddleCenter,
                                  .bold = true,
                                  .wrap = false}));

    kit::Box selection = root.Column("Selection", 0);
    selection.Grow().Align(TextAnchor::MiddleCenter);
    page.Bind("selection", row->selection, selection.go());
    // The label is a format of the slot's level (the controller writes it).
    kit::ButtonParts select = selection.Button("Select Button", TextKey{}, Style::Gold, 44);
    // Wraps the finished button in a second box only to give it a fixed size.
    kit::Box(&page, select.button->gameObject()).Size(500, 132);
    page.Bind("SelectButton", row->SelectButton, select.button);
    page.Bind("selectLabel", row->selectLabel, select.label);

    kit::Box info = root.Column("Information", Gap::Small);
    info.Grow().Align(TextAnchor::MiddleLeft);
    page.Bind("information", row->information, info.go());
    page.Bind("name", row->name, info.Text("Name", {.size = FontSize::Title - 8, .bold = true}));
    page.Bind("desc", row->desc,
              info.Text("Desc", {.color = theme::Ink::Soft, .align = TextAnchor::UpperLeft}));
    // Selection and Information both grow, so with both active they would share the row's width. A
    // fresh row starts with the choice still open.
    info.go()->SetActive(false);
    return go;
}

// The Toggle sits on the root, with the glow as its graphic and the card as its target graphic.
// Turning it on therefore shows the glow with no code of the controller, while the tick is a
// separate object that the toggle does not know.
GameObject* BuildToggle() {
    // One constant for both the rectangle and the layout height, which have to agree.
    constexpr float kHeight = 196;
    GameObject* go = CreateUiObject("Awaken Toggle", nullptr);
    kit::Page page("Awaken Toggle", go);
    kit::Box& root = page.root();
    root.rect()->SetSizeDelta({800, kHeight});
    root.Height(kHeight);
    go->GetComponent<LayoutElement>()->flexibleWidthValue = 1;
    auto* t = go->AddComponent<AwakenToggleController>();
    auto* toggle = go->AddComponent<Toggle>();
    page.Bind("toggle", t->toggle, toggle);
    // The chosen card glows gold round its edge, behind the card.
    kit::Box glow = root.Layer("Chosen", -10);
    auto* glowImg = glow.go()->AddComponent<Image>();
    glowImg->SetColor(theme::Ink::Gold);
    glowImg->cornerRadius = 36;
    glowImg->SetRaycastTarget(false);
    toggle->graphic = glowImg;
    kit::Box card = root.Layer("Card");
    // Raycasts stay as UiKit::Card sets them here, unlike the card in BuildRow; the glow, the mark
    // and the check switch theirs off.
    toggle->targetGraphic = UiKit::Card(card.go());
    card.AsRow(Gap::Large).Padding(34, 30, 18, 18).Align(TextAnchor::MiddleLeft);

    kit::Box mark = card.Column("Mark", 0);
    mark.Size(100, 100);
    UiKit::Slot(mark.go())->SetRaycastTarget(false);
    kit::Box check = mark.Layer("Check", 14);
    auto* checkImg = check.go()->AddComponent<Image>();
    checkImg->SetColor(kConfirmGreen);
    checkImg->cornerRadius = 18;
    checkImg->SetRaycastTarget(false);
    check
        .Text("Tick", {.size = FontSize::Heading + 10,
                       .color = theme::Ink::Light,
                       .align = TextAnchor::MiddleCenter,
                       .bold = true,
                       .wrap = false})
        ->SetText("\xE2\x9C\x94");  // a tick
    page.Bind("check", t->check, check.go());
    // Starts unticked. Only the glow follows the toggle by itself, so code holding t->check has to
    // switch this one.
    check.go()->SetActive(false);

    kit::Box words = card.Column("Words", Gap::Small);
    words.Grow().Align(TextAnchor::MiddleLeft);
    page.Bind("name", t->name, words.Text("Name", {.size = FontSize::Title - 8, .bold = true}));
    page.Bind("desc", t->desc,
              words.Text("Desc", {.color = theme::Ink::Soft, .align = TextAnchor::UpperLeft}));
    return go;
}

}  // namespace

// The controller is a component of the window's root, so the returned pointer lives as long as
// that object does.
AwakenPanelController* AwakenPanelController::Build() {
    kit::Page page("Awaken Panel", Root("Awaken Panel", 980, 1540));
    auto* p = page.root().go()->AddComponent<AwakenPanelController>();
    Frame f = Framed(page, ui_text::AwakenTitle, FontSize::Title);
    page.Bind("title", p->title, f.title);
    page.Bind("closeButton", p->closeButton, f.close);

    kit::Box summary = f.body.Card("Summary", Gap::Small);
    UiKit::Card(summary.go())->SetRaycastTarget(false);
    summary.Padding(Gap::Medium);
    std::array<kit::Box, 2> rows = {summary.Row("Top", Gap::Medium),
                                    summary.Row("Bottom", Gap::Medium)};
    for (kit::Box& r : rows) r.Align(TextAnchor::UpperCenter);
    // Both columns of a row grow, so the figures spread over its width instead of shrinking to
    // their texts.
    const auto half = [&](kit::Box& r, const char* name) {
        kit::Box b = r.Column(name, 0);
        b.Grow();
        return b;
    };
    // Declarators are initialized from left to right, so this order is also the order on screen:
    // level and cap above, next awakening and count below.
    kit::Box a = half(rows[0], "Level"), b = half(rows[0], "Cap"), c = half(rows[1], "Next"),
             d = half(rows[1], "Count");
    Figure(page, a, "Figure", ui_text::AwakenLevel, p->levelLabel, p->level);
    Figure(page, b, "Figure", ui_text::AwakenMaxLevel, p->maxLevelLabel, p->maxLevel);
    Figure(page, c, "Figure", ui_text::AwakenNextLevel, p->nextLabel, p->nextAwakenLevel);
    Figure(page, d, "Figure", ui_text::AwakenCount, p->countLabel, p->masteredAbilitiesCount);

    // Captured by value below, so the lambda stays valid when it is called after Build has
    // returned.
    const std::string first = std::to_string(Awakening::FirstAwakenLevel);
    page.Bind(
        "emptyHint", p->emptyHint,
        f.body.Label("Empty", ui_text::AwakenNoSlot,
                     {.size = FontSize::Heading + 4,
                      .color = theme::Ink::Soft,
                      .align = TextAnchor::MiddleCenter},
                     [first](const std::string& text) { return ReplaceAll(text, "{0}", first); }));
    // Added to the body after the summary and the hint, which puts the list at the bottom of the
    // column.
    kit::Box list = f.body.ScrollList("Slots", 0, 20);
    page.Bind("content", p->content, AsRect(list.go()->transform()));
    return p;
}

AwakenSelectController* AwakenSelectController::Build() {
    kit::Page page("Awaken Select", Root("Awaken Select", 940, 1340));
    auto* w = page.root().go()->AddComponent<AwakenSelectController>();
    // The long titles ("Выберите пробуждение") fit the ribbon a size smaller.
    Frame f = Framed(page, ui_text::AwakenSelectTitle, FontSize::Heading);
    page.Bind("title", w->title, f.title);
    page.Bind("closeButton", w->closeButton, f.close);
    page.Bind("hint", w->hint,
              f.body.Label("Hint", ui_text::AwakenSelectHint,
                           {.color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter}));
    kit::Box offer = f.body.ScrollList("Offer", 0, 18);
    // Allows the chosen ability to be switched off again, so having nothing selected is a state
    // the confirm must handle. BuildToggle sets no group; each offered toggle has to be joined to
    // this one for at most one to be on.
    offer.go()->AddComponent<ToggleGroup>()->allowSwitchOff = true;
    page.Bind("content", w->content, AsRect(offer.go()->transform()));
    kit::ButtonParts confirm =
        f.body.Button("Confirm", ui_text::AwakenConfirm, Style::Confirm, FontSize::Button + 10);
    kit::Box(&page, confirm.button->gameObject()).Size(400, 136);
    page.Bind("confirm", w->confirm, confirm.button);
    return w;
}

// Hands over the builder functions rather than finished objects. It has to run before either path
// is looked up.
void AwakeningTemplates::Register() {
    Resources::Register(AwakenInfoController::kTemplatePath, BuildRow);
    Resources::Register(AwakenToggleController::kTemplatePath, BuildToggle);
}

}  // namespace ashvale
