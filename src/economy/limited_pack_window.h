#pragma once
// The limited pack's window: the day's pack (soul or crystal, both with gold), its price and
// the time left; it hides itself when the countdown ends or the pack is bought. The main
// screen's pack opener (OpenPackWnd) shows it while an offer runs, else opens the offers
// window on the daily packs or, once one was bought today, on the crystal shop.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {

class LimitPackWnd : public kit::BackKeyWindow {
  public:
    engine::Ref<engine::Text> titleTxt, descTxt, goldTxt, soulTxt, crystalTxt;
    engine::Ref<engine::GameObject> goldGo, soulGo, crystalGo;
    engine::Ref<engine::Button> payBtn, closeBtn;

    // Builds the hidden window over `parent` and makes it the instance.
    static LimitPackWnd* Build(engine::Transform* parent);
    static LimitPackWnd* Instance();

    // Shows the window while an offer runs; false (nothing shown) otherwise.
    bool Show();
    void UpdateUi();
    void RefreshCountdown();
    void OnPayClick();

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    engine::ConnectionBag connections_;
    double tick_ = 0;
};

// The limited-pack button's and the lose window's pack choice.
void OpenPackWnd(const std::string& entrance = {});
// The sale shortcut: the VIP tab for a player without a card (one time in two), else the
// daily packs (after the fund, one time in two, while it is not bought). Only once the first
// story was seen.
void OpenSaleWnd();

}  // namespace ashvale
