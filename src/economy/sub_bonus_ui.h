#pragma once
// The offers window: nine tabs in a free group (login bonus, online activity, money tree,
// first top-up, spirit gacha) and a pay group (crystal shop, daily packs, VIP, fund). Each
// tab shows the panel its offer registers; a tab without a panel is hidden, and opening it
// opens the crystal shop instead, so no shortcut lands on an empty tab. The window titles the
// tab, reports a tab's opening to analytics and, when it closes, lets the gacha-VIP promotion
// reopen it on the crystal shop.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {

enum class OfferTab {
    Login,
    Active,
    Tree,
    FirstPay,
    SpiritsGacha,
    CrystalShop,
    DailyPack,
    Vip,
    Fund
};
inline constexpr std::size_t kOfferTabCount = 9;

struct OfferTabInfo {
    OfferTab tab;
    const char* name;  // as the shortcuts name it
    bool pay;          // in the pay group
    TextKey title, toggle;
    const char* analytics;  // sent when the tab is shown; empty for none
};
const std::array<OfferTabInfo, kOfferTabCount>& OfferTabs();
const OfferTabInfo& TabInfo(OfferTab tab);
// A shortcut's tab name ("Login", "Vip", "Tree"...; the lose window's "Pack" is the daily
// packs), or nothing.
std::optional<OfferTab> OfferTabNamed(std::string_view name);

class SubBonusUi : public kit::BackKeyWindow {
  public:
    // Fills a tab's panel (a box laid out as a column inside the window).
    using PanelBuilder = std::function<void(kit::Box& panel)>;

    // The offers register their panels before the window is built; a tab without one is
    // hidden.
    static void RegisterPanel(OfferTab tab, PanelBuilder builder);
    static bool IsAvailable(OfferTab tab);

    // Builds the hidden window over `parent` and makes it the instance.
    static SubBonusUi* Build(engine::Transform* parent);
    static SubBonusUi* Instance();

    // Opens the window on the tab (the crystal shop for a tab without its panel) and keeps
    // the entrance unless it is empty. Without a window: logged, nothing opens.
    static void Open(OfferTab tab, const std::string& entrance = {});
    static void OpenLogin(const std::string& entrance = {}) { Open(OfferTab::Login, entrance); }
    static void OpenActive(const std::string& entrance = {}) { Open(OfferTab::Active, entrance); }
    static void OpenTree(const std::string& entrance = {}) { Open(OfferTab::Tree, entrance); }
    static void OpenFirstPay(const std::string& entrance = {}) {
        Open(OfferTab::FirstPay, entrance);
    }
    static void OpenSpiritsGacha(const std::string& entrance = {}) {
        Open(OfferTab::SpiritsGacha, entrance);
    }
    static void OpenCrystalShop(const std::string& entrance = {}) {
        Open(OfferTab::CrystalShop, entrance);
    }
    static void OpenDailyPack(const std::string& entrance = {}) {
        Open(OfferTab::DailyPack, entrance);
    }
    static void OpenVip(const std::string& entrance = {}) { Open(OfferTab::Vip, entrance); }
    static void OpenFund(const std::string& entrance = {}) { Open(OfferTab::Fund, entrance); }

    // The entrance of the last opening that named one.
    static const std::string& CurrentEntrance();
    static void SetEntrance(const std::string& entrance);

    // Hides the window, then lets the gacha-VIP promotion show (also for the back key).
    void Close() override;

    bool IsOpen() const;
    // The tab shown, or nothing before the first opening.
    std::optional<OfferTab> CurrentTab() const { return current_; }
    bool CrystalShopIsOn() const;

    // Parts, set by Build.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> freeTglGroupGo, payTglGroupGo;
    std::array<engine::Ref<engine::Toggle>, kOfferTabCount> toggles;
    std::array<engine::Ref<engine::GameObject>, kOfferTabCount> panels;
    engine::Ref<engine::Button> closeBtn;

  protected:
    void Awake() override;

  private:
    static void BuildPanel(OfferTab tab, kit::Box& panel);
    static void SetInstance(SubBonusUi* ui);
    void ShowTab(OfferTab tab);
    std::optional<OfferTab> current_;
};

}  // namespace ashvale
