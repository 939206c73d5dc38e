// The online-activity tab's layout: the line of the feature on top; the wheel as a three by
// three square of dark prize plates, slots 0 to 7 clockwise from the top left round the start
// button in the middle, each with its currency, its amount and the gold frame that lights it;
// the wait before the next spin under the wheel.
#include "foundation/shell/page_kit.h"
#include "progression/lucky_spin_panel.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

constexpr float kCell = 256;
constexpr float kIcon = 112;
// Where each square of the wheel's three rows sits on the ring (-1: the start button).
constexpr int kRing[3][3] = {{0, 1, 2}, {7, -1, 3}, {6, 5, 4}};

const char* CurrencyIcon(int slot) {
    switch (LuckyPrizes::SlotCurrency(slot)) {
        case LuckyPrizes::Currency::Gold:
            return ui_art::GoldIcon;
        case LuckyPrizes::Currency::Soul:
            return ui_art::SoulIcon;
        case LuckyPrizes::Currency::Crystal:
            return ui_art::CrystalIcon;
        case LuckyPrizes::Currency::Leaf:
            return ui_art::LeafIcon;
    }
    return ui_art::GoldIcon;
}

void PrizeSlot(kit::Box& row, Active* w, int slot) {
    kit::Page& page = row.page();
    kit::Box cell =
        row.Column("Slot " + std::to_string(slot), Gap::Small).Align(TextAnchor::MiddleCenter);
    cell.Size(kCell, kCell).Padding(Gap::Small);
    UiKit::Toast(cell.go())->SetRaycastTarget(false);
    Image* icon =
        cell.Picture("Icon", CurrencyIcon(slot), static_cast<int>(kIcon), static_cast<int>(kIcon));
    kit::Box(&page, icon->gameObject()).Size(kIcon, kIcon);
    page.Bind("RandomIconText", w->RandomIconText[static_cast<std::size_t>(slot)],
              cell.Text("Amount", {.size = FontSize::Body,
                                   .color = theme::Ink::OnToast,
                                   .align = TextAnchor::MiddleCenter,
                                   .bold = true,
                                   .wrap = false}));
    kit::Box lit = cell.Layer("Lit", -6);
    lit.Overlaps();
    UiKit::Picture(lit.go(), ui_art::VillageSelected);
    lit.go()->SetActive(false);
    page.Bind("RandomIconActive", w->RandomIconActive[static_cast<std::size_t>(slot)], lit.go());
}
}  // namespace

Active* Active::Build(kit::Box& panel) {
    kit::Page& page = panel.page();
    auto* w = panel.go()->AddComponent<Active>();
    kit::Box body = panel.Column("Active", Gap::Large).Align(TextAnchor::UpperCenter);
    body.Grow().Padding(0, 0, Gap::Large, Gap::Large);
    page.Bind("DescTxt", w->DescTxt,
              body.Text("Desc", {.size = FontSize::Small,
                                 .color = theme::Ink::Soft,
                                 .align = TextAnchor::MiddleCenter}));

    body.Space("Top", 0).Grow();
    kit::Box wheel = body.Column("Wheel", Gap::Medium).Align(TextAnchor::MiddleCenter);
    for (int r = 0; r < 3; ++r) {
        kit::Box row =
            wheel.Row("Row " + std::to_string(r), Gap::Medium).Align(TextAnchor::MiddleCenter);
        for (int c = 0; c < 3; ++c) {
            const int slot = kRing[r][c];
            if (slot >= 0) {
                PrizeSlot(row, w, slot);
                continue;
            }
            kit::Box centre = row.Column("Centre", 0).Align(TextAnchor::MiddleCenter);
            centre.Size(kCell, kCell);
            kit::ButtonParts start =
                centre.Button("Start Btn", ui_text::SpinStart, Style::Gold, FontSize::Heading);
            kit::Box(&page, start.button->gameObject()).Size(kCell - Gap::Medium, kCell / 2);
            page.Bind("StartBtn", w->StartBtn, start.button);
        }
    }

    page.Bind("TimeTxt", w->TimeTxt,
              body.Text("Time",
                        {.size = FontSize::Body, .align = TextAnchor::MiddleCenter, .bold = true}));
    body.Space("Gap", 0).Grow();
    return w;
}

}  // namespace ashvale
