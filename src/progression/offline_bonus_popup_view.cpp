// The offline bonus window's layout: the framed dialog with its ribbon; the time away on a dark
// plate (its figures are light green) and the eight-hour tip under it; the drawn story on a
// paper card; one row per amount (icon, name, figure, and the ad's mark beside it); the ad
// button and OK at the foot.
#include "engine/core/resources.h"
#include "foundation/shell/page_kit.h"
#include "progression/offline_bonus.h"
#include "progression/offline_bonus_popup.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

// The height is fixed, so the rows below have to share it; the growing spacer in Build takes up
// what they leave over.
constexpr Vector2 kSize{theme::Width::Window, 1260};
constexpr float kIcon = 80;
constexpr float kAmountRow = 112;
// The figure and the mark have fixed widths, so these columns line up across the gold, experience
// and soul rows whatever the length of the numbers.
constexpr float kAmountWidth = 230;
constexpr float kMarkWidth = 210;
// "Claim double" is long in Russian: a wide button, a size smaller, clear of its ad mark.
constexpr float kAdButtonWidth = 480;
// Four units above the small size; a larger font would bring the longest caption nearer to the
// icon pinned at the button's left.
constexpr float kAdButtonFont = FontSize::Small + 4;
constexpr float kAdIcon = 48;
constexpr float kStoryHeight = 300;
// The ad's mark: the confirm green of the palette, darkened for paper.
constexpr Color kDoubledInk{0.20f, 0.52f, 0.24f, 1};

// Plain pointers to objects that live in the window's own tree. Amount returns them only so that
// Build can bind them to the popup's fields.
struct AmountRow {
    GameObject* area;
    Text* amount;
    GameObject* mark;
    Text* markText;
};

// Icon, name, the figure at the right, and the ad's mark (hidden) at the end.
AmountRow Amount(kit::Box& list, const std::string& name, const std::string& icon, TextKey title) {
    kit::Box row = list.Row(name, Gap::Medium).Align(TextAnchor::MiddleLeft);
    row.Height(kAmountRow);
    // The picture comes back as a plain object, so it is wrapped in a Box again to give it a fixed
    // square in the row.
    kit::Box(
        &list.page(),
        row.Picture("Icon", icon, static_cast<int>(kIcon), static_cast<int>(kIcon))->gameObject())
        .Size(kIcon, kIcon);
    // The title takes all the width left over, which pushes the figure and the mark to the right
    // edge.
    kit::Box(&list.page(),
             row.Label("Title", title, {.size = FontSize::Body, .wrap = false})->gameObject())
        .Grow();
    Text* amount = row.Text(
        "Amount",
        {.size = FontSize::Heading, .align = TextAnchor::MiddleRight, .bold = true, .wrap = false});
    kit::Box(&list.page(), amount->gameObject()).Width(kAmountWidth);
    kit::Box mark = row.Column("Bonus", 0).Align(TextAnchor::MiddleLeft);
    mark.Width(kMarkWidth);
    Text* markText = mark.Text("Text", {.size = FontSize::Body,
                                        .color = kDoubledInk,
                                        .align = TextAnchor::MiddleLeft,
                                        .bold = true,
                                        .wrap = false});
    // Starts hidden because nothing is doubled yet; the popup's ShowDoubled switches it on after
    // the ad has paid.
    mark.go()->SetActive(false);
    return {row.go(), amount, mark.go(), markText};
}
}  // namespace

// Adds the popup to the root first, because the Bind calls below fill that component's fields as
// the tree grows. The popup uses most of those fields without a null check, so a text or area
// dropped here must also go from Fill and ShowDoubled.
OfflineBonusPopup* OfflineBonusPopup::Build(GameObject* root) {
    kit::Page page("Offline Bonus Wnd", root);
    auto* w = root->AddComponent<OfflineBonusPopup>();
    kit::Box frame = page.root();
    kit::Box body =
        kit::Frame(frame, {.ribbonWidth = 720, .title = ui_text::OfflineTitle, .gap = Gap::Medium})
            .body;

    kit::Box time =
        body.Column("Time", Gap::Small).Padding(Gap::Medium).Align(TextAnchor::MiddleCenter);
    // The plate is only a background, so it is kept from taking pointer hits.
    UiKit::Toast(time.go())->SetRaycastTarget(false);
    time.Label(
        "Title", ui_text::OfflineTimeTitle,
        {.size = FontSize::Small, .color = theme::Ink::OnToast, .align = TextAnchor::MiddleCenter});
    // Kept on one line: GetTimeString delivers hours, minutes and seconds as a single coloured
    // string.
    page.Bind("descTime", w->descTime,
              time.Text("Time", {.size = FontSize::Heading,
                                 .color = theme::Ink::OnToast,
                                 .align = TextAnchor::MiddleCenter,
                                 .bold = true,
                                 .wrap = false}));
    // Placed in the body and not on the dark plate, so Fill can hide the tip without touching the
    // time above it.
    page.Bind("descLimit", w->descLimit,
              body.Text("Limit", {.size = FontSize::Small,
                                  .color = theme::Ink::Soft,
                                  .align = TextAnchor::MiddleCenter}));

    kit::Box story = body.Card("Story").Align(TextAnchor::MiddleCenter);
    // A fixed height keeps the rows below in the same place for a short story and a long one.
    story.Height(kStoryHeight);
    page.Bind("descStory", w->descStory,
              story.Text("Text", {.size = FontSize::Body,
                                  .align = TextAnchor::MiddleCenter,
                                  .lineSpacing = 1.15f}));

    kit::Box list = body.Column("Amounts", Gap::Small);
    const AmountRow gold = Amount(list, "Gold", ui_art::GoldIcon, ui_text::OfflineGold);
    const AmountRow exp =
        Amount(list, "Exp", std::string(ui_art::kSkillIconFolder) + "tl-exp", ui_text::StatusExp);
    const AmountRow soul = Amount(list, "Soul", ui_art::SoulIcon, ui_text::OfflineSoul);
    page.Bind("goldText", w->goldText, gold.amount);
    page.Bind("goldBonusText", w->goldBonusText, gold.markText);
    page.Bind("goldBonusArea", w->goldBonusArea, gold.mark);
    page.Bind("expText", w->expText, exp.amount);
    page.Bind("expBonusText", w->expBonusText, exp.markText);
    page.Bind("expBonusArea", w->expBonusArea, exp.mark);
    // Only the soul row is bound as a whole, since Fill hides it when the soul is below 1; the
    // gold and experience rows stay visible.
    page.Bind("soulArea", w->soulArea, soul.area);
    page.Bind("soulText", w->soulText, soul.amount);
    page.Bind("soulBonusText", w->soulBonusText, soul.markText);
    page.Bind("soulBonusArea", w->soulBonusArea, soul.mark);

    // Has no height of its own but grows into the free space, which holds the buttons at the foot
    // even when the tip or the soul row is hidden.
    body.Space("Gap", 0).Grow();
    kit::Box buttons = body.Row("Buttons", Gap::Large).Align(TextAnchor::MiddleCenter);
    buttons.Height(theme::Height::Button);
    kit::ButtonParts ad =
        buttons.Button("Ads Btn", ui_text::ExPopupDouble, Style::Gold, kAdButtonFont);
    kit::Box(&page, ad.button->gameObject()).Width(kAdButtonWidth);
    // The ad mark is pinned to the middle of the button's left side. Its offset is half the icon,
    // 48 / 2 = 24, plus a small gap, which keeps it off the edge.
    kit::Box(&page, ad.button->gameObject())
        .Pin("Icon", {0, 0.5f}, {kAdIcon / 2 + Gap::Small, 0}, {kAdIcon, kAdIcon})
        .Overlaps()
        .Picture("Picture", ui_art::AdMark, static_cast<int>(kAdIcon), static_cast<int>(kAdIcon));
    kit::ButtonParts ok = buttons.Button("Ok Btn", ui_text::CommonOk, Style::Confirm);
    kit::Box(&page, ok.button->gameObject()).Width(theme::Width::Button - 60);
    page.Bind("adsButton", w->adsButton, ad.button);
    page.Bind("okButton", w->okButton, ok.button);
    return w;
}

// Registers a builder under the same path constant that TryObtainOfflineBonus gives to
// Modal::Open. It has to run before the first bonus is due: if the window cannot be opened, the
// bonus is still paid but never shown.
void OfflineBonusPopup::RegisterTemplates() {
    Resources::Register(OfflineBonusManager::kWindowPath, [] {
        GameObject* root = kit::TemplateRoot("Offline Bonus Wnd", kSize);
        Build(root);
        return root;
    });
}

}  // namespace ashvale
