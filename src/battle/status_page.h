#pragma once
// The status page of the main shell: the hero's level, power, experience, growth rates,
// attributes and combat stats, and the rebirth window (the level kept, the soul paid, the
// next life's growth rates with their re-roll and locks, rebirth with or without an ad).
// The rules live in the battle's Rebirth and StatusValues; this page shows them.
#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {

class StatusManager : public engine::Component {
  public:
    // The rows of the page: attributes first, then the combat stats.
    enum Stat { Str, Dex, Int, Com, Hp, Atk, Def, Crt, Hit, Avd, CdRed, HpRec, Mag, Mad, Amr, Pen,
                Res, kStats };
    static constexpr int kAttributes = 4;
    static const std::array<const char*, kStats>& StatKeys();  // the title keys
    static const std::array<const char*, kStats>& StatIcons();

    engine::Ref<engine::Text> levelTitle, levelValue, powerTitle, powerValue, expTitle, expValue,
        baseStatusTitle, battleStatusTitle, growTitleOnPage;
    engine::Ref<UiKit::ProgressBar> expSlider;
    // Growth rates on the page, in the order str, dex, int, com.
    std::array<engine::Ref<engine::Text>, 4> rateTitles, rateValues;
    std::array<engine::Ref<engine::Text>, kStats> statTitles, statValues;

    // The rebirth window.
    engine::Ref<engine::GameObject> rebornWindow;
    engine::Ref<engine::Text> rebornWndTitle, rebornWndDesc, maxLevelTitle, maxLevelValue,
        maxGrowTitle, maxGrowValue, growTitle, growValue, defaltLvName, defaltLvValue,
        rebornSoulName, rebornSoulValue, rollHint, refreshBtnName, rebornBtnName, adsRebornBtnName,
        adsRebornBtnDesc, rebornWndBtnText;
    engine::Ref<engine::Button> rebornWndBtn, rebornBtn, adsRebornBtn, refreshBtn, closeBtn,
        settingsBtn;
    // Roll rows by roll index (str, com, dex, int).
    std::array<engine::Ref<engine::Text>, 4> rollTitles, rollValues;
    std::array<engine::Ref<engine::Toggle>, 4> rollLocks;

    // Opens the settings window (the page's builder assigns it).
    std::function<void()> openSettings;

    void RefreshStatus();
    void RefreshExp();
    void UpdateUi();
    void OpenRebirthWindow();
    void CloseRebirthWindow();
    void RollRates();
    void ShowRolls();
    void StartRebirth();
    void WatchRebirthAd();
    void OnAdsFinish(const std::string& placement);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    bool adRebirth_ = false;
    engine::Connection levelUp_, expChanged_, language_, ads_;
};

// The rebirth window's place on the back-key stack.
class RebornWindow : public engine::Component, public INavigationWindow {
  public:
    bool IsCanBack() const override { return true; }
    void Close() override;

  protected:
    void OnEnable() override { NavigationManager::Push(this); }
    void OnDisable() override { NavigationManager::Pop(); }
};

class StatusPage {
  public:
    // Registers the page's builder for the status panel and the rebirth's links to the shell.
    static void Install();
    // Builds the page into the status panel.
    static void Build(engine::GameObject* panel);
};

}  // namespace ashvale
