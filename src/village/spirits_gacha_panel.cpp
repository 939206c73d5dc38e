/*
 * Wires the spirit-draw tab's buttons to the draws and repaints the tab from their state. Start
 * connects the buttons once; a press runs its action and then UpdateUi, which reads uses, prices,
 * counter and balance afresh from SpiritsGachaController, so nothing shown is kept here. A
 * finished draw or a language change repaints through the same method, which covers a draw that
 * follows an ad later than the press.
 */
#include "village/spirits_gacha_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "village/spirits_gacha.h"
#include "village/village_shop.h"
#include "village/village_text.h"

namespace ashvale {
using namespace engine;

namespace {
using Gacha = SpiritsGachaController;

// The price's ink while CanPay refuses the draw.
constexpr Color kShortInk{1, 0.62f, 0.55f, 1};

std::string Txt(TextKey key) {
    return Localize::Txt(std::string(key.key));
}
// "{used}/{limit}" in the text's "{1}".
std::string LeftTimes(TextKey key, std::int32_t left, std::int32_t limit) {
    // With 7 left of 10, "{1}" becomes "7/10".
    return village::ReplaceAll(Txt(key), "{1}", std::to_string(left) + "/" + std::to_string(limit));
}

// The buttons that leave the offers for the village.
void ToVillage(bool spiritTab) {
    UiManager::SwitchPanel(UiManager::MainPanel::Village);
    if (spiritTab) {
        // Without a ShopManager the tab is not opened, but the village still shows and the offers
        // still close.
        if (auto* shop = FindObjectOfType<ShopManager>()) shop->OpenSpirit();
    }
    Gacha::CloseOffers();
}
}  // namespace

void SpiritsGacha::Start() {
    Ref<SpiritsGacha> self(this);
    const auto on = [self](Ref<Button>& button, auto action) {
        (void)button->onClick.AddListener([self, action] {
            if (!self) return;
            action();
            self->UpdateUi();
        });
    };
    on(adGachaBtn, [] { Gacha::ShowAd(); });
    on(pay1Btn, [] { (void)Gacha::PayDraw(1); });
    on(pay10Btn, [] { (void)Gacha::PayDraw(10); });
    on(spiritsShopBtn, [] { ToVillage(true); });
    on(equipShopBtn, [] { ToVillage(false); });
    const auto refresh = [self] {
        if (self) self->UpdateUi();
    };
    connections_ += LocalizationManager::OnLanguageChange.Connect(refresh);
    connections_ += Gacha::OnGachaFinish.Connect(refresh);
    started_ = true;
    UpdateUi();
}

void SpiritsGacha::OnEnable() {
    // Start does the first paint itself once everything is wired; later enables catch up with what
    // changed while the tab was hidden.
    if (started_) UpdateUi();
}

void SpiritsGacha::UpdateUi() {
    const std::int32_t todayGet = Gacha::TodayGet();
    leftTimesTxt->SetText(
        LeftTimes(ui_text::GachaUsesLeft, Gacha::AdGetMaxLimit - todayGet, Gacha::AdGetMaxLimit));
    const bool vipPack = Gacha::VipPackBought();
    vipLeftTimesTxt->gameObject()->SetActive(vipPack);
    if (vipPack) {
        vipLeftTimesTxt->SetText(LeftTimes(ui_text::GachaFreeUsesLeft,
                                           Gacha::VipDrawCountLimit - Gacha::VipDrawCountEveryDay(),
                                           Gacha::VipDrawCountLimit));
    }
    adGachaCostTxt->SetText(Txt(ui_text::CommonFree));
    pay1CostTxt->SetText(std::to_string(Gacha::Price(1)));
    // Shows 0 while the VIP draw is due.
    pay10CostTxt->SetText(std::to_string(Gacha::Price(10)));
    const std::int32_t times = Gacha::GachaTimes();
    luckValueTxt->SetText(std::to_string(times) + "/" + std::to_string(Gacha::GuaranteeTimes));
    // Both sides are cast because integer division would give 0 for every count below 30; 15 gives
    // 0.5.
    luckBar->SetValue(static_cast<float>(times) / static_cast<float>(Gacha::GuaranteeTimes));
    adGachaBtn->SetInteractable(Gacha::CanAdGetToday());
    const auto pay = [](Button& button, Text& cost, std::int32_t count) {
        // Button and ink follow the draw's own rule, so a due VIP draw stays pressable with no
        // crystals.
        const bool can = Gacha::CanPay(count);
        button.SetInteractable(can);
        cost.SetColor(can ? theme::Ink::Light : kShortInk);
    };
    pay(*pay1Btn, *pay1CostTxt, 1);
    pay(*pay10Btn, *pay10CostTxt, 10);
}

}  // namespace ashvale
