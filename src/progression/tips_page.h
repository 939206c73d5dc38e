#pragma once
// The tips page: a window of four tabs of help text, opened from the tips button; the
// background, the close button and the back key close it.
#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {

class TipsPageUiController : public kit::BackKeyWindow {
  public:
    static constexpr double kScrollSeconds = 0.2;

    // Opens a new page on the modal layer (closed by a tap on the background, destroyed when
    // hidden); null without the layer.
    static TipsPageUiController* Open();

    engine::Ref<engine::Button> closeBtn;
    std::array<engine::Ref<engine::Toggle>, 4> tagTgls;
    engine::Ref<engine::Text> titleTxt, descTxt;
    engine::Ref<engine::ScrollRect> slr;
    int shownTag = 0;

    // n from 1 to 4; any other logs "Tips Tag配置不正确" and changes nothing.
    void ShowTag(int n);
    void Close() override;

  protected:
    void Start() override;
};

}  // namespace ashvale
