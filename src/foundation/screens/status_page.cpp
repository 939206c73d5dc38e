/*
 * Builds the hero's status page and its rebirth window in code, then keeps their texts and buttons
 * up to date. Install registers the page's builder and the hooks that Rebirth calls for its
 * effects. Build switches the panel off, adds a StatusManager, stores the widgets it creates in
 * that controller's fields and then restores the panel's state, so Awake finds the buttons it has
 * to bind. From then on titles are written by UpdateUi when the language changes, and numbers by
 * RefreshStatus from one reading of the hero. The rolls, locks and the rebirth itself belong to
 * Rebirth and RolledRates; the controller passes taps on to them and shows the outcome.
 */
#include "foundation/screens/status_page.h"

#include "battle/growth_rates.h"
#include "battle/hero.h"
#include "battle/rebirth.h"
#include "battle/status_values.h"
#include "economy/ads_manager.h"
#include "economy/sub_bonus.h"
#include "engine/core/game_object.h"
#include "engine/time.h"
#include "engine/ui/layout.h"
#include "foundation/game/game_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/page_parts.h"
#include "foundation/screens/scenes.h"
#include "foundation/screens/settings_panel.h"
#include "foundation/screens/view_manager.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/notice.h"
#include "foundation/screens/hero_skill_ui.h"
#include "services/store_review_manager.h"

namespace ashvale {
namespace {
using namespace engine;
using namespace page;
using Ink = UiKit::Ink;

// The order of the rolls: str, com, dex, int. It differs from the page's growth rows below, so
// index 1 is com in the rebirth window but dex on the page. The same index picks the icon, the
// rolled value and the lock switch.
constexpr std::array<const char*, 4> kRollKeys = {
    "StatusPageUi_strRateRandTitle", "StatusPageUi_comRateRandTitle",
    "StatusPageUi_dexRateRandTitle", "StatusPageUi_intRateRandTitle"};
constexpr std::array<const char*, 4> kRollIcons = {"UI/SkillIcon/str", "UI/SkillIcon/com",
                                                   "UI/SkillIcon/dex", "UI/SkillIcon/int"};
// The order of the page's growth rows: str, dex, int, com. The rates array in RefreshStatus and
// kRateIcons in Build must follow it, or a value would stand beside the wrong title.
constexpr std::array<const char*, 4> kRateKeys = {
    "StatusPageUi_strRateTitle", "StatusPageUi_dexRateTitle", "StatusPageUi_intRateTitle",
    "StatusPageUi_comRateTitle"};

// The text is looked up once, at the call, so a label does not follow a language change by itself;
// UpdateUi has to set it again. A field that was not built is skipped.
void Key(const Ref<Text>& t, const char* key) {
    if (t) t->SetText(Localize::Txt(key));
}
void Set(const Ref<Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}

// The rebirth's glow over the whole screen while the battle stands still: it turns on
// unscaled time, since the game's clock is stopped.
class RebirthGlow : public Component {
  protected:
    void Update() override {
        // The angle grows by 40 per unscaled second whatever the frame rate: a frame of 0.05 s
        // adds 2.
        angle_ += static_cast<float>(Time::unscaledDeltaTime) * 40.0f;
        if (auto* t = transform()) t->SetRotation(angle_);
    }

  private:
    float angle_ = 0;
};

// The one handle shared by BeginGlow and EndGlow. It has room for a single glow, so each begin
// needs its end before the next begin.
Ref<GameObject>& GlowObject() {
    static Ref<GameObject> glow;
    return glow;
}

// The glow hangs under the view manager or, without one, under the UI manager. With neither there
// is no effect, the handle stays as it was, and the rebirth goes on without the glow.
void BeginGlow() {
    Transform* parent = ViewManager::Instance ? ViewManager::Instance->transform() : nullptr;
    if (!parent && UiManager::Instance) parent = UiManager::Instance->transform();
    if (!parent) return;
    GameObject* root = CreateUiObject("Rebirth Effect", parent);
    RT(root)->Stretch();
    auto* shade = root->AddComponent<Image>();
    shade->SetColor(Color{0.08f, 0.06f, 0.12f, 0.55f});
    shade->SetRaycastTarget(true);  // nothing is tapped while the rebirth runs
    GameObject* burst = At("Burst", root, {0.5f, 0.5f}, 0, 80, 900, 900);
    Icon(burst, "Effects/Rebirth/Burst", 900);
    burst->AddComponent<RebirthGlow>();
    // Last among its siblings, so it is drawn over them and its shade catches the taps meant for
    // them.
    root->transform()->SetAsLastSibling();
    // Keeping the root is enough: the shade sits on it and the burst is its child, so destroying
    // the root removes both.
    GlowObject() = Ref<GameObject>(root);
}

// Does nothing when no glow was made. Clearing the handle makes a second call harmless too.
void EndGlow() {
    if (GlowObject()) Destroy(GlowObject().Get());
    GlowObject() = {};
}

// A row of a section: icon, title on the left, value on the right.
void StatRow(GameObject* parent, const std::string& name, float x, float y, float w,
             const char* icon, Ref<Text>& title, Ref<Text>& value) {
    GameObject* row = At(name, parent, {0.5f, 1}, x, y, w, 70);
    Icon(At("Icon", row, {0, 0.5f}, 30, 0, 56, 56), icon, 56);
    // Title and value are written straight into the caller's fields. Both labels stay without text
    // until the controller fills them: the title in UpdateUi, the value in RefreshStatus.
    title = Ref<Text>(Label(Fill("Title", row, 68, 0, 90, 0), 32, Ink::Soft,
                            TextAnchor::MiddleLeft, false));
    value = Ref<Text>(Label(Fill("Value", row, 250, 0, 10, 0), 38, Ink::Dark,
                            TextAnchor::MiddleRight, true));
}

// Returns the card so the caller can put rows on it, and hands the heading back through title for
// UpdateUi to fill in.
GameObject* Section(GameObject* frame, const std::string& name, float top, float h,
                    Ref<Text>& title) {
    GameObject* card = Band(name, frame, top, h, 54);
    UiKit::Card(card);
    title = Ref<Text>(Label(Band("Title", card, 14, 56, 36), 40, Ink::Dark,
                            TextAnchor::MiddleLeft, true));
    return card;
}

// Creates the window hidden under the panel and stores its widgets in the controller. It must run
// before the panel is switched back on, because Awake binds the buttons and locks found at that
// moment.
void BuildRebirthWindow(GameObject* panel, StatusManager* c) {
    GameObject* root = Fill("Reborn Window", panel);
    root->SetActive(false);
    root->AddComponent<RebornWindow>();
    GameObject* w = At("Panel", root, {0.5f, 0.5f}, 0, 0, 960, 1500);
    UiKit::Panel(w)->SetRaycastTarget(true);
    c->rebornWndTitle = Ref<Text>(UiKit::Ribbon(At("Ribbon", w, {0.5f, 1}, 0, -10, 600, 120), 56));
    c->closeBtn = Ref<Button>(UiKit::CloseButton(At("Close", w, {1, 1}, -30, -30, 104, 104)));
    c->rebornWndDesc = Ref<Text>(UiKit::Label(Band("Desc", w, 130, 130, 70), 36, Ink::Soft,
                                              TextAnchor::MiddleCenter, false));

    // What the rebirth gives: the level kept and the soul, with the talents behind them.
    GameObject* gain = Band("Gain", w, 270, 280, 60);
    UiKit::Card(gain);
    GameObject* kept = At("Kept", gain, {0.25f, 0.5f}, 0, 40, 380, 150);
    c->defaltLvName = Ref<Text>(Label(Band("Name", kept, 0, 50, 0), 34, Ink::Soft,
                                      TextAnchor::MiddleCenter, false));
    c->defaltLvValue = Ref<Text>(Label(Band("Value", kept, 50, 90, 0), 72, Ink::Dark,
                                       TextAnchor::MiddleCenter, true));
    GameObject* soul = At("Soul", gain, {0.75f, 0.5f}, 0, 40, 380, 150);
    c->rebornSoulName = Ref<Text>(Label(Band("Name", soul, 0, 50, 0), 34, Ink::Soft,
                                        TextAnchor::MiddleCenter, false));
    Icon(At("Icon", soul, {0.5f, 1}, -110, -95, 72, 72), "UI/Source/top_bar_soul", 72);
    c->rebornSoulValue = Ref<Text>(Label(Fill("Value", soul, 150, 0, 0, 50), 64,
                                         Color{0.20f, 0.55f, 0.42f, 1}, TextAnchor::MiddleLeft,
                                         true));
    GameObject* caps = Band("Caps", gain, 190, 70, 30);
    c->maxLevelTitle = Ref<Text>(Label(At("Max Level Title", caps, {0.25f, 0.5f}, -40, 0, 300, 60),
                                       32, Ink::Soft, TextAnchor::MiddleCenter, false));
    c->maxLevelValue = Ref<Text>(Label(At("Max Level", caps, {0.25f, 0.5f}, 150, 0, 100, 60), 36,
                                       Ink::Dark, TextAnchor::MiddleLeft, true));
    c->maxGrowTitle = Ref<Text>(Label(At("Max Grow Title", caps, {0.75f, 0.5f}, -40, 0, 300, 60),
                                      32, Ink::Soft, TextAnchor::MiddleCenter, false));
    c->maxGrowValue = Ref<Text>(Label(At("Max Grow", caps, {0.75f, 0.5f}, 150, 0, 100, 60), 36,
                                      Ink::Dark, TextAnchor::MiddleLeft, true));

    // The next life's growth rates, with their locks (VIP card) and the re-roll.
    GameObject* rolls = Band("Rolls", w, 570, 470, 60);
    UiKit::Card(rolls);
    // Title and sum share one strip of the card, one aligned left and the other right. A long
    // translation of the title therefore runs towards the sum.
    c->growTitle = Ref<Text>(Label(Band("Title", rolls, 16, 60, 36), 40, Ink::Dark,
                                   TextAnchor::MiddleLeft, true));
    c->growValue = Ref<Text>(Label(Band("Sum", rolls, 16, 60, 36), 40, Ink::Dark,
                                   TextAnchor::MiddleRight, true));
    // Rows are 72 high and start 78 apart from 90 down, so the last one covers 324 to 396 and
    // leaves room for the hint at 405. A fifth row would need the hint moved and the card made
    // taller.
    for (int i = 0; i < 4; ++i) {
        GameObject* row = Band(std::string("Roll ") + std::to_string(i), rolls,
                               90 + static_cast<float>(i) * 78, 72, 30);
        Icon(At("Icon", row, {0, 0.5f}, 36, 0, 60, 60), kRollIcons[i], 60);
        c->rollTitles[i] = Ref<Text>(Label(Fill("Title", row, 80, 0, 380, 0), 36, Ink::Soft,
                                           TextAnchor::MiddleLeft, false));
        c->rollValues[i] = Ref<Text>(Label(Fill("Value", row, 300, 0, 170, 0), 44, Ink::Dark,
                                           TextAnchor::MiddleRight, true));
        GameObject* lock = At("Lock", row, {1, 0.5f}, -70, 0, 124, 64);
        c->rollLocks[i] = Ref<Toggle>(UiKit::MakeToggle(lock));
    }
    c->rollHint = Ref<Text>(Label(Band("Hint", rolls, 405, 50, 36), 30,
                                  Color{0.75f, 0.25f, 0.22f, 1}, TextAnchor::MiddleCenter, false));

    using Style = UiKit::ButtonStyle;
    c->refreshBtn = Ref<Button>(
        UiKit::MakeButton(At("Refresh Btn", w, {0.5f, 0}, 0, 400, 420, 120), Style::Blue, 44));
    // The label is looked up while the window is switched off, hence the true: inactive children
    // count as well.
    c->refreshBtnName = Ref<Text>(c->refreshBtn->GetComponentInChildren<Text>(true));
    c->rebornBtn = Ref<Button>(
        UiKit::MakeButton(At("Reborn Btn", w, {0.5f, 0}, -215, 200, 400, 140), Style::Confirm, 48));
    c->rebornBtnName = Ref<Text>(c->rebornBtn->GetComponentInChildren<Text>(true));
    c->adsRebornBtn = Ref<Button>(
        UiKit::MakeButton(At("Ads Reborn Btn", w, {0.5f, 0}, 215, 200, 400, 140), Style::Gold, 42));
    c->adsRebornBtnName = Ref<Text>(c->adsRebornBtn->GetComponentInChildren<Text>(true));
    c->adsRebornBtnDesc = Ref<Text>(UiKit::Label(At("Ads Desc", w, {0.5f, 0}, 215, 90, 420, 70),
                                                 30, Ink::Soft, TextAnchor::MiddleCenter, false));
    c->rebornWindow = Ref<GameObject>(root);
}

}  // namespace

// ---- rows ---------------------------------------------------------------------------------

const std::array<const char*, StatusManager::kStats>& StatusManager::StatKeys() {
    // The master order of the stats. StatIcons, the stats array in RefreshStatus and the
    // statTitles and statValues fields go by the same index, and Build puts the first kAttributes
    // of them on the attributes card. A list shorter than kStats would still compile and end in
    // null pointers, so a new stat has to be added in each of these places.
    static const std::array<const char*, kStats> keys = {
        "StatusPageUi_strTitle",   "StatusPageUi_dexTitle", "StatusPageUi_intTitle",
        "StatusPageUi_comTitle",   "StatusPageUi_hpTitle",  "StatusPageUi_atkTitle",
        "StatusPageUi_defTitle",   "StatusPageUi_crtTitle", "StatusPageUi_hitTitle",
        "StatusPageUi_avdTitle",   "StatusPageUi_cdRedTitle", "StatusPageUi_hpRecTitle",
        "StatusPageUi_magTitle",   "StatusPageUi_madTitle", "StatusPageUi_amrTitle",
        "StatusPageUi_penTitle",   "StatusPageUi_resTitle"};
    return keys;
}

const std::array<const char*, StatusManager::kStats>& StatusManager::StatIcons() {
    // Same order as StatKeys, though some names differ: index 10 is cdRed there and cd here, index
    // 11 is hpRec there and survive here.
    static const std::array<const char*, kStats> icons = {
        "UI/SkillIcon/str", "UI/SkillIcon/dex", "UI/SkillIcon/int", "UI/SkillIcon/com",
        "UI/SkillIcon/hp",  "UI/SkillIcon/atk", "UI/SkillIcon/def", "UI/SkillIcon/crt",
        "UI/SkillIcon/hit", "UI/SkillIcon/avd", "UI/SkillIcon/cd",  "UI/SkillIcon/survive",
        "UI/SkillIcon/mag", "UI/SkillIcon/mad", "UI/SkillIcon/arm", "UI/SkillIcon/pen",
        "UI/SkillIcon/res"};
    return icons;
}

// ---- the controller -----------------------------------------------------------------------

void StatusManager::Awake() {
    // The rolled rates are shared state outside this object, so a new controller starts by
    // resetting them.
    RolledRates::Reset();
    // These callbacks hold a bare this, so their connections are kept in fields and cut in
    // OnDestroy. Without that, an event after the page is gone would call into a dead object.
    levelUp_ = Hero::OnLevelUp.Connect(this, [this] { RefreshStatus(); });
    expChanged_ = Hero::OnExpChanged.Connect(this, [this] { RefreshExp(); });
    language_ = LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
    // The button listeners are not removed in OnDestroy. They hold this reference instead and test
    // it at each click, so a click without a controller does nothing.
    Ref<StatusManager> self(this);
    // The table holds references to the fields and lives only as long as Awake. The listeners
    // therefore copy the action out of it rather than refer to the table.
    const struct {
        Ref<Button>& button;
        void (StatusManager::*action)();
    } bindings[] = {{rebornWndBtn, &StatusManager::OpenRebirthWindow},
                    {rebornBtn, &StatusManager::StartRebirth},
                    {adsRebornBtn, &StatusManager::WatchRebirthAd},
                    {refreshBtn, &StatusManager::RollRates},
                    {closeBtn, &StatusManager::CloseRebirthWindow}};
    for (const auto& b : bindings)
        if (b.button)
            (void)b.button->onClick.AddListener([self, action = b.action] {
                if (self) (self.Get()->*action)();
            });
    // openSettings is tested at the click and not here, so it may be set or replaced after the
    // page wakes.
    if (settingsBtn)
        (void)settingsBtn->onClick.AddListener([self] {
            if (self && self->openSettings) self->openSettings();
        });
    // Lock i drives switch i in Rebirth, in the order of kRollKeys: lock 1 is com. The listener
    // uses nothing of the controller, so it needs no self.
    for (int i = 0; i < 4; ++i)
        if (rollLocks[i])
            (void)rollLocks[i]->onValueChanged.AddListener(
                [i](bool on) { Rebirth::LockSwitches()[static_cast<std::size_t>(i)] = on; });
    // The ads manager must exist by the time the page wakes; otherwise the end of an ad is not
    // heard and gives no rebirth here.
    if (AdsManager::HasInstance())
        ads_ = AdsManager::Instance()->onAdsFinish.Connect(
            this, [this](const std::string& p) { OnAdsFinish(p); });
    RefreshStatus();
}

void StatusManager::OnDestroy() {
    levelUp_.Disconnect();
    expChanged_.Disconnect();
    language_.Disconnect();
    ads_.Disconnect();
    // Takes away the hook that OnEnable set. It is left in place while the page is merely hidden,
    // so Rebirth can still have the texts refreshed then.
    Rebirth::RefreshAction.Reset();
}

// Writes the titles for the first time; Awake and OnEnable have only filled in values by then.
// Later calls come from the language event.
void StatusManager::Start() {
    UpdateUi();
}

// Runs at each showing of the page: the rebirth window starts closed, the values are read afresh
// and the locks are shown or hidden.
void StatusManager::OnEnable() {
    if (rebornWindow) rebornWindow->SetActive(false);
    RefreshStatus();
    Ref<StatusManager> self(this);
    // A single slot and not a list, so the controller enabled last is the one that gets refreshed.
    Rebirth::RefreshAction = [self] {
        if (self) self->RefreshStatus();
    };
    // Read at each showing, so a change of the VIP state while the page is open appears the next
    // time it is shown.
    const bool vip = SubBonus::IsVipR();
    for (auto& lock : rollLocks)
        if (lock) lock->gameObject()->SetActive(vip);
}

// Until the hero is initialized this returns early and leaves the texts alone, so it may be called
// at any time. Everything but the experience comes from one StatusValues reading, so the numbers
// on the page belong together.
void StatusManager::RefreshStatus() {
    Hero* hero = Hero::Instance.Get();
    if (!hero || !hero->isInitialized) return;
    const StatusValues v = StatusValues::Read(*hero);
    Set(levelValue, v.level);
    Set(powerValue, v.power);
    RefreshExp();
    // Points into v, so the array must not outlive this call. The order is that of kRateKeys, not
    // of the rolls.
    const std::array<const std::string*, 4> rates = {&v.strRate, &v.dexRate, &v.intRate,
                                                     &v.comRate};
    for (int i = 0; i < 4; ++i) Set(rateValues[i], *rates[i]);
    // The order must match StatKeys entry by entry.
    const std::array<const std::string*, kStats> stats = {
        &v.str, &v.dex, &v.intel, &v.com, &v.hp,  &v.atk, &v.def, &v.crt, &v.hit,
        &v.avd, &v.cdRed, &v.hpRec, &v.mag, &v.mad, &v.amr, &v.pen, &v.res};
    for (int i = 0; i < kStats; ++i) Set(statValues[i], *stats[i]);
    Set(maxLevelValue, v.maxLevel);
    Set(maxGrowValue, v.maxGrow);
    if (rebornWndBtn) {
        rebornWndBtn->SetInteractable(v.rebirthOpen);
        if (rebornWndBtnText) {
            if (v.rebirthOpen) {
                rebornWndBtnText->SetText(Localize::Txt("StatusPageUi_rebornWndBtnName"));
            } else {
                // The locked button tells the level needed: with a minimum of 50, "Lv {1}" becomes
                // "Lv 50". Only the first {1} is replaced, and a translation without one is shown
                // unchanged.
                std::string t = Localize::Txt("StatusPageUi_rebornWndBtnNameLock");
                if (auto at = t.find("{1}"); at != std::string::npos)
                    t.replace(at, 3, std::to_string(v.minRebornLevel));
                rebornWndBtnText->SetText(t);
            }
        }
    }
    // These two stand in the rebirth window and are written even while it is hidden, so they are
    // in place when it opens.
    Set(defaltLvValue, v.keptLevel);
    Set(rebornSoulValue, v.rebornSoul);
}

// Also runs alone on each change of experience, without reading all the stats again. When the next
// level needs nothing (zero or less) the bar is shown full, which also avoids dividing by zero; 30
// of 120 gives 0.25. The casts keep integer division from cutting that to 0.
void StatusManager::RefreshExp() {
    Hero* hero = Hero::Instance.Get();
    if (!hero) return;
    const std::int32_t next = hero->GetExpNextLv();
    if (expSlider)
        expSlider->SetValue(next > 0 ? static_cast<float>(hero->Exp()) / static_cast<float>(next)
                                     : 1.0f);
    Set(expValue, StatusValues::ExpText(hero->Exp(), next));
}

void StatusManager::UpdateUi() {
    Key(levelTitle, "StatusPageUi_levelTitle");
    Key(powerTitle, "StatusPageUi_powerTitle");
    Key(expTitle, "StatusPageUi_expTitle");
    Key(growTitleOnPage, "StatusPageUi_growTitle");
    for (int i = 0; i < 4; ++i) Key(rateTitles[i], kRateKeys[i]);
    Key(baseStatusTitle, "StatusPageUi_baseStatusTitle");
    Key(battleStatusTitle, "StatusPageUi_battleStatusTitle");
    for (int i = 0; i < kStats; ++i) Key(statTitles[i], StatKeys()[i]);
    Key(rebornWndTitle, "StatusPageUi_rebornWndTitle");
    Key(rebornWndDesc, "StatusPageUi_rebornWndDesc");
    Key(growTitle, "StatusPageUi_growTitle");
    Key(maxLevelTitle, "StatusPageUi_maxLevelTitle");
    Key(maxGrowTitle, "StatusPageUi_maxGrowTitle");
    for (int i = 0; i < 4; ++i) Key(rollTitles[i], kRollKeys[i]);
    Key(defaltLvName, "StatusPageUi_defaltLvName");
    Key(rebornSoulName, "StatusPageUi_rebornSoulName");
    Key(refreshBtnName, "StatusPageUi_refreshBtnName");
    Key(rebornBtnName, "StatusPageUi_rebornBtnName");
    Key(adsRebornBtnName, "StatusPageUi_adsRebornBtnName");
    Key(adsRebornBtnDesc, "StatusPageUi_adsRebornBtnDesc");
    // Needed after a language change as well: the rebirth button's text is translated in
    // RefreshStatus, since it depends on whether rebirth is open.
    RefreshStatus();
}

// OpenOffer comes first so that the rolls and values are read in the state it leaves behind. The
// hint is emptied because a refusal from the last visit would otherwise still be standing there.
void StatusManager::OpenRebirthWindow() {
    if (!rebornWindow) return;
    Rebirth::OpenOffer();
    Set(rollHint, "");
    ShowRolls();
    RefreshStatus();
    // Without an initialized Modal the window is simply switched on.
    if (Modal::IsInitialized())
        Modal::Open(rebornWindow.Get(), true, false);
    else
        rebornWindow->SetActive(true);
}

// Clears the game's rebirth flag along with hiding the window. RebornWindow::Close does the same
// two steps, so a change to one belongs in the other.
void StatusManager::CloseRebirthWindow() {
    GameManager::InRebornUi = false;
    if (rebornWindow) rebornWindow->SetActive(false);
}

// The rolled rates come in the order of kRollKeys, which is also the order of the value labels.
// The sum beside the heading is worked out from the same four.
void StatusManager::ShowRolls() {
    const auto& r = RolledRates::Current();
    for (int i = 0; i < 4; ++i) Set(rollValues[i], GrowthRateRoll::Text(r[i]));
    Set(growValue, GrowthRateRoll::Text(GrowthRateRoll::Sum(r)));
}

// A refused roll says why in the hint, and a successful one clears an earlier refusal. The values
// are shown again in either case. There is no default, so a new outcome needs its own case or the
// old hint would stay.
void StatusManager::RollRates() {
    const auto result = Rebirth::RollRates();
    switch (result.outcome) {
        case GrowthRateRoll::Outcome::Rolled: Set(rollHint, ""); break;
        case GrowthRateRoll::Outcome::AllLocked:
            Set(rollHint, Localize::Txt("StatusPageUi_rollRefusedAllLocked"));
            break;
        case GrowthRateRoll::Outcome::NothingToGrow:
            Set(rollHint, Localize::Txt("StatusPageUi_rollRefusedNothing"));
            break;
    }
    ShowRolls();
}

// The ad flag counts for one attempt. It is cleared before Start, so if a rebirth earned by an ad
// is refused, the next plain tap does not count as one. A refusal leaves the window open.
void StatusManager::StartRebirth() {
    const bool ad = adRebirth_;
    adRebirth_ = false;
    if (!Rebirth::Start(ad)) return;
    if (rebornWindow) rebornWindow->SetActive(false);
}

// Starts the ad and nothing more; the rebirth follows in OnAdsFinish. No ad is offered while a
// rebirth is already running.
void StatusManager::WatchRebirthAd() {
    if (Rebirth::InProgress()) return;
    AdsManager::Instance()->ShowAds(Rebirth::kAdPlacement);
}

// The event reports ads of other placements too, so those are passed over. The flag is set right
// before StartRebirth, which reads and clears it.
void StatusManager::OnAdsFinish(const std::string& placement) {
    if (placement != Rebirth::kAdPlacement) return;
    adRebirth_ = true;
    StartRebirth();
}

void RebornWindow::Close() {
    GameManager::InRebornUi = false;
    gameObject()->SetActive(false);
}

// ---- the page -----------------------------------------------------------------------------

void StatusPage::Build(GameObject* panel) {
    // The parts go into the panel's frame if it has one, otherwise straight onto the panel.
    // Content already there is hidden, not destroyed.
    Transform* frameT = panel->transform()->Find("Frame");
    GameObject* frame = frameT ? frameT->gameObject() : panel;
    if (Transform* content = frame->transform()->Find("Content"))
        content->gameObject()->SetActive(false);
    // Remembered so that building does not show a hidden page. For such a panel the controller's
    // Awake waits until the page is first shown.
    const bool wasActive = panel->activeSelf();
    panel->SetActive(false);  // the controller wakes once its fields are set
    auto* c = panel->AddComponent<StatusManager>();

    c->settingsBtn = Ref<Button>(UiKit::MakeButton(
        At("Settings Btn", frame, {1, 1}, -100, -78, 110, 110), UiKit::ButtonStyle::Neutral, 30));
    Icon(At("Icon", c->settingsBtn->gameObject(), {0.5f, 0.5f}, 0, 4, 74, 74),
         "UI/ButtonIcon/Settings", 74);

    // The hero's level, power and experience.
    GameObject* head = Band("Head", frame, 150, 230, 54);
    UiKit::Card(head);
    GameObject* emblem = At("Emblem", head, {0, 0.5f}, 110, 0, 170, 170);
    UiKit::Slot(emblem);
    Icon(At("Icon", emblem, {0.5f, 0.5f}, 0, 0, 120, 120), "UI/TabIcon/Status", 120);
    c->levelTitle = Ref<Text>(Label(At("Level Title", head, {0, 1}, 330, -50, 200, 60), 36,
                                    Ink::Soft, TextAnchor::MiddleLeft, false));
    c->levelValue = Ref<Text>(Label(At("Level", head, {0, 1}, 330, -110, 200, 80), 72, Ink::Dark,
                                    TextAnchor::MiddleLeft, true));
    c->powerTitle = Ref<Text>(Label(At("Power Title", head, {1, 1}, -190, -50, 280, 60), 36,
                                    Ink::Soft, TextAnchor::MiddleRight, false));
    c->powerValue = Ref<Text>(Label(At("Power", head, {1, 1}, -190, -110, 280, 80), 64,
                                    Color{0.80f, 0.45f, 0.10f, 1}, TextAnchor::MiddleRight, true));
    c->expTitle = Ref<Text>(Label(At("Exp Title", head, {0, 0}, 330, 44, 200, 50), 30, Ink::Soft,
                                  TextAnchor::MiddleLeft, false));
    GameObject* bar = At("Exp Bar", head, {1, 0}, -270, 44, 460, 46);
    c->expSlider = Ref<UiKit::ProgressBar>(UiKit::MakeProgressBar(bar, UiKit::BarStyle::Green));
    c->expValue = Ref<Text>(Label(Fill("Value", bar), 28, Ink::Light, TextAnchor::MiddleCenter,
                                  true));

    // Growth rates.
    GameObject* grow = Section(frame, "Growth", 390, 230, c->growTitleOnPage);
    // In the order of kRateKeys. kRollIcons cannot be used here, because it has com second.
    constexpr std::array<const char*, 4> kRateIcons = {"UI/SkillIcon/str", "UI/SkillIcon/dex",
                                                       "UI/SkillIcon/int", "UI/SkillIcon/com"};
    for (int i = 0; i < 4; ++i) {
        // Two columns filled row by row: even indexes go left, odd ones right, and the integer
        // division gives the row. Index 3 lands at x 230 and y -112 - 74 = -186.
        const float x = (i % 2 == 0) ? -230 : 230;
        const float y = -112 - static_cast<float>(i / 2) * 74;
        StatRow(grow, std::string("Rate ") + std::to_string(i), x, y, 440, kRateIcons[i],
                c->rateTitles[i], c->rateValues[i]);
    }

    // Attributes and combat stats in two columns.
    GameObject* base = Section(frame, "Attributes", 635, 230, c->baseStatusTitle);
    GameObject* battle = Section(frame, "Combat", 880, 595, c->battleStatusTitle);
    for (int i = 0; i < StatusManager::kStats; ++i) {
        const bool attribute = i < StatusManager::kAttributes;
        // The count starts again for the combat card, so its first stat is at the top left
        // whatever kAttributes is. Names, icons and fields keep using i.
        const int n = attribute ? i : i - StatusManager::kAttributes;
        const float x = (n % 2 == 0) ? -230 : 230;
        const float y = -112 - static_cast<float>(n / 2) * 74;
        StatRow(attribute ? base : battle, std::string("Stat ") + std::to_string(i), x, y, 440,
                StatusManager::StatIcons()[i], c->statTitles[i], c->statValues[i]);
    }

    // The settings window of the main screen, over the whole shell.
    if (Transform* ui = panel->transform()->root()) {
        auto* settings = SettingsPanelUiController::Build(ui, true);
        if (Transform* modal = ui->Find("Modal")) {
            // The settings take Modal's place among the siblings and push it one further, say 3
            // and 4, so modal windows are still drawn over the settings. Without a Modal they stay
            // where they were built.
            settings->transform()->SetSiblingIndex(modal->GetSiblingIndex());
        }
        // The settings window lives outside this panel and may go before it, so the callback tests
        // its reference first.
        Ref<SettingsPanelUiController> ref(settings);
        c->openSettings = [ref] {
            if (ref) ref->OpenWnd();
        };
    }

    // Rebirth.
    c->rebornWndBtn = Ref<Button>(UiKit::MakeButton(
        At("Reborn Wnd Btn", frame, {0.5f, 0}, 0, 70, 620, 124), UiKit::ButtonStyle::Gold, 50));
    c->rebornWndBtnText = Ref<Text>(c->rebornWndBtn->GetComponentInChildren<Text>(true));
    // Comes after the page's own parts, so the window is drawn over them.
    BuildRebirthWindow(panel, c);
    // If the panel was active, this wakes the controller. Widgets that Awake binds must be in
    // their fields by now: a button stored later would get no listener.
    panel->SetActive(wasActive);
}

// Builds nothing itself. It hands out callbacks, so it has to run before the status panel is built
// or a rebirth begins.
void StatusPage::Install() {
    Scenes::SetPanelBuilder(UiManager::MainPanel::Status, [](GameObject* panel) { Build(panel); });
    HeroSkillBarView::Install();
    // Rebirth reaches the screen through these three hooks: it can bring up the battle page and
    // switch the glow on and off without knowing how either is done.
    Rebirth::showBattlePage = [] { UiManager::SwitchPanel(UiManager::MainPanel::Battle); };
    Rebirth::beginEffect = [] { BeginGlow(); };
    Rebirth::endEffect = [] { EndGlow(); };
    // The review asked after the first rebirths, and its reward, in the common windows.
    StoreReviewManager::UseNotice(std::make_shared<GameNotice>());
}

}  // namespace ashvale
