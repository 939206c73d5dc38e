// The scroll page's layout: the list box gets a scroll list of icon rows; the details are a
// column: the title, the scroll (picture, name, read or not), the skill it teaches, where it
// is found and how long it reads, the price beside the balance before and after paying, and
// the read button.
#include "engine/ui/image.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "village/scroll_page.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;
using theme::Height;

// One balance: its label over the gold picture and the amount.
Text* Balance(kit::Box& row, const char* name, TextKey label) {
    kit::Box col = row.Column(name, 0);
    col.Width(240);
    col.Label(
        "Label", label,
        {.size = FontSize::Fine, .color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter});
    kit::Box value = col.Row("Value", Gap::Small);
    value.Height(Height::Line).Align(TextAnchor::MiddleCenter);
    UiKit::Icon(value.Column("Gold", 0).Size(44, 44).go(), ui_art::GoldIcon, 44, 44);
    return value.Text("Amount", {.size = FontSize::Heading, .bold = true, .wrap = false});
}
}  // namespace

VillageScrollUiView* VillageScrollUiView::Build(kit::Page& page, kit::Box& list,
                                                kit::Box& details) {
    auto* v = details.go()->AddComponent<VillageScrollUiView>();
    page.Bind("contentScroll", v->contentScroll, TimerIconUiView::ListIn(list, "Scroll List"));

    details.AsColumn(Gap::Small);
    page.Bind("scrollTitle", v->scrollTitle,
              details.Label(
                  "Title", ui_text::EquipPageScrollTitle,
                  {.size = FontSize::Heading, .align = TextAnchor::MiddleCenter, .bold = true}));

    TimerIconUiView::DetailHead head = TimerIconUiView::BuildDetailHead(details, 150, 140);
    page.Bind("itemImage", v->itemImage, head.picture);
    kit::Box& words = head.words;
    page.Bind("itemName", v->itemName,
              words.Column("Name Box", 0)
                  .Height(80)
                  .Text("Name", {.size = FontSize::Heading, .bold = true}));
    page.Bind("scrollState", v->scrollState,
              words.Column("State Box", 0)
                  .Height(Height::Line)
                  .Text("State", {.color = theme::Ink::Soft, .wrap = false}));

    page.Bind("itemDesc", v->itemDesc,
              details.Column("Desc Box", 0)
                  .Height(110)
                  .Text("Desc", {.size = FontSize::Small, .align = TextAnchor::UpperLeft}));
    page.Bind("itemUnlock", v->itemUnlock,
              details.Column("Unlock Box", 0)
                  .Height(80)
                  .Text("Unlock", {.size = FontSize::Small,
                                   .color = theme::Ink::Soft,
                                   .align = TextAnchor::UpperLeft}));

    kit::Box pay = details.Row("Pay", Gap::Small);
    pay.Height(100).Align(TextAnchor::MiddleLeft);
    page.Bind("scrollCost", v->scrollCost,
              pay.Column("Cost Box", 0).Grow().Text("Cost", {.bold = true}));
    page.Bind("currentCash", v->currentCash, Balance(pay, "Balance", ui_text::EquipPageBalance));
    page.Bind("afterCash", v->afterCash, Balance(pay, "After", ui_text::EquipPageAfterPay));
    v->AfterCashColor = theme::Ink::Dark;

    kit::Box bottom = details.Row("Read Row", 0);
    bottom.Height(Height::Button).Align(TextAnchor::MiddleCenter);
    kit::ButtonParts read =
        bottom.Button("Read", TextKey{}, UiKit::ButtonStyle::Confirm, FontSize::Button);
    kit::Box(&page, read.button->gameObject()).Width(theme::Width::ButtonWide);
    page.Bind("interpretedButton", v->interpretedButton, read.button);
    page.Bind("readLabel", v->readLabel, read.label);
    return v;
}

}  // namespace ashvale
