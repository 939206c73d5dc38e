// The crystal-shop tab's layout: one scrolling list of cards, top to bottom the ad-skip card,
// the gacha-VIP card, the crystal items (icon, title and amount, the price or the ad's get
// button, the sale and percent-off marks on the card's corner) and the exchanges.
#include "economy/crystal_shop_panel.h"
#include "economy/game_notice.h"
#include "economy/sub_bonus.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

constexpr float kCardHeight = 230;
constexpr float kIconSide = 128;
constexpr float kButtonWidth = 240;
constexpr float kMarkWidth = 440;
constexpr float kAdSkipHeight = 400;
constexpr float kAmountWidth = 230;
constexpr kit::TextStyle kTitle{.size = FontSize::Body, .bold = true};
constexpr kit::TextStyle kDesc{.size = FontSize::Small, .color = theme::Ink::Soft};
constexpr kit::TextStyle kMark{.size = FontSize::Fine,
                               .color = theme::Ink::Light,
                               .align = TextAnchor::MiddleCenter,
                               .bold = true,
                               .wrap = false};

struct CardParts {
    kit::Box card, row, texts;
    Image* icon;
};

// A card: the icon, a column of texts that takes the room left, and whatever the caller adds
// after it (the button).
CardParts Card(kit::Box& list, const std::string& name, const std::string& icon,
               float height = kCardHeight) {
    kit::Box card = list.Card(name);
    card.Height(height);
    kit::Box row = card.Row("Row", Gap::Medium);
    row.Grow().Align(TextAnchor::MiddleLeft);
    Image* picture = row.Picture("Icon", icon);
    kit::Box(&list.page(), picture->gameObject()).Size(kIconSide, kIconSide);
    kit::Box texts = row.Column("Texts", Gap::Small);
    texts.Grow().Align(TextAnchor::MiddleLeft);
    return {card, row, texts, picture};
}

Button* CardButton(kit::Box& row, const char* name, Style style) {
    kit::ButtonParts b = row.Button(name, ui_text::OffersGet, style, FontSize::Body);
    // The label is the controller's (a price, a time), not the key's.
    b.label->GetComponent<kit::LocalizedText>()->SetEnabled(false);
    kit::Box(&row.page(), b.button->gameObject()).Size(kButtonWidth, theme::Height::Button);
    return b.button;
}

// A mark on the card's top edge: a button-face plate (not a button) and its one-line text.
Text* Mark(kit::Box& card, const char* name, Vector2 anchor, float x, Style face,
           Ref<GameObject>& field, const char* fieldName) {
    kit::Box mark = card.Pin(name, anchor, {x, -4}, {kMarkWidth, 52});
    mark.Overlaps();
    UiKit::SlicedImage(mark.go(), UiKit::ButtonSprite(face, false))->SetRaycastTarget(false);
    card.page().Bind(fieldName, field, mark.go());
    return mark.Text("Text", kMark);
}

}  // namespace

CrystalShopCtrl* CrystalShopCtrl::Build(kit::Box& panel) {
    kit::Page& page = panel.page();
    auto* c = panel.go()->AddComponent<CrystalShopCtrl>();
    c->notice_ = std::make_shared<GameNotice>();
    kit::Box list = panel.ScrollList("List", 0, Gap::Large);
    list.Padding(0, Gap::Large, 0, 0);

    // The ad-skip card: the pass and its threshold, then the player's progress towards it
    // beside the unlock button.
    {
        kit::Box card = list.Card("Ad Skip", Gap::Small);
        card.Height(kAdSkipHeight);
        auto* ctrl = card.go()->AddComponent<AdSkipPermissionCtrl>();
        kit::Box top = card.Row("Row", Gap::Medium);
        top.Grow().Align(TextAnchor::MiddleLeft);
        Image* picture = top.Picture("Icon", ui_art::ShopAdSkip);
        kit::Box(&page, picture->gameObject()).Size(kIconSide, kIconSide);
        kit::Box texts = top.Column("Texts", Gap::Small);
        texts.Grow().Align(TextAnchor::MiddleLeft);
        page.Bind("titleTxt", ctrl->titleTxt,
                  texts.Label("Title", ui_text::OffersAdSkipTitle, kTitle));
        page.Bind("descTxt", ctrl->descTxt, texts.Text("Desc", kDesc));
        kit::Box progress = card.Row("Progress", Gap::Medium);
        progress.Height(theme::Height::Button).Align(TextAnchor::MiddleLeft);
        kit::Box bar = progress.Space("Bar", 32);
        bar.Grow();
        page.Bind("progressBar", ctrl->progressBar,
                  UiKit::MakeProgressBar(bar.go(), UiKit::BarStyle::Gold));
        Text* amount = progress.Text(
            "Amount", {.size = FontSize::Small, .align = TextAnchor::MiddleCenter, .wrap = false});
        kit::Box(&page, amount->gameObject()).Width(kAmountWidth);
        page.Bind("progressTxt", ctrl->progressTxt, amount);
        page.Bind("unlockBtn", ctrl->unlockBtn, CardButton(progress, "Unlock", Style::Gold));
        page.Bind("adSkip", c->adSkip, ctrl);
    }

    // The gacha-VIP card.
    {
        CardParts p = Card(list, "Gacha Vip", ui_art::ShopGachaVip);
        auto* ctrl = p.card.go()->AddComponent<GachaVipCtrl>();
        page.Bind("iconImg", ctrl->iconImg, p.icon);
        page.Bind("titleTxt", ctrl->titleTxt, p.texts.Text("Title", kTitle));
        page.Bind("descTxt", ctrl->descTxt, p.texts.Text("Desc", kDesc));
        page.Bind("buyBtn", ctrl->buyBtn, CardButton(p.row, "Buy", Style::Confirm));
        ctrl->Init();
        page.Bind("gachaVip", c->gachaVip, ctrl);
    }

    // The crystal items, in catalogue order.
    for (const CrystalShopItemModel& m : CrystalShopItemModel::CrystalShopItemModels()) {
        CardParts p = Card(list, "Item " + m.Id(), ui_art::kShopIconFolder + m.Icon());
        auto* ctrl = p.card.go()->AddComponent<ShopInfoCtrl>();
        page.Bind("Icon", ctrl->Icon, p.icon);
        page.Bind("Title", ctrl->Title, p.texts.Text("Title", kTitle));
        page.Bind("Desc", ctrl->Desc, p.texts.Text("Desc", kDesc));
        page.Bind("GetButtonAD", ctrl->GetButtonAD, CardButton(p.row, "Get Ad", Style::Blue));
        page.Bind("GetButtonMoney", ctrl->GetButtonMoney,
                  CardButton(p.row, "Get Money", Style::Confirm));
        page.Bind("SaleMarkText", ctrl->SaleMarkText,
                  Mark(p.card, "Sale Mark", {0, 1}, Gap::Large + kMarkWidth / 2, Style::Cancel,
                       ctrl->SaleMark, "SaleMark"));
        page.Bind("OffText", ctrl->OffText,
                  Mark(p.card, "Off", {1, 1}, -Gap::Large - kButtonWidth / 2, Style::Gold,
                       ctrl->Off, "Off"));
        ctrl->Init(m.Id(), c);
        c->items.emplace_back(ctrl);
    }

    // The exchanges, in catalogue order.
    for (const PayPackData& row : SubBonus::Datas()) {
        if (row.PACKTYPE() != PayPackType::ResExchange) continue;
        const ResExchange exchange(row);
        CardParts p =
            Card(list, "Exchange " + row.Key(), ui_art::kShopIconFolder + exchange.Icon());
        auto* ctrl = p.card.go()->AddComponent<ResExchangeCtrl>();
        page.Bind("Icon", ctrl->Icon, p.icon);
        page.Bind("Title", ctrl->Title, p.texts.Text("Title", kTitle));
        page.Bind("Desc", ctrl->Desc, p.texts.Text("Desc", kDesc));
        page.Bind("exChangeBtn", ctrl->exChangeBtn, CardButton(p.row, "Exchange", Style::Blue));
        ctrl->Init(row, c);
        c->exchanges.emplace_back(ctrl);
    }
    return c;
}

}  // namespace ashvale
