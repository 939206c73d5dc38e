/*
 * Plugs the first top-up, the fund and the ad sprite into the rest of the game by handing over
 * callbacks. The panel builders and the two function seams are registered or assigned directly,
 * while the stage-clear subscription goes into the caller's connection bag.
 */
#include "features/offer_sources.h"

#include <string>
#include <vector>

#include "battle/base_stage.h"
#include "battle/rebirth.h"
#include "economy/ad_sprite.h"
#include "economy/first_pay.h"
#include "economy/fund.h"
#include "economy/sub_bonus_ui.h"
#include "engine/core/game_object.h"
#include "foundation/screens/main_shell.h"

namespace ashvale {

void InstallFirstPayAndFund(engine::ConnectionBag& c) {
    SubBonusUi::RegisterPanel(OfferTab::FirstPay,
                              [](kit::Box& panel) { (void)FirstPayCtrl::Build(panel); });
    SubBonusUi::RegisterPanel(OfferTab::Fund,
                              [](kit::Box& panel) { (void)FundCtrl::Build(panel); });
    Rebirth::openFirstPay = [](const std::string& source) { SubBonusUi::OpenFirstPay(source); };
    // Copies the set into a vector on each call, so the fund gets a snapshot of the clears so far.
    FundModel::clearedStages = [] {
        const auto& set = BaseStage::GetClearedStageSet();
        return std::vector<std::string>(set.begin(), set.end());
    };
    c += BaseStage::OnStageClear.Connect([](const std::string&) {
        if (FundModel::OnProgress.HasListeners()) FundModel::OnProgress.Invoke();
    });
}

void RegisterAdSpriteTemplates() {
    AdBonusWnd::RegisterTemplate();
}

// The manager is created even without a battle panel; only the sprite needs one.
void AddAdSprite() {
    engine::GameObject::Create("AdSpriteManager")->AddComponent<AdSpriteManager>();
    if (engine::RectTransform* battle = UiManager::PanelOf(UiManager::MainPanel::Battle))
        (void)AdSprite::Build(battle);
}

}  // namespace ashvale
