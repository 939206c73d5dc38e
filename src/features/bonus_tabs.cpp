/*
 * Connects the daily bonuses to the rest of the game through static hooks, so that their own code
 * need not know the wallet, the ads, the popup or the analytics. InstallBonusTabs fills the hooks
 * and registers the two tab builders; the hooks look up the hero, ads manager and modal layer when
 * called, as these may not exist yet at install time. AddBonusManagers runs per scene and adds the
 * objects that live in the home scene.
 */
#include "features/bonus_tabs.h"

#include "battle/battle_page.h"
#include "economy/ads_manager.h"
#include "economy/bonus_pop_up.h"
#include "economy/reward_receivers.h"
#include "economy/sub_bonus_ui.h"
#include "engine/core/game_object.h"
#include "foundation/screens/scenes.h"
#include "foundation/shell/modal.h"
#include "progression/login_bonus_panel.h"
#include "progression/lucky_spin.h"
#include "progression/lucky_spin_panel.h"
#include "progression/mail_page.h"
#include "progression/online_links.h"
#include "services/analytics_manager.h"
#include "services/service_interfaces.h"
#include "village/spirits_controller.h"

namespace ashvale {

void InstallBonusTabs() {
    BonusLinks::walletReady = [] { return RewardReceivers::HeroWallet() != nullptr; };
    BonusLinks::talentValue = [](const std::string& key) {
        IHeroWallet* hero = RewardReceivers::HeroWallet();
        // Without a hero a talent counts as 0, so callers need no check of their own.
        return hero ? hero->GetTalentValue(key, 1, 0) : 0.0f;
    };
    BonusLinks::grantSpirits = [](std::int32_t count, const std::string& rarity) {
        SpiritsController::GrantRandomSpirits(count, rarity);
    };
    // The spin's prize, already paid: the popup's ad asks for the second share, which the
    // manager pays when the ad comes back; a close ends the offer.
    BonusLinks::showAdReward = [](const Notice::Reward& r, const std::string& adKey) {
        // The prize is already paid, so without a modal layer only the offer of a second share is
        // dropped.
        if (!Modal::IsInitialized()) return;
        engine::GameObject* popup =
            BonusPopUp::CreateMini(0, r.soul, r.gold, r.crystal, r.leaf, false, true, adKey);
        // Subscribed before the popup opens, so no close is missed; the result is ignored because
        // any close ends the offer.
        if (auto* p = popup->GetComponent<BonusPopUp>())
            (void)(p->Closed += [](PopupResult) { ActiveManager::OnBonusClosed(); });
        Modal::Open(popup, false, true);
    };
    BonusLinks::listenAds = [](const engine::Object* owner,
                               std::function<void(const std::string&, bool)> heard) {
        // Without an ads manager nothing is connected, and nothing here tries again later. Both
        // handlers copy the callback, since the parameter is gone when this returns.
        AdsManager* ads = AdsManager::Instance();
        if (!ads) return;
        (void)ads->onAdsFinish.Connect(owner, [heard](const std::string& p) { heard(p, true); });
        (void)ads->onAdsFailed.Connect(owner, [heard](const std::string& p) { heard(p, false); });
    };
    BonusLinks::trackSpin = [](const std::string& name, float level, std::int32_t reborn,
                               std::int32_t day) {
        ServiceData d;
        d.Set("level", level);
        d.Set("reborn", reborn);
        d.Set("day", day);
        AnalyticsManager::Track(name, d);
    };
    SubBonusUi::RegisterPanel(OfferTab::Login,
                              [](kit::Box& panel) { (void)LoginBonus::Build(panel); });
    SubBonusUi::RegisterPanel(OfferTab::Active,
                              [](kit::Box& panel) { (void)Active::Build(panel); });
}

void AddBonusManagers(const engine::Scene& scene) {
    if (scene.name != Scenes::kHomeScene) return;
    // Created before the UI lookup, so the spin has its manager even in a scene without a "UI"
    // object.
    engine::GameObject::Create("ActiveManager")->AddComponent<ActiveManager>();
    engine::GameObject* ui = engine::GameObject::Find("UI");
    if (!ui) return;
    MailPageUiController* mail = MailPageUiController::Build(ui->transform());
    // Taking the modal layer's index pushes that layer one place up: with Modal at 3, the mail
    // page's root becomes 3 and Modal 4, so popups still cover the mail.
    if (engine::Transform* modal = ui->transform()->Find("Modal"))
        mail->transform()->parent()->SetSiblingIndex(modal->GetSiblingIndex());
    // The hook is static and can outlive the page, so it tests a Ref at each call instead of
    // keeping the raw pointer; the next home scene replaces it.
    BattlePageUiController::openMail = [page = engine::Ref<MailPageUiController>(mail)] {
        if (page) page->Open();
    };
}

}  // namespace ashvale
