#pragma once
// The first top-up: three free day rewards, the three FirstPay rows of the catalogue, unlocked
// by the first purchase of anything. Day 1 is claimable at once, each later day from the next
// calendar date after the claim before it (midnight, not the 06:00 game day). The model grants,
// records and saves; the tab only shows it.
#include <cstdint>
#include <memory>
#include <string>

#include "data/records.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/time/datetime.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {

class FirstPayRewards {
  public:
    static constexpr int kDays = 3;
    static constexpr const char* kLastClaimKey = "LastTimeGetFirstPay";
    static constexpr const char* kSaveReason = "GotResByFirstPay";

    enum class DayState { Pending, Claimable, Claimed };

    // Any purchase has been made.
    static bool IsUnlocked();
    static bool IsClaimed(int day);
    // The time of the latest claim; the minimum date when none.
    static engine::DateTime LastClaimTime();
    // Day 1 to 3 as the tab shows it now.
    static DayState State(int day);
    // The row of a day (1 to 3).
    static const PayPackData& Row(int day);
    // The spirit-drop row that day 2 and day 3 draw their spirits from.
    static const char* SpiritDropKey(int day);

    // Grants a claimable day: its wallet amounts (gold on day 1 only), its skill points and its
    // spirits, the day's flag and the claim time, all in one save. A day not claimable now
    // changes nothing and answers false.
    static bool Claim(int day);
};

// The first-top-up tab of the offers window.
class FirstPayCtrl : public engine::Component {
  public:
    engine::Ref<engine::Text> descBigTxt, descTxt;
    engine::Ref<engine::Text> dayTitles[FirstPayRewards::kDays];
    engine::Ref<engine::Button> dayBtns[FirstPayRewards::kDays];
    engine::Ref<engine::Button> goToStoreBtn;
    // Up to four amounts per day, in the row order the tab shows them.
    engine::Ref<engine::Text> dayValues[FirstPayRewards::kDays][4];

    // Builds the tab into `panel` (the offers window's registered builder).
    static FirstPayCtrl* Build(kit::Box& panel);

    void UpdateUi();
    // The claim of a day button; shows the granted reward.
    void GetDayReward(int day);

  protected:
    void OnEnable() override;
    void OnDestroy() override { connections_.Clear(); }

  private:
    void Init();
    bool initialized_ = false;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
