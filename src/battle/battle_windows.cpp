/*
 * Wires the buttons of the two windows to the navigation, the offers and the auto-boss. The
 * templates fill the Ref fields first, and Start then adds the click listeners to them. The lose
 * window enters and leaves NavigationManager as it is enabled and disabled. The popup keeps no
 * activation state of its own: Refresh draws it from AutoBossController and the hero's crystals,
 * and a successful activation comes back through the onActive event, which closes the popup.
 */
#include "battle/battle_windows.h"

#include <string>

#include "battle/battle_page.h"
#include "battle/boss_challenge.h"
#include "battle/hero.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {

using namespace engine;

// ---- lose window ----

void BattleLoseWnd::Start() {
    // The listeners hold a Ref and test it before they touch the window, instead of relying on a
    // raw this.
    Ref<BattleLoseWnd> self(this);
    // Makes one listener per target panel; the window is hidden before the panel switches, and the
    // switch runs even when the Ref is empty.
    auto go = [self](UiManager::MainPanel panel) {
        return [self, panel] {
            if (self) self->Hide();
            UiManager::SwitchPanel(panel);
        };
    };
    (void)skillBtn->onClick.AddListener(go(UiManager::MainPanel::Skill));
    (void)shopBtn->onClick.AddListener(go(UiManager::MainPanel::Village));
    (void)mapBtn->onClick.AddListener(go(UiManager::MainPanel::Map));
    (void)stayBtn->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    // The packs' choice only with the offers.
    packBtn->gameObject()->SetActive(static_cast<bool>(BattlePageUiController::openOffer));
    (void)packBtn->onClick.AddListener([self] {
        if (self) self->Hide();
        // Tested again at the click, since the slot is static and may have changed after Start
        // chose the button's visibility.
        if (BattlePageUiController::openOffer)
            BattlePageUiController::openOffer("Pack", "BattleLose");
    });
}

void BattleLoseWnd::Hide() {
    gameObject()->SetActive(false);
}

// Push and Pop must stay paired; tying them to enabling and disabling covers Hide as well as any
// other way the object is switched off.
void BattleLoseWnd::OnEnable() {
    NavigationManager::Push(this);
}

void BattleLoseWnd::OnDisable() {
    NavigationManager::Pop(this);
}

// ---- auto-boss offer ----

void AutoBossPopup::Start() {
    Ref<AutoBossPopup> self(this);
    (void)freeBtn->onClick.AddListener([] { AutoBossController::SetFreeActive(); });
    (void)adBtn->onClick.AddListener([] { AutoBossController::ShowAd(); });
    (void)crystalBtn->onClick.AddListener([self] {
        // Only a failed payment needs a redraw: on success ActiveByCrystal has raised onActive,
        // which closes this window.
        if (!AutoBossController::ActiveByCrystal() && self) self->Refresh();
    });
    vipBtn->gameObject()->SetActive(static_cast<bool>(BattlePageUiController::openOffer));
    (void)vipBtn->onClick.AddListener([self] {
        if (BattlePageUiController::openOffer) BattlePageUiController::openOffer("Vip", "自动挑战");
        if (self) self->Close();
    });
    (void)cancelBtn->onClick.AddListener([self] {
        if (self) self->Close();
    });
    // One connection serves the free, ad and crystal ways alike. The event is static and can
    // outlive the window, so OnDestroy disconnects it.
    activated_ = AutoBossController::onActive.Connect([self] {
        if (self) self->Close();
    });
    Refresh();
}

void AutoBossPopup::Refresh() {
    crystalCostTxt->SetText(std::to_string(AutoBossController::kCrystalPrice));
    // Without a hero the crystal row is drawn as not affordable.
    Hero* hero = Hero::Instance.Get();
    const bool canPay = hero && hero->Crystal() >= AutoBossController::kCrystalPrice;
    crystalBtn->SetInteractable(canPay);
    crystalCostTxt->SetColor(canPay ? UiKit::Ink::Light : Color{0.878f, 0.322f, 0.310f, 1});
    int left = 0;
    // The free and ad rows take turns: with the free use open left is 2, with only the ad open it
    // is 1, and with both used it is 0 and the ad row stays visible but disabled.
    if (AutoBossController::CanFreeActiveToday()) {
        freeBtn->gameObject()->SetActive(true);
        adBtn->gameObject()->SetActive(false);
        left = 2;
    } else {
        freeBtn->gameObject()->SetActive(false);
        const bool ad = AutoBossController::CanAdActiveToday();
        adBtn->gameObject()->SetActive(true);
        adBtn->SetInteractable(ad);
        left = ad ? 1 : 0;
    }
    // The count is captured by value, so each Refresh must bind again. With left = 2 the first
    // "{1}" in the translated text becomes "2"; a text without the mark is shown unchanged.
    leftTimesTxt->GetComponent<kit::LocalizedText>()->Bind(
        ui_text::AutoBossUsesLeft, [left](const std::string& t) {
            std::string s = t;
            if (const auto at = s.find("{1}"); at != std::string::npos)
                s.replace(at, 3, std::to_string(left));
            return s;
        });
}

void AutoBossPopup::Close() {
    gameObject()->SetActive(false);
}

void AutoBossPopup::OnDestroy() {
    activated_.Disconnect();
}

}  // namespace ashvale
