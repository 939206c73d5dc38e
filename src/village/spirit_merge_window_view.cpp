// The merge window's layout: the target on a card (name and level, picture, experience and the
// level it would reach, its three lines with the values after the merge), the material picked
// on a second card, the grid of candidates, the crystals and the merge button.
#include "foundation/shell/page_kit.h"
#include "village/spirit_merge_window.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;

// Picture size shared by the target card and the material card.
constexpr float kPicture = 150;
}  // namespace

// Creates the parts and binds them to the component's fields, leaving texts that depend on a
// spirit, and all click handlers, to Init. Open relies on this split: it builds, puts the window
// on the modal layer, and then calls Init.
SpiritCompromiseUiView* SpiritCompromiseUiView::Build() {
    // The frame gets an empty title key because the title depends on the mode; the title text is
    // bound below and ShowTexts writes it.
    SpiritWindowFrame w("Spirit Merge Window", {theme::Width::Window, 1760}, TextKey{});
    kit::Page& page = w.page;
    auto* c = w.root->AddComponent<SpiritCompromiseUiView>();
    page.Bind("title", c->title, w.title);
    page.Bind("closeBtn", c->closeBtn, w.CloseButton());
    kit::Box& body = w.body;

    SpiritCardParts target = SpiritCard(body, "Target", ui_text::SpiritMergeTarget, kPicture, true);
    page.Bind("targetIcon", c->targetIcon, target.icon);
    page.Bind("targetNameLv", c->targetNameLv, target.nameLv);
    page.Bind("targetExpValue", c->targetExpValue, target.expValue);
    page.Bind("targetExpSlider", c->targetExpSlider, target.expBar);
    // Has a line of its own with a fixed height, so the card does not shift when SetTargetSpirit
    // empties the text for an unchanged level.
    Text* afterLv = target.info.Text(
        "AfterLv",
        {.size = FontSize::Small, .color = theme::Ink::Soft, .bold = true, .wrap = false});
    kit::Box(&page, afterLv->gameObject()).Height(36);
    page.Bind("afterLv", c->afterLv, afterLv);
    // Compare rows, since each line of the target may show its value after the merge next to the
    // present one. The material's rows are Plain: it is used up and has no later value.
    for (std::size_t i = 0; i < c->targetEfs.size(); ++i) {
        page.Bind("targetEfs", c->targetEfs[i],
                  SpiritEfRow::Build(target.card, "Ef" + std::to_string(i + 1),
                                     SpiritEfRow::Kind::Compare));
    }

    SpiritCardParts material =
        SpiritCard(body, "Material", ui_text::SpiritMergeMaterial, kPicture, true);
    page.Bind("selIcon", c->selIcon, material.icon);
    page.Bind("selNameLv", c->selNameLv, material.nameLv);
    page.Bind("selExpValue", c->selExpValue, material.expValue);
    page.Bind("selExpSlider", c->selExpSlider, material.expBar);
    for (std::size_t i = 0; i < c->selEfs.size(); ++i) {
        page.Bind("selEfs", c->selEfs[i],
                  SpiritEfRow::Build(material.card, "Ef" + std::to_string(i + 1),
                                     SpiritEfRow::Kind::Plain));
    }

    // SpiritIconCell::Fill puts the candidate cells under this content object when BuildGrid runs,
    // at opening and again after each merge.
    kit::Box grid = body.ScrollList("Grid", 0, SpiritIconCell::kGap);
    page.Bind("spiritIconContent", c->spiritIconContent, grid.go());
    // Lies outside the scrolling list, so BuildGrid can switch it on or off without touching the
    // cells.
    Text* none = body.Label("NoSpirit", ui_text::SpiritNoCandidate,
                            {.color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter});
    kit::Box(&page, none->gameObject()).Height(theme::Height::Line);
    page.Bind("noSpiritText", c->noSpiritText, none);

    PayRowParts pay = PayRow(body, "CompromiseBtn");
    page.Bind("costInfo", c->costInfo, pay.cost);
    page.Bind("beforeCrystal", c->beforeCrystal, pay.before);
    page.Bind("afterCrystal", c->afterCrystal, pay.after);
    page.Bind("compromiseBtn", c->compromiseBtn, pay.button.button);
    // SetSpend changes this label with the mode, the level limit and the crystals, so it is bound
    // separately from the button.
    page.Bind("compromiseBtnText", c->compromiseBtnText, pay.button.label);
    return c;
}

}  // namespace ashvale
