/*
 * Defines the stage teardown event and the current-stage slot, and registers a reset that empties
 * both, so no listener or callback carries over.
 */
#include "battle/stage_events.h"

#include "engine/static_state.h"

namespace ashvale {

engine::Event<> StageEvents::OnStageDestroy;
engine::Slot<engine::GameObject*()> StageEvents::currentStage;

namespace {
const engine::StaticReset reset{"StageEvents", [] {
                                    StageEvents::OnStageDestroy.Clear();
                                    StageEvents::currentStage.Reset();
                                }};
}  // namespace

}  // namespace ashvale
