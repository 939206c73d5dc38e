#pragma once
// The spirit-draw tab of the offers window: the luck counter, the ad draw with the uses left
// today, the one-draw and the ten-draw with their prices (the ten-draw free while the VIP's
// daily draw is due), and the ways to the spirit and equipment shops. It shows the draws'
// state and passes the presses on; the rules are SpiritsGachaController's.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {

class SpiritsGacha : public engine::Component {
  public:
    // Fills the offers window's panel box.
    static SpiritsGacha* Build(kit::Box& panel);

    engine::Ref<engine::Text> leftTimesTxt, vipLeftTimesTxt, adGachaDescTxt, adGachaCostTxt,
        pay1DescTxt, pay1CostTxt, pay10DescTxt, pay10CostTxt, luckDescTxt, luckValueTxt,
        luckInfoTxt, shopJumpDescTxt, spiritsShopDescTxt, equipShopDescTxt;
    engine::Ref<engine::Button> adGachaBtn, pay1Btn, pay10Btn, spiritsShopBtn, equipShopBtn;
    engine::Ref<UiKit::ProgressBar> luckBar;

    // Every text and button state from the draws' state and the balance.
    void UpdateUi();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override { connections_.Clear(); }

  private:
    // Kept on the panel, not shared: a panel built again (a new "Home") wires itself again.
    bool started_ = false;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
