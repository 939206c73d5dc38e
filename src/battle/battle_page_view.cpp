// The battle page's layout, top to bottom over the running stage: the stage plate (title,
// search progress, map button); the field, left open for taps on the battlefield, with the boss
// button (or in its place the info area) beside the auto-boss switch and the offer shortcuts
// down its left edge; and the board under the battlefield (level, power, experience and hit
// points, the income per minute, and the row the skill bar fills).
#include <array>

#include "battle/bar_row.h"
#include "battle/battle_page.h"
#include "battle/boss_challenge.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/shell/page_kit.h"
#include "progression/quest_label.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;
using theme::Height;

constexpr float kPlateHeight = 212;
constexpr float kBoardHeight = 700;
constexpr float kShortcut = 112;
// Both bar rows take this same title width, so the experience and hit point bars start at the same
// x however long their titles are.
constexpr float kBarTitleWidth = 234;
constexpr Color kPowerInk{0.62f, 0.22f, 0.16f, 1};

// Gives a box its backing but keeps that backing out of hit testing, so a tap on the plate is not
// caught by it. A control placed inside needs a raycast target of its own.
void Plate(kit::Box& box) {
    UiKit::Toast(box.go())->SetRaycastTarget(false);
}

// Creates the StageStatusUi on the plate and hands it back through `s`, since BuildBoard binds the
// rest of its fields. The caller's pointer may be null on entry; it is set before the first Bind
// here.
void BuildStagePlate(kit::Page& page, StageStatusUi*& s) {
    kit::Box plate = page.root().Row("Stage Status", Gap::Medium);
    plate.Height(kPlateHeight).Padding(Gap::Large, Gap::Medium, Gap::Medium, Gap::Medium);
    Plate(plate);
    s = plate.go()->AddComponent<StageStatusUi>();
    kit::Box text = plate.Column("Text", Gap::Medium);
    text.Grow();
    page.Bind("stageTitle", s->stageTitle,
              text.Text("Title", {.color = theme::Ink::Light, .bold = true, .wrap = false}));
    kit::Box search = text.Row("Search", Gap::Medium);
    search.Height(Height::Line);
    Text* searchText = search.Text(
        "Search Text",
        {.size = FontSize::Heading, .color = theme::Ink::Gold, .bold = true, .wrap = false});
    // As wide as its text; the bar takes the rest.
    searchText->GetComponent<LayoutElement>()->flexibleWidthValue = 0;
    page.Bind("searchPoint", s->searchPoint, searchText);
    kit::Box bar = search.Space("Search Bar", 40);
    bar.Grow();
    page.Bind("searchBar", s->searchBar, UiKit::MakeProgressBar(bar.go(), UiKit::BarStyle::Gold));

    // The map button: its icon over its label.
    kit::ButtonParts map = plate.Button("Map Button", ui_text::MapTab, Style::Blue);
    // The button's object already exists, so it is only wrapped in a Box here to reach the size
    // and layout helpers. The same wrapping is used below for labels and texts.
    kit::Box mapBox(&page, map.button->gameObject());
    mapBox.Size(196, 176).AsColumn(0).Padding(0, 0, Gap::Small, Gap::Medium);
    kit::Box icon(&page, mapBox.Picture("Icon", ui_art::MapIcon, 88, 88)->gameObject());
    icon.Size(88, 88);
    // The label came with the button and the picture was added after it. The column stacks its
    // children in sibling order, so without this move the icon would sit under its label.
    icon.go()->transform()->SetAsFirstSibling();
    kit::Box(&page, map.label->gameObject()).Height(Height::Line);
    page.Bind("mapButton", s->mapButton, map.button);
}

// The boss button and the info area share a place; the auto-boss plate is the switch.
constexpr float kBossWidth = 620;
// Builds the row with the boss place on the left and the auto-boss plate on the right. The button
// and the info area are both children of the one "Boss" space, so showing them together would draw
// one over the other.
void BuildBossRow(kit::Page& page, kit::Box& field, BattlePageUiController* c) {
    kit::Box row = field.Row("Boss Row", Gap::Medium);
    row.Height(140).Align(TextAnchor::MiddleCenter);
    // A button, not a bar: alone (before the auto-boss is offered) it keeps its width, centred.
    kit::Box boss = row.Space("Boss", 140);
    // With the auto-boss plate shown the row needs 620 + 364 = 984 units and one gap. With it
    // hidden the row's centre alignment puts the 620 in the middle.
    boss.Width(kBossWidth);
    kit::ButtonParts bossBtn = boss.Button("Boss Btn", ui_text::BossChallenge, Style::Cancel);
    page.Bind("bossBtn", c->bossBtn, bossBtn.button);
    kit::Box info = boss.Column("Info Area", 0).Align(TextAnchor::MiddleCenter);
    info.Padding(Gap::Small);
    Plate(info);
    page.Bind("bossTxt", c->bossTxt,
              info.Label("Text", ui_text::BossComing,
                         {.size = FontSize::Heading,
                          .color = theme::Ink::Gold,
                          .align = TextAnchor::MiddleCenter,
                          .bold = true,
                          .wrap = false}));
    // The whole object is bound, not just its text, so hiding the area takes its backing away too.
    // The text has its own reference because its wording changes from the boss coming to the boss
    // fight.
    page.Bind("infoArea", c->infoArea, info.go());

    kit::Box autoBoss = row.Column("Auto Boss", 0).Padding(Gap::Medium, Gap::Medium, 0, 0);
    autoBoss.Width(364);
    // Unlike the other toast plates this one must take taps, because the Toggle is added to this
    // same object.
    UiKit::Toast(autoBoss.go())->SetRaycastTarget(true);
    kit::Box line = autoBoss.Row("Row", Gap::Small);
    line.Height(Height::Row);
    Text* label = line.Label(
        "Label", ui_text::AutoBoss,
        {.size = FontSize::Small, .color = theme::Ink::Light, .bold = true, .wrap = false});
    kit::Box(&page, label->gameObject()).Grow();
    page.Bind("autoBossLabel", c->autoBossLabel, label);
    kit::Box track = line.Space("Switch", Height::Switch).Width(theme::Width::Switch);
    Image* on = UiKit::SwitchFace(track.go());
    track.go()->GetComponent<Image>()->SetRaycastTarget(false);
    // The whole plate is the toggle; the track shows its state.
    auto* toggle = autoBoss.go()->AddComponent<Toggle>();
    toggle->graphic = Ref<Graphic>(on);
    // Matches the switch face to the toggle's state once at build, so the page does not open with
    // a lit switch while the toggle is off.
    on->SetEnabled(toggle->isOn());
    page.Bind("autoBossBtn", c->autoBossBtn, toggle);
    Text* timer = autoBoss.Text(
        "Timer", {.size = FontSize::Small, .color = theme::Ink::Gold, .bold = true, .wrap = false});
    kit::Box(&page, timer->gameObject()).Height(40);
    page.Bind("autoBossTimerTxt", c->autoBossTimerTxt, timer);
    // Starts hidden, as a stage that is not cleared offers no auto-boss. The toggle, label, track
    // and timer all hang on this object, so they appear and vanish together.
    autoBoss.go()->SetActive(false);
}

// Builds the offer buttons from a table. A new row needs a Ref<Button> in the controller, its icon
// and the field's name for Bind.
void BuildShortcuts(kit::Page& page, kit::Box& field, BattlePageUiController* c) {
    kit::Box column = field.Column("Shortcuts", Gap::Small);
    column.Width(kShortcut);
    const struct {
        const char* name;
        const char* icon;
        // A reference to the controller's own field, so binding through the row fills the
        // controller directly and nothing has to be copied back.
        Ref<Button>& slot;
        const char* field;
    } shortcuts[] = {
        {"First Pay Btn", ui_art::FirstPayIcon, c->FirstPayBtn, "FirstPayBtn"},
        {"Login Bonus Btn", ui_art::LoginBonusIcon, c->LoginBonusBtn, "LoginBonusBtn"},
        {"Vip Btn", ui_art::VipIcon, c->vipBtn, "vipBtn"},
        {"Spirits Gacha Btn", ui_art::SpiritsGachaIcon, c->spiritsGachaBtn, "spiritsGachaBtn"}};
    for (const auto& s : shortcuts) {
        kit::Box b = column.Space(s.name, kShortcut);
        Image* back = UiKit::Slot(b.go());
        // The slot's backing is what a tap hits, and it is also the button's target graphic; the
        // icon is only a layer over it.
        back->SetRaycastTarget(true);
        UiKit::Icon(b.Layer("Icon", 10).go(), s.icon, 104, 104);
        auto* button = b.go()->AddComponent<Button>();
        button->targetGraphic = Ref<Graphic>(back);
        page.Bind(s.field, s.slot, button);
    }
}

// Binds the lower half of the same StageStatusUi that BuildStagePlate made, so one component
// serves the plate at the top and the board at the bottom. `s` is dereferenced without a check and
// must not be null.
void BuildBoard(kit::Page& page, StageStatusUi* s) {
    kit::Box board = page.root().Column("Board", Gap::Medium);
    board.Height(kBoardHeight).Padding(Gap::Window, Gap::Window, Gap::Large, Gap::Large);
    // The board takes taps itself, so a tap between its parts stops here instead of reaching the
    // battlefield.
    UiKit::Panel(board.go())->SetRaycastTarget(true);

    kit::Box top = board.Row("Top", Gap::Medium);
    top.Height(140);
    kit::Box portrait = top.Space("Portrait", 140).Width(140);
    UiKit::Slot(portrait.go())->SetRaycastTarget(false);
    UiKit::Icon(portrait.Layer("Icon", 18).go(), ui_art::HeroPortrait, 104, 104);
    kit::Box level = top.Column("Level", 0);
    level.Grow();
    constexpr kit::TextStyle kTitle{
        .size = FontSize::Small, .color = theme::Ink::Soft, .bold = true, .wrap = false};
    Text* lvTitle = level.Label("Title", ui_text::StatusLevel, kTitle);
    // The title's 50 and the value row's 90 fill the 140 of the top row exactly, as the column has
    // no gap. The power column uses the same split to keep both titles and both values level;
    // change them together.
    kit::Box(&page, lvTitle->gameObject()).Height(50);
    page.Bind("lvTitle", s->lvTitle, lvTitle);
    kit::Box lvRow = level.Row("Value", Gap::Medium);
    lvRow.Height(90);
    Text* lv = lvRow.Text("Lv", {.size = 60, .bold = true, .wrap = false});
    // A fixed width keeps the level cap beside it from shifting when the level gains a digit.
    kit::Box(&page, lv->gameObject()).Width(130);
    page.Bind("lvValue", s->lvValue, lv);
    Text* cap =
        lvRow.Text("Max Lv", {.size = FontSize::Heading, .color = theme::Ink::Soft, .wrap = false});
    kit::Box(&page, cap->gameObject()).Grow();
    page.Bind("maxLvValue", s->maxLvValue, cap);
    kit::Box power = top.Column("Power", 0);
    power.Width(330);
    // A copy of the shared title style with only the alignment changed, so a change to kTitle
    // reaches both titles.
    kit::TextStyle right = kTitle;
    right.align = TextAnchor::MiddleRight;
    Text* powerTitle = power.Label("Title", ui_text::StatusPower, right);
    kit::Box(&page, powerTitle->gameObject()).Height(50);
    page.Bind("powerTitle", s->powerTitle, powerTitle);
    Text* pw = power.Text("Value", {.size = 60,
                                    .color = kPowerInk,
                                    .align = TextAnchor::MiddleRight,
                                    .bold = true,
                                    .wrap = false});
    kit::Box(&page, pw->gameObject()).Height(90);
    page.Bind("powerValue", s->powerValue, pw);

    const struct {
        const char* name;
        TextKey title;
        UiKit::BarStyle style;
        Ref<Text>&titleRef, &value;
        Ref<UiKit::ProgressBar>& bar;
    } bars[] = {
        {"Exp", ui_text::StatusExp, UiKit::BarStyle::Blue, s->expTitle, s->expValue, s->expSlider},
        {"Hp", ui_text::StatusHp, UiKit::BarStyle::Green, s->hpTitle, s->hpValue, s->hpSlider}};
    for (const auto& b : bars) {
        const BarRowParts parts =
            BarRow(board, b.name, b.title, {.size = FontSize::Small, .bold = true, .wrap = false},
                   kBarTitleWidth, b.style, FontSize::Small);
        page.Bind("title", b.titleRef, parts.title);
        page.Bind("bar", b.bar, parts.bar);
        page.Bind("value", b.value, parts.value);
    }

    kit::Box incomes = board.Row("Income", Gap::Medium);
    incomes.Height(90);
    const struct {
        const char* name;
        const char* icon;
        Ref<Text>& text;
        const char* field;
    } rows[] = {{"Exp Income", ui_art::SoulIcon, s->earnExp, "earnExp"},
                {"Gold Income", ui_art::GoldIcon, s->earnGold, "earnGold"}};
    for (const auto& in : rows) {
        kit::Box card = incomes.Row(in.name, Gap::Small).Padding(Gap::Medium, Gap::Small, 0, 0);
        card.Grow();
        // Growing shares out only the width left after the preferred widths, so a long amount
        // would widen its card at the other's cost. From zero both get the same: 900 units to
        // share give 450 each.
        card.go()->GetComponent<LayoutElement>()->preferredWidthValue = 0;  // halves
        UiKit::Card(card.go())->SetRaycastTarget(false);
        kit::Box(&page, card.Picture("Icon", in.icon, 64, 64)->gameObject()).Size(64, 64);
        Text* t = card.Text("Text", {.size = FontSize::Small, .bold = true});
        kit::Box(&page, t->gameObject()).Grow();
        page.Bind(in.field, in.text, t);
    }
    // The skill bar's row (another page's part fills it).
    (void)board.Space("Skills", 170);
}
}  // namespace

// Builds the page while the panel is inactive, so the controller and the status component do not
// wake before their references are bound. The panel's earlier state is put back at the end: a
// hidden panel stays hidden.
void BattlePage::Build(GameObject* panel) {
    const bool wasActive = panel->activeSelf();
    panel->SetActive(false);
    kit::Page page("Battle Page", panel->transform());
    kit::Box& root = page.root();
    root.AsColumn(Gap::Medium).Padding(Gap::Small, Gap::Small, Gap::Small, Gap::Small);
    auto* c = root.go()->AddComponent<BattlePageUiController>();
    // The auto-boss's end timer runs whichever page is shown, so it lives beside the shell.
    if (!FindObjectOfType<AutoBossController>())
        GameObject::Create("Auto Boss Controller")->AddComponent<AutoBossController>();
    // Set by BuildStagePlate and needed by BuildBoard, so the plate comes first. The root is a
    // column, which makes the order of these calls the order on the screen as well.
    StageStatusUi* status = nullptr;
    BuildStagePlate(page, status);
    // The battlefield shows through the field, which takes no taps of its own.
    kit::Box field = root.Column("Field", Gap::Medium).Align(TextAnchor::UpperLeft);
    // The field takes the height that the plate and the board leave. On a page 1600 units tall
    // that is 1600 - 212 - 700 = 688, less the gaps and the padding.
    field.Grow();
    BuildBossRow(page, field, c);
    // The offer shortcuts down the left edge; beside them, at the bottom over the grass, the
    // quest label.
    kit::Box middle = field.Row("Middle", Gap::Small).Align(TextAnchor::UpperLeft);
    // Takes the rest of the field under the 140 of the boss row, giving the shortcut column its
    // height.
    middle.Grow();
    BuildShortcuts(page, middle, c);
    (void)QuestLabel::Build(middle);
    BuildBoard(page, status);
    panel->SetActive(wasActive);
}

}  // namespace ashvale
