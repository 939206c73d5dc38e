/*
 * Drives the hero status page and its rebirth window. Hero signals and button listeners call the
 * refresh methods, which read StatusValues or RolledRates and write the results into the widgets
 * as text. Rebirth decides whether a roll or a rebirth goes through; the controller shows the
 * outcome. The page and Rebirth meet through static function slots: OnEnable fills the refresh
 * slot, and Install fills those for the battle page and the glow. The widget references must be
 * assigned before Awake runs, since it attaches listeners to them unchecked.
 */
#include "battle/status_page.h"

#include <memory>

#include "battle/growth_rates.h"
#include "battle/hero.h"
#include "battle/rebirth.h"
#include "battle/status_values.h"
#include "battle/store_review_manager.h"
#include "economy/ads_manager.h"
#include "economy/game_notice.h"
#include "economy/sub_bonus.h"
#include "engine/core/game_object.h"
#include "engine/time.h"
#include "foundation/game/game_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "foundation/screens/view_manager.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
namespace {
using namespace engine;

void Set(const Ref<Text>& t, const std::string& text) {
    t->SetText(text);
}

// The rebirth's glow over the whole screen while the battle stands still: it turns on
// unscaled time, since the game's clock is stopped.
class RebirthGlow : public Component {
  protected:
    void Update() override {
        // Adds 40 per unscaled second, so a frame of 0.05 s turns the burst by 2.
        angle_ += static_cast<float>(Time::unscaledDeltaTime) * 40.0f;
        transform()->SetRotation(angle_);
    }

  private:
    float angle_ = 0;
};

// Returns null when neither the view manager nor the UI manager exists, so callers must accept a
// rebirth without a glow. Only the burst carries the turning component; the shade behind it stays
// still.
GameObject* BeginGlow() {
    Transform* parent = ViewManager::Instance ? ViewManager::Instance->transform() : nullptr;
    if (!parent && UiManager::Instance) parent = UiManager::Instance->transform();
    if (!parent) return nullptr;
    kit::Page glow("Rebirth Effect", parent);
    auto* shade = glow.root().go()->AddComponent<Image>();
    shade->SetColor(Color{0.08f, 0.06f, 0.12f, 0.55f});
    shade->SetRaycastTarget(true);  // nothing is tapped while the rebirth runs
    kit::Box burst = glow.root().Pin("Burst", {0.5f, 0.5f}, {0, 80}, {900, 900});
    UiKit::Icon(burst.go(), ui_art::RebirthBurst, 900, 900);
    burst.go()->AddComponent<RebirthGlow>();
    // Last among its siblings, so that it is drawn over the pages already under the same parent.
    glow.root().go()->transform()->SetAsLastSibling();
    return glow.root().go();
}
}  // namespace

// ---- the controller -----------------------------------------------------------------------

void StatusManager::Awake() {
    RolledRates::Reset();
    levelUp_ = Hero::OnLevelUp.Connect(this, [this] { RefreshStatus(); });
    expChanged_ = Hero::OnExpChanged.Connect(this, [this] { RefreshExp(); });
    // The listeners hold this reference and test it before each call, so a click arriving after
    // the controller is gone does nothing.
    Ref<StatusManager> self(this);
    const struct {
        Ref<Button>& button;
        void (StatusManager::*action)();
    } bindings[] = {{rebornWndBtn, &StatusManager::OpenRebirthWindow},
                    {rebornBtn, &StatusManager::StartRebirth},
                    {adsRebornBtn, &StatusManager::WatchRebirthAd},
                    {refreshBtn, &StatusManager::RollRates},
                    {closeBtn, &StatusManager::CloseRebirthWindow}};
    for (const auto& b : bindings)
        (void)b.button->onClick.AddListener([self, action = b.action] {
            if (self) (self.Get()->*action)();
        });
    (void)settingsBtn->onClick.AddListener([self] {
        if (self && self->openSettings) self->openSettings();
    });
    // Only the toggle that turns on switches the page; the one turning off also fires, and is
    // ignored.
    for (int i = 0; i < kTabs; ++i)
        (void)tabs[i]->onValueChanged.AddListener([self, i](bool on) {
            if (self && on) self->ShowTab(static_cast<Tab>(i));
        });
    // Here i is a roll index (str, com, dex, int), not the order of the rate rows on the page. The
    // switches belong to Rebirth, so the listener needs no reference to the controller.
    for (int i = 0; i < 4; ++i)
        (void)rollLocks[i]->onValueChanged.AddListener(
            [i](bool on) { Rebirth::LockSwitches()[static_cast<std::size_t>(i)] = on; });
    if (AdsManager::HasInstance())
        ads_ = AdsManager::Instance()->onAdsFinish.Connect(
            this, [this](const std::string& p) { OnAdsFinish(p); });
    ShowTab(BaseTab);
    RefreshStatus();
}

void StatusManager::OnDestroy() {
    levelUp_.Disconnect();
    expChanged_.Disconnect();
    ads_.Disconnect();
    // The slot is static and outlives this component, so it is emptied here.
    Rebirth::RefreshAction.Reset();
}

// Each time the page is shown it starts with the rebirth window hidden and fresh values. The lock
// toggles are shown or hidden here only, so a change in the subscription appears the next time the
// page is enabled.
void StatusManager::OnEnable() {
    rebornWindow->SetActive(false);
    RefreshStatus();
    Ref<StatusManager> self(this);
    Rebirth::RefreshAction = [self] {
        if (self) self->RefreshStatus();
    };
    const bool vip = SubBonus::IsVipR();
    for (auto& lock : rollLocks) lock->gameObject()->SetActive(vip);
}

void StatusManager::ShowTab(Tab tab) {
    for (int i = 0; i < kTabs; ++i) {
        // Set without notifying, or the toggle's own listener would call ShowTab again.
        tabs[i]->SetIsOnWithoutNotify(i == tab);
        // Light letters on the wooden tab, dark ones on the paper face of the chosen one.
        tabLabels[i]->SetColor(i == tab ? theme::Ink::Dark : theme::Ink::Light);
        tabPages[i]->SetActive(i == tab);
    }
}

void StatusManager::RefreshStatus() {
    Hero* hero = Hero::Instance.Get();
    // Until the hero is ready the widgets keep what they last showed.
    if (!hero || !hero->isInitialized) return;
    const StatusValues v = StatusValues::Read(*hero);
    Set(levelValue, v.level);
    Set(powerValue, v.power);
    RefreshExp();
    const std::array<const std::string*, 4> rates = {&v.strRate, &v.dexRate, &v.intRate,
                                                     &v.comRate};
    for (int i = 0; i < 4; ++i) Set(rateValues[i], *rates[i]);
    // The order must match the Stat enum, because the index alone picks the row. A swapped pair
    // would compile and show under the wrong names; a missing entry would leave a null pointer at
    // the end, which the loop below dereferences.
    const std::array<const std::string*, kStats> stats = {
        &v.str, &v.dex,   &v.intel, &v.com, &v.hp,  &v.atk, &v.def, &v.crt, &v.hit,
        &v.avd, &v.cdRed, &v.hpRec, &v.mag, &v.mad, &v.amr, &v.pen, &v.res};
    for (int i = 0; i < kStats; ++i) Set(statValues[i], *stats[i]);
    Set(maxLevelValue, v.maxLevel);
    Set(maxGrowValue, v.maxGrow);
    rebornWndBtn->SetInteractable(v.rebirthOpen);
    // The label follows the language by itself; which key it shows follows the level.
    auto* label = rebornWndBtnText->GetComponent<kit::LocalizedText>();
    if (v.rebirthOpen) {
        label->Bind(ui_text::RebornOpen);
    } else {
        const std::string level = std::to_string(v.minRebornLevel);
        // The level is copied into the callback, so it doesn't depend on v after this method
        // returns. With level 30, "Lv {1}" becomes "Lv 30"; a text without the mark is left as it
        // is.
        label->Bind(ui_text::RebornOpenLocked, [level](const std::string& t) {
            std::string s = t;
            if (auto at = s.find("{1}"); at != std::string::npos) s.replace(at, 3, level);
            return s;
        });
    }
    Set(defaltLvValue, v.keptLevel);
    Set(rebornSoulValue, v.rebornSoul);
}

void StatusManager::RefreshExp() {
    Hero* hero = Hero::Instance.Get();
    if (!hero) return;
    const std::int32_t next = hero->GetExpNextLv();
    // 30 of 120 experience fills a quarter of the bar. When next is zero or less the bar is full,
    // which also avoids dividing by zero.
    expSlider->SetValue(next > 0 ? static_cast<float>(hero->Exp()) / static_cast<float>(next)
                                 : 1.0f);
    Set(expValue, StatusValues::ExpText(hero->Exp(), next));
}

// The offer is opened before the rows are drawn, so they show its state, and a hint left from an
// earlier refused roll is hidden.
void StatusManager::OpenRebirthWindow() {
    Rebirth::OpenOffer();
    rollHint->gameObject()->SetActive(false);
    ShowRolls();
    RefreshStatus();
    if (Modal::IsInitialized())
        Modal::Open(rebornWindow.Get(), true, false);
    else
        rebornWindow->SetActive(true);
}

void StatusManager::CloseRebirthWindow() {
    GameManager::InRebornUi = false;
    rebornWindow->SetActive(false);
}

// Rows follow the roll order, unlike rateValues; the last line is the sum of the four rates.
void StatusManager::ShowRolls() {
    const auto& r = RolledRates::Current();
    for (int i = 0; i < 4; ++i) Set(rollValues[i], GrowthRateRoll::Text(r[i]));
    Set(growValue, GrowthRateRoll::Text(GrowthRateRoll::Sum(r)));
}

void StatusManager::RollRates() {
    const auto result = Rebirth::RollRates();
    // A refused roll says why under the rows; a roll that went through says nothing.
    auto* hint = rollHint->GetComponent<kit::LocalizedText>();
    switch (result.outcome) {
        case GrowthRateRoll::Outcome::Rolled:
            break;
        case GrowthRateRoll::Outcome::AllLocked:
            hint->Bind(ui_text::RebornAllLocked);
            break;
        case GrowthRateRoll::Outcome::NothingToGrow:
            hint->Bind(ui_text::RebornNothingToGrow);
            break;
    }
    // The rows are redrawn after every outcome, refused or not.
    rollHint->gameObject()->SetActive(result.outcome != GrowthRateRoll::Outcome::Rolled);
    ShowRolls();
}

void StatusManager::StartRebirth() {
    const bool ad = adRebirth_;
    // Cleared before the attempt, so one finished ad counts for one call and a later press of the
    // plain button is not taken for an ad rebirth.
    adRebirth_ = false;
    if (!Rebirth::Start(ad)) return;
    rebornWindow->SetActive(false);
}

// Only asks for the ad; the rebirth itself waits for OnAdsFinish.
void StatusManager::WatchRebirthAd() {
    if (Rebirth::InProgress()) return;
    AdsManager::Instance()->ShowAds(Rebirth::kAdPlacement);
}

void StatusManager::OnAdsFinish(const std::string& placement) {
    // The signal names the placement that finished, and ads shown for other purposes must not
    // start a rebirth.
    if (placement != Rebirth::kAdPlacement) return;
    adRebirth_ = true;
    StartRebirth();
}

// Clears the same flag as CloseRebirthWindow, so closing through the navigation stack leaves the
// same state as the close button.
void RebornWindow::Close() {
    GameManager::InRebornUi = false;
    gameObject()->SetActive(false);
}

// ---- start-up -----------------------------------------------------------------------------

void StatusPage::Install() {
    Scenes::SetPanelBuilder(UiManager::MainPanel::Status,
                            [](GameObject* panel) { (void)StatusManager::Build(panel); });
    Rebirth::showBattlePage = [] { UiManager::SwitchPanel(UiManager::MainPanel::Battle); };
    // The effect lives from the pause's start to its end; the slots hold it between them.
    auto glow = std::make_shared<Ref<GameObject>>();
    // Both slots share one reference through the shared pointer. It may hold null if no parent was
    // found, hence the test before Destroy; clearing it afterwards makes a second end harmless.
    Rebirth::beginEffect = [glow] { *glow = Ref<GameObject>(BeginGlow()); };
    Rebirth::endEffect = [glow] {
        if (*glow) Destroy(glow->Get());
        *glow = {};
    };
    // The review asked after the first rebirths, and its reward, in the common windows.
    StoreReviewManager::UseNotice(std::make_shared<GameNotice>());
}

}  // namespace ashvale
