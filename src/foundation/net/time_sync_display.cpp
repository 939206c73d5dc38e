/*
 * Adds a TimeSync to its own object, starts the sync, and once the clock is synced writes its time
 * into the neighbouring text widget at every update.
 */
#include "foundation/net/time_sync_display.h"

#include "engine/core/game_object.h"
#include "engine/log_base.h"
#include "foundation/net/time_sync.h"

namespace ashvale {

void TimeSyncDisplay::Awake() {
    gameObject()->AddComponent<TimeSync>();
    text_ = GetComponent<engine::Text>();
    if (!text_) engine::Log::Error("[TimeSyncDisplay](Awake) no text widget beside it");
}

void TimeSyncDisplay::Start() {
    TimeSync::Sync();
}

void TimeSyncDisplay::Update() {
    if (text_ && TimeSync::Synced()) text_->SetText(TimeSync::UtcNow().ToString());
}

}  // namespace ashvale
