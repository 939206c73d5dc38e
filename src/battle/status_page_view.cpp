// The status page's layout, top to bottom: the hero's card (portrait, level, power,
// experience), the two tabs (growth rates and attributes; combat stats), the rebirth button;
// then the rebirth window over it: what the rebirth gives, the next life's rates with their
// locks and the re-roll, and the two ways to be reborn.
#include <span>

#include "battle/bar_row.h"
#include "battle/status_page.h"
#include "engine/ui/layout.h"
#include "foundation/screens/settings_panel.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;
using theme::Height;

// It is constexpr, so a caller that needs another alignment copies it and changes the copy, as the
// power title and the caps in the rebirth window do.
constexpr kit::TextStyle kTitle{.size = FontSize::Small, .color = theme::Ink::Soft, .wrap = false};
constexpr kit::TextStyle kValue{
    .size = FontSize::Heading, .align = TextAnchor::MiddleRight, .bold = true, .wrap = false};
constexpr kit::TextStyle kHeading{.size = FontSize::Heading, .bold = true, .wrap = false};
constexpr Color kPowerInk{0.80f, 0.45f, 0.10f, 1};
constexpr Color kSoulInk{0.20f, 0.55f, 0.42f, 1};
constexpr Color kWarningInk{0.75f, 0.25f, 0.22f, 1};
constexpr float kRowHeight = 72;
constexpr float kIcon = 56;

// The icon is a bare name; IconPath puts the skill icons' folder in front of it.
struct Row {
    const char* icon;
    TextKey title;
};
// In the order of StatusManager::Stat.
constexpr std::array<Row, StatusManager::kStats> kStatRows = {{
    {"str", ui_text::StatusStr},
    {"dex", ui_text::StatusDex},
    {"int", ui_text::StatusInt},
    {"com", ui_text::StatusCom},
    {"hp", ui_text::StatusHp},
    {"atk", ui_text::StatusAtk},
    {"def", ui_text::StatusDef},
    {"crt", ui_text::StatusCrt},
    {"hit", ui_text::StatusHit},
    {"avd", ui_text::StatusAvd},
    {"cd", ui_text::StatusCdRed},
    {"survive", ui_text::StatusHpRec},
    {"mag", ui_text::StatusMag},
    {"mad", ui_text::StatusMad},
    {"arm", ui_text::StatusAmr},
    {"pen", ui_text::StatusPen},
    {"res", ui_text::StatusRes},
}};
// Growth rates in the order str, dex, int, com.
constexpr std::array<Row, 4> kRateRows = {{{"str", ui_text::StatusStrRate},
                                           {"dex", ui_text::StatusDexRate},
                                           {"int", ui_text::StatusIntRate},
                                           {"com", ui_text::StatusComRate}}};
// Rolls in the order str, com, dex, int.
constexpr std::array<Row, 4> kRollRows = {{{"str", ui_text::RebornStrRoll},
                                           {"com", ui_text::RebornComRoll},
                                           {"dex", ui_text::RebornDexRoll},
                                           {"int", ui_text::RebornIntRoll}}};

std::string IconPath(const char* name) {
    return std::string(ui_art::kSkillIconFolder) + name;
}

// Icon, title, and the value at the end of the row.
Text* ValueRow(kit::Box& column, const std::string& name, const Row& row) {
    // The icon and the value have fixed widths and the title takes what is left, so the values of
    // the rows in one column line up whatever the language.
    kit::Box r = column.Row(name, Gap::Small);
    r.Height(kRowHeight);
    // The picture is asked for at 64, then its box is set to kIcon: 56 inside a row of 72 leaves 8
    // above and 8 below.
    kit::Box(&column.page(), r.Picture("Icon", IconPath(row.icon), 64, 64)->gameObject())
        .Size(kIcon, kIcon);
    kit::Box(&column.page(), r.Label("Title", row.title, kTitle)->gameObject()).Grow();
    Text* value = r.Text("Value", kValue);
    kit::Box(&column.page(), value->gameObject()).Width(120);
    return value;
}

// One row a line, so every language's titles have the room.
void Rows(kit::Box& column, const std::string& prefix, std::span<const Row> rows,
          std::span<Ref<Text>> values, const char* field) {
    // Row i binds values[i], and nothing checks the lengths, so `values` must be at least as long
    // as `rows`. The names count from 0 in each call: "Stat 0" exists both among the attributes
    // and in the combat list, so a search by name has to start from the right card.
    for (std::size_t i = 0; i < rows.size(); ++i)
        column.page().Bind(field, values[i],
                           ValueRow(column, prefix + " " + std::to_string(i), rows[i]));
}

// A switch of its own, without a label: a tap target of the minimum size round the track.
Toggle* LockSwitch(kit::Box& row) {
    // Returns the toggle on the outer box, not on the visible track, so the area that answers a
    // tap is larger than the picture of the switch.
    kit::Box lock = row.Space("Lock", theme::kMinTap).Width(theme::Width::Switch + Gap::Medium);
    auto* face = lock.go()->AddComponent<Image>();
    // Fully transparent: this image draws nothing and is there so that the whole box can be hit.
    face->SetColor(Color{0, 0, 0, 0});
    kit::Box track =
        lock.Pin("Switch", {0.5f, 0.5f}, {0, 0}, {theme::Width::Switch, theme::Height::Switch});
    Image* on = UiKit::SwitchFace(track.go());
    // The track lies over the face. Were it a raycast target too, it would take the taps in the
    // middle of the box ahead of the face.
    track.go()->GetComponent<Image>()->SetRaycastTarget(false);
    auto* toggle = lock.go()->AddComponent<Toggle>();
    toggle->targetGraphic = Ref<Graphic>(face);
    toggle->graphic = Ref<Graphic>(on);
    // The graphic was handed over after the toggle was made, so its visibility is brought in line
    // with the toggle's state by hand.
    on->SetEnabled(toggle->isOn());
    return toggle;
}

// Builds the card in reading order and binds its parts to the controller's fields. The texts get
// no numbers here; filling them is left to the controller.
void BuildHead(kit::Page& page, StatusManager* c) {
    kit::Box head = page.root().Card("Head");
    kit::Box top = head.Row("Top", Gap::Medium);
    // Room for the tallest columns: a title of 50 over a value of 90 makes 140.
    top.Height(150);
    kit::Box emblem = top.Space("Emblem", 150).Width(150);
    UiKit::Slot(emblem.go())->SetRaycastTarget(false);
    // An inset of 15 on both sides of the 150 slot leaves 120, the portrait's size.
    UiKit::Icon(emblem.Layer("Icon", 15).go(), ui_art::HeroPortrait, 120, 120);
    kit::Box level = top.Column("Level", 0);
    level.Grow();
    kit::Box(&page, level.Label("Title", ui_text::StatusLevel, kTitle)->gameObject()).Height(50);
    Text* lv = level.Text("Value", {.size = 72, .bold = true, .wrap = false});
    kit::Box(&page, lv->gameObject()).Height(90);
    // This binding finds the text by its child name under the level column, so "Title" has to
    // match the name given to the label above.
    page.Bind("levelTitle", c->levelTitle, level.go(), "Title");
    page.Bind("levelValue", c->levelValue, lv);
    kit::Box power = top.Column("Power", 0);
    power.Width(360);
    kit::TextStyle powerTitle = kTitle;
    powerTitle.align = TextAnchor::MiddleRight;
    kit::Box(&page, power.Label("Title", ui_text::StatusPower, powerTitle)->gameObject())
        .Height(50);
    Text* pw = power.Text("Value", {.size = 64,
                                    .color = kPowerInk,
                                    .align = TextAnchor::MiddleRight,
                                    .bold = true,
                                    .wrap = false});
    kit::Box(&page, pw->gameObject()).Height(90);
    page.Bind("powerValue", c->powerValue, pw);

    // BarRow makes the bar together with its value text; the two come back as parts and go to
    // separate fields, as the controller sets them separately.
    const BarRowParts exp = BarRow(head, "Exp", ui_text::StatusExp, kTitle, 174,
                                   UiKit::BarStyle::Green, FontSize::Fine);
    page.Bind("expSlider", c->expSlider, exp.bar);
    page.Bind("expValue", c->expValue, exp.value);
}

// Builds the tab row and both pages. Neither page is hidden here: the controller gets them in
// tabPages under the same index as the tab that opens them.
void BuildTabs(kit::Page& page, StatusManager* c) {
    kit::Box row = page.root().Row("Tabs", Gap::Small);
    row.Height(Height::Row);
    // The shared group makes the tabs exclusive: turning one on turns the other off.
    auto* group = row.go()->AddComponent<ToggleGroup>();
    // The order must be that of BaseTab and BattleTab, because the index into these arrays is also
    // the index into c->tabs, which belongs with c->tabPages.
    constexpr TextKey kKeys[StatusManager::kTabs] = {ui_text::StatusBaseTab,
                                                     ui_text::StatusBattleTab};
    constexpr const char* kNames[StatusManager::kTabs] = {"Base Tab", "Battle Tab"};
    for (int i = 0; i < StatusManager::kTabs; ++i) {
        kit::Box tab = row.Space(kNames[i], Height::Row);
        Image* back = UiKit::SlicedImage(tab.go(), "UI/Kit/Tab/Normal");
        // The normal face takes the taps for the whole tab; the selected face above it lets them
        // through, so a tab answers in either state.
        back->SetRaycastTarget(true);
        Image* on = UiKit::SlicedImage(tab.Layer("Selected").go(), "UI/Kit/Tab/Selected");
        on->SetRaycastTarget(false);
        // The label is made after both faces, which puts it in front of them.
        page.Bind("tabLabels", c->tabLabels[i],
                  tab.Label("Label", kKeys[i],
                            {.size = FontSize::Body,
                             .color = theme::Ink::Light,
                             .align = TextAnchor::MiddleCenter,
                             .bold = true,
                             .wrap = false}));
        auto* toggle = tab.go()->AddComponent<Toggle>();
        toggle->targetGraphic = Ref<Graphic>(back);
        toggle->graphic = Ref<Graphic>(on);
        toggle->SetGroup(group);
        page.Bind("tabs", c->tabs[i], toggle);
    }

    // The growth rates and the attributes, then the combat stats.
    kit::Box base = page.root().Column("Base Page");
    base.Grow();
    kit::Box grow = base.Card("Growth");
    grow.Label("Title", ui_text::StatusGrowth, kHeading);
    Rows(grow, "Rate", kRateRows, c->rateValues, "rateValues");
    kit::Box attributes = base.Card("Attributes");
    // The stat table and the value array are cut at the same place, kAttributes, here and for the
    // combat list below. Moving one cut without the other would show values under the wrong
    // titles.
    Rows(attributes, "Stat", std::span(kStatRows).first(StatusManager::kAttributes),
         std::span(c->statValues).first(StatusManager::kAttributes), "statValues");
    page.Bind("tabPages", c->tabPages[StatusManager::BaseTab], base.go());

    kit::Box battle = page.root().Column("Battle Page");
    battle.Grow();
    // Thirteen rows: they scroll where the sheet is short.
    kit::Box card = battle.Card("Combat");
    // The card takes the height left on the page, which gives the list inside it a bounded area to
    // scroll in.
    card.Grow();
    kit::Box combat = card.ScrollList("List", 0, Gap::Small);
    combat.Padding(0, Gap::Large, 0, 0);  // the values clear of the scroll bar
    // Both spans start at kAttributes. With 17 stats and 13 rows here that is 4, so "hp" is row 0
    // of this list and still binds statValues[4].
    Rows(combat, "Stat", std::span(kStatRows).subspan(StatusManager::kAttributes),
         std::span(c->statValues).subspan(StatusManager::kAttributes), "statValues");
    page.Bind("tabPages", c->tabPages[StatusManager::BattleTab], battle.go());
}

// Fills the window's body from top to bottom; the order of the calls is the order on the screen.
// As in the rest of the page, the controls are only bound here, and what they do is left to the
// controller.
void BuildRebirthWindow(kit::Page& page, StatusManager* c) {
    // The window keeps the back stack itself, so closing it also leaves the rebirth screen.
    kit::WindowParts w =
        page.Window("Reborn Window", ui_text::RebornTitle, {theme::Width::Window, 1560}, false);
    w.root->AddComponent<RebornWindow>();
    page.Bind("rebornWindow", c->rebornWindow, w.root);
    page.Bind("closeBtn", c->closeBtn, w.CloseButton());
    kit::Box& body = w.body;
    body.Label("Desc", ui_text::RebornDesc,
               {.color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter});

    // What the rebirth gives: the level kept and the soul, with the talents behind them.
    kit::Box gain = body.Card("Gain");
    kit::Box both = gain.Row("Both", Gap::Medium);
    // The name of 50 and the value of 90 add up to 140 in both columns, so the level and the soul
    // stand on one line.
    both.Height(140);
    constexpr kit::TextStyle kName{.size = FontSize::Small,
                                   .color = theme::Ink::Soft,
                                   .align = TextAnchor::MiddleCenter,
                                   .wrap = false};
    kit::Box kept = both.Column("Kept", 0);
    kept.Grow();
    kit::Box(&page, kept.Label("Name", ui_text::RebornKeptLevel, kName)->gameObject()).Height(50);
    Text* keptValue =
        kept.Text("Value", {.size = 72, .align = TextAnchor::MiddleCenter, .bold = true});
    kit::Box(&page, keptValue->gameObject()).Height(90);
    page.Bind("defaltLvValue", c->defaltLvValue, keptValue);
    kit::Box soul = both.Column("Soul", 0);
    soul.Grow();
    kit::Box(&page, soul.Label("Name", ui_text::RebornSoul, kName)->gameObject()).Height(50);
    kit::Box soulRow = soul.Row("Value", Gap::Small).Align(TextAnchor::MiddleCenter);
    soulRow.Height(90);
    kit::Box(&page, soulRow.Picture("Icon", ui_art::SoulIcon, 72, 72)->gameObject()).Size(72, 72);
    Text* soulValue =
        soulRow.Text("Value", {.size = 64, .color = kSoulInk, .bold = true, .wrap = false});
    // A fixed width keeps the centred icon and number from shifting as the number gains digits.
    kit::Box(&page, soulValue->gameObject()).Width(240);
    page.Bind("rebornSoulValue", c->rebornSoulValue, soulValue);
    kit::Box caps = gain.Row("Caps", Gap::Small);
    caps.Height(Height::Line);
    // The field comes in as a reference to the controller's own Ref, since the binding has to fill
    // that one and not a copy. The lambda holds references to locals and is used only within this
    // function.
    const auto cap = [&](const char* name, TextKey key, Ref<Text>& value, const char* field) {
        kit::TextStyle title = kTitle;
        title.align = TextAnchor::MiddleRight;
        kit::Box(&page, caps.Label(std::string(name) + " Title", key, title)->gameObject()).Grow();
        Text* v = caps.Text(name, {.bold = true, .wrap = false});
        kit::Box(&page, v->gameObject()).Width(90);
        page.Bind(field, value, v);
    };
    cap("Max Level", ui_text::RebornMaxLevel, c->maxLevelValue, "maxLevelValue");
    cap("Max Grow", ui_text::RebornMaxGrow, c->maxGrowValue, "maxGrowValue");

    // The next life's growth rates, with their locks (VIP card) and the re-roll.
    kit::Box rolls = body.Card("Rolls");
    kit::Box title = rolls.Row("Title", Gap::Small);
    title.Height(Height::Line);
    kit::Box(&page, title.Label("Title", ui_text::StatusGrowth, kHeading)->gameObject()).Grow();
    Text* sum = title.Text("Sum", kValue);
    kit::Box(&page, sum->gameObject()).Width(120);
    page.Bind("growValue", c->growValue, sum);
    // Index i follows kRollRows, not kRateRows: rollValues[1] and rollLocks[1] belong to "com",
    // while rateValues[1] belongs to "dex".
    for (std::size_t i = 0; i < kRollRows.size(); ++i) {
        kit::Box row = rolls.Row("Roll " + std::to_string(i), Gap::Small);
        // At least the minimum tap height, so the lock's whole tap area fits in the row.
        row.Height(theme::kMinTap);
        kit::Box(&page, row.Picture("Icon", IconPath(kRollRows[i].icon), 64, 64)->gameObject())
            .Size(kIcon, kIcon);
        kit::Box(&page, row.Label("Title", kRollRows[i].title, kTitle)->gameObject()).Grow();
        Text* value = row.Text("Value", kValue);
        kit::Box(&page, value->gameObject()).Width(120);
        page.Bind("rollValues", c->rollValues[i], value);
        // LockSwitch adds its box to the row after the value, which places the lock at the end. A
        // lock is built in all four rows, whatever the VIP card says.
        page.Bind("rollLocks", c->rollLocks[i], LockSwitch(row));
    }
    Text* hint = rolls.Label(
        "Hint", ui_text::RebornNothingToGrow,
        {.size = FontSize::Small, .color = kWarningInk, .align = TextAnchor::MiddleCenter});
    // Starts hidden. It is bound all the same, so the controller can turn it on later.
    hint->gameObject()->SetActive(false);
    page.Bind("rollHint", c->rollHint, hint);
    kit::ButtonParts reroll = rolls.Button("Refresh Btn", ui_text::RebornReroll, Style::Blue);
    kit::Box(&page, reroll.button->gameObject()).Width(theme::Width::Button);
    page.Bind("refreshBtn", c->refreshBtn, reroll.button);

    // Rebirth, or rebirth after an ad for more skill points.
    kit::Box actions = body.Row("Actions", Gap::Medium);
    // The ad column has a description under its button and is the taller one; aligning to the top
    // keeps the two buttons level.
    actions.Align(TextAnchor::UpperCenter);
    kit::Box plain = actions.Column("Plain", Gap::Small);
    plain.Grow();
    page.Bind("rebornBtn", c->rebornBtn,
              plain.Button("Reborn Btn", ui_text::RebornConfirm, Style::Confirm).button);
    kit::Box ad = actions.Column("Ad", Gap::Small);
    ad.Grow();
    // Halves of the row, whatever the labels ask for.
    for (kit::Box* half : {&plain, &ad})
        half->go()->GetComponent<LayoutElement>()->preferredWidthValue = 0;
    kit::ButtonParts adBtn =
        ad.Button("Ads Reborn Btn", ui_text::RebornAd, Style::Gold, FontSize::Body);
    // Two lines where the language needs them ("Усиленное / перерождение").
    adBtn.label->SetHorizontalOverflow(Text::Overflow::Wrap);
    // Draws two lines closer together, so a wrapped label takes less of the button's height.
    adBtn.label->SetLineSpacing(0.9f);
    page.Bind("adsRebornBtn", c->adsRebornBtn, adBtn.button);
    ad.Label(
        "Ads Desc", ui_text::RebornAdDesc,
        {.size = FontSize::Small, .color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter});
}
}  // namespace

// Adds the controller to the panel, builds the page and the windows round it, and returns the
// controller with its fields bound. The panel is inactive for the whole build and then gets back
// the state it came with.
StatusManager* StatusManager::Build(GameObject* panel) {
    // The shell gives every page a framed sheet titled with its tab; the page fills the sheet.
    Transform* frameT = panel->transform()->Find("Frame");
    // A panel without a "Frame" child is used as the sheet itself.
    GameObject* frame = frameT ? frameT->gameObject() : panel;
    // The sheet's own content is hidden, not destroyed, and the page is built beside it under the
    // same frame.
    if (Transform* content = frame->transform()->Find("Content"))
        content->gameObject()->SetActive(false);
    // Read before the panel is switched off, so that a page which came hidden stays hidden after
    // the build.
    const bool wasActive = panel->activeSelf();
    panel->SetActive(false);  // the controller wakes once its fields are set
    auto* c = panel->AddComponent<StatusManager>();

    kit::Page page("Status Page", frame->transform());
    kit::Box& root = page.root();
    // The top padding of 150 is far wider than the other edges: it keeps the column clear of the
    // sheet's title.
    root.AsColumn(Gap::Medium).Padding(Gap::Large, Gap::Large, 150, Gap::Large);

    // Pinned to the top right corner, with offsets pointing inwards, so the button takes no place
    // in the column.
    kit::Box gear = root.Pin("Settings Btn", {1, 1}, {-100, -78}, {110, 110});
    Button* settings = UiKit::MakeButton(gear.go(), Style::Neutral);
    UiKit::Icon(gear.Pin("Icon", {0.5f, 0.5f}, {0, 4}, {74, 74}).go(), ui_art::SettingsIcon, 74,
                74);
    page.Bind("settingsBtn", c->settingsBtn, settings);

    BuildHead(page, c);
    BuildTabs(page, c);
    kit::ButtonParts open = root.Button("Reborn Wnd Btn", ui_text::RebornOpen, Style::Gold);
    // Wide enough for the level it waits for in every language.
    kit::Box(&page, open.button->gameObject()).Width(800);
    // The label is bound as well as the button because its text changes: below the rebirth level
    // it names the level needed.
    page.Bind("rebornWndBtn", c->rebornWndBtn, open.button);
    page.Bind("rebornWndBtnText", c->rebornWndBtnText, open.label);
    // Built last, so the window lies in front of the page's other parts.
    BuildRebirthWindow(page, c);

    // The settings window of the main screen, over the whole shell.
    if (Transform* ui = panel->transform()->root()) {
        auto* window = SettingsPanelUiController::Build(ui, true);
        // Taking over Modal's index puts the settings just behind it, so dialogs still open on
        // top. If Modal is at 5 and the window was added at 6, the window moves to 5 and Modal to
        // 6.
        if (Transform* modal = ui->Find("Modal"))
            window->transform()->SetSiblingIndex(modal->GetSiblingIndex());
        Ref<SettingsPanelUiController> ref(window);
        // The closure keeps a Ref and tests it on each call, so a call after the window is
        // destroyed does nothing. On a panel without a root, openSettings is not set here at all.
        c->openSettings = [ref] {
            if (ref) ref->OpenWnd();
        };
    }
    // If the panel was active, the controller wakes at this point and finds its fields bound and
    // openSettings in place.
    panel->SetActive(wasActive);
    return c;
}

}  // namespace ashvale
