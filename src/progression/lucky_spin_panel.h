#pragma once
// The online-activity tab of the offers window: the wheel's eight prize slots round the start
// button, the lit slot of the running (or last) spin, and the wait before the next spin. It
// shows ActiveManager, which runs the spin and pays it; the start button is live only while
// the manager would start a spin.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"
#include "progression/lucky_spin.h"

namespace ashvale {

class Active : public engine::Component {
  public:
    engine::Ref<engine::Button> StartBtn;
    engine::Ref<engine::Text> TimeTxt, DescTxt;
    std::array<engine::Ref<engine::GameObject>, LuckyPrizes::kSlots> RandomIconActive;
    std::array<engine::Ref<engine::Text>, LuckyPrizes::kSlots> RandomIconText;
    std::array<std::int32_t, LuckyPrizes::kSlots> bonus{};

    // Builds the tab into `panel` (the offers window's registered builder).
    static Active* Build(kit::Box& panel);

    void ComputeBonus();
    void RefreshTexts();
    void RefreshTime();
    void RefreshStartBtn();
    void RefreshWheel();
    void StartRandom();

    // "mm:ss" of a wait in seconds (never below zero).
    static std::string Clock(float seconds);

  protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override { connections_.Clear(); }

  private:
    bool started_ = false;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
