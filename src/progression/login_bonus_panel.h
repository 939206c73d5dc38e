#pragma once
// The login tab of the offers window: the shown week's seven day cells, the three big-prize
// cells of its 2nd, 5th and 7th day, the days claimed, and the claim and ad-double buttons.
// It shows LoginBonusManager and hands the taps to it; the claim's rules and pay are the
// manager's. While the double's ad runs both buttons wait, so a tap cannot claim the day
// undoubled under the ad.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {

class LoginBonusData;

// One cell: a day's (or a big prize's) reward, the marker of today and the claimed stamp.
class LoginBonusIcon : public engine::Component {
  public:
    static constexpr engine::Color kClaimedInk{0.74f, 0.70f, 0.53f, 1};
    static constexpr engine::Color kOpenInk{1, 0.95f, 0.65f, 1};

    engine::Ref<engine::GameObject> todayBg;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> gotGo, efGo;
    engine::Ref<engine::Text> dayText, bonusText;

    void Init(std::int32_t today, std::int32_t day, const LoginBonusData& row, bool claimed);
    // The picture the cell shows ("" while its row pays nothing it shows).
    const std::string& IconPath() const { return iconPath_; }

  private:
    std::string iconPath_;
};

class LoginBonus : public engine::Component {
  public:
    engine::Ref<engine::Text> dayCountText, descText, btnText;
    engine::Ref<engine::Button> getBtn, adsGetBtn;
    std::array<engine::Ref<LoginBonusIcon>, 7> dayIcons;
    engine::Ref<LoginBonusIcon> loginBonusIcon1, loginBonusIcon2, loginBonusIcon3;
    // The day count when the cells were last made: after a claim the marker stays on the day
    // just claimed until the tab is shown again.
    std::int32_t today = 0;

    // Builds the tab into `panel` (the offers window's registered builder).
    static LoginBonus* Build(kit::Box& panel);

    void RefreshTexts();
    void RefreshButtons();
    void CreateDayIcons();
    void BuildDayGrid();
    void OnGetClick();
    void OnAdsGetClick();
    // A rewarded ad's end; only the double this tab asked for claims.
    void OnAdsFinished(const std::string& placement, bool rewarded);
    bool WaitingForAd() const { return waitingForAd_; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override { connections_.Clear(); }

  private:
    void InitBigBonusIcon(std::int32_t day);
    bool started_ = false;
    bool waitingForAd_ = false;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
