/*
 * Builds a card for each of the three packs and keeps its buy button in step with the buy rule.
 * Build lays out the cards, writes the amounts once from the catalogue rows and connects the
 * refreshes; UpdateUi then redraws only the buttons, on enable, on a language change and after a
 * successful payment. A click goes through OnPackClick, which asks the rule again before it hands
 * the row to the payment code. One index means the same pack in the rows, contents, titles, icons
 * and buttons, so their orders must agree.
 */
#include "economy/daily_pack_panel.h"

#include <functional>

#include "economy/daily_pack.h"
#include "economy/sub_bonus.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/text/math_helper.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

constexpr float kCardHeight = 380;
constexpr float kIconSide = 150;
constexpr float kItemIcon = 52;
constexpr float kButtonWidth = 260;

// One line of a card. The amount is a pointer to a PayPackData getter, so the table names the
// column to show and the number itself is read from the catalogue row in Build.
struct Item {
    const char* icon;
    TextKey name;
    const std::int32_t& (PayPackData::*amount)() const;
};
// What each pack shows, in order.
const std::array<std::vector<Item>, 3>& Contents() {
    // The lists hold three, four and four items. The panel's values array has four slots a pack,
    // so a fifth item here would index past its end.
    static const std::array<std::vector<Item>, 3> contents = {{
        {{ui_art::GoldIcon, ui_text::OffersGold, &PayPackData::Gold},
         {ui_art::CrystalIcon, ui_text::OffersCrystal, &PayPackData::Crystal},
         {ui_art::SoulIcon, ui_text::OffersSoul, &PayPackData::Soul}},
        {{ui_art::GoldIcon, ui_text::OffersGold, &PayPackData::Gold},
         {ui_art::CrystalIcon, ui_text::OffersCrystal, &PayPackData::Crystal},
         {ui_art::SoulIcon, ui_text::OffersSoul, &PayPackData::Soul},
         {ui_art::LeafIcon, ui_text::OffersLeaf, &PayPackData::Leaf}},
        {{ui_art::CrystalIcon, ui_text::OffersCrystal, &PayPackData::Crystal},
         {ui_art::SoulIcon, ui_text::OffersSoul, &PayPackData::Soul},
         {ui_art::LeafIcon, ui_text::OffersLeaf, &PayPackData::Leaf},
         {ui_art::Spirit, ui_text::OffersSpirit, &PayPackData::Spirit}},
    }};
    return contents;
}
constexpr TextKey kTitles[] = {ui_text::DailyPack1, ui_text::DailyPack2, ui_text::DailyPack3};
constexpr const char* kIcons[] = {ui_art::OffersDailyPack1, ui_art::OffersDailyPack2,
                                  ui_art::OffersDailyPack3};

}  // namespace

DailyPackCtrl* DailyPackCtrl::Build(kit::Box& panel) {
    kit::Page& page = panel.page();
    auto* c = panel.go()->AddComponent<DailyPackCtrl>();
    kit::Box list = panel.ScrollList("List", 0, Gap::Large);
    list.Padding(0, 0, Gap::Large, 0);
    // There may be fewer than three rows. The card is still built then, but its amounts are not
    // written, UpdateUi passes over its button and OnPackClick refuses it.
    const auto& rows = SubBonus::DailyPackData();
    for (int i = 0; i < 3; ++i) {
        kit::Box card = list.Card("Pack " + std::to_string(i + 1), Gap::Small);
        card.Height(kCardHeight);
        card.Label("Title", kTitles[i], {.size = FontSize::Heading, .bold = true});
        kit::Box row = card.Row("Row", Gap::Medium);
        row.Grow().Align(TextAnchor::MiddleLeft);
        kit::Box(&page, row.Picture("Icon", kIcons[i], kIconSide, kIconSide)->gameObject())
            .Size(kIconSide, kIconSide);
        kit::Box items = row.Column("Items", 4);
        items.Grow().Align(TextAnchor::MiddleLeft);
        const auto& contents = Contents()[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < contents.size(); ++k) {
            kit::Box line = items.Row("Item " + std::to_string(k + 1), Gap::Small);
            line.Height(kItemIcon + 4);
            kit::Box(&page,
                     line.Picture("Icon", contents[k].icon, kItemIcon, kItemIcon)->gameObject())
                .Size(kItemIcon, kItemIcon);
            Text* name = line.Label("Name", contents[k].name,
                                    {.size = FontSize::Small, .color = theme::Ink::Soft});
            kit::Box(&page, name->gameObject()).Grow();
            Text* value = line.Text("Value", {.size = FontSize::Body,
                                              .align = TextAnchor::MiddleRight,
                                              .bold = true,
                                              .wrap = false});
            kit::Box(&page, value->gameObject()).Width(150);
            page.Bind("values", c->values[i][k], value);
            if (static_cast<std::size_t>(i) < rows.size())
                value->SetText(MathHelper::NumToStr(
                    static_cast<float>(std::invoke(contents[k].amount, rows[i]))));
        }
        kit::ButtonParts b = row.Button("Buy", ui_text::OffersGet, Style::Confirm, FontSize::Body);
        // UpdateUi writes this label itself, as a price or as the bought text, so the label's own
        // localizer is turned off to keep it from putting the fixed text back.
        b.label->GetComponent<kit::LocalizedText>()->SetEnabled(false);
        kit::Box(&page, b.button->gameObject()).Size(kButtonWidth, theme::Height::Button);
        page.Bind("packBtns", c->packBtns[i], b.button);
        // The callbacks hold a Ref and test it before use, so a click or event that arrives after
        // the component is gone does nothing.
        Ref<DailyPackCtrl> self(c);
        (void)b.button->onClick.AddListener([self, i] {
            if (self) self->OnPackClick(i);
        });
    }
    Ref<DailyPackCtrl> self(c);
    const auto refresh = [self] {
        if (self) self->UpdateUi();
    };
    // Kept in connections_, which OnDestroy clears, so these global events do not go on calling a
    // destroyed tab.
    c->connections_ += LocalizationManager::OnLanguageChange.Connect(refresh);
    c->connections_ += SubBonus::OnPaySucceed.Connect([refresh](const std::string&) { refresh(); });
    c->UpdateUi();
    return c;
}

void DailyPackCtrl::UpdateUi() {
    const auto& rows = SubBonus::DailyPackData();
    for (int i = 0; i < 3 && i < static_cast<int>(rows.size()); ++i) {
        Button* b = packBtns[i].Get();
        const bool can = DailyPackRules::IsCanBuy(i);
        b->SetInteractable(can);
        UiKit::LabelOf(b)->SetText(can ? Localize::Txt(ui_text::OffersMoneySymbol.key) +
                                             Localize::SelectPrice(rows[i])
                                       : Localize::Txt(ui_text::OffersHasBought.key));
    }
}

void DailyPackCtrl::OnPackClick(int pack) {
    // The index is tested against the rows first, because both IsCanBuy and the lookup below need
    // a pack that exists.
    const auto& rows = SubBonus::DailyPackData();
    // Checked again: the day may have been bought since the tab was drawn.
    if (pack < 0 || pack >= static_cast<int>(rows.size()) || !DailyPackRules::IsCanBuy(pack)) {
        UpdateUi();
        return;
    }
    // No redraw is needed here: a successful payment raises OnPaySucceed, which Build connected to
    // UpdateUi.
    SubBonus::Pay(rows[pack]);
}

}  // namespace ashvale
