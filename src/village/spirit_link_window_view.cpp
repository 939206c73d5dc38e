// The link window's layout: the item on a card (picture with its spirit's badge, name and
// level, the three slots with what its spirit adds now and what the chosen one would add),
// the chosen spirit on a second card, the grid of spirits with their count, the crystals and
// the link button.
#include "foundation/shell/page_kit.h"
#include "village/spirit_link_window.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;

constexpr float kPicture = 120;
constexpr float kBadge = 48;
constexpr kit::TextStyle kName{.size = FontSize::Heading, .bold = true, .wrap = false};
constexpr kit::TextStyle kSoft{.size = FontSize::Small, .color = theme::Ink::Soft, .wrap = false};

// A card with a picture slot and an info column beside it.
struct CardParts {
    kit::Box card, frame, info;
    Image* icon;
    Text* name;
};
CardParts PictureCard(kit::Box& body, const std::string& name, TextKey heading) {
    kit::Box card = body.Card(name, Gap::Small);
    card.Padding(Gap::Medium, Gap::Medium, Gap::Small, Gap::Medium);
    Text* title = card.Text("NameLv", kName);
    kit::Box(&body.page(), title->gameObject()).Height(52);
    kit::Box head = card.Row("Head", Gap::Medium).Align(TextAnchor::MiddleLeft);
    head.Height(kPicture);
    kit::Box frame = head.Column("Picture", 0);
    frame.Size(kPicture, kPicture);
    UiKit::Slot(frame.go())->SetRaycastTarget(false);
    Image* icon = UiKit::Icon(frame.Layer("Icon", 10).go(), ui_art::Spirit, 100, 100);
    kit::Box info = head.Column("Info", Gap::Small).Align(TextAnchor::MiddleLeft);
    info.Grow();
    Text* label = info.Label(
        "Heading", heading,
        {.size = FontSize::Small, .color = theme::Ink::Soft, .bold = true, .wrap = false});
    kit::Box(&body.page(), label->gameObject()).Height(40);
    return {card, frame, info, icon, title};
}
}  // namespace

SpiritConnectUiView* SpiritConnectUiView::Build() {
    SpiritWindowFrame w("Spirit Link Window", {theme::Width::Window, 1760},
                        ui_text::SpiritLinkTitle);
    kit::Page& page = w.page;
    auto* c = w.root->AddComponent<SpiritConnectUiView>();
    page.Bind("closeBtn", c->closeBtn, w.CloseButton());
    kit::Box& body = w.body;

    CardParts item = PictureCard(body, "Item", ui_text::SpiritLinkItem);
    page.Bind("weaponIcon", c->weaponIcon, item.icon);
    kit::Box badge =
        item.frame.Pin("SpiritIcon", {1, 0}, {-kBadge / 2, kBadge / 2}, {kBadge, kBadge});
    badge.Overlaps();
    UiKit::Slot(badge.go())->SetRaycastTarget(false);
    page.Bind("weaponSpiritIcon", c->weaponSpiritIcon,
              UiKit::Icon(badge.Layer("Image", 4).go(), ui_art::Spirit, 40, 40));
    page.Bind("weaponSpiritFrame", c->weaponSpiritFrame, badge.go());
    page.Bind("weaponNameRare", c->weaponNameRare, item.name);
    Text* lv = item.info.Text("Lv", kSoft);
    kit::Box(&page, lv->gameObject()).Height(theme::Height::Line - 8);
    page.Bind("weaponLv", c->weaponLv, lv);
    for (std::size_t i = 0; i < c->weaponEfs.size(); ++i) {
        page.Bind("weaponEfs", c->weaponEfs[i],
                  SpiritEfRow::Build(item.card, "Ef" + std::to_string(i + 1),
                                     SpiritEfRow::Kind::Compare));
    }

    CardParts spirit = PictureCard(body, "Spirit", ui_text::SpiritTab);
    page.Bind("selIcon", c->selIcon, spirit.icon);
    page.Bind("selNameLv", c->selNameLv, spirit.name);
    kit::Box exp = spirit.info.Row("Exp", Gap::Small).Align(TextAnchor::MiddleLeft);
    exp.Height(theme::Height::Line - 8);
    exp.Label("ExpTitle", ui_text::StatusExp, kSoft);
    kit::Box bar = exp.Column("ExpSlider", 0);
    bar.Grow().Height(26);
    page.Bind("selExpSlider", c->selExpSlider,
              UiKit::MakeProgressBar(bar.go(), UiKit::BarStyle::Purple));
    Text* expValue = exp.Text(
        "ExpValue",
        {.size = FontSize::Small, .align = TextAnchor::MiddleRight, .bold = true, .wrap = false});
    kit::Box(&page, expValue->gameObject()).Width(190);
    page.Bind("selExpValue", c->selExpValue, expValue);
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
    kit::Box grid = body.ScrollList("Grid", 0, SpiritIconCell::kGap);
    page.Bind("spiritIconContent", c->spiritIconContent, grid.go());

    CrystalRowParts crystals = CrystalRow(body);
    page.Bind("costInfo", c->costInfo, crystals.cost);
    page.Bind("beforeCrystal", c->beforeCrystal, crystals.before);
    page.Bind("afterCrystal", c->afterCrystal, crystals.after);
    kit::ButtonParts go = body.Button("ConnectBtn", TextKey{}, UiKit::ButtonStyle::Confirm);
    kit::Box(&page, go.button->gameObject()).Size(theme::Width::ButtonWide, theme::Height::Button);
    body.Align(TextAnchor::UpperCenter);
    page.Bind("connectBtn", c->connectBtn, go.button);
    page.Bind("connectBtnText", c->connectBtnText, go.label);
    w.root->SetActive(false);
    return c;
}

}  // namespace ashvale
