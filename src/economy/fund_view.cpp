// The fund tab's layout: the offer card (its total and the price button), then a scrolling list
// of rows: the crystals paid, the goal and its progress bar with the count, the claim button and
// the claimed stamp over it.
#include "economy/fund.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

// The pay tile, the count and the button have fixed widths; the goal column takes what is left of
// the row, so widening one of them narrows the description and the bar.
constexpr float kRowHeight = 210;
constexpr float kIcon = 64;
constexpr float kPayWidth = 120;
constexpr float kValueWidth = 110;
constexpr float kButtonWidth = 280;
// One size for the stamp's box, its picture and its offset from the card's corner.
constexpr float kCheck = 96;
}  // namespace

// Each widget is bound before the Init that uses it: a row's before r->Init, the tab's before
// c->Init, because Init draws at once. Reading the entries parses the table if nothing has done so
// yet, so a goal that does not parse throws from here.
FundCtrl* FundCtrl::Build(kit::Box& panel) {
    kit::Page& page = panel.page();
    auto* c = panel.go()->AddComponent<FundCtrl>();
    kit::Box offer = panel.Card("Offer", Gap::Small);
    offer.Align(TextAnchor::MiddleCenter).Padding(Gap::Medium);
    page.Bind(
        "FundDesc", c->FundDesc,
        offer.Text("Desc",
                   {.size = FontSize::Body, .align = TextAnchor::MiddleCenter, .bold = true}));
    kit::Box buy = offer.Row("Buy", 0).Align(TextAnchor::MiddleCenter);
    buy.Height(theme::Height::Button);
    kit::ButtonParts b = buy.Button("Buy Btn", ui_text::OffersHasBought, Style::Gold);
    // UpdateUi writes either the price or the bought text here; an active LocalizedText would
    // compete with it for the label.
    b.label->GetComponent<kit::LocalizedText>()->SetEnabled(false);
    kit::Box(&page, b.button->gameObject()).Width(theme::Width::Button);
    page.Bind("BuyBtn", c->BuyBtn, b.button);

    kit::Box list = panel.ScrollList("Content", 0, Gap::Medium);
    list.Padding(0, Gap::Large, Gap::Medium, 0);
    // The loop index is also the model's index for the row, so cards must keep the table's order
    // and none may be skipped.
    for (std::size_t i = 0; i < FundModel::Entries().size(); ++i) {
        kit::Box card = list.Card("Row " + std::to_string(i + 1), 0);
        card.Height(kRowHeight);
        kit::Box row = card.Row("Row", Gap::Medium).Align(TextAnchor::MiddleLeft);
        row.Grow();
        auto* r = card.go()->AddComponent<FundInfoCtrl>();

        // The crystals paid, as a tile: the icon over the amount.
        kit::Box pay = row.Column("Pay", 0).Align(TextAnchor::MiddleCenter);
        pay.Width(kPayWidth);
        Image* icon = pay.Picture("Icon", ui_art::CrystalIcon);
        icon->preserveAspect = true;
        kit::Box(&page, icon->gameObject()).Size(kIcon, kIcon);
        Text* amount = pay.Text("Amount", {.size = FontSize::Body,
                                           .align = TextAnchor::MiddleCenter,
                                           .bold = true,
                                           .wrap = false});
        page.Bind("Amount", r->Amount, amount);

        kit::Box goal = row.Column("Goal", Gap::Small).Align(TextAnchor::MiddleLeft);
        goal.Grow();
        page.Bind("Desc", r->Desc, goal.Text("Desc", {.size = FontSize::Small, .bold = true}));
        kit::Box progress = goal.Row("Progress", Gap::Small).Align(TextAnchor::MiddleLeft);
        progress.Height(48);
        kit::Box bar = progress.Space("Bar", 28);
        bar.Grow();
        // The bar is built on the growing space, so it stretches with the column while the count
        // beside it keeps its width.
        page.Bind("valueSlider", r->valueSlider,
                  UiKit::MakeProgressBar(bar.go(), UiKit::BarStyle::Gold));
        Text* value = progress.Text(
            "Value", {.size = FontSize::Fine, .align = TextAnchor::MiddleRight, .wrap = false});
        // A fixed width makes the bars of all rows end at the same place, whether the count reads
        // "3/10" or "10/10".
        kit::Box(&page, value->gameObject()).Width(kValueWidth);
        page.Bind("Value", r->Value, value);

        kit::ButtonParts get = row.Button("Get Button", ui_text::FundGet, Style::Confirm);
        // The row's own UpdateUi switches this label between claim and claimed.
        get.label->GetComponent<kit::LocalizedText>()->SetEnabled(false);
        kit::Box(&page, get.button->gameObject()).Size(kButtonWidth, theme::Height::Button);
        page.Bind("GetButton", r->GetButton, get.button);
        // Anchored to the card's top right corner, over the claim button; the vertical offset
        // comes to -96 / 2 + 16 = -32.
        kit::Box check = card.Pin("Check", {1, 1}, {-kCheck / 2 - Gap::Small, -kCheck / 2 + 16},
                                  {kCheck, kCheck});
        check.Overlaps();
        // The stamp lies over the button, so it must not catch pointer input itself.
        check
            .Picture("Picture", ui_art::FundCheck, static_cast<int>(kCheck),
                     static_cast<int>(kCheck))
            ->SetRaycastTarget(false);
        page.Bind("Check", r->Check, check.go());
        r->Init(i);
        c->rows.emplace_back(r);
    }
    c->Init();
    return c;
}

}  // namespace ashvale
