#pragma once
// The first top-up, the growth fund and the flying ad sprite in the game: their tabs in the
// offers window, the rebirth's opening of the first top-up, the stage host's cleared stages for
// the fund, and the sprite over the battle panel with its timer.
#include "engine/event.h"

namespace ashvale {

// Registers the tabs and fills the seams; before the offers window is built.
void InstallFirstPayAndFund(engine::ConnectionBag& connections);
// The ad sprite's window template.
void RegisterAdSpriteTemplates();
// The ad sprite's manager and the sprite on the battle panel of "Home".
void AddAdSprite();

}  // namespace ashvale
