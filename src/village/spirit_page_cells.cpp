/*
 * Builds the shared spirit views out of kit boxes and writes model data onto them as text, sprites
 * and visibility. Filling a grid empties its content, builds a cell for each spirit and hands back
 * the cells; a cell shows its spirit before it is returned, while an effect row starts blank and
 * waits for a line. The builders bind widgets to the component's public references, and the show
 * and set methods use those references, so nothing may be shown before binding is done. The window
 * base keeps the back stack in step with its enabled state, and the frame, card and pay row are
 * parts that windows assemble.
 */
#include "village/spirit_page_cells.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/ui/layout.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/text/math_helper.h"
#include "village/effect_icons.h"
#include "village/spirit_actions.h"
#include "village/spirits_controller.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;

// Side of the picture, used both for its box and for the sprite size asked of the loader, so
// change the two together through this constant.
constexpr float kIcon = 124;
constexpr float kBadge = 48;
// Three icons of 40 with gaps of 2 take 124, which fits the strip of 160 - 16 = 144 along the
// bottom of a cell.
constexpr float kEfIcon = 40;
constexpr float kRowIcon = 56;
// On paper: the gain a change brings, and a line it adds.
constexpr Color kAfterInk{0.16f, 0.50f, 0.20f, 1};
constexpr Color kSelectedGlow{0.949f, 0.757f, 0.306f, 0.85f};

int Px(float v) {
    return static_cast<int>(v);
}
}  // namespace

std::string SpiritNameLv(const SpiritModel& spirit) {
    return spirit.Name() + " <size=40>Lv." + std::to_string(spirit.Lv()) + "</size>";
}

std::string SpiritEfName(const SpiritEf& line) {
    static constexpr const char* kLetters = "SABCDE";
    // The cast to an unsigned type lets one comparison cover both ends: rank 0 gives S, 5 gives E,
    // and 6 or a negative number, which wraps to a huge one, gives a question mark.
    const auto rank = static_cast<std::size_t>(line.rank);
    return line.name + "(" + std::string(1, rank < 6 ? kLetters[rank] : '?') + ")";
}

std::string SpiritEfValue(float value) {
    return "+ " + MathHelper::NumToStr(value) + "%";
}

// ---- icon cell --------------------------------------------------------------------------------

void SpiritIconCell::Show(const SpiritModel& spirit) {
    // The cell keeps the key and not the model, so it still names its spirit after the collection
    // has been loaded again.
    key_ = spirit.Key();
    icon->SetSprite(Sprites::Load(spirit.IconPath(), Px(kIcon), Px(kIcon)));
    hint->SetActive(spirit.IsNew());
    const std::string linked = spirit.ConnectIconPath();
    linkIcon->SetActive(!linked.empty());
    // With no linked item the old sprite stays on the image, which does no harm because its parent
    // was just hidden.
    if (!linked.empty()) linkImage->SetSprite(Sprites::Load(linked, Px(kBadge), Px(kBadge)));
    const auto& efs = spirit.EfsRef();
    // Runs over the icons, not the lines, so icons past the last line are switched off: a spirit
    // with two lines shows icons 0 and 1 and hides icon 2.
    for (std::size_t i = 0; i < efIcons.size(); ++i) {
        const bool has = i < efs.size();
        efIcons[i]->gameObject()->SetActive(has);
        if (has)
            efIcons[i]->SetSprite(
                Sprites::Load(EffectIconPath(efs[i].type), Px(kEfIcon), Px(kEfIcon)));
    }
    lockIcon->SetActive(spirit.IsLock());
}

// Touches this cell alone. Whoever moves the selection must also clear the mark on the cell that
// had it.
void SpiritIconCell::SetSelected(bool on) {
    selected->SetActive(on);
}

SpiritIconCell* SpiritIconCell::Build(kit::Box& row, const SpiritModel& spirit) {
    kit::Page& page = row.page();
    kit::Box cell = row.Column(spirit.Key(), 0);
    cell.Size(kSize, kSize);
    auto* c = cell.go()->AddComponent<SpiritIconCell>();
    // Child 0 is the selection mark, child 1 the picture.
    kit::Box mark = cell.Layer("Selected", -6);
    // The layer's inset of -6 makes the mark 172 wide against the cell's 160, so it shows as a rim
    // around the face that is added after it.
    UiKit::Paint(mark.go(), kSelectedGlow, 22);
    page.Bind("selected", c->selected, mark.go());
    kit::Box face = cell.Layer("Face");
    Image* slot = UiKit::Slot(face.go());
    auto* button = cell.go()->AddComponent<Button>();
    // The button sits on the cell while its graphic is the face below it, so the face has to
    // accept raycasts for a tap to reach the button.
    button->targetGraphic = slot;
    slot->SetRaycastTarget(true);
    page.Bind("button", c->button, button);
    kit::Box pic = cell.Pin("Icon", {0.5f, 0.5f}, {0, 8}, {kIcon, kIcon});
    page.Bind("icon", c->icon, UiKit::Icon(pic.go(), spirit.IconPath(), Px(kIcon), Px(kIcon)));

    // The offset is to the strip's centre: 80 across with a width of 144 spans 8 to 152, leaving
    // the same margin on both sides.
    kit::Box efs = cell.Pin("EfIcon", {0, 0}, {kSize / 2, 26}, {kSize - 16, kEfIcon});
    efs.AsRow(2).Align(TextAnchor::MiddleLeft);
    for (std::size_t i = 0; i < c->efIcons.size(); ++i) {
        kit::Box ef = efs.Column("Ef" + std::to_string(i + 1), 0);
        ef.Size(kEfIcon, kEfIcon);
        page.Bind("efIcons", c->efIcons[i],
                  UiKit::Icon(ef.go(), std::string(kDefaultEffectIcon), Px(kEfIcon), Px(kEfIcon)));
    }
    // A badge of 48 centred 24 in from the top and right edges sits flush in the corner. The lock
    // takes the opposite top corner and the new dot the bottom right, so the three marks do not
    // cover each other.
    kit::Box link = cell.Pin("LinkIcon", {1, 1}, {-24, -24}, {kBadge, kBadge});
    UiKit::Slot(link.go());
    kit::Box mask = link.Layer("mask", 4);
    kit::Box image = mask.Layer("image");
    page.Bind("linkImage", c->linkImage,
              UiKit::Icon(image.go(), ui_art::Spirit, Px(kBadge), Px(kBadge)));
    page.Bind("linkIcon", c->linkIcon, link.go());
    kit::Box lock = cell.Pin("LockIcon", {0, 1}, {24, -24}, {kBadge - 8, kBadge - 8});
    UiKit::Icon(lock.go(), ui_art::SkillLock, Px(kBadge), Px(kBadge));
    page.Bind("lockIcon", c->lockIcon, lock.go());
    kit::Box hint = cell.Pin("UiHintPoint", {1, 0}, {-20, 20}, {28, 28});
    UiKit::Icon(hint.go(), ui_art::BadgeDot, 28, 28);
    page.Bind("hint", c->hint, hint.go());
    // Has to come after the last Bind, since Show writes through all the image and mark references
    // without checking them. It also replaces the default sprites given above.
    c->Show(spirit);
    c->SetSelected(false);
    return c;
}

// The pointers are borrowed from the controller's list, so use them at once and do not keep them
// across a reload of the models.
std::vector<SpiritModel*> SpiritIconCell::All() {
    std::vector<SpiritModel*> out;
    for (const auto& m : SpiritsController::models()) out.push_back(m.get());
    return out;
}

std::vector<Ref<SpiritIconCell>> SpiritIconCell::Fill(
    GameObject* content, const std::vector<SpiritModel*>& spirits, int perRow,
    std::function<void(const std::string&)> tapped) {
    // Gone at once, so the grid never holds a cell of the list before.
    Transform* t = content->transform();
    while (t->childCount() > 0) DestroyImmediate(t->GetChild(t->childCount() - 1)->gameObject());
    // The page is rooted at the content itself, so each row made below becomes a direct child of
    // it.
    kit::Page page("Spirit Grid", content);
    std::vector<Ref<SpiritIconCell>> cells;
    // Only a starting value: index 0 always begins a row, so this box is replaced before any cell
    // is built in it.
    kit::Box row(&page, content);
    for (std::size_t i = 0; i < spirits.size(); ++i) {
        // Needs `perRow` above zero. With 5 per row and 7 spirits a row starts at index 0 and at
        // index 5, named Row 1 and Row 2, holding five and two cells.
        if (i % static_cast<std::size_t>(perRow) == 0) {
            row = page.root().Row("Row " + std::to_string(i / perRow + 1), kGap);
            row.Height(kSize).Align(TextAnchor::MiddleLeft);
        }
        SpiritIconCell* cell = Build(row, *spirits[i]);
        const std::string key = spirits[i]->Key();
        // Key and callback are captured by value, so a tap depends on neither the model nor this
        // call's arguments. Whatever the callback itself refers to must last as long as the cells.
        cell->button->onClick.AddListener([tapped, key] { tapped(key); });
        cells.emplace_back(cell);
    }
    return cells;
}

// ---- effect row -------------------------------------------------------------------------------

void SpiritEfRow::ShowParts(bool shown) {
    // The line's parts and the "no value" text take turns, so a row shows one or the other. Each
    // switch also clears the value after a change; a window must therefore call SetAfter after
    // SetLine, or its preview is wiped.
    icon->gameObject()->SetActive(shown);
    name->gameObject()->SetActive(shown);
    value->gameObject()->SetActive(shown);
    noValue->gameObject()->SetActive(!shown);
    if (after) SetAfter("");
}

void SpiritEfRow::SetLine(const SpiritEf& line) {
    ShowParts(true);
    icon->SetSprite(Sprites::Load(EffectIconPath(line.type), Px(kRowIcon), Px(kRowIcon)));
    name->SetText(SpiritEfName(line));
    // Puts back the normal ink, because a row is reused and MarkNew may have coloured it for the
    // line shown before.
    name->SetColor(theme::Ink::Dark);
    value->SetText(SpiritEfValue(line.value));
    value->SetColor(theme::Ink::Dark);
}

void SpiritEfRow::SetNull() {
    ShowParts(false);
    // The text is looked up at the moment of the call, so the row has to be set again after a
    // change of language.
    noValue->SetText(Localize::Txt(std::string(ui_text::EquipPageEquipNull.key)));
}

void SpiritEfRow::SetBlank() {
    ShowParts(false);
    noValue->SetText("");
}

void SpiritEfRow::SetAfter(const std::string& text) {
    // A plain row has neither part and ignores the call. One check is enough for both, because
    // Build binds the mark and the value after it together.
    if (!after) return;
    after->SetText(text);
    after->gameObject()->SetActive(!text.empty());
    midMark->SetActive(!text.empty());
}

// Call it after SetLine, which resets both colours.
void SpiritEfRow::MarkNew() {
    name->SetColor(kAfterInk);
    value->SetColor(kAfterInk);
}

SpiritEfRow* SpiritEfRow::Build(kit::Box& parent, const std::string& rowName, Kind kind) {
    kit::Page& page = parent.page();
    kit::Box row = parent.Row(rowName, Gap::Small);
    row.Height(kHeight).Padding(Gap::Small, Gap::Medium, 0, 0).Align(TextAnchor::MiddleLeft);
    UiKit::Slot(row.go())->SetRaycastTarget(false);
    auto* r = row.go()->AddComponent<SpiritEfRow>();
    kit::Box iconBox = row.Column("EfIcon", 0);
    iconBox.Size(kRowIcon, kRowIcon);
    page.Bind(
        "icon", r->icon,
        UiKit::Icon(iconBox.go(), std::string(kDefaultEffectIcon), Px(kRowIcon), Px(kRowIcon)));
    // A compared row holds two values: its texts are a size smaller.
    const float size = kind == Kind::Compare ? FontSize::Fine : FontSize::Small;
    // In a compared row the two values and the mark take 180 + 36 + 130 = 346 before gaps, and the
    // name grows into what is left.
    const float valueWidth = kind == Kind::Compare ? 180 : 170;
    Text* n = row.Text("EfName", {.size = size, .wrap = false});
    kit::Box(&page, n->gameObject()).Grow();
    page.Bind("name", r->name, n);
    Text* v = row.Text(
        "Value", {.size = size, .align = TextAnchor::MiddleRight, .bold = true, .wrap = false});
    kit::Box(&page, v->gameObject()).Width(valueWidth);
    page.Bind("value", r->value, v);
    if (kind == Kind::Compare) {
        Text* mid = row.Text("MidMark", {.size = size,
                                         .color = kAfterInk,
                                         .align = TextAnchor::MiddleCenter,
                                         .bold = true,
                                         .wrap = false});
        mid->SetText("→");
        kit::Box(&page, mid->gameObject()).Width(36);
        page.Bind("midMark", r->midMark, mid->gameObject());
        Text* a = row.Text("SpiritValueAfter", {.size = size,
                                                .color = kAfterInk,
                                                .align = TextAnchor::MiddleRight,
                                                .bold = true,
                                                .wrap = false});
        kit::Box(&page, a->gameObject()).Width(130);
        page.Bind("after", r->after, a);
    }
    Text* none = row.Text("NoValue", {.size = size,
                                      .color = theme::Ink::Soft,
                                      .align = TextAnchor::MiddleCenter,
                                      .wrap = false});
    // This text and the name both ask for the spare width. ShowParts keeps only one of them
    // active, so they do not compete for it.
    kit::Box(&page, none->gameObject()).Grow();
    page.Bind("noValue", r->noValue, none);
    // Comes last because it reaches all the bound parts; in a compared row it hides the mark and
    // the value after as well.
    r->SetBlank();
    return r;
}

void ShowSpirit(SpiritModel& spirit, Image& icon, int iconPx, Text& nameLv, UiKit::ProgressBar& bar,
                Text& exp, const std::array<Ref<SpiritEfRow>, SpiritModel::kMaxLines>& rows) {
    spirit.StatusCodeToValues();  // the values follow the level and the language
    // Switches the picture back on for a view that hid it while no spirit was chosen.
    icon.gameObject()->SetActive(true);
    icon.SetSprite(Sprites::Load(spirit.IconPath(), iconPx, iconPx));
    nameLv.SetText(SpiritNameLv(spirit));
    bar.SetValue(SpiritExp::Fill(spirit));
    exp.SetText(SpiritExp::Text(spirit));
    const auto& lines = spirit.EfsRef();
    // Goes through the rows so that none keeps the previous spirit's line: a spirit with one line
    // fills row 0 and sets rows 1 and 2 to "No effect". All the rows must be bound.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < lines.size())
            rows[i]->SetLine(lines[i]);
        else
            rows[i]->SetNull();
    }
}

// ---- windows --------------------------------------------------------------------------------

void SpiritWindow::Awake() {
    // The handler holds a Ref and tests it, so a language change that arrives after the window is
    // destroyed does nothing. A derived window that overrides Awake must call this one, or its
    // texts stop following the language.
    Ref<SpiritWindow> self(this);
    language_ += LocalizationManager::OnLanguageChange.Connect([self] {
        if (self) self->ShowTexts();
    });
}

void SpiritWindow::OnEnable() {
    NavigationManager::Push(this);
}

void SpiritWindow::OnDisable() {
    // Leaves the back stack before raising Closed, so listeners already see the stack without this
    // window. Any disabling raises the event, not just a press of the close button.
    NavigationManager::Pop(this);
    Closed();
}

void SpiritWindow::Close() {
    // Closed is not raised here; it follows from OnDisable when the layer takes the window down.
    Modal::Close(gameObject());
}

// The initialisers depend on the order of the fields in the struct: the page needs the root and
// the body needs the page. The body starts as the page's root and is replaced by the frame's inner
// column below.
SpiritWindowFrame::SpiritWindowFrame(const std::string& name, Vector2 size, TextKey titleKey)
    : root(kit::TemplateRoot(name, size)), page(name, root), body(page.root()) {
    // Hidden until opened, so its controller wakes with its fields bound.
    root->SetActive(false);
    kit::Box panel = page.root();
    // The ribbon leaves 200 free up to its cap of 720: a window 800 wide gets 600, one 1000 wide
    // gets 720.
    const kit::FrameParts parts = kit::Frame(panel, {.ribbonWidth = std::min(size.x - 200, 720.0f),
                                                     .title = titleKey,
                                                     .oneLineTitle = true,
                                                     .gap = Gap::Small,
                                                     .underRibbon = Gap::Small});
    body = parts.body;
    title = parts.title;
}

Button* SpiritWindowFrame::CloseButton() {
    kit::Box panel = page.root();
    // Pinned to the page's root and not to the body column, so the body's layout does not push it
    // around.
    return UiKit::CloseButton(
        panel.Pin("Close", {1, 1}, {-30, -30}, {theme::Width::Close, theme::Width::Close}).go());
}

SpiritCardParts SpiritCard(kit::Box& body, const std::string& name, TextKey heading, float picture,
                           bool withExp) {
    kit::Page& page = body.page();
    kit::Box card = body.Card(name, Gap::Small);
    card.Padding(Gap::Medium, Gap::Medium, Gap::Small, Gap::Medium);
    // The name on a line of its own: the longest names take most of the card's width.
    Text* nameLv = card.Text("NameLv", {.size = FontSize::Heading, .bold = true, .wrap = false});
    kit::Box(&page, nameLv->gameObject()).Height(52);
    kit::Box head = card.Row("Head", Gap::Medium).Align(TextAnchor::MiddleLeft);
    // The row is exactly as tall as the picture, so the heading of 40, the experience row of 40
    // and their gap have to fit in that height.
    head.Height(picture);
    kit::Box frame = head.Column("Picture", 0);
    frame.Size(picture, picture);
    UiKit::Slot(frame.go())->SetRaycastTarget(false);
    Image* icon = UiKit::Icon(frame.Layer("Icon", 10).go(), ui_art::Spirit, 100, 100);
    kit::Box info = head.Column("Info", Gap::Small).Align(TextAnchor::MiddleLeft);
    info.Grow();
    Text* label = info.Label(
        "Heading", heading,
        {.size = FontSize::Small, .color = theme::Ink::Soft, .bold = true, .wrap = false});
    kit::Box(&page, label->gameObject()).Height(40);
    // The values follow the field order of SpiritCardParts. The experience fields keep their null
    // defaults, so callers that pass false for `withExp` must not use them.
    SpiritCardParts parts{card, frame, info, icon, nameLv};
    if (!withExp) return parts;
    kit::Box exp = info.Row("Exp", Gap::Small).Align(TextAnchor::MiddleLeft);
    exp.Height(40);
    exp.Label("ExpTitle", ui_text::StatusExp,
              {.size = FontSize::Small, .color = theme::Ink::Soft, .wrap = false});
    kit::Box bar = exp.Column("ExpSlider", 0);
    bar.Grow().Height(26);
    parts.expBar = UiKit::MakeProgressBar(bar.go(), UiKit::BarStyle::Purple);
    parts.expValue = exp.Text(
        "ExpValue",
        {.size = FontSize::Small, .align = TextAnchor::MiddleRight, .bold = true, .wrap = false});
    // A fixed width for the number keeps the bar beside it from changing length as the digits
    // change.
    kit::Box(&page, parts.expValue->gameObject()).Width(220);
    return parts;
}

PayRowParts PayRow(kit::Box& body, const std::string& buttonName) {
    kit::Page& page = body.page();
    kit::Box row = body.Row("Crystals", Gap::Small).Align(TextAnchor::MiddleLeft);
    row.Height(theme::Height::Line + 8);
    Text* cost = row.Text("CostInfo", {.size = FontSize::Small + 2, .bold = true, .wrap = false});
    kit::Box(&page, cost->gameObject()).Grow();
    kit::Box icon = row.Column("CrystalIcon", 0);
    icon.Size(56, 56);
    UiKit::Icon(icon.go(), ui_art::CrystalIcon, 56, 56);
    // The calls below set the order on screen, before, arrow, after, and the fixed widths keep the
    // row still while the balance changes.
    auto number = [&](const char* name, Color color, float width) {
        Text* t = row.Text(name, {.size = FontSize::Body,
                                  .color = color,
                                  .align = TextAnchor::MiddleCenter,
                                  .bold = true,
                                  .wrap = false});
        kit::Box(&page, t->gameObject()).Width(width);
        return t;
    };
    Text* before = number("BeforeCrystal", theme::Ink::Dark, 136);
    number("Arrow", theme::Ink::Soft, 48)->SetText("→");
    Text* after = number("AfterCrystal", theme::Ink::Dark, 136);
    // Made without a caption: the window writes it, since the wording depends on the balance and
    // the choice.
    kit::ButtonParts button = body.Button(buttonName, TextKey{}, UiKit::ButtonStyle::Confirm);
    kit::Box(&page, button.button->gameObject())
        .Size(theme::Width::ButtonWide, theme::Height::Button);
    // Aligns the whole body column, so whatever else the window put in it is centred too.
    body.Align(TextAnchor::UpperCenter);
    return {cost, before, after, button};
}

}  // namespace ashvale
