#pragma once
// The connections between the start-up and the subsystems built so far: the services and
// analytics in the first scene, the purchase, ad and build-plan managers in "Home", the
// purchases still owed delivered and the statistics told when the game starts, the awakened
// abilities emptied by the hero's rebirth reset. (The hero registers itself as
// the receiver of rewards while it is the hero.)
#include "engine/event.h"

namespace ashvale {

class GameLinks {
  public:
    // Connects once per process: objects are added as each scene is built.
    static void Install();
    // Every connection the program makes at start-up (this one, the battle's, the skills',
    // the status page's): the whole game, for the program and for tests that play it.
    static void InstallGame();
    static bool Installed();
    static void Reset();
};

}  // namespace ashvale
