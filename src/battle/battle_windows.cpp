#include "battle/battle_windows.h"

#include <string>

#include "battle/battle_page.h"
#include "battle/boss_challenge.h"
#include "battle/hero.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {

using namespace engine;

// ---- lose window ----

void BattleLoseWnd::Start() {
    UpdateUi();
    Ref<BattleLoseWnd> self(this);
    languageChanged_ = LocalizationManager::OnLanguageChange.Connect([self] {
        if (self) self->UpdateUi();
    });
    auto go = [self](UiManager::MainPanel panel) {
        return [self, panel] {
            if (self) self->Hide();
            UiManager::SwitchPanel(panel);
        };
    };
    if (skillBtn) (void)skillBtn->onClick.AddListener(go(UiManager::MainPanel::Skill));
    if (shopBtn) (void)shopBtn->onClick.AddListener(go(UiManager::MainPanel::Village));
    if (mapBtn) (void)mapBtn->onClick.AddListener(go(UiManager::MainPanel::Map));
    if (stayBtn)
        (void)stayBtn->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    if (packBtn) {
        const bool offers = static_cast<bool>(BattlePageUiController::openOffer);
        packBtn->gameObject()->SetActive(offers);
        // Without the packs the map's choice takes the middle of its row.
        if (!offers && mapBtn) {
            auto* rt = static_cast<RectTransform*>(mapBtn->gameObject()->transform());
            rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
        }
        (void)packBtn->onClick.AddListener([self] {
            if (self) self->Hide();
            if (BattlePageUiController::openOffer)
                BattlePageUiController::openOffer("Pack", "BattleLose");
        });
    }
}

void BattleLoseWnd::Hide() {
    gameObject()->SetActive(false);
}

void BattleLoseWnd::UpdateUi() {
    titleTxt->SetText(Localize::Txt("BattleLose_Title"));
    skillTxt->SetText(Localize::Txt("BottomBar_GrowUp"));
    shopTxt->SetText(Localize::Txt("BottomBar_Shop"));
    mapTxt->SetText(Localize::Txt("BattleLose_Map"));
    stayTxt->SetText(Localize::Txt("BattleLose_Stay"));
    descTxt->SetText(Localize::Txt("BattleLose_Desc"));
    hintTxt->SetText(Localize::Txt("BattleLose_Hint"));
    packTxt->SetText(Localize::Txt("BattleLose_Pack"));
}

void BattleLoseWnd::OnEnable() {
    NavigationManager::Push(this);
}

void BattleLoseWnd::OnDisable() {
    NavigationManager::Pop();
}

void BattleLoseWnd::OnDestroy() {
    languageChanged_.Disconnect();
}

// ---- auto-boss offer ----

void AutoBossPopup::Start() {
    Ref<AutoBossPopup> self(this);
    if (freeBtn) (void)freeBtn->onClick.AddListener([] { AutoBossController::SetFreeActive(); });
    if (adBtn) (void)adBtn->onClick.AddListener([] { AutoBossController::ShowAd(); });
    if (crystalBtn)
        (void)crystalBtn->onClick.AddListener([self] {
            if (!AutoBossController::ActiveByCrystal() && self) self->Refresh();
        });
    if (vipBtn) {
        vipBtn->gameObject()->SetActive(static_cast<bool>(BattlePageUiController::openOffer));
        (void)vipBtn->onClick.AddListener([self] {
            if (BattlePageUiController::openOffer)
                BattlePageUiController::openOffer("Vip", "自动挑战");
            if (self) self->Close();
        });
    }
    if (cancelBtn)
        (void)cancelBtn->onClick.AddListener([self] {
            if (self) self->Close();
        });
    activated_ = AutoBossController::onActive.Connect([self] {
        if (self) self->Close();
    });
    Refresh();
}

void AutoBossPopup::Refresh() {
    auto txt = [](const char* key) { return Localize::Txt(key); };
    auto set = [](const Ref<Text>& t, const std::string& s) {
        if (t) t->SetText(s);
    };
    set(titleTxt, txt("AutoBoss_Title"));
    set(descTxt, txt("AutoBoss_Desc"));
    set(freeDescTxt, txt("AutoBoss_Active"));
    set(adDescTxt, txt("AutoBoss_Active"));
    set(crystalDescTxt, txt("AutoBoss_Active"));
    set(vipDescTxt, txt("AutoBoss_ActiveForever"));
    set(freeCostTxt, txt("Common_Free"));
    set(adCostTxt, txt("Common_Free"));
    set(crystalCostTxt, std::to_string(AutoBossController::kCrystalPrice));
    set(vipCostTxt, txt("SubBonus_Vip_Title"));
    set(cancelTxt, txt("Common_Cancel"));
    Hero* hero = Hero::Instance.Get();
    const bool canPay = hero && hero->Crystal() >= AutoBossController::kCrystalPrice;
    if (crystalBtn) crystalBtn->SetInteractable(canPay);
    if (crystalCostTxt)
        crystalCostTxt->SetColor(canPay ? UiKit::Ink::Light : Color{0.878f, 0.322f, 0.310f, 1});
    int left = 0;
    if (AutoBossController::CanFreeActiveToday()) {
        if (freeBtn) freeBtn->gameObject()->SetActive(true);
        if (adBtn) adBtn->gameObject()->SetActive(false);
        left = 2;
    } else {
        if (freeBtn) freeBtn->gameObject()->SetActive(false);
        const bool ad = AutoBossController::CanAdActiveToday();
        if (adBtn) {
            adBtn->gameObject()->SetActive(true);
            adBtn->SetInteractable(ad);
        }
        left = ad ? 1 : 0;
    }
    std::string leftText = txt("Common_LeftTimes");
    if (const auto at = leftText.find("{1}"); at != std::string::npos)
        leftText.replace(at, 3, std::to_string(left));
    set(leftTimesTxt, leftText);
}

void AutoBossPopup::Close() {
    gameObject()->SetActive(false);
}

void AutoBossPopup::OnDestroy() {
    activated_.Disconnect();
}

}  // namespace ashvale
