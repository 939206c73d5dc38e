#pragma once
// The daily-pack tab of the offers window: the three packs, each with its contents and its
// price, or "bought" until the next game day. The grant is the registry's; the buy rule is
// DailyPackRules'.
#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {

class DailyPackCtrl : public engine::Component {
  public:
    std::array<engine::Ref<engine::Button>, 3> packBtns;  // p1Btn to p3Btn
    // Each pack's amounts in the order it shows them.
    std::array<std::array<engine::Ref<engine::Text>, 4>, 3> values;

    static DailyPackCtrl* Build(kit::Box& panel);
    void UpdateUi();
    void OnPackClick(int pack);

  protected:
    void OnEnable() override { UpdateUi(); }
    void OnDestroy() override { connections_.Clear(); }

  private:
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
