// The first-top-up tab's layout: a banner card (the big line, the unlock rule and the shop
// button), then one card per day: its title and claim button on top, its four amounts (icon and
// figure) across the card under them.
#include "economy/first_pay.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

constexpr float kDayHeight = 250;
constexpr float kIcon = 72;
constexpr float kButtonWidth = 300;

// The icons of the four amounts of a day, as the tab shows them.
constexpr const char* kDay1Icons[4] = {ui_art::SkillPointIcon, ui_art::GoldIcon, ui_art::SoulIcon,
                                       ui_art::LeafIcon};
constexpr const char* kLaterIcons[4] = {ui_art::SkillPointIcon, ui_art::SoulIcon, ui_art::LeafIcon,
                                        ui_art::Spirit};

Button* ClaimButton(kit::Box& row, const char* name, Style style, TextKey key) {
    kit::ButtonParts b = row.Button(name, key, style, FontSize::Body);
    // The label is the controller's (claim, claimed, locked).
    b.label->GetComponent<kit::LocalizedText>()->SetEnabled(false);
    kit::Box(&row.page(), b.button->gameObject()).Size(kButtonWidth, theme::Height::Button);
    return b.button;
}
}  // namespace

FirstPayCtrl* FirstPayCtrl::Build(kit::Box& panel) {
    kit::Page& page = panel.page();
    auto* c = panel.go()->AddComponent<FirstPayCtrl>();
    kit::Box list = panel.Column("List", Gap::Medium);
    list.Grow().Padding(0, 0, Gap::Large, 0);

    kit::Box banner = list.Card("Banner", Gap::Small);
    banner.Align(TextAnchor::MiddleCenter);
    page.Bind("descBigTxt", c->descBigTxt,
              banner.Text("Desc Big", {.size = FontSize::Heading,
                                       .color = theme::Ink::Dark,
                                       .align = TextAnchor::MiddleCenter,
                                       .bold = true}));
    page.Bind("descTxt", c->descTxt,
              banner.Text("Desc", {.size = FontSize::Small,
                                   .color = theme::Ink::Soft,
                                   .align = TextAnchor::MiddleCenter}));
    // The row takes the button's height, so once the button hides the banner closes up.
    kit::Box store = banner.Row("Store", 0).Align(TextAnchor::MiddleCenter);
    kit::ButtonParts go = store.Button("Go To Store", ui_text::FirstPayGoToStore, Style::Gold);
    kit::Box(&page, go.button->gameObject())
        .Size(theme::Width::ButtonWide - 120, theme::Height::Button);
    page.Bind("goToStoreBtn", c->goToStoreBtn, go.button);

    for (int day = 0; day < FirstPayRewards::kDays; ++day) {
        kit::Box card = list.Card("Day " + std::to_string(day + 1), Gap::Small);
        card.Height(kDayHeight);
        kit::Box top = card.Row("Top", Gap::Medium).Align(TextAnchor::MiddleLeft);
        top.Height(theme::Height::Button);
        Text* title = top.Text("Title", {.size = FontSize::Heading, .bold = true, .wrap = false});
        kit::Box(&page, title->gameObject()).Grow();
        page.Bind("dayTitles", c->dayTitles[day], title);
        page.Bind("dayBtns", c->dayBtns[day],
                  ClaimButton(top, "Claim", Style::Confirm, ui_text::FundGet));
        kit::Box amounts = card.Row("Amounts", Gap::Small).Align(TextAnchor::MiddleLeft);
        amounts.Grow();
        const auto& icons = day == 0 ? kDay1Icons : kLaterIcons;
        for (int i = 0; i < 4; ++i) {
            kit::Box chip = amounts.Row("Amount " + std::to_string(i + 1), Gap::Small);
            chip.Grow().Align(TextAnchor::MiddleLeft);
            Image* icon = chip.Picture("Icon", icons[i]);
            icon->preserveAspect = true;
            kit::Box(&page, icon->gameObject()).Size(kIcon, kIcon);
            Text* value = chip.Text("Value", {.size = FontSize::Body, .bold = true, .wrap = false});
            kit::Box(&page, value->gameObject()).Grow();
            page.Bind("dayValues", c->dayValues[day][i], value);
        }
    }
    // The cards keep their height; what is left stays under them.
    list.Space("End", 0).Grow();
    c->Init();
    return c;
}

}  // namespace ashvale
