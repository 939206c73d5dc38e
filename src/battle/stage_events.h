#pragma once
// What the battle's views need of the stage before the stages exist: the teardown event and
// the current stage object. The stage base derives from this class, so the event reads as
// BaseStage::OnStageDestroy, and fills the slot with its current stage.
#include "engine/core/object.h"
#include "engine/event.h"

namespace ashvale::engine {
class GameObject;
}

namespace ashvale {

class StageEvents {
  public:
    // A stage object is being destroyed: coins, flying shots and monsters of it go with it.
    static engine::Event<> OnStageDestroy;
    // The current stage object (null when none); monsters number their drawing order per stage.
    static engine::Slot<engine::GameObject*()> currentStage;

    static engine::GameObject* CurrentStageObject() {
        return currentStage ? currentStage() : nullptr;
    }
};

}  // namespace ashvale
