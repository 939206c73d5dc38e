// The merge window's layout: the target on a card (picture, name and level with the level it
// would reach, experience, its three lines with the values after the merge), the material
// picked on a second card, the grid of candidates, the crystals and the merge button.
#include "foundation/shell/page_kit.h"
#include "village/spirit_merge_window.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;

constexpr float kPicture = 150;
constexpr kit::TextStyle kName{.size = FontSize::Heading, .bold = true, .wrap = false};

struct SideParts {
    Image* icon;
    Text* nameLv;
    Text* expValue;
    UiKit::ProgressBar* bar;
    kit::Box card;
    kit::Box info;
};

// A card with a spirit's picture, name and level, experience; the rows go under it.
SideParts Side(kit::Box& body, const std::string& name, TextKey heading) {
    kit::Page& page = body.page();
    kit::Box card = body.Card(name, Gap::Small);
    card.Padding(Gap::Medium, Gap::Medium, Gap::Small, Gap::Medium);
    Text* nameLv = card.Text("NameLv", kName);
    kit::Box(&page, nameLv->gameObject()).Height(52);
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
    kit::Box(&page, label->gameObject()).Height(40);
    kit::Box exp = info.Row("Exp", Gap::Small).Align(TextAnchor::MiddleLeft);
    exp.Height(theme::Height::Line - 8);
    exp.Label("ExpTitle", ui_text::StatusExp,
              {.size = FontSize::Small, .color = theme::Ink::Soft, .wrap = false});
    kit::Box barBox = exp.Column("ExpSlider", 0);
    barBox.Grow().Height(26);
    UiKit::ProgressBar* bar = UiKit::MakeProgressBar(barBox.go(), UiKit::BarStyle::Purple);
    Text* value = exp.Text(
        "ExpValue",
        {.size = FontSize::Small, .align = TextAnchor::MiddleRight, .bold = true, .wrap = false});
    kit::Box(&page, value->gameObject()).Width(190);
    return {icon, nameLv, value, bar, card, info};
}
}  // namespace

SpiritCompromiseUiView* SpiritCompromiseUiView::Build() {
    SpiritWindowFrame w("Spirit Merge Window", {theme::Width::Window, 1760}, TextKey{});
    kit::Page& page = w.page;
    auto* c = w.root->AddComponent<SpiritCompromiseUiView>();
    page.Bind("title", c->title, w.title);
    page.Bind("closeBtn", c->closeBtn, w.CloseButton());
    kit::Box& body = w.body;

    SideParts target = Side(body, "Target", ui_text::SpiritMergeTarget);
    page.Bind("targetIcon", c->targetIcon, target.icon);
    page.Bind("targetNameLv", c->targetNameLv, target.nameLv);
    page.Bind("targetExpValue", c->targetExpValue, target.expValue);
    page.Bind("targetExpSlider", c->targetExpSlider, target.bar);
    Text* afterLv = target.info.Text(
        "AfterLv",
        {.size = FontSize::Small, .color = theme::Ink::Soft, .bold = true, .wrap = false});
    kit::Box(&page, afterLv->gameObject()).Height(36);
    page.Bind("afterLv", c->afterLv, afterLv);
    for (std::size_t i = 0; i < c->targetEfs.size(); ++i) {
        page.Bind("targetEfs", c->targetEfs[i],
                  SpiritEfRow::Build(target.card, "Ef" + std::to_string(i + 1),
                                     SpiritEfRow::Kind::Compare));
    }

    SideParts material = Side(body, "Material", ui_text::SpiritMergeMaterial);
    page.Bind("selIcon", c->selIcon, material.icon);
    page.Bind("selNameLv", c->selNameLv, material.nameLv);
    page.Bind("selExpValue", c->selExpValue, material.expValue);
    page.Bind("selExpSlider", c->selExpSlider, material.bar);
    for (std::size_t i = 0; i < c->selEfs.size(); ++i) {
        page.Bind("selEfs", c->selEfs[i],
                  SpiritEfRow::Build(material.card, "Ef" + std::to_string(i + 1),
                                     SpiritEfRow::Kind::Plain));
    }

    kit::Box grid = body.ScrollList("Grid", 0, SpiritIconCell::kGap);
    page.Bind("spiritIconContent", c->spiritIconContent, grid.go());
    Text* none = body.Label("NoSpirit", ui_text::SpiritNoCandidate,
                            {.color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter});
    kit::Box(&page, none->gameObject()).Height(theme::Height::Line);
    page.Bind("noSpiritText", c->noSpiritText, none);

    CrystalRowParts crystals = CrystalRow(body);
    page.Bind("costInfo", c->costInfo, crystals.cost);
    page.Bind("beforeCrystal", c->beforeCrystal, crystals.before);
    page.Bind("afterCrystal", c->afterCrystal, crystals.after);
    kit::ButtonParts go = body.Button("CompromiseBtn", TextKey{}, UiKit::ButtonStyle::Confirm);
    kit::Box(&page, go.button->gameObject()).Size(theme::Width::ButtonWide, theme::Height::Button);
    body.Align(TextAnchor::UpperCenter);
    page.Bind("compromiseBtn", c->compromiseBtn, go.button);
    page.Bind("compromiseBtnText", c->compromiseBtnText, go.label);
    w.root->SetActive(false);
    return c;
}

}  // namespace ashvale
