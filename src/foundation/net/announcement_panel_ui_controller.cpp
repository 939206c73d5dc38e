/*
 * Fills the panel from a server announcement and then shows it; a missing text widget is logged
 * and skipped, so the other text and the panel still appear.
 */
#include "foundation/net/announcement_panel_ui_controller.h"

#include "engine/core/game_object.h"
#include "engine/log_base.h"

namespace ashvale {

void AnnouncementPanelUiController::Initialize(const ServerAnnouncement& announcement) {
    if (title) {
        title->SetText(announcement.Title);
    } else {
        engine::Log::Error("[AnnouncementPanelUiController](Initialize) no title text set");
    }
    if (content) {
        content->SetText(announcement.Content);
    } else {
        engine::Log::Error("[AnnouncementPanelUiController](Initialize) no content text set");
    }
    gameObject()->SetActive(true);
}

}  // namespace ashvale
