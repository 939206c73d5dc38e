// The exception-stage windows' layouts. Each is a framed dialog with its title ribbon and a
// body column, opened on the modal layer (whose dim lies under it): the info window (the
// level's name and time, its rewards, monsters and boosts, the leaf price and the buttons),
// the leaving dialog, the end popups with their rewards, and the completion popup.
#include <algorithm>

#include "battle/exstage_windows.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

// The side of a reward's square slot. Four of them stand in one row, so the slots alone take 4 x
// 150 = 600 of the body's width, before the three gaps between them.
constexpr float kReward = 150;
// Leaves (150 - 104) / 2 = 23 of the slot visible on each side of the icon.
constexpr float kRewardIcon = 104;
// Must stay larger than ExStageInfo::kPortrait: a portrait of 150 in a holder of 170 keeps a
// margin of 10 on each side.
constexpr float kHolder = 170;
constexpr float kLeaf = 64;
constexpr float kAdIcon = 48;
// Portrait indexes run from 0 to 3. Raising this widens the row by 170 and a gap for each holder,
// and the row does not wrap.
constexpr int kMonsterHolders = 4;
// Keep it even. The height of the properties block comes from the integer division kPropertyRows /
// 2, so 13 would still reserve six lines while the left column got seven rows.
constexpr int kPropertyRows = 12;
// The anomaly's crimson for its name, the red of a price or a boost.
constexpr Color kAnomalyInk{0.62f, 0.16f, 0.30f, 1};
constexpr Color kWarningInk{0.80f, 0.25f, 0.22f, 1};
// The alpha of 0.55 tints the glow picture and lets the panel show through it.
constexpr Color kGlow{1, 0.85f, 0.45f, 0.55f};
constexpr kit::TextStyle kHeading{.size = FontSize::Heading, .bold = true};
// Buttons that say longer things ("Get leaves", "Claim double"): a size smaller.
constexpr float kLongButtonFont = FontSize::Small + 4;

// A framed dialog template under construction: its root of `size` (the template itself), the
// page that binds its fields, the wooden panel with the title ribbon, and the body column.
struct Dialog {
    Dialog(const std::string& name, Vector2 size, TextKey titleKey)
        : root(kit::TemplateRoot(name, size)), page(name, root), frame(page.root()), body(frame) {
        // The ribbon leaves 200 of the dialog's width free, up to a cap of 720: a dialog 800 wide
        // gets a ribbon of 600, one 1000 wide gets 720 and not 800.
        const kit::FrameParts parts =
            kit::Frame(frame, {.ribbonWidth = std::min(size.x - 200, 720.0f),
                               .title = titleKey,
                               .gap = Gap::Small,
                               .underRibbon = Gap::Small});
        // From here on, children added to the body flow under the ribbon. Things that must stay
        // out of that flow, such as the close button or the glow, are pinned to the frame instead.
        body = parts.body;
        title = parts.title;
    }
    // Boxes are created with the address of their page, so the boxes of a copied dialog would go
    // on referring to the first dialog's page. The builders keep one Dialog on the stack and
    // return its root.
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Keep this declaration order. Members are initialized in it whatever order the constructor
    // lists, and each one is built from those before it.
    GameObject* root;
    kit::Page page;
    kit::Box frame, body;
    Text* title = nullptr;
};

// A reward: its icon in a slot, the amount under it.
Text* Reward(kit::Box& row, const std::string& name, const std::string& icon) {
    // The column has no gap, so its height is exactly the slot plus one text line. Rewards gives
    // its row the same sum; change both together.
    kit::Box cell = row.Column(name, 0);
    cell.Size(kReward, kReward + theme::Height::Line);
    kit::Box slot = cell.Column("Slot", 0).Align(TextAnchor::MiddleCenter);
    slot.Height(kReward);
    // The slot is decoration: with the raycast target off it does not catch pointer input.
    UiKit::Slot(slot.go())->SetRaycastTarget(false);
    // Picture hands back the image, so its object is wrapped in a Box again to fix the size it
    // takes in the layout.
    kit::Box(&row.page(), slot.Picture("Icon", icon, static_cast<int>(kRewardIcon),
                                       static_cast<int>(kRewardIcon))
                              ->gameObject())
        .Size(kRewardIcon, kRewardIcon);
    // Starts without text; the window's component writes the amount through the bound field.
    // Wrapping is off because the cell has room for a single line.
    Text* amount = cell.Text("Amount", {.size = FontSize::Heading,
                                        .align = TextAnchor::MiddleCenter,
                                        .bold = true,
                                        .wrap = false});
    kit::Box(&row.page(), amount->gameObject()).Height(theme::Height::Line);
    return amount;
}

// The four rewards of a level or a fight, centred in one row.
kit::Box Rewards(kit::Box& body, Ref<Text>& crystal, Ref<Text>& gold, Ref<Text>& soul,
                 Ref<Text>& spirit) {
    // The cells' names matter beyond this function: BuildEnd finds the spirit cell by the name
    // "Spirit". The four references share one type, so swapped arguments would compile and show
    // amounts under the wrong icons.
    kit::Box row = body.Row("Rewards", Gap::Medium).Align(TextAnchor::MiddleCenter);
    row.Height(kReward + theme::Height::Line);
    kit::Page& page = body.page();
    page.Bind("crystal", crystal, Reward(row, "Crystal", ui_art::CrystalIcon));
    page.Bind("gold", gold, Reward(row, "Gold", ui_art::GoldIcon));
    page.Bind("soul", soul, Reward(row, "Soul", ui_art::SoulIcon));
    page.Bind("spirit", spirit, Reward(row, "Spirit", ui_art::Spirit));
    return row;
}

// A text the controller fills, at its own width at the end of a row.
Text* Value(kit::Box& row, const std::string& name, float width, Color color) {
    // The fixed width and right alignment keep the number at the row's end while its digits
    // change. The label before it is usually set to grow and takes what is left. With wrapping
    // off, a text wider than `width` is not broken into lines, so choose it for the longest value.
    Text* t = row.Text(name, {.size = FontSize::Heading,
                              .color = color,
                              .align = TextAnchor::MiddleRight,
                              .bold = true,
                              .wrap = false});
    kit::Box(&row.page(), t->gameObject()).Width(width);
    return t;
}

// Calls on the body, from top to bottom, give the order on screen. No part of this column grows in
// height, unlike the dialogs that use Message, so a new row needs its height added to the 1720.
GameObject* BuildInfo() {
    Dialog d("ExStageInfo", {theme::Width::Window, 1720}, ui_text::ExInfoTitle);
    GameObject* root = d.root;
    kit::Page& page = d.page;
    auto* w = root->AddComponent<ExStageInfo>();
    page.Bind("titleText", w->titleText, d.title);
    page.Bind(
        "closeButton", w->closeButton,
        UiKit::CloseButton(
            d.frame.Pin("Close", {1, 1}, {-30, -30}, {theme::Width::Close, theme::Width::Close})
                .go()));
    kit::Box& body = d.body;
    page.Bind("investNo", w->investNo,
              body.Text("Name", {.size = FontSize::Title - 8,
                                 .color = kAnomalyInk,
                                 .align = TextAnchor::MiddleCenter,
                                 .bold = true,
                                 .wrap = false}));
    page.Bind("basedescText", w->basedescText,
              body.Label("Desc", ui_text::ExInfoBaseDesc,
                         {.size = FontSize::Small,
                          .color = theme::Ink::Soft,
                          .align = TextAnchor::MiddleCenter}));

    kit::Box card = body.Card("Info", 0);
    kit::Box close = card.Row("Closetime");
    close.Height(theme::Height::Line);
    Text* closeTitle = close.Label("Title", ui_text::ExInfoClosetime, {.size = FontSize::Body});
    // The title takes the free width, which pushes the remaining time to the right edge of the
    // card. The number row below works the same way.
    kit::Box(&page, closeTitle->gameObject()).Grow();
    page.Bind("closetimeText", w->closetimeText, closeTitle);
    page.Bind("remainTime", w->remainTime, Value(close, "Remain", 260, kWarningInk));
    kit::Box number = card.Row("Number");
    number.Height(theme::Height::Line);
    Text* numberTitle = number.Label("Title", ui_text::ExInfoNumber, {.size = FontSize::Body});
    kit::Box(&page, numberTitle->gameObject()).Grow();
    page.Bind("numberText", w->numberText, numberTitle);
    page.Bind("progress", w->progress, Value(number, "Progress", 200, theme::Ink::Dark));
    // The level row already says the progress; its own title stays out of the way.
    Text* progressTitle = card.Label("Progress Title", ui_text::ExInfoProgress);
    // The label is hidden but still created and bound, so progressText refers to a real text and
    // can be written to.
    progressTitle->gameObject()->SetActive(false);
    page.Bind("progressText", w->progressText, progressTitle);

    page.Bind("dropsText", w->dropsText, body.Label("Drops", ui_text::ExInfoDrops, kHeading));
    (void)Rewards(body, w->crystal, w->gold, w->soul, w->spirit);
    Text* full = body.Label(
        "Spirit Max Hint", ui_text::ExInfoSpiritMax,
        {.size = FontSize::Small, .color = kWarningInk, .align = TextAnchor::MiddleCenter});
    // Hidden in the template; it has to be activated through its game object when the spirits are
    // full.
    full->gameObject()->SetActive(false);
    page.Bind("spiritMaxHint", w->spiritMaxHint, full);

    page.Bind("monsterText", w->monsterText,
              body.Label("Monsters Title", ui_text::ExInfoMonster, kHeading));
    kit::Box monsters = body.Row("Monsters", Gap::Medium).Align(TextAnchor::MiddleCenter);
    monsters.Height(kHolder);
    // Each holder becomes child i of the bound "monsters" object, which is how portrait i finds
    // its place. Adding another child to this row before the loop would shift them all.
    for (int i = 0; i < kMonsterHolders; ++i) {
        kit::Box holder = monsters.Column("Monster " + std::to_string(i), 0);
        holder.Size(kHolder, kHolder);
        UiKit::Slot(holder.go())->SetRaycastTarget(false);
        (void)holder.Layer("Picture");
        // The count comes after the picture layer, so it is drawn over the portrait. Its offsets
        // are half its own size: 170 / 2 = 85 wide and shifted 170 / 4 = 42.5 left, it sits flush
        // in the holder's lower right corner.
        holder
            .Pin("Count", {1, 0}, {-kHolder / 4, theme::Height::Line / 2},
                 {kHolder / 2, theme::Height::Line})
            .Overlaps()
            .Text("Text", {.size = FontSize::Body,
                           .color = theme::Ink::Light,
                           .align = TextAnchor::MiddleRight,
                           .bold = true,
                           .wrap = false});
    }
    page.Bind("monsters", w->monsters, monsters.go());

    page.Bind("monsterStatus", w->monsterStatus,
              body.Label("Monster Status Title", ui_text::ExInfoMonsterStatus, kHeading));
    kit::Box props = body.Row("Properties", Gap::Large);
    // Six lines of two rows each: 12 / 2 = 6 times the height of one row. The columns have no gap,
    // so the rows fill this exactly; the row height below must use the same sum.
    props.Height(kPropertyRows / 2 * (FontSize::Small + Gap::Small));
    page.Bind("monsterProperties", w->monsterProperties, props.go());
    kit::Box columns[2] = {props.Column("Left", 0), props.Column("Right", 0)};
    for (int i = 0; i < kPropertyRows; ++i) {
        // Filled left, right, left, ...: the first boosts stand in the first line.
        kit::Box row = columns[i % 2].Row("Row " + std::to_string(i), Gap::Small);
        row.Height(FontSize::Small + Gap::Small);
        // Name has to be created before the value, since the rows are read by child index: 0 is
        // the name, 1 the value. It gets no text key here, because the boost a row shows depends
        // on the level.
        Text* name = row.Text("Name", {.size = FontSize::Small, .color = theme::Ink::Soft});
        name->gameObject()->AddComponent<kit::LocalizedText>();
        kit::Box(&page, name->gameObject()).Grow();
        // Room for a seven-digit boost (a late area's hit points) in the widest digits.
        Value(row, "Value", 170, kWarningInk)->SetFontSize(FontSize::Small);
        // Stored in fill order, not column by column: rows 0 and 1 are the left and right of the
        // first line, row 2 is the left of the second. A level with three boosts thus uses two
        // lines.
        w->propertyRows.emplace_back(row.go());
    }

    kit::Box leaves = body.Card("Leaves", Gap::Small);
    // The leaf row's height plus a medium gap above and below it.
    leaves.Height(kLeaf + 2 * Gap::Medium);
    kit::Box price = leaves.Row("Price", Gap::Small);
    price.Height(kLeaf);
    Text* desc = price.Label("Enter Desc", ui_text::ExInfoEnterDesc, {.size = FontSize::Small});
    kit::Box(&page, desc->gameObject()).Grow();
    page.Bind("enterdescText", w->enterdescText, desc);
    kit::Box(
        &page,
        price.Picture("Leaf", ui_art::LeafIcon, static_cast<int>(kLeaf), static_cast<int>(kLeaf))
            ->gameObject())
        .Size(kLeaf, kLeaf);
    page.Bind("leavesNow", w->leavesNow, Value(price, "Now", 90, theme::Ink::Dark));
    Text* arrow = Value(price, "Arrow", 60, theme::Ink::Dark);
    // Value aligns to the right; the arrow is centred instead, to stand midway between the leaves
    // now and the leaves after entering.
    arrow->SetAlignment(TextAnchor::MiddleCenter);
    arrow->SetText("\xE2\x86\x92");
    page.Bind("leavesArrow", w->leavesArrow, arrow);
    page.Bind("leavesAfter", w->leavesAfter, Value(price, "After", 90, theme::Ink::Dark));

    // The row is one text line taller than a button, to hold the ad count under "Get leaves".
    // Upper alignment keeps the enter button level with its neighbour; centring would drop it by
    // half a line.
    kit::Box buttons = body.Row("Buttons", Gap::Large).Align(TextAnchor::UpperCenter);
    buttons.Height(theme::Height::Button + theme::Height::Line);
    kit::Box get = buttons.Column("Get", 0);
    get.Width(theme::Width::Button + Gap::Large);
    kit::ButtonParts getBtn =
        get.Button("Get Leaves Btn", ui_text::ExInfoGet, Style::Blue, kLongButtonFont);
    page.Bind("getLeavesBtn", w->getLeavesBtn, getBtn.button);
    page.Bind("getText", w->getText, getBtn.label);
    page.Bind("adToGetLeavesTimesTxt", w->adToGetLeavesTimesTxt,
              get.Text("Ad Times", {.size = FontSize::Fine,
                                    .color = theme::Ink::Soft,
                                    .align = TextAnchor::MiddleCenter,
                                    .wrap = false}));
    kit::ButtonParts enter =
        buttons.Button("Enter Btn", ui_text::ExInfoEnter, Style::Confirm, kLongButtonFont);
    kit::Box(&page, enter.button->gameObject()).Width(theme::Width::Button);
    page.Bind("enterButton", w->enterButton, enter.button);
    page.Bind("enterText", w->enterText, enter.label);
    return root;
}

// A dialog's message: centred, taking the room the rest leaves.
Text* Message(kit::Box& body, TextKey key) {
    // Growing takes up the height the other parts leave, which pushes the buttons to the foot of
    // the fixed-size dialog and gives longer translations room to wrap.
    Text* t =
        body.Label("Desc", key, {.size = FontSize::Body + 6, .align = TextAnchor::MiddleCenter});
    kit::Box(&body.page(), t->gameObject()).Grow();
    return t;
}

// Two buttons side by side at the dialog's foot.
kit::Box ButtonRow(kit::Box& body) {
    // The large gap suits two buttons of standard width. BuildEnd and BuildComplete narrow it
    // afterwards, as their buttons are wider.
    kit::Box row = body.Row("Buttons", Gap::Large).Align(TextAnchor::MiddleCenter);
    row.Height(theme::Height::Button);
    return row;
}

// Buttons appear from left to right in the order of the calls. The defaults fit short labels;
// longer ones pass a greater width, a smaller font, or both.
kit::ButtonParts FootButton(kit::Box& row, const std::string& name, TextKey key, Style style,
                            float width = theme::Width::Button, float fontSize = FontSize::Button) {
    kit::ButtonParts b = row.Button(name, key, style, fontSize);
    kit::Box(&row.page(), b.button->gameObject()).Width(width);
    return b;
}

// The end popups' two buttons say longer things: wider, and a size smaller.
constexpr float kEndButtonWidth = 400;

// Mind the names when wiring clicks: cancelBtn cancels the leaving, so it is the one that stays in
// the exception stage, and goBtn leaves. Staying comes first and carries the confirm style.
GameObject* BuildCancel() {
    Dialog d("Exception Stage Cancel", {theme::Width::Window, 760}, ui_text::MapCancelTitle);
    GameObject* root = d.root;
    kit::Page& page = d.page;
    // The title is a whole sentence: a smaller size keeps it on the ribbon.
    d.title->SetFontSize(FontSize::Heading - 4);
    auto* w = root->AddComponent<ExceptionStageCancelUi>();
    page.Bind("titleTxt", w->titleTxt, d.title);
    page.Bind("descTxt", w->descTxt, Message(d.body, ui_text::MapCancelDesc));
    page.Bind("subDescTxt", w->subDescTxt,
              d.body.Label("Sub Desc", ui_text::MapCancelSubDesc,
                           {.color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter}));
    kit::Box row = ButtonRow(d.body);
    kit::ButtonParts stay = FootButton(row, "Cancel Btn", ui_text::MapCancelStay, Style::Confirm);
    kit::ButtonParts go = FootButton(row, "Go Btn", ui_text::MapCancelGo, Style::Cancel);
    page.Bind("cancelBtn", w->cancelBtn, stay.button);
    page.Bind("cancelBtnTxt", w->cancelBtnTxt, stay.label);
    page.Bind("goBtn", w->goBtn, go.button);
    page.Bind("goBtnTxt", w->goBtnTxt, go.label);
    return root;
}

// Serves three templates. `win` chooses the title and adds the glow and the ad button; with false,
// adsBtn and adsBtnTxt are not bound, so code shared by the forms has to check them before use.
GameObject* BuildEnd(const std::string& name, bool win) {
    Dialog d(name, {theme::Width::Window, 1000},
             win ? ui_text::ExPopupCompletedTitle : ui_text::ExPopupFailedTitle);
    GameObject* root = d.root;
    kit::Page& page = d.page;
    auto* w = root->AddComponent<ExStageEndPopupWithBonus>();
    page.Bind("titleTxt", w->titleTxt, d.title);
    if (win) {
        // A warm glow behind the rewards of a won fight.
        d.frame.Pin("Glow", {0.5f, 0.5f}, {0, 0}, {720, 720})
            .Overlaps()
            .Picture("Picture", ui_art::MapGlow, 360, 360)
            ->SetColor(kGlow);
        // Drawn under the body.
        d.frame.go()->transform()->Find("Glow")->SetSiblingIndex(0);
    }
    page.Bind("descTxt", w->descTxt, Message(d.body, ui_text::ExPopupCompletedDesc));
    page.Bind("resultTxt", w->resultTxt, d.body.Label("Result", ui_text::ExPopupResult, kHeading));
    kit::Box rewards = Rewards(d.body, w->crystal, w->gold, w->soul, w->spirit);
    // Binds the whole cell, so hiding it removes the slot and icon along with the amount, and the
    // centred row closes up. The lookup goes by the name given in Rewards; a rename there must be
    // repeated here.
    page.Bind("spiritRow", w->spiritRow, rewards.go()->transform()->Find("Spirit")->gameObject());
    d.body.Space("Gap", Gap::Large);
    kit::Box row = ButtonRow(d.body);
    if (win) {
        // The ad's mark at its left, clear of the centred label.
        row.Spacing(Gap::Medium);
        kit::ButtonParts ad = FootButton(row, "Ads Btn", ui_text::ExPopupDouble, Style::Gold,
                                         kEndButtonWidth + Gap::Large, kLongButtonFont);
        kit::Box(&page, ad.button->gameObject())
            .Pin("Icon", {0, 0.5f}, {kAdIcon / 2 + Gap::Small, 0}, {kAdIcon, kAdIcon})
            .Overlaps()
            .Picture("Picture", ui_art::AdMark, static_cast<int>(kAdIcon),
                     static_cast<int>(kAdIcon));
        page.Bind("adsBtn", w->adsBtn, ad.button);
        page.Bind("adsBtnTxt", w->adsBtnTxt, ad.label);
    }
    // With the ad button present this one stands to its right; without it, it is alone and centred
    // by the row.
    kit::ButtonParts ret = FootButton(row, "Return Btn", ui_text::ExPopupGetBonus, Style::Confirm,
                                      kEndButtonWidth - Gap::Small, kLongButtonFont);
    page.Bind("returnBtn", w->returnBtn, ret.button);
    page.Bind("returnTxt", w->returnTxt, ret.label);
    return root;
}

GameObject* BuildComplete() {
    Dialog d("Exception Stage Win Complete", {theme::Width::Window, 700},
             ui_text::ExPopupCompletedTitle);
    GameObject* root = d.root;
    kit::Page& page = d.page;
    auto* w = root->AddComponent<ExStageEndPopupWithoutBonus>();
    page.Bind("titleTxt", w->titleTxt, d.title);
    page.Bind("descTxt", w->descTxt, Message(d.body, ui_text::ExPopupAllCompletedDesc));
    kit::Box row = ButtonRow(d.body);
    // "Next level" is long in Russian: two wide buttons, a size smaller.
    row.Spacing(Gap::Medium);
    // Both buttons get the same width, so neither language's longer label makes the pair uneven.
    const float width = kEndButtonWidth + Gap::Small;
    kit::ButtonParts ret = FootButton(row, "Return Btn", ui_text::ExPopupReturn, Style::Neutral,
                                      width, FontSize::Small);
    kit::ButtonParts next =
        FootButton(row, "Next Btn", ui_text::ExPopupGoNext, Style::Confirm, width, FontSize::Small);
    page.Bind("returnBtn", w->returnBtn, ret.button);
    page.Bind("returnTxt", w->returnTxt, ret.label);
    page.Bind("nextButton", w->nextButton, next.button);
    page.Bind("nextTxt", w->nextTxt, next.label);
    return root;
}
}  // namespace

// Registers builders, not finished objects; each lambda captures nothing and builds a new tree
// when called. This has to run before a window is opened by its path.
void ExStageWindows::RegisterTemplates() {
    Resources::Register(ExStageInfo::kPath, [] { return BuildInfo(); });
    Resources::Register(ExceptionStageCancelUi::kPath, [] { return BuildCancel(); });
    Resources::Register(ExStageEndPopupWithBonus::kWinPath,
                        [] { return BuildEnd("Exception Stage Win", true); });
    // The doubled popup is built with `win` false: its reward has already been doubled, so it
    // offers no second ad.
    Resources::Register(ExStageEndPopupWithBonus::kDoublePath,
                        [] { return BuildEnd("Exception Stage Win Double", false); });
    Resources::Register(ExStageEndPopupWithBonus::kLosePath,
                        [] { return BuildEnd("Exception Stage Lose", false); });
    Resources::Register(ExStageEndPopupWithoutBonus::kPath, [] { return BuildComplete(); });
}

}  // namespace ashvale
