/*
 * Shows the money tree and turns its buttons into collections. Build lays out the panel and
 * connects the buttons, the ad event and the language event; OnEnable and a one-second tick then
 * redraw from MoneyTree's model. The day's first collection is paid at once, while later ones show
 * an ad and are paid when OnAdsFinish hears that it ended. Both ways finish in Shown, which opens
 * the popup and redraws the panel. The amounts and counts live in the model, not here.
 */
#include "economy/money_tree_panel.h"

#include "economy/ads_manager.h"
#include "economy/game_notice.h"
#include "economy/money_tree.h"
#include "economy/sub_bonus_ui.h"
#include "engine/time.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/text/math_helper.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

constexpr float kTreeSide = 560;
constexpr float kInfoHeight = 150;
constexpr float kValueWidth = 260;

std::string Num(std::int32_t v) {
    return MathHelper::NumToStr(static_cast<float>(v));
}

// One fact about the tree: its value large at the left, what it means beside it.
Text* InfoRow(kit::Box& list, const char* name, const char* icon, TextKey desc) {
    kit::Box card = list.Card(name, 0);
    card.Height(kInfoHeight);
    kit::Box row = card.Row("Row", Gap::Medium);
    row.Grow().Align(TextAnchor::MiddleLeft);
    kit::Box(&list.page(), row.Picture("Icon", icon, 72, 72)->gameObject()).Size(72, 72);
    Text* value = row.Text("Value", {.size = FontSize::Heading, .bold = true, .wrap = false});
    // A fixed width, so the descriptions start at the same place in all three cards whatever the
    // length of the value.
    kit::Box(&list.page(), value->gameObject()).Width(kValueWidth);
    Text* label = row.Label("Desc", desc, {.size = FontSize::Small, .color = theme::Ink::Soft});
    kit::Box(&list.page(), label->gameObject()).Grow();
    return value;
}

}  // namespace

MoneyTreeCtrl* MoneyTreeCtrl::Build(kit::Box& panel) {
    kit::Page& page = panel.page();
    auto* c = panel.go()->AddComponent<MoneyTreeCtrl>();
    c->notice_ = std::make_shared<GameNotice>();
    panel.Spacing(Gap::Medium).Padding(0, 0, Gap::Large, 0);
    page.Bind("m_titleText", c->m_titleText,
              panel.Text("Title", {.size = FontSize::Title,
                                   .color = Color{0.690f, 0.478f, 0.0f, 1},
                                   .align = TextAnchor::MiddleCenter,
                                   .bold = true,
                                   .wrap = false}));
    kit::Box art = panel.Row("Tree", 0);
    art.Height(kTreeSide).Align(TextAnchor::MiddleCenter);
    kit::Box(&page,
             art.Picture("Picture", ui_art::OffersMoneyTree, kTreeSide, kTreeSide)->gameObject())
        .Size(kTreeSide, kTreeSide);
    kit::Box facts = panel.Column("Facts", Gap::Small);
    page.Bind("m_maxText", c->m_maxText, InfoRow(facts, "Max", ui_art::GoldIcon, ui_text::TreeMax));
    page.Bind("m_growText", c->m_growText,
              InfoRow(facts, "Grow", ui_art::OffersMoneyTree, ui_text::TreeSpeed));
    page.Bind("m_chanceText", c->m_chanceText,
              InfoRow(facts, "Chance", ui_art::AdMark, ui_text::TreeChance));
    panel.Space("Gap", 0).Grow();

    kit::Box buttons = panel.Row("Buttons", Gap::Medium);
    buttons.Height(theme::Height::Button).Align(TextAnchor::MiddleCenter);
    // The size is set on the button's own object, so the three buttons match however long their
    // captions are.
    const auto button = [&](const char* name, TextKey key, Style style) {
        kit::ButtonParts b = buttons.Button(name, key, style);
        kit::Box(&page, b.button->gameObject()).Size(theme::Width::Button, theme::Height::Button);
        return b.button;
    };
    page.Bind("m_plusBtn", c->m_plusBtn, button("Plus", ui_text::TreeVip, Style::Gold));
    // This button and the ad button carry the same caption; RefreshMoney shows one of the two at a
    // time, so they read as a single button that gains an ad mark.
    page.Bind("m_okBtn", c->m_okBtn, button("Ok", ui_text::TreeShake, Style::Confirm));
    page.Bind("m_adBtn", c->m_adBtn, button("Ad", ui_text::TreeShake, Style::Blue));
    UiKit::Icon(kit::Box(&page, c->m_adBtn->gameObject())
                    .Pin("Ad Mark", {0, 0.5f}, {44, 0}, {56, 56})
                    .Overlaps()
                    .go(),
                ui_art::AdMark, 48, 48);

    Ref<MoneyTreeCtrl> self(c);
    // Turns a member function into a handler that first tests the reference, so an event after the
    // panel is gone is ignored.
    const auto call = [self](void (MoneyTreeCtrl::*f)()) {
        return [self, f] {
            if (self) (self.Get()->*f)();
        };
    };
    (void)c->m_okBtn->onClick.AddListener(call(&MoneyTreeCtrl::OnOkClick));
    (void)c->m_adBtn->onClick.AddListener(call(&MoneyTreeCtrl::OnOkClick));
    (void)c->m_plusBtn->onClick.AddListener(call(&MoneyTreeCtrl::OnPlusClick));
    // The ads manager has to exist when the panel is built: the connection is made here and not
    // tried again later.
    if (AdsManager* ads = AdsManager::Instance())
        c->connections_ += ads->onAdsFinish.Connect([self](const std::string& placement) {
            if (self) self->OnAdsFinish(placement);
        });
    // The title is put together in code from a translated word and a number, so it has to be
    // written again when the language changes.
    c->connections_ +=
        LocalizationManager::OnLanguageChange.Connect(call(&MoneyTreeCtrl::RefreshMoney));
    return c;
}

void MoneyTreeCtrl::OnEnable() {
    // Drawn at once, as the first tick comes a second later. The model may have changed while the
    // panel was hidden.
    RefreshGrowAndMax();
    RefreshMoney();
    tick_ = 0;
}

void MoneyTreeCtrl::OnDisable() {
    // Redrawing can change the model, since TodayGet zeroes the count on a new game day. This puts
    // that into the save data but does not ask for a save to disk.
    MoneyTree::SaveModel();
}

void MoneyTreeCtrl::Update() {
    // Unscaled, so the shown gold keeps growing while the game's time scale is at zero, just as
    // the model does by the clock.
    tick_ += Time::unscaledDeltaTime;
    if (tick_ < 1) return;
    tick_ = 0;
    RefreshMoney();
}

// Kept apart from the one-second redraw: growth and maximum change when the model is recalculated,
// not as time passes.
void MoneyTreeCtrl::RefreshGrowAndMax() {
    const MoneyTreeModel* m = MoneyTree::Model();
    if (!m) return;
    m_growText->SetText(Num(m->curGrow) + "/s");
    m_maxText->SetText(Num(m->curMax));
    m_plusBtn->gameObject()->SetActive(SubBonusUi::IsAvailable(OfferTab::Vip));
}

void MoneyTreeCtrl::RefreshMoney() {
    MoneyTreeModel* m = MoneyTree::Model();
    if (!m) return;
    m_titleText->SetText(Localize::Txt("MoneyTree_Now") + " " + Num(m->CurMoney()));
    m_chanceText->SetText(std::to_string(m->RemainGet()) + "/" + std::to_string(m->MaxGet()));
    // With five collections a day: none made shows "5/5" and the free button, one made shows "4/5"
    // and the ad button, five made shows "0/5" and the free button greyed out.
    const bool free = m->TodayGet() == 0;
    const bool remain = m->RemainGet() > 0;
    m_okBtn->gameObject()->SetActive(free || !remain);
    m_okBtn->SetInteractable(free && remain);
    m_adBtn->gameObject()->SetActive(!free && remain);
}

void MoneyTreeCtrl::OnOkClick() {
    MoneyTreeModel* m = MoneyTree::Model();
    if (!m) return;
    const std::int32_t a = m->CurMoney();
    // The buttons may be up to a second out of date, so the model is asked again before an ad is
    // shown for nothing.
    if (a <= 0 || m->RemainGet() <= 0) return;
    if (m->TodayGet() == 0) {
        CollectWithPopup(a);
        return;
    }
    // No gold is paid here. It comes through OnAdsFinish, and without an ads manager the click
    // does nothing.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAds(MoneyTree::kAdPlacement);
}

void MoneyTreeCtrl::OnPlusClick() {
    SubBonusUi::OpenVip();
}

void MoneyTreeCtrl::OnAdsFinish(const std::string& placement) {
    const MoneyTreeModel* m = MoneyTree::Model();
    if (!m) return;
    // Read before the collection, which sets the tree back to its start value; read afterwards,
    // the popup would show the wrong amount.
    const std::int32_t amount = m->CurMoney();
    // The call returns false for another placement or a refused collection, so an ad watched
    // elsewhere opens no popup here.
    if (MoneyTree::OnAdsFinish(placement)) Shown(amount);
}

void MoneyTreeCtrl::CollectWithPopup(std::int32_t amount) {
    if (MoneyTree::Collect(amount)) Shown(amount);
}

void MoneyTreeCtrl::Shown(std::int32_t amount) {
    // The gold is granted and saved by now; the popup shows what was paid.
    if (notice_) notice_->ShowReward({.gold = amount});
    // The collection recalculated the tree from the current score, so growth and maximum may
    // differ now, and the button may have to change from free to ad or to greyed out.
    RefreshGrowAndMax();
    RefreshMoney();
}

}  // namespace ashvale
