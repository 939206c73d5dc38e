// The spirit tab's layout. The list side: the title with the count against the capacity and
// the summon button, then the grid in a scroll list (or the note of an empty collection).
// The details side, on a card: the picture with the linked item's badge beside the name,
// where the spirit was met and its experience; the three effect rows; the four buttons.
#include "engine/ui/layout.h"
#include "foundation/shell/page_kit.h"
#include "village/spirit_page.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

// Side of the square picture frame. The head row takes the same height, so a change here also
// moves the effect rows below it.
constexpr float kPicture = 120;
constexpr float kLinkBadge = 48;
constexpr float kButtonFont = FontSize::Button;
}  // namespace

// Adds the controller to the list side's object and returns it. The details side gets no component
// of its own: the controller reaches it only through the fields bound here, so both boxes have to
// come from the same page.
SpiritPageUiView* SpiritPageUiView::Build(kit::Page& page, kit::Box& list, kit::Box& details) {
    // The controller wakes once its fields are bound.
    const bool shown = list.go()->activeSelf();
    // From here until the state is put back at the end, the list side is switched off. A return
    // added in between would leave the tab hidden.
    list.go()->SetActive(false);
    auto* c = list.go()->AddComponent<SpiritPageUiView>();

    // ---- the grid side
    list.AsColumn(Gap::Small);
    kit::Box header = list.Row("Header", Gap::Medium).Align(TextAnchor::MiddleLeft);
    header.Height(theme::Height::Button);
    Text* title = header.Label("Title", ui_text::VillageSpirit,
                               {.size = FontSize::Heading, .bold = true, .wrap = false});
    (void)title;
    kit::Box count = header.Row("SpiritNumInfo", Gap::Small).Align(TextAnchor::MiddleLeft);
    // The count takes the spare width of the header, which keeps the summon button at its far end.
    count.Grow();
    page.Bind(
        "countText", c->countText,
        count.Text(
            "Count",
            {.size = FontSize::Heading, .color = theme::Ink::Soft, .bold = true, .wrap = false}));
    kit::ButtonParts gacha =
        header.Button("SpiritsGachaBtn", ui_text::SpiritSummon, Style::Gold, FontSize::Small + 4);
    kit::Box(&page, gacha.button->gameObject()).Width(theme::Width::Button);
    page.Bind("spiritsGachaBtn", c->spiritsGachaBtn, gacha.button);

    kit::Box grid = list.ScrollList("Grid", 0, SpiritIconCell::kGap);
    grid.Padding(Gap::Small, Gap::Small, Gap::Small, Gap::Small);
    page.Bind("spiritIconContent", c->spiritIconContent, grid.go());
    // ScrollList hands back the content box that the cells go into. The whole list is two parents
    // above it, so this line depends on how ScrollList nests its objects.
    page.Bind("gridView", c->gridView, grid.go()->transform()->parent()->parent()->gameObject());
    // The note is a sibling of the grid in the same column and grows, so it fills the grid's place
    // when the grid is hidden.
    Text* empty = list.Label("Empty", ui_text::SpiritEmpty,
                             {.color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter});
    kit::Box(&page, empty->gameObject()).Grow();
    page.Bind("emptyText", c->emptyText, empty);

    // ---- the details side
    details.AsColumn(Gap::Small).Padding(Gap::Medium, Gap::Medium, Gap::Small, Gap::Small);
    // The card is only a background; without raycasts it takes no taps. The slots below are
    // treated the same way.
    UiKit::Card(details.go())->SetRaycastTarget(false);
    // The name on a line of its own: the longest names take most of the card's width.
    Text* name = details.Text("NameLv", {.size = FontSize::Heading, .bold = true, .wrap = false});
    kit::Box(&page, name->gameObject()).Height(52);
    page.Bind("nameLv", c->nameLv, name);
    kit::Box head = details.Row("Head", Gap::Medium).Align(TextAnchor::MiddleLeft);
    head.Height(kPicture);
    kit::Box frame = head.Column("Picture", 0);
    frame.Size(kPicture, kPicture);
    UiKit::Slot(frame.go())->SetRaycastTarget(false);
    // An inset of 10 on each side of the 120 frame leaves 100, the size given to the icon. Keep
    // the three numbers in step.
    kit::Box pic = frame.Layer("SpiritIcon", 10);
    page.Bind("spiritIcon", c->spiritIcon, UiKit::Icon(pic.go(), ui_art::Spirit, 100, 100));
    // The offset is half the badge, 24 inward on each axis from the corner, so a badge placed by
    // its centre ends flush with the frame's edges. Taking it from kLinkBadge keeps that true for
    // another size.
    kit::Box badge = frame.Pin("ActiveEquitIcon", {1, 0}, {-kLinkBadge / 2, kLinkBadge / 2},
                               {kLinkBadge, kLinkBadge});
    // The badge does cover part of the picture: it reaches 48 in from the corner, while the icon
    // already starts 10 in.
    badge.Overlaps();
    UiKit::Slot(badge.go())->SetRaycastTarget(false);
    kit::Box linked = badge.Layer("EquitIcon", 4);
    page.Bind("EquitIcon", c->EquitIcon, UiKit::Icon(linked.go(), ui_art::Spirit, 40, 40));
    // The badge's own object is bound as well as its icon, so that slot and icon can be switched
    // together.
    page.Bind("ActiveEquitIcon", c->ActiveEquitIcon, badge.go());

    kit::Box info = head.Column("Info", Gap::Small).Align(TextAnchor::MiddleLeft);
    // The text column takes the width beside the picture. Its two lines of 40 and the gap between
    // them have to stay within the row's 120.
    info.Grow();
    Text* desc =
        info.Text("Desc", {.size = FontSize::Small, .color = theme::Ink::Soft, .wrap = false});
    kit::Box(&page, desc->gameObject()).Height(40);
    page.Bind("descText", c->descText, desc);
    kit::Box exp = info.Row("Exp", Gap::Small).Align(TextAnchor::MiddleLeft);
    exp.Height(40);
    exp.Label("ExpTitle", ui_text::StatusExp,
              {.size = FontSize::Small, .color = theme::Ink::Soft, .wrap = false});
    kit::Box bar = exp.Column("ExpSlider", 0);
    bar.Grow().Height(28);
    page.Bind("expSlider", c->expSlider, UiKit::MakeProgressBar(bar.go(), UiKit::BarStyle::Purple));
    Text* expValue = exp.Text(
        "ExpValue",
        {.size = FontSize::Small, .align = TextAnchor::MiddleRight, .bold = true, .wrap = false});
    // A fixed width for the numbers keeps the bar, which grows into the rest, at one length
    // whatever the digits.
    kit::Box(&page, expValue->gameObject()).Width(190);
    page.Bind("expValue", c->expValue, expValue);

    kit::Box rows = details.Column("EfsTrans", Gap::Small);
    // Room for three rows and the two gaps between them. The loop below follows the size of efRows
    // instead, so a change to that array needs a change here too.
    rows.Height(3 * SpiritEfRow::kHeight + 2 * Gap::Small);
    for (std::size_t i = 0; i < c->efRows.size(); ++i) {
        page.Bind("efRows", c->efRows[i],
                  SpiritEfRow::Build(rows, "Ef" + std::to_string(i + 1), SpiritEfRow::Kind::Plain));
    }
    // An empty space that takes all the spare height and so pushes the buttons to the bottom of
    // the card.
    details.Space("Gap", 0).go()->GetComponent<LayoutElement>()->flexibleHeightValue = 1;

    kit::Box buttons = details.Column("Buttons", Gap::Small);
    buttons.Height(2 * theme::Height::Button + Gap::Small);
    kit::Box upper = buttons.Row("Merge", Gap::Small);
    kit::Box lower = buttons.Row("Keep", Gap::Small);
    for (kit::Box* r : {&upper, &lower}) r->Height(theme::Height::Button);
    // Makes one button, lets it grow so that the buttons of a row share its width, and binds it to
    // its field. The parts are returned for a caller that also needs the label.
    auto button = [&](kit::Box& into, const char* field, Ref<Button>& ref, const char* name,
                      TextKey key, Style style) {
        kit::ButtonParts b = into.Button(name, key, style, kButtonFont);
        kit::Box(&page, b.button->gameObject()).Grow();
        page.Bind(field, ref, b.button);
        return b;
    };
    button(upper, "intensifyBtn", c->intensifyBtn, "IntensifyBtn", ui_text::SpiritStrengthen,
           Style::Confirm);
    button(upper, "evolutionBtn", c->evolutionBtn, "EvolutionBtn", ui_text::SpiritEvolve,
           Style::Blue);
    button(lower, "byeBtn", c->byeBtn, "ByeBtn", ui_text::SpiritRelease, Style::Cancel);
    // Built with an empty text key; the label is bound as a field of its own, so its text can be
    // set later.
    kit::ButtonParts lock =
        button(lower, "lockBtn", c->lockBtn, "LockBtn", TextKey{}, Style::Neutral);
    page.Bind("lockBtnText", c->lockBtnText, lock.label);
    // Puts back the state found at the start instead of switching the object on, so a tab built
    // while hidden stays hidden.
    list.go()->SetActive(shown);
    return c;
}

}  // namespace ashvale
