#pragma once
// The title page's announcement panel: shows a server announcement's title and body.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "foundation/net/server_files.h"

namespace ashvale {

class AnnouncementPanelUiController : public engine::Component {
  public:
    // Set on the scene object.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> content;

    // Shows the announcement's Title and Content and activates the panel.
    void Initialize(const ServerAnnouncement& announcement);
};

}  // namespace ashvale
