#pragma once
// The connections between the start-up and the subsystems built so far: the services and
// analytics in the first scene, the purchase and ad managers in "Home", the purchases still
// owed delivered and the statistics told when the game starts, and the hero as the receiver of
// rewards.
#include "engine/event.h"

namespace ashvale {

class GameLinks {
  public:
    // Connects once per process: objects are added as each scene is built.
    static void Install();
    static bool Installed();
    static void Reset();
};

}  // namespace ashvale
