/*
 * Builds the two cards of the tab and keeps them in step with the state VipCards reports. Build
 * creates the tab and, through BuildCard, each card's widgets; Init then fills in the fixed
 * amounts and connects the events, and UpdateCard redraws whatever depends on purchase, claim and
 * language. A plain claim goes from the card up to VipCtrl, while a doubled one leaves as an ad
 * request and returns through the ads manager's finish event. Once a second the tab compares game
 * days, so a claim opens again without reopening the window.
 */
#include "economy/vip_panel.h"

#include "economy/ads_manager.h"
#include "economy/game_notice.h"
#include "economy/sub_bonus.h"
#include "economy/vip_cards.h"
#include "engine/time.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/counter_store.h"
#include "foundation/text/math_helper.h"
#include "foundation/trusted_clock.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

constexpr float kEmblem = 150;
constexpr float kRewardIcon = 56;
constexpr float kValueWidth = 120;
constexpr float kActionHeight = theme::Height::Button;
constexpr kit::TextStyle kTitle{
    .size = FontSize::Heading, .align = TextAnchor::MiddleCenter, .bold = true};
constexpr kit::TextStyle kNote{
    .size = FontSize::Small, .color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter};
constexpr kit::TextStyle kAmount{.size = FontSize::Body, .bold = true, .wrap = false};
constexpr kit::TextStyle kSection{.size = FontSize::Small, .color = theme::Ink::Soft, .bold = true};
constexpr kit::TextStyle kPerkValue{.size = FontSize::Small,
                                    .color = Color{0.365f, 0.733f, 0.388f, 1},
                                    .bold = true,
                                    .wrap = false};
constexpr kit::TextStyle kPerk{.size = FontSize::Fine};
constexpr Color kActiveInk{0.365f, 0.733f, 0.388f, 1};  // confirm green

struct Perk {
    TextKey label;
    bool fromTemplate;  // the value is the card's own mark, not a column
};
// The order here is a contract with VipCardCtrl::Init, which writes the values by index: moving a
// row means moving its benefitValues index there too.
constexpr Perk kLeftPerks[] = {{ui_text::VipSkillPoint, false},
                               {ui_text::VipExp, false},
                               {ui_text::VipGold, false},
                               {ui_text::VipMoneyTree, false}};
// Five rows fill benefitValues completely, so a sixth needs a larger array in the header.
constexpr Perk kRightPerks[] = {{ui_text::VipSkillPoint, false},
                                {ui_text::VipReEf, true},
                                {ui_text::VipGold, false},
                                {ui_text::VipAutoBoss, true},
                                {ui_text::VipReborn, true}};

void SetLabel(Button* button, const std::string& text) {
    UiKit::LabelOf(button)->SetText(text);
}

std::string Plus(std::int32_t v) {
    return "+ " + std::to_string(v);
}
std::string Percent(std::int32_t v) {
    return "+ " + MathHelper::NumToStr(static_cast<float>(v)) + "%";
}

// Builds one icon-and-amount line and returns only the amount's text, which the caller binds and
// Init fills. The fixed width of 150 keeps the four amounts in one column whatever their length.
Text* RewardRow(kit::Box& column, const char* name, const char* icon) {
    kit::Box row = column.Row(name, Gap::Small);
    row.Height(kRewardIcon + 8).Align(TextAnchor::MiddleCenter);
    kit::Box(&column.page(), row.Picture("Icon", icon, kRewardIcon, kRewardIcon)->gameObject())
        .Size(kRewardIcon, kRewardIcon);
    Text* amount = row.Text("Amount", kAmount);
    kit::Box(&column.page(), amount->gameObject()).Width(150);
    return amount;
}

// Each button asks to grow, because UpdateCard shows either the price button alone or the two
// claim buttons in this same row.
Button* ActionButton(kit::Box& row, const char* name, TextKey key, Style style) {
    kit::ButtonParts b = row.Button(name, key, style, FontSize::Small + 2);
    kit::Box(&row.page(), b.button->gameObject()).Grow().Height(kActionHeight);
    return b.button;
}

// Creates one card's widgets and binds them into the controller's refs. Init must stay the last
// call, since it writes through these refs and adds listeners to the bound buttons.
void BuildCard(kit::Page& page, kit::Box& cards, VipCardCtrl* c, bool left) {
    kit::Box card = cards.Card(left ? "Left Card" : "Right Card", Gap::Small);
    card.Grow().FillAcross().Padding(Gap::Medium, Gap::Medium, Gap::Large, Gap::Medium);
    card.Align(TextAnchor::UpperCenter);
    kit::Box emblem = card.Row("Emblem", 0);
    emblem.Height(kEmblem).Align(TextAnchor::MiddleCenter);
    kit::Box(&page, emblem
                        .Picture("Picture", left ? ui_art::OffersVipLeft : ui_art::OffersVipRight,
                                 kEmblem, kEmblem)
                        ->gameObject())
        .Size(kEmblem, kEmblem);
    card.Label("Title", left ? ui_text::VipLeftTitle : ui_text::VipRightTitle, kTitle);
    kit::TextStyle active = kNote;
    active.color = kActiveInk;
    active.bold = true;
    page.Bind("activeText", c->activeText, card.Text("Active", active));
    page.Bind("descTxt", c->descTxt, card.Text("Desc", kNote));

    card.Label("Daily", ui_text::VipDaily, kSection);
    kit::Box rewards = card.Column("Rewards", 0);
    page.Bind("goldTxt", c->goldTxt, RewardRow(rewards, "Gold", ui_art::GoldIcon));
    page.Bind("soulTxt", c->soulTxt, RewardRow(rewards, "Soul", ui_art::SoulIcon));
    page.Bind("crystalTxt", c->crystalTxt, RewardRow(rewards, "Crystal", ui_art::CrystalIcon));
    page.Bind("leaveTxt", c->leaveTxt, RewardRow(rewards, "Leaf", ui_art::LeafIcon));

    card.Label("Buff Desc", ui_text::VipBuffDesc, kSection);
    kit::Box perks = card.Column("Perks", 4);
    // The span lets lists of four and five perks share the loop below.
    const std::span<const Perk> list =
        left ? std::span<const Perk>(kLeftPerks) : std::span<const Perk>(kRightPerks);
    for (std::size_t i = 0; i < list.size(); ++i) {
        kit::Box row = perks.Row("Perk " + std::to_string(i), Gap::Small);
        Text* value = row.Text("Value", kPerkValue);
        kit::Box(&page, value->gameObject()).Width(kValueWidth);
        Text* label = row.Label("Label", list[i].label, kPerk);
        kit::Box(&page, label->gameObject()).Grow();
        // The left card binds indices 0 to 3 and leaves the fifth ref unset, so code for that card
        // must not touch benefitValues[4].
        page.Bind("benefitValues", c->benefitValues[i], value);
    }
    card.Space("Gap", 0).Grow();

    kit::Box actions = card.Row("Actions", Gap::Small);
    actions.Height(kActionHeight);
    page.Bind("payBtn", c->payBtn,
              ActionButton(actions, "Pay", ui_text::OffersGet, Style::Confirm));
    // The price is the controller's.
    UiKit::LabelOf(c->payBtn.Get())->GetComponent<kit::LocalizedText>()->SetEnabled(false);
    page.Bind("adBtn", c->adBtn, ActionButton(actions, "Ad", ui_text::VipClaimAd, Style::Blue));
    page.Bind("getBtn", c->getBtn, ActionButton(actions, "Get", ui_text::VipClaim, Style::Gold));
    // The mark shares the row with the buttons and takes their place once the day's reward is
    // claimed.
    kit::Box mark = actions.Row("Got Mark", 0);
    mark.Grow().FillAcross().Align(TextAnchor::MiddleCenter);
    UiKit::Paint(mark.go(), Color{0.365f, 0.733f, 0.388f, 0.18f}, 24);
    kit::TextStyle got = kTitle;
    got.size = FontSize::Body;
    got.color = kActiveInk;
    mark.Label("Text", ui_text::VipGot, got);
    // The whole row is bound, not its text, so that switching it off hides the tinted background
    // too.
    page.Bind("gotMark", c->gotMark, mark.go());
    c->Init(left);
}

}  // namespace

// ---- one card -------------------------------------------------------------------------------

void VipCardCtrl::Init(bool leftCard) {
    // Set before anything else, as each later row lookup, UpdateCard's included, goes by this
    // side.
    left = leftCard;
    const PayPackData* row = VipCards::Row(left);
    // With no row the card keeps its built labels, and no listener or connection is added.
    if (!row) return;
    goldTxt->SetText(MathHelper::NumToStr(static_cast<float>(row->Gold())));
    soulTxt->SetText(MathHelper::NumToStr(static_cast<float>(row->Soul())));
    crystalTxt->SetText(MathHelper::NumToStr(static_cast<float>(row->Crystal())));
    leaveTxt->SetText(MathHelper::NumToStr(static_cast<float>(row->Leaf())));
    // The indices follow kLeftPerks and kRightPerks. On the right, 0 and 2 carry numbers from the
    // row, and 1, 3 and 4 show a star because they have no amount to display.
    if (left) {
        benefitValues[0]->SetText(Plus(row->Stayskill()));
        benefitValues[1]->SetText(Percent(row->Offlineexp()));
        benefitValues[2]->SetText(Percent(row->Offlinegold()));
        benefitValues[3]->SetText(Plus(row->Adgold()));
    } else {
        benefitValues[0]->SetText(Plus(row->Stayskill()));
        benefitValues[2]->SetText(Percent(row->Offlinegold()));
        for (std::size_t i : {1u, 3u, 4u}) benefitValues[i]->SetText("\u2605");
    }
    // The callbacks hold a Ref and test it before use, instead of relying on a bare this pointer.
    Ref<VipCardCtrl> self(this);
    // Turns a member function into a callback without arguments, so the same guard serves the
    // three clicks and the language change.
    const auto call = [self](void (VipCardCtrl::*f)()) {
        return [self, f] {
            if (self) (self.Get()->*f)();
        };
    };
    (void)payBtn->onClick.AddListener(call(&VipCardCtrl::OnPayClick));
    (void)getBtn->onClick.AddListener(call(&VipCardCtrl::OnGetClick));
    (void)adBtn->onClick.AddListener(call(&VipCardCtrl::OnAdClick));
    // UpdateCard writes localized strings itself, so it has to run again when the language
    // changes. OnDestroy clears the bag that holds this connection and the next.
    connections_ += LocalizationManager::OnLanguageChange.Connect(call(&VipCardCtrl::UpdateCard));
    // The event carries the id of whichever product was bought; the card redraws only for its own.
    connections_ += SubBonus::OnPaySucceed.Connect([self](const std::string& productId) {
        if (!self) return;
        const PayPackData* r = VipCards::Row(self->left);
        if (r && productId == r->Productid()) self->UpdateCard();
    });
    // Draws the first state, as the events above only report later changes.
    UpdateCard();
}

// Shows one of three states: the price, the two claim buttons, or the claimed mark. It sets the
// visibility of all four widgets on both paths, so it can be called at any time, whatever was
// shown before.
void VipCardCtrl::UpdateCard() {
    const PayPackData* row = VipCards::Row(left);
    if (!row) return;
    const bool active = VipCards::IsActive(left);
    if (active) {
        // {1} becomes the days left, from "30" on the purchase day down to "0" on the last active
        // one.
        descTxt->SetText(kit::FillIn(Localize::Txt("Vip_SoltsDesc_Active"), "{1}",
                                     std::to_string(VipCards::DaysLeft(left))));
        activeText->SetText(Localize::Txt(ui_text::VipActive.key));
        // Read once, so the claim buttons and the mark cannot disagree if the game day turns
        // between two calls.
        const bool claimable = VipCards::IsClaimable(left);
        payBtn->gameObject()->SetActive(false);
        adBtn->gameObject()->SetActive(claimable);
        getBtn->gameObject()->SetActive(claimable);
        gotMark->SetActive(!claimable);
        return;
    }
    // Reached by a card that was never bought and by one that has lapsed; both offer the price.
    payBtn->gameObject()->SetActive(true);
    SetLabel(payBtn.Get(),
             Localize::Txt(ui_text::OffersMoneySymbol.key) + Localize::SelectPrice(*row));
    adBtn->gameObject()->SetActive(false);
    getBtn->gameObject()->SetActive(false);
    gotMark->SetActive(false);
    activeText->SetText("");
    // The fixed 30 equals what DaysLeft reports on the day of purchase.
    descTxt->SetText(kit::FillIn(Localize::Txt("Vip_SoltsDesc_Defalt"), "{1}", "30"));
    // Drawing a lapsed card as for sale also drops its flag now, without waiting for the next day
    // check. The call covers both cards and does nothing for one that is unpaid or still active.
    VipCards::CheckLapse();
}

// Only starts the purchase; the card changes when OnPaySucceed reports its product.
void VipCardCtrl::OnPayClick() {
    if (const PayPackData* row = VipCards::Row(left)) SubBonus::Pay(*row);
}

// Goes through the tab, which owns the notice and redraws both cards after the claim.
void VipCardCtrl::OnGetClick() {
    if (auto* tab = GetComponentInParent<VipCtrl>()) tab->GetDailyReward(left, false);
}

// Nothing is granted here. The placement string carries the card's side through the ad and comes
// back to VipCtrl::OnAdsFinish.
void VipCardCtrl::OnAdClick() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAds(VipCards::AdPlacement(left));
}

// ---- the tab --------------------------------------------------------------------------------

VipCtrl* VipCtrl::Build(kit::Box& panel) {
    kit::Page& page = panel.page();
    auto* c = panel.go()->AddComponent<VipCtrl>();
    // The default notice, which SetNotice can replace.
    c->notice_ = std::make_shared<GameNotice>();
    panel.Padding(0, 0, Gap::Large, 0);
    kit::Box cards = panel.Row("Cards", Gap::Medium);
    cards.Grow();
    for (const bool left : {true, false}) {
        kit::Box holder = cards.Column(left ? "Left" : "Right", 0);
        holder.Grow().FillAcross();
        // The card sits on a child of the panel, which lets OnGetClick find the VipCtrl by
        // searching its parents.
        auto* card = holder.go()->AddComponent<VipCardCtrl>();
        BuildCard(page, holder, card, left);
        page.Bind(left ? "leftCard" : "rightCard", left ? c->leftCard : c->rightCard, card);
    }
    Ref<VipCtrl> self(c);
    // Connected only if an ads manager exists when the tab is built.
    if (AdsManager* ads = AdsManager::Instance())
        c->connections_ += ads->onAdsFinish.Connect([self](const std::string& placement) {
            if (self) self->OnAdsFinish(placement);
        });
    return c;
}

void VipCtrl::OnEnable() {
    UpdateUi();
}

void VipCtrl::UpdateUi() {
    // Build adds this component before it binds the cards, so either ref can still be empty and is
    // tested.
    if (leftCard) leftCard->UpdateCard();
    if (rightCard) rightCard->UpdateCard();
    // Without a synced clock the old day stays, so a later synced tick sees a difference and
    // redraws.
    if (TrustedClock::Synced()) shownDay_ = DailyCounterStore::GameDay(TrustedClock::UtcNow());
}

void VipCtrl::Update() {
    // Unscaled time keeps the check at about once a second even when game time is slowed or
    // stopped.
    tick_ += Time::unscaledDeltaTime;
    if (tick_ < 1) return;
    tick_ = 0;
    OnResetTick();
}

void VipCtrl::OnResetTick() {
    // Whenever the game day has changed, not only at 06:00:00 (a frame may skip that second).
    if (!TrustedClock::Synced()) return;
    // Tests for a different day, not a later one, so a clock corrected backwards also redraws.
    // UpdateUi stores the new day, which limits this to one redraw per change.
    if (DailyCounterStore::GameDay(TrustedClock::UtcNow()) != shownDay_) UpdateUi();
}

void VipCtrl::GetDailyReward(bool left, bool doubled) {
    // A refused claim, such as a second click on the same game day, shows no reward but still
    // redraws, so stale buttons disappear.
    if (!VipCards::Claim(left, doubled)) {
        UpdateUi();
        return;
    }
    ShowReward(left, doubled);
    UpdateUi();
}

// Claim returns only success or failure, so the amounts are worked out again from the row. The
// formula must match the one in VipCards::Claim, or the player is told a different sum from the
// one granted.
void VipCtrl::ShowReward(bool left, bool doubled) {
    const PayPackData* row = VipCards::Row(left);
    if (!row || !notice_) return;
    const auto m = [doubled](std::int32_t v) { return SaturatingAdd(v, doubled ? v : 0); };
    notice_->ShowReward({.soul = m(row->Soul()),
                         .gold = m(row->Gold()),
                         .crystal = m(row->Crystal()),
                         .leaf = m(row->Leaf())});
}

void VipCtrl::OnAdsFinish(const std::string& placement) {
    // rfind from position 0 tests only the start of the string, which drops other features' ads
    // without a redraw.
    if (placement.rfind(VipCards::kAdPrefix, 0) != 0) return;
    // An unknown side also gives false here, but VipCards::OnAdsFinish then returns false and no
    // reward is shown.
    const bool left = placement == VipCards::AdPlacement(true);
    if (VipCards::OnAdsFinish(placement)) ShowReward(left, true);
    // Redraws even when the ad paid nothing, as the card may have been claimed or lapsed
    // meanwhile.
    UpdateUi();
}

}  // namespace ashvale
