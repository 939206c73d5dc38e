#pragma once
// The windows the battle page opens: the one after a lost fight (BattleLoseWnd) and the
// auto-boss offer (AutoBossPopup). Their templates are in battle_windows_view.cpp.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"

namespace ashvale {

class BattleLoseWnd : public engine::Component, public INavigationWindow {
  public:
    engine::Ref<engine::Text> titleTxt, skillTxt, shopTxt, mapTxt, stayTxt, descTxt, hintTxt,
        packTxt;
    engine::Ref<engine::Button> skillBtn, shopBtn, mapBtn, stayBtn, packBtn;

    // The back key never closes it; the player picks an action.
    bool IsCanBack() const override { return false; }
    void Close() override {}

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Hide();
};

// The auto-boss offer: free once a game day, then by ad once a game day, for 50 crystals, or
// for good with the VIP card. Any activation closes it.
class AutoBossPopup : public engine::Component {
  public:
    engine::Ref<engine::Text> titleTxt, descTxt, leftTimesTxt, freeDescTxt, freeCostTxt, adDescTxt,
        adCostTxt, crystalDescTxt, crystalCostTxt, vipDescTxt, vipCostTxt, cancelTxt;
    engine::Ref<engine::Button> freeBtn, adBtn, crystalBtn, vipBtn, cancelBtn;

    void Refresh();
    void Close();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Connection activated_;
};

}  // namespace ashvale
