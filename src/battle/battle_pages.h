#pragma once
// Puts the battle's pages into the game: the exception stages' registrations, the battle page
// and the map page in the shell's panels, and the exception-stage windows. Call once at
// start-up, after the tables are published.
namespace ashvale {

class BattlePages {
  public:
    static void Install();
};

}  // namespace ashvale
