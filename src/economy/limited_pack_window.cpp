/*
 * Builds the limited pack's window and picks which offer the pack and sale shortcuts open. Build
 * lays out the widgets, connects them and keeps the window in Held, where OpenPackWnd finds it
 * through Instance. Show refuses unless an offer runs, then fills the pack's details and the
 * countdown; Update refreshes the countdown about once a second. The window keeps no copy of the
 * offer: it reads LimitPack afresh, and closes when the time is up, a payment cannot start or a
 * limited pack is delivered.
 */
#include "economy/limited_pack_window.h"

#include "economy/daily_pack.h"
#include "economy/limited_pack.h"
#include "economy/sub_bonus.h"
#include "economy/sub_bonus_ui.h"
#include "engine/log.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_manager.h"
#include "foundation/text/math_helper.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

constexpr Vector2 kWindowSize{theme::Width::Window, 1120};
constexpr float kPicture = 220;
constexpr float kItemIcon = 72;

// The reference is tested before use, and OnDestroy and the static reset empty it, so callers of
// Instance must expect null.
Ref<LimitPackWnd>& Held() {
    static Ref<LimitPackWnd> wnd;
    return wnd;
}
const StaticReset reset{"LimitPackWnd", [] { Held() = {}; }};

std::string Num(std::int32_t v) {
    return MathHelper::NumToStr(static_cast<float>(v));
}

// One of the pack's amounts: its icon, its name and the amount.
Text* Amount(kit::Box& list, const char* name, const char* icon, TextKey label, Ref<GameObject>& go,
             const char* field) {
    kit::Box card = list.Card(name, 0);
    card.Height(120).Padding(Gap::Large, Gap::Large, 0, 0);
    kit::Box row = card.Row("Row", Gap::Medium);
    row.Grow().Align(TextAnchor::MiddleLeft);
    kit::Box(&list.page(), row.Picture("Icon", icon, kItemIcon, kItemIcon)->gameObject())
        .Size(kItemIcon, kItemIcon);
    Text* n = row.Label("Name", label, {.size = FontSize::Body, .color = theme::Ink::Soft});
    kit::Box(&list.page(), n->gameObject()).Grow();
    Text* value = row.Text(
        "Value",
        {.size = FontSize::Heading, .align = TextAnchor::MiddleRight, .bold = true, .wrap = false});
    kit::Box(&list.page(), value->gameObject()).Width(240);
    // The whole card is bound under `field`, so UpdateUi can hide icon, name and amount in one
    // step. The value text goes back to the caller, which binds it separately.
    list.page().Bind(field, go, card.go());
    return value;
}

}  // namespace

LimitPackWnd* LimitPackWnd::Build(Transform* parent) {
    kit::Page page("Limit Pack", parent);
    kit::WindowParts w = page.Window("Limit Pack Wnd", ui_text::LimitPackTitle, kWindowSize, false);
    auto* c = w.root->AddComponent<LimitPackWnd>();
    Held() = Ref<LimitPackWnd>(c);
    page.Bind("closeBtn", c->closeBtn, w.CloseButton());
    w.body.Align(TextAnchor::UpperCenter);
    kit::Box art = w.body.Row("Art", 0);
    art.Height(kPicture).Align(TextAnchor::MiddleCenter);
    kit::Box(&page,
             art.Picture("Picture", ui_art::OffersLimitPack, kPicture, kPicture)->gameObject())
        .Size(kPicture, kPicture);
    // The pack's own name is long in some languages: under the picture, not on the ribbon.
    page.Bind(
        "titleTxt", c->titleTxt,
        w.body.Label("Name", ui_text::LimitPackTitleSoul,
                     {.size = FontSize::Heading, .align = TextAnchor::MiddleCenter, .bold = true}));
    page.Bind("descTxt", c->descTxt,
              w.body.Text("Desc", {.size = FontSize::Heading,
                                   .color = Color{0.878f, 0.322f, 0.310f, 1},
                                   .align = TextAnchor::MiddleCenter,
                                   .bold = true,
                                   .wrap = false}));
    page.Bind("goldTxt", c->goldTxt,
              Amount(w.body, "Gold", ui_art::GoldIcon, ui_text::OffersGold, c->goldGo, "goldGo"));
    page.Bind("soulTxt", c->soulTxt,
              Amount(w.body, "Soul", ui_art::SoulIcon, ui_text::OffersSoul, c->soulGo, "soulGo"));
    page.Bind("crystalTxt", c->crystalTxt,
              Amount(w.body, "Crystal", ui_art::CrystalIcon, ui_text::OffersCrystal, c->crystalGo,
                     "crystalGo"));
    w.body.Space("Gap", 0).Grow();
    kit::Box buttons = w.body.Row("Buttons", 0);
    buttons.Height(theme::Height::Button).Align(TextAnchor::MiddleCenter);
    kit::ButtonParts pay = buttons.Button("Pay", ui_text::OffersGet, Style::Confirm);
    // UpdateUi writes the price into this label itself. With its localized text left enabled, the
    // fixed caption could come back over the price.
    pay.label->GetComponent<kit::LocalizedText>()->SetEnabled(false);
    kit::Box(&page, pay.button->gameObject()).Size(theme::Width::Button, theme::Height::Button);
    page.Bind("payBtn", c->payBtn, pay.button);

    // The handlers hold this reference rather than the bare pointer and test it first, so a click
    // or event that arrives after the window is gone does nothing.
    Ref<LimitPackWnd> self(c);
    (void)c->payBtn->onClick.AddListener([self] {
        if (self) self->OnPayClick();
    });
    (void)c->closeBtn->onClick.AddListener([self] {
        if (self) self->Close();
    });
    // Kept in connections_, which OnDestroy clears, because the language and payment events
    // outlive the window.
    c->connections_ += LocalizationManager::OnLanguageChange.Connect([self] {
        if (self) self->UpdateUi();
    });
    c->connections_ += SubBonus::OnPaySucceed.Connect([self](const std::string& productId) {
        // The registry has ended the offer; the window goes with it.
        if (self && LimitPack::IsLimitPackProduct(productId)) self->Close();
    });
    return c;
}

LimitPackWnd* LimitPackWnd::Instance() {
    return Held().Get();
}

bool LimitPackWnd::Show() {
    // Both tests are needed: the countdown asks for a valid kind alone, while Row also needs that
    // kind to be in the table. They come before SetActive, so a refused window does not appear for
    // a moment.
    if (LimitPack::CountDownSecond() < 1 || !LimitPack::Row()) return false;
    gameObject()->SetActive(true);
    UpdateUi();
    // Fills the time at once; otherwise the old text would stand until the first tick, up to a
    // second later.
    RefreshCountdown();
    return true;
}

void LimitPackWnd::UpdateUi() {
    const PayPackData* row = LimitPack::Row();
    // Without an offer the texts stay as they were. Closing is left to RefreshCountdown and the
    // payment event.
    if (!row) return;
    // Row was not null, so the kind is 0 or 1 here and non-zero means crystal.
    const bool crystal = LimitPack::TodayPack() != 0;
    // The key is bound rather than a finished text, so the title stays tied to its translation
    // while the pack's kind can change between two showings.
    titleTxt->GetComponent<kit::LocalizedText>()->Bind(crystal ? ui_text::LimitPackTitleCrystal
                                                               : ui_text::LimitPackTitleSoul);
    UiKit::LabelOf(payBtn.Get())
        ->SetText(Localize::Txt(ui_text::OffersMoneySymbol.key) + Localize::SelectPrice(*row));
    // One of these two cards shows at a time; the gold card stays for both kinds.
    crystalGo->SetActive(crystal);
    soulGo->SetActive(!crystal);
    goldTxt->SetText(Num(row->Gold()));
    crystalTxt->SetText(Num(row->Crystal()));
    soulTxt->SetText(Num(row->Soul()));
}

void LimitPackWnd::RefreshCountdown() {
    const std::int32_t left = LimitPack::CountDownSecond();
    // Covers an offer that ran out (0 or less) as well as the -1 for no offer or an unsynced
    // clock. With 65 seconds left the text gets "1:5".
    if (left < 1) {
        Close();
        return;
    }
    descTxt->SetText(kit::FillIn(Localize::Txt("SubBonus_LimitPack_Desc"), "{1}",
                                 LimitPack::CountDownStr(left)));
}

void LimitPackWnd::Update() {
    // Unscaled time keeps the countdown moving while the game is slowed or paused through its time
    // scale. Dropping the remainder at the reset adds no drift, since the time left comes from the
    // clock and not from tick_.
    tick_ += Time::unscaledDeltaTime;
    if (tick_ < 1) return;
    tick_ = 0;
    RefreshCountdown();
}

void LimitPackWnd::OnPayClick() {
    // The offer may have ended while the window stood open.
    if (!LimitPack::Pay()) Close();
}

void LimitPackWnd::OnDestroy() {
    connections_.Clear();
    // Emptied only if it still points here: a window built later may have taken the place already.
    if (Held().Get() == this) Held() = {};
}

void OpenPackWnd(const std::string& entrance) {
    // A running offer alone is not enough: if the window was not built or Show refuses, the player
    // still gets one of the other offers below.
    if (LimitPack::CountDownSecond() > 0)
        if (LimitPackWnd* w = LimitPackWnd::Instance(); w && w->Show()) return;
    if (DailyPackRules::HasBoughtToday())
        SubBonusUi::OpenCrystalShop(entrance);
    else
        SubBonusUi::OpenDailyPack(entrance);
}

void OpenSaleWnd() {
    if (!SaveManager::data().KeyExists("Story/Forest")) return;
    // The draw is made only for a player with neither card. Such a player without the fund gets
    // the VIP tab in 1/2 of calls, the fund followed by the daily packs in 1/4, and the daily
    // packs alone in 1/4.
    if (!SubBonus::IsVipL() && !SubBonus::IsVipR() && Random::Range(0, 2) == 0) {
        SubBonusUi::OpenVip();
        return;
    }
    if (!SaveManager::data().KeyExists(SubBonus::kFundKey) && Random::Range(0, 2) == 0)
        SubBonusUi::OpenFund();
    SubBonusUi::OpenDailyPack();
}

}  // namespace ashvale
