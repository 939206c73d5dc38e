// The spirit-draw tab's layout, top to bottom: the luck card (the spirits' picture, the luck
// value over its bar, how the guarantee works), one card per draw (its picture, what it
// gives, the uses left, and its button with the price), and the card leading to the shops.
#include <tuple>

#include "foundation/shell/page_kit.h"
#include "village/spirits_gacha_panel.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

// Fixed, so the three draw cards are equally tall whatever their texts; the picture's 132 leaves
// 68 of it free.
constexpr float kDrawCardHeight = 200;
constexpr float kPicture = 132;
constexpr float kDrawButtonWidth = 250;
constexpr float kPriceIcon = 52;
// A draw's name may take two lines (the ad draw's is long in some languages).
constexpr kit::TextStyle kTitle{.size = FontSize::Body, .bold = true};
// For the uses-left lines under the names of the ad draw and the ten-draw.
constexpr kit::TextStyle kInfo{.size = FontSize::Small, .color = theme::Ink::Soft};
// Kept on one line and aligned left, so the number starts right beside the crystal; a price
// without the crystal is centred after it is made.
constexpr kit::TextStyle kPrice{.size = FontSize::Body,
                                .color = theme::Ink::Light,
                                .align = TextAnchor::MiddleLeft,
                                .bold = true,
                                .wrap = false};

// The parts of a card that Build still has to bind. The texts column is handed back too, so that a
// card can add a uses-left line below its name.
struct DrawCard {
    kit::Box texts;
    Text* desc;
    Button* button;
    Text* cost;
};

// A draw's card: its picture, its texts, and its button, whose face is the price (the
// crystal before the number when it is paid in crystals).
DrawCard MakeDrawCard(kit::Box& panel, const std::string& name, const std::string& picture,
                      TextKey desc, bool crystals) {
    kit::Page& page = panel.page();
    kit::Box card = panel.Card(name);
    card.Height(kDrawCardHeight);
    kit::Box row = card.Row("Row", Gap::Medium);
    row.Grow().Align(TextAnchor::MiddleLeft);
    kit::Box frame = row.Column("Picture", 0);
    frame.Size(kPicture, kPicture);
    // The picture is decoration and must not catch touches.
    UiKit::Slot(frame.go())->SetRaycastTarget(false);
    // The icon is 20 smaller than its frame each way: 132 - 20 = 112.
    UiKit::Icon(frame.Layer("Icon", 10).go(), picture, static_cast<int>(kPicture - 20),
                static_cast<int>(kPicture - 20));
    kit::Box texts = row.Column("Texts", Gap::Small);
    // Picture and button have fixed sizes, so the texts take the width between them and the button
    // stays at the card's right end.
    texts.Grow().Align(TextAnchor::MiddleLeft);
    Text* d = texts.Label("Desc", desc, kTitle);
    // The key is empty because the button's own label is hidden below and the price row takes its
    // place. Gold marks a crystal price, the confirm style the ad draw.
    kit::ButtonParts b = row.Button("Button", TextKey{}, crystals ? Style::Gold : Style::Confirm);
    // Wraps the button's existing object in a box, so the layout calls work on the button itself
    // instead of on a new child.
    kit::Box face(&page, b.button->gameObject());
    face.Size(kDrawButtonWidth, theme::Height::Button + 8);
    b.label->gameObject()->SetActive(false);
    kit::Box price = face.Layer("Price").AsRow(Gap::Small);
    price.Align(TextAnchor::MiddleCenter);
    if (crystals) {
        kit::Box icon = price.Column("Crystal", 0);
        icon.Size(kPriceIcon, kPriceIcon);
        UiKit::Icon(icon.go(), ui_art::CrystalIcon, static_cast<int>(kPriceIcon),
                    static_cast<int>(kPriceIcon));
    }
    // Made without a text: UpdateUi writes the price, or the word for free on the ad draw's card.
    Text* cost = price.Text("Cost", kPrice);
    // Without the crystal the price is the button's only word.
    if (!crystals) cost->SetAlignment(TextAnchor::MiddleCenter);
    return {texts, d, b.button, cost};
}

}  // namespace

// Puts the component on the panel, then makes the cards from top to bottom and binds their parts
// to its fields; Start later wires what was bound. Start and UpdateUi use these fields without a
// null check, so a part removed here must be removed there too.
SpiritsGacha* SpiritsGacha::Build(kit::Box& panel) {
    kit::Page& page = panel.page();
    auto* c = panel.go()->AddComponent<SpiritsGacha>();
    panel.Spacing(Gap::Medium).Padding(Gap::Small, Gap::Small, Gap::Medium, Gap::Small);

    // The luck card: what a long run without an S line earns.
    {
        kit::Box card = panel.Card("Luck", Gap::Small);
        card.Padding(Gap::Medium, Gap::Medium, Gap::Medium, Gap::Medium);
        kit::Box row = card.Row("Row", Gap::Large).Align(TextAnchor::MiddleLeft);
        // As high as the square picture beside the texts.
        row.Height(240);
        kit::Box art = row.Column("Spirits", 0);
        art.Size(240, 240);
        UiKit::Slot(art.go())->SetRaycastTarget(false);
        // Made before the two small spirits, which are meant to lie over it.
        UiKit::Icon(art.Layer("Back", 26).go(), "UI/ItemIcon/Spirit-C3-3", 150, 150);
        // Two small spirits in front of the big one, on purpose.
        for (auto [name, corner, offset, icon] :
             {std::tuple{"Left", Vector2{0, 0}, Vector2{62, 62}, "UI/ItemIcon/Spirit-B2-2"},
              std::tuple{"Right", Vector2{1, 0}, Vector2{-62, 62}, "UI/ItemIcon/Spirit-A1-1"}}) {
            // The two are mirrored: the left one sits at +62 from the corner with x 0, the right
            // one at -62 from the corner with x 1, both with the same y offset.
            kit::Box front = art.Pin(name, corner, offset, {104, 104});
            front.go()->AddComponent<kit::LayoutMark>()->overlaps = true;
            UiKit::Icon(front.go(), icon, 104, 104);
        }
        kit::Box info = row.Column("Info", Gap::Small).Align(TextAnchor::MiddleLeft);
        info.Grow();
        kit::Box head = info.Row("Head", Gap::Small).Align(TextAnchor::MiddleLeft);
        // The heights in this column have to fit the row's 240: 64 here, 30 for the bar and 110
        // for the explanation make 204, which leaves 36 for the two gaps.
        head.Height(64);
        Text* luck = head.Label("LuckDesc", ui_text::GachaLuck,
                                {.size = FontSize::Heading, .bold = true, .wrap = false});
        // The name takes the free width and pushes the value to the right edge.
        kit::Box(&page, luck->gameObject()).Grow();
        // The string given to a bind is the field's own name, here and in the binds below; rename
        // the two together.
        page.Bind("luckDescTxt", c->luckDescTxt, luck);
        Text* value = head.Text("LuckValue", {.size = FontSize::Heading,
                                              .align = TextAnchor::MiddleRight,
                                              .bold = true,
                                              .wrap = false});
        // A fixed width keeps the name from shifting when the value grows, as from "9/30" to
        // "10/30".
        kit::Box(&page, value->gameObject()).Width(160);
        page.Bind("luckValueTxt", c->luckValueTxt, value);
        kit::Box bar = info.Column("LuckBar", 0);
        bar.Height(30);
        // Filled by UpdateUi with the counter's share of the guarantee's 30.
        page.Bind("luckBar", c->luckBar, UiKit::MakeProgressBar(bar.go(), UiKit::BarStyle::Gold));
        Text* about = info.Label("LuckInfo", ui_text::GachaLuckInfo,
                                 {.size = FontSize::Small, .color = theme::Ink::Soft});
        // A set height, so a longer translation does not change the row's layout.
        kit::Box(&page, about->gameObject()).Height(110);
        page.Bind("luckInfoTxt", c->luckInfoTxt, about);
    }

    {
        DrawCard ad = MakeDrawCard(panel, "Ad Draw", ui_art::AdMark, ui_text::GachaFreeDraw, false);
        page.Bind("adGachaDescTxt", c->adGachaDescTxt, ad.desc);
        // Added after the card is made, so it comes below the name in the texts column.
        page.Bind("leftTimesTxt", c->leftTimesTxt, ad.texts.Text("LeftTimes", kInfo));
        page.Bind("adGachaBtn", c->adGachaBtn, ad.button);
        page.Bind("adGachaCostTxt", c->adGachaCostTxt, ad.cost);
    }
    {
        // No uses-left line here: the one-draw has no daily limit, only its price.
        DrawCard one =
            MakeDrawCard(panel, "Draw 1", "UI/ItemIcon/Spirit-B2-1", ui_text::GachaDraw1, true);
        page.Bind("pay1DescTxt", c->pay1DescTxt, one.desc);
        page.Bind("pay1Btn", c->pay1Btn, one.button);
        page.Bind("pay1CostTxt", c->pay1CostTxt, one.cost);
    }
    {
        DrawCard ten =
            MakeDrawCard(panel, "Draw 10", "UI/ItemIcon/Spirit-A1-3", ui_text::GachaDraw10, true);
        page.Bind("pay10DescTxt", c->pay10DescTxt, ten.desc);
        // Made for every player; UpdateUi hides it until the VIP pack is bought, so buying the
        // pack needs no rebuilt tab.
        page.Bind("vipLeftTimesTxt", c->vipLeftTimesTxt, ten.texts.Text("VipLeftTimes", kInfo));
        page.Bind("pay10Btn", c->pay10Btn, ten.button);
        page.Bind("pay10CostTxt", c->pay10CostTxt, ten.cost);
    }

    // The ways to the shops.
    {
        kit::Box card = panel.Card("Shops", Gap::Small);
        card.Padding(Gap::Medium, Gap::Medium, Gap::Medium, Gap::Medium);
        Text* jump = card.Label("JumpDesc", ui_text::GachaJumpDesc,
                                {.size = FontSize::Small, .align = TextAnchor::MiddleCenter});
        kit::Box(&page, jump->gameObject()).Height(80);
        page.Bind("shopJumpDescTxt", c->shopJumpDescTxt, jump);
        kit::Box buttons = card.Row("Buttons", Gap::Large).Align(TextAnchor::MiddleCenter);
        buttons.Height(theme::Height::Button);
        // Gives both shop buttons one style and width. It returns the label as well as the button,
        // because here the label stays visible and has a field of its own.
        const auto shop = [&](const char* name, TextKey key) {
            kit::ButtonParts b = buttons.Button(name, key, Style::Blue);
            kit::Box(&page, b.button->gameObject()).Width(theme::Width::Button);
            return b;
        };
        kit::ButtonParts spirits = shop("Spirits Shop", ui_text::GachaSpiritsShop);
        page.Bind("spiritsShopBtn", c->spiritsShopBtn, spirits.button);
        page.Bind("spiritsShopDescTxt", c->spiritsShopDescTxt, spirits.label);
        // Its press only switches to the village, while the spirit shop's button also opens the
        // spirit tab there.
        kit::ButtonParts equip = shop("Equip Shop", ui_text::GachaEquipShop);
        page.Bind("equipShopBtn", c->equipShopBtn, equip.button);
        page.Bind("equipShopDescTxt", c->equipShopDescTxt, equip.label);
    }
    // An empty foot that takes the height left over, so the cards stay together at the top of a
    // tall panel.
    panel.Space("Foot", 0).go()->GetComponent<LayoutElement>()->flexibleHeightValue = 1;
    return c;
}

}  // namespace ashvale
