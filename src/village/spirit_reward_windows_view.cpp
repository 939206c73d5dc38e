// The reward windows' layout: the chosen spirit's card (picture, name and level, experience,
// its three lines), the grid of the new spirits, five to a row, and OK.
#include "foundation/shell/page_kit.h"
#include "village/spirit_page_cells.h"
#include "village/spirit_reward_windows.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;

constexpr float kWidth = 1000;
constexpr float kPicture = 176;
// Two rows of cells: a ten-draw.
constexpr float kGridHeight = 2 * SpiritIconCell::kSize + SpiritIconCell::kGap;

// Both windows share this layout. View decides which component is added to the root and, through
// the requires checks below, which optional fields are bound. The fields bound without such a
// check, from titleTxt to closeBtn, must exist in a View or the template does not compile for it.
template <typename View>
View* BuildReward(const std::string& name, float height, TextKey title) {
    SpiritWindowFrame w(name, {kWidth, height}, title);
    kit::Page& page = w.page;
    auto* c = w.root->AddComponent<View>();
    page.Bind("titleTxt", c->titleTxt, w.title);
    kit::Box& body = w.body;
    body.Align(TextAnchor::UpperCenter);
    SpiritCardParts card = SpiritCard(body, "Info", ui_text::ExSpiritDesc, kPicture, true);
    // The card is 1000 - 120 = 880 wide, so it stays narrower than the window.
    card.card.Width(kWidth - 120);
    page.Bind("infoIcon", c->infoIcon, card.icon);
    page.Bind("infoNameLv", c->infoNameLv, card.nameLv);
    page.Bind("infoExpSlider", c->infoExpSlider, card.expBar);
    page.Bind("infoExpValue", c->infoExpValue, card.expValue);
    page.Bind("infoExpTxt", c->infoExpTxt, card.info.go(), "Exp/ExpTitle");
    // Decided at compile time: a View without descTxt drops this binding instead of failing to
    // build.
    if constexpr (requires { c->descTxt; })
        page.Bind("descTxt", c->descTxt, card.info.go(), "Heading");
    // The View's own infoEfs sets how many rows are built. The names count from 1, so index 0
    // becomes "Ef1".
    for (std::size_t i = 0; i < c->infoEfs.size(); ++i) {
        page.Bind(
            "infoEfs", c->infoEfs[i],
            SpiritEfRow::Build(card.card, "Ef" + std::to_string(i + 1), SpiritEfRow::Kind::Plain));
    }
    if constexpr (requires { c->particle; }) page.Bind("particle", c->particle, card.card.rect());
    kit::Box grid = body.Column("SpiritIconContent", SpiritIconCell::kGap);
    // Five cells in a row have four gaps between them, so the width counts one gap fewer than
    // cells.
    grid.Size(5 * SpiritIconCell::kSize + 4 * SpiritIconCell::kGap, kGridHeight)
        .Align(TextAnchor::UpperLeft);
    page.Bind("spiritIconContent", c->spiritIconContent, grid.go());
    // The spacer has no height of its own but a flexible height of 1, so it takes up height left
    // over in the column and pushes the OK button down.
    body.Space("Gap", 0).go()->GetComponent<LayoutElement>()->flexibleHeightValue = 1;
    kit::ButtonParts ok = body.Button("Close", ui_text::CommonOk, UiKit::ButtonStyle::Confirm);
    kit::Box(&page, ok.button->gameObject()).Size(theme::Width::Button, theme::Height::Button);
    page.Bind("closeBtn", c->closeBtn, ok.button);
    return c;
}

}  // namespace

SpiritBonusPopUp* SpiritBonusPopUp::Build() {
    return BuildReward<SpiritBonusPopUp>("Spirit Bonus PopUp", 1300, ui_text::SpiritBonusTitle);
}

ExceptionStageWinSpiritUiView* ExceptionStageWinSpiritUiView::Build() {
    return BuildReward<ExceptionStageWinSpiritUiView>("Exception Stage Win Spirit", 1300,
                                                      ui_text::ExSpiritTitle);
}

}  // namespace ashvale
