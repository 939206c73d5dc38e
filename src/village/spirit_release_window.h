#pragma once
// The release window: asks to confirm releasing one spirit, then releases it for good. A
// locked spirit is refused (the window says so and offers only Back); a linked one leaves
// its item. The rule is ReleaseSpirit's.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "village/spirit_page_cells.h"

namespace ashvale {

class SpiritByeUiView : public SpiritWindow {
  public:
    engine::Ref<engine::Button> ok, cancel;
    engine::Ref<engine::Text> NoticeText, LinkedText, NameText;
    engine::Ref<engine::GameObject> LockedText;
    engine::Ref<engine::Image> icon;

    static SpiritByeUiView* Open(const std::string& spiritKey);
    static SpiritByeUiView* Build();

    void Init(const std::string& spiritKey);
    void DoLeave();

  private:
    std::string key_;
};

}  // namespace ashvale
