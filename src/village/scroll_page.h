#pragma once
// The scroll tab of the village shop: the list of scroll icons and the details of the
// selected scroll (its name, the skill it teaches, where it is found and how long it reads,
// its price against the gold balance, and the read button). Reading pays through the scroll
// model's checked spend; a refused read spends nothing.
//
// The layout is scroll_page_view.cpp.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "village/timer_icon.h"

namespace ashvale {

namespace kit {
class Box;
class Page;
}  // namespace kit

class ScrollModel;

class VillageScrollUiView : public engine::Component {
  public:
    static constexpr engine::Color kShortColor{1, 0.3f, 0.3f, 1};

    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemName, scrollState, itemDesc, itemUnlock, scrollCost, currentCash,
        afterCash, scrollTitle;
    engine::Ref<engine::Button> interpretedButton;
    engine::Ref<engine::Text> readLabel;
    engine::Ref<engine::RectTransform> contentScroll;
    // The after-payment balance while it is not negative.
    engine::Color AfterCashColor = engine::Color::White();

    // The page in the given boxes: the list (about 920 x 520) and the details (about 920 x 720).
    static VillageScrollUiView* Build(kit::Page& page, kit::Box& list, kit::Box& details);

    void SelectItem(ScrollModel& model);
    void RefreshDetail();
    // The balance, the after-payment balance and the read button.
    void RefreshBalance();
    // The read button: starts reading the selected scroll.
    void OnRead();

    ScrollModel* Selected() const { return selected_; }
    const std::vector<engine::Ref<TimerIconUiView>>& Icons() const { return icons_; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { connections_.Clear(); }

  private:
    void BuildIcons();
    ScrollModel* selected_ = nullptr;
    std::vector<engine::Ref<TimerIconUiView>> icons_;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
