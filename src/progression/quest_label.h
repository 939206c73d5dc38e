#pragma once
// The quest label on the battle page: the current quest's description with its progress
// ("Learn 3 skills 2/3") and its reward. When the quest is complete the label lights up (its
// gold frame and the claim hint) and a tap pays the reward and shows the next quest; after the
// last quest the label hides. The rules are QuestsManager's; the layout is in
// quest_label_view.cpp.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace ashvale::kit {
class Box;
}

namespace ashvale {

class QuestLabel : public engine::Component {
  public:
    engine::Ref<engine::Text> descText, rewardTxt;
    engine::Ref<engine::GameObject> completeHint;
    engine::Ref<engine::Image> completeFrame, rewardIcon;
    engine::Ref<engine::Button> questBtn;

    // Builds the label at the bottom of a column that takes the rest of `row` (a row of the
    // battle page's field).
    static QuestLabel* Build(kit::Box& row);

    void Refresh();
    // The tap: pays the current quest, then shows the next.
    void OnClick();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
