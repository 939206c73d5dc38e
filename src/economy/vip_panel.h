#pragma once
// The VIP tab of the offers window: the two monthly cards side by side. Each card shows its
// daily reward, its standing perks and, by its state, the price, the claim and the doubled
// claim, or the day's claimed mark. The rules and grants are VipCards'.
#include <array>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/time/datetime.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/notice.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {

class VipCardCtrl : public engine::Component {
  public:
    bool left = true;
    engine::Ref<engine::Text> goldTxt, soulTxt, crystalTxt, leaveTxt, descTxt, activeText;
    // The perks' values, in the card's order (left: skill points, experience, gold, money
    // tree; right: skill points, re-effect, gold, auto-boss, rebirth).
    std::array<engine::Ref<engine::Text>, 5> benefitValues;
    engine::Ref<engine::GameObject> gotMark;
    engine::Ref<engine::Button> payBtn, adBtn, getBtn;

    void Init(bool leftCard);
    void UpdateCard();
    void OnPayClick();
    void OnGetClick();
    void OnAdClick();

  protected:
    void OnDestroy() override { connections_.Clear(); }

  private:
    engine::ConnectionBag connections_;
};

class VipCtrl : public engine::Component {
  public:
    engine::Ref<VipCardCtrl> leftCard, rightCard;

    static VipCtrl* Build(kit::Box& panel);
    void UpdateUi();
    // A finished "doublemc" ad: the card pays doubled when it is still claimable.
    void OnAdsFinish(const std::string& placement);
    // A new game day offers the claim again while the tab is open.
    void OnResetTick();
    void GetDailyReward(bool left, bool doubled);
    void SetNotice(std::shared_ptr<Notice> notice) { notice_ = std::move(notice); }

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override { connections_.Clear(); }

  private:
    void ShowReward(bool left, bool doubled);
    std::shared_ptr<Notice> notice_;
    engine::DateTime shownDay_;
    double tick_ = 0;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
