// The login tab's layout: the streak and the calendar's line on top; the week as two rows of
// dark day plates (four, then three), each with its day, reward picture and amount, today's
// gold frame and the claimed stamp; the three big prizes of the week's 2nd, 5th and 7th day;
// the claim and the ad-double buttons at the foot.
#include "foundation/shell/page_kit.h"
#include "progression/login_bonus_panel.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

constexpr Vector2 kDayCell{196, 272};
constexpr Vector2 kBigCell{268, 272};
constexpr float kIcon = 96;
// The claimed stamp sits on the picture's lower right, leaving the reward in sight.
constexpr float kStamp = 76;
constexpr Vector2 kStampAt{44, -20};
constexpr float kAdIcon = 48;
constexpr float kButtonWidth = 400;
// The 7th day's plate glows gold under its content.
constexpr Color kWeekEndGlow{0.949f, 0.757f, 0.306f, 0.35f};

LoginBonusIcon* Cell(kit::Box& row, const std::string& name, Vector2 size) {
    kit::Page& page = row.page();
    kit::Box cell = row.Column(name, Gap::Small).Align(TextAnchor::MiddleCenter);
    cell.Size(size.x, size.y).Padding(Gap::Small);
    UiKit::Toast(cell.go())->SetRaycastTarget(false);
    auto* c = cell.go()->AddComponent<LoginBonusIcon>();

    kit::Box glow = cell.Layer("Ef", 4);
    glow.Overlaps();
    UiKit::Paint(glow.go(), kWeekEndGlow, 18);
    page.Bind("efGo", c->efGo, glow.go());

    page.Bind("dayText", c->dayText,
              cell.Text("Day", {.size = FontSize::Fine,
                                .color = theme::Ink::OnToast,
                                .align = TextAnchor::MiddleCenter,
                                .bold = true}));
    Image* icon =
        cell.Picture("Icon", ui_art::GoldIcon, static_cast<int>(kIcon), static_cast<int>(kIcon));
    kit::Box(&page, icon->gameObject()).Size(kIcon, kIcon);
    page.Bind("icon", c->icon, icon);
    page.Bind("bonusText", c->bonusText,
              cell.Text("Amount", {.size = FontSize::Small,
                                   .color = LoginBonusIcon::kOpenInk,
                                   .align = TextAnchor::MiddleCenter,
                                   .bold = true,
                                   .wrap = false}));

    kit::Box frame = cell.Layer("Today", -6);
    frame.Overlaps();
    UiKit::Picture(frame.go(), ui_art::VillageSelected);
    page.Bind("todayBg", c->todayBg, frame.go());

    kit::Box got = cell.Pin("Got", {0.5f, 0.5f}, kStampAt, {kStamp, kStamp});
    got.Overlaps();
    got.Picture("Stamp", ui_art::LoginGot, static_cast<int>(kStamp), static_cast<int>(kStamp));
    page.Bind("gotGo", c->gotGo, got.go());
    return c;
}
}  // namespace

LoginBonus* LoginBonus::Build(kit::Box& panel) {
    kit::Page& page = panel.page();
    auto* w = panel.go()->AddComponent<LoginBonus>();
    kit::Box body = panel.Column("Login Bonus", Gap::Medium).Align(TextAnchor::UpperCenter);
    body.Grow().Padding(0, 0, Gap::Large, Gap::Large);

    page.Bind(
        "dayCountText", w->dayCountText,
        body.Text("Day Count",
                  {.size = FontSize::Heading, .align = TextAnchor::MiddleCenter, .bold = true}));
    page.Bind("descText", w->descText,
              body.Text("Desc", {.size = FontSize::Small,
                                 .color = theme::Ink::Soft,
                                 .align = TextAnchor::MiddleCenter}));

    kit::Box week = body.Column("Week", Gap::Medium).Align(TextAnchor::MiddleCenter);
    for (int r = 0; r < 2; ++r) {
        kit::Box row =
            week.Row(r == 0 ? "Days 1" : "Days 2", Gap::Medium).Align(TextAnchor::MiddleCenter);
        for (int i = r * 4; i < (r == 0 ? 4 : 7); ++i)
            w->dayIcons[static_cast<std::size_t>(i)] =
                Ref<LoginBonusIcon>(Cell(row, "Day " + std::to_string(i + 1), kDayCell));
    }

    kit::Box big = body.Card("Big Bonus", Gap::Small).Align(TextAnchor::MiddleCenter);
    kit::Box bigRow = big.Row("Cells", Gap::Medium).Align(TextAnchor::MiddleCenter);
    page.Bind("loginBonusIcon1", w->loginBonusIcon1, Cell(bigRow, "Big 1", kBigCell));
    page.Bind("loginBonusIcon2", w->loginBonusIcon2, Cell(bigRow, "Big 2", kBigCell));
    page.Bind("loginBonusIcon3", w->loginBonusIcon3, Cell(bigRow, "Big 3", kBigCell));

    body.Space("Gap", 0).Grow();
    kit::Box buttons = body.Row("Buttons", Gap::Large).Align(TextAnchor::MiddleCenter);
    buttons.Height(theme::Height::Button);
    kit::ButtonParts get = buttons.Button("Get Btn", ui_text::LoginGet, Style::Confirm);
    // The label says claim or claimed: the tab's, not the key's.
    get.label->GetComponent<kit::LocalizedText>()->SetEnabled(false);
    kit::Box(&page, get.button->gameObject()).Width(kButtonWidth);
    page.Bind("getBtn", w->getBtn, get.button);
    page.Bind("btnText", w->btnText, get.label);
    kit::ButtonParts ad =
        buttons.Button("Ads Get Btn", ui_text::LoginDouble, Style::Gold, FontSize::Small + 4);
    kit::Box(&page, ad.button->gameObject()).Width(kButtonWidth);
    kit::Box(&page, ad.button->gameObject())
        .Pin("Icon", {0, 0.5f}, {kAdIcon / 2 + Gap::Small, 0}, {kAdIcon, kAdIcon})
        .Overlaps()
        .Picture("Picture", ui_art::AdMark, static_cast<int>(kAdIcon), static_cast<int>(kAdIcon));
    page.Bind("adsGetBtn", w->adsGetBtn, ad.button);
    return w;
}

}  // namespace ashvale
