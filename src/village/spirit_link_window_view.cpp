// The link window's layout: the item on a card (name, picture with its spirit's badge, level,
// the three slots with what its spirit adds now and what the chosen one would add), the chosen
// spirit on a second card, the grid of spirits with their count, the crystals and the link
// button.
#include "foundation/shell/page_kit.h"
#include "village/spirit_link_window.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;

// Side of the picture on both cards here; the merge window's layout sets its own, larger size.
constexpr float kPicture = 120;
constexpr float kBadge = 48;
}  // namespace

// Lays the window out from top to bottom and ties each part to its field on the component. It sets
// no item, no spirit and no click handler, so the window still needs Init with an item before it
// can be used.
SpiritConnectUiView* SpiritConnectUiView::Build() {
    SpiritWindowFrame w("Spirit Link Window", {theme::Width::Window, 1760},
                        ui_text::SpiritLinkTitle);
    kit::Page& page = w.page;
    // The component must exist before the first Bind, since every Bind below fills one of its
    // fields.
    auto* c = w.root->AddComponent<SpiritConnectUiView>();
    page.Bind("closeBtn", c->closeBtn, w.CloseButton());
    kit::Box& body = w.body;

    SpiritCardParts item = SpiritCard(body, "Item", ui_text::SpiritLinkItem, kPicture, false);
    page.Bind("weaponIcon", c->weaponIcon, item.icon);
    page.Bind("weaponNameRare", c->weaponNameRare, item.nameLv);
    // The offset is half the badge on each axis, -24 and 24 for a size of 48, so the badge keeps
    // its place on the corner if kBadge changes.
    kit::Box badge =
        item.frame.Pin("SpiritIcon", {1, 0}, {-kBadge / 2, kBadge / 2}, {kBadge, kBadge});
    badge.Overlaps();
    // The badge lies over the item's picture; with its image out of raycasts it does not catch a
    // tap itself.
    UiKit::Slot(badge.go())->SetRaycastTarget(false);
    page.Bind("weaponSpiritIcon", c->weaponSpiritIcon,
              UiKit::Icon(badge.Layer("Image", 4).go(), ui_art::Spirit, 40, 40));
    // The badge's whole object is bound, not just its icon, so that switching it off takes the
    // frame and the icon away together.
    page.Bind("weaponSpiritFrame", c->weaponSpiritFrame, badge.go());
    Text* lv =
        item.info.Text("Lv", {.size = FontSize::Small, .color = theme::Ink::Soft, .wrap = false});
    kit::Box(&page, lv->gameObject()).Height(theme::Height::Line - 8);
    page.Bind("weaponLv", c->weaponLv, lv);
    // Row i stands for slot i of the item. These rows are of the Compare kind because they show a
    // second value beside the present one, while the chosen spirit's rows further down are Plain.
    for (std::size_t i = 0; i < c->weaponEfs.size(); ++i) {
        page.Bind("weaponEfs", c->weaponEfs[i],
                  SpiritEfRow::Build(item.card, "Ef" + std::to_string(i + 1),
                                     SpiritEfRow::Kind::Compare));
    }

    SpiritCardParts spirit = SpiritCard(body, "Spirit", ui_text::VillageSpirit, kPicture, true);
    page.Bind("selIcon", c->selIcon, spirit.icon);
    page.Bind("selNameLv", c->selNameLv, spirit.nameLv);
    page.Bind("selExpSlider", c->selExpSlider, spirit.expBar);
    page.Bind("selExpValue", c->selExpValue, spirit.expValue);
    for (std::size_t i = 0; i < c->selEfsTrans.size(); ++i) {
        page.Bind("selEfsTrans", c->selEfsTrans[i],
                  SpiritEfRow::Build(spirit.card, "Ef" + std::to_string(i + 1),
                                     SpiritEfRow::Kind::Plain));
    }

    kit::Box count = body.Row("SpiritNumInfo", Gap::Small).Align(TextAnchor::MiddleRight);
    count.Height(theme::Height::Line - 8);
    page.Bind("countText", c->countText,
              count.Text("Count", {.size = FontSize::Small,
                                   .color = theme::Ink::Soft,
                                   .align = TextAnchor::MiddleRight,
                                   .bold = true,
                                   .wrap = false}));
    // The grid stays empty here. Its content object is bound so that the cells can be put under it
    // once the spirits are known.
    kit::Box grid = body.ScrollList("Grid", 0, SpiritIconCell::kGap);
    page.Bind("spiritIconContent", c->spiritIconContent, grid.go());

    PayRowParts pay = PayRow(body, "ConnectBtn");
    page.Bind("costInfo", c->costInfo, pay.cost);
    page.Bind("beforeCrystal", c->beforeCrystal, pay.before);
    page.Bind("afterCrystal", c->afterCrystal, pay.after);
    page.Bind("connectBtn", c->connectBtn, pay.button.button);
    // The label is bound apart from the button, as the same button serves both linking and
    // unlinking.
    page.Bind("connectBtnText", c->connectBtnText, pay.button.label);
    return c;
}

}  // namespace ashvale
