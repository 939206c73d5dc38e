#pragma once
// The status page of the main shell: the hero's level, power and experience over two tabs (the
// growth rates and attributes; the combat stats), and the rebirth window (the level kept, the
// soul paid, the next life's growth rates with their re-roll and locks, rebirth with or
// without an ad). The rules live in Rebirth and StatusValues; this page shows them. The
// controller is here, its layout in status_page_view.cpp.
#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {

class StatusManager : public engine::Component {
  public:
    // The rows of the page: attributes first, then the combat stats.
    enum Stat {
        Str,
        Dex,
        Int,
        Com,
        Hp,
        Atk,
        Def,
        Crt,
        Hit,
        Avd,
        CdRed,
        HpRec,
        Mag,
        Mad,
        Amr,
        Pen,
        Res,
        kStats
    };
    static constexpr int kAttributes = 4;
    // The two tabs: growth rates with the attributes, and the combat stats.
    enum Tab { BaseTab, BattleTab, kTabs };

    engine::Ref<engine::Text> levelTitle, levelValue, powerValue, expValue;
    engine::Ref<UiKit::ProgressBar> expSlider;
    // Growth rates on the page, in the order str, dex, int, com.
    std::array<engine::Ref<engine::Text>, 4> rateValues;
    std::array<engine::Ref<engine::Text>, kStats> statValues;
    std::array<engine::Ref<engine::Toggle>, kTabs> tabs;
    std::array<engine::Ref<engine::Text>, kTabs> tabLabels;
    std::array<engine::Ref<engine::GameObject>, kTabs> tabPages;

    // The rebirth window.
    engine::Ref<engine::GameObject> rebornWindow;
    engine::Ref<engine::Text> maxLevelValue, maxGrowValue, growValue, defaltLvValue,
        rebornSoulValue, rollHint, rebornWndBtnText;
    engine::Ref<engine::Button> rebornWndBtn, rebornBtn, adsRebornBtn, refreshBtn, closeBtn,
        settingsBtn;
    // Roll rows by roll index (str, com, dex, int).
    std::array<engine::Ref<engine::Text>, 4> rollValues;
    std::array<engine::Ref<engine::Toggle>, 4> rollLocks;

    // Opens the settings window (the page's builder assigns it).
    std::function<void()> openSettings;

    void RefreshStatus();
    void RefreshExp();
    void ShowTab(Tab tab);
    void OpenRebirthWindow();
    void CloseRebirthWindow();
    void RollRates();
    void ShowRolls();
    void StartRebirth();
    void WatchRebirthAd();
    void OnAdsFinish(const std::string& placement);

    // Builds the page into the status panel (status_page_view.cpp).
    static StatusManager* Build(engine::GameObject* panel);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    bool adRebirth_ = false;
    engine::Connection levelUp_, expChanged_, ads_;
};

// The rebirth window's place on the back-key stack.
class RebornWindow : public engine::Component, public INavigationWindow {
  public:
    bool IsCanBack() const override { return true; }
    void Close() override;

  protected:
    void OnEnable() override { NavigationManager::Push(this); }
    void OnDisable() override { NavigationManager::Pop(this); }
};

class StatusPage {
  public:
    // Registers the page's builder for the status panel, the skill bar on the battle panel
    // and the rebirth's links to the shell.
    static void Install();
};

}  // namespace ashvale
