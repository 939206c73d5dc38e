#pragma once
// The daily bonuses in the running game: the login calendar and the lucky spin as tabs of the
// offers window, their links to the hero's wallet, talents and spirits, the ads and the
// reward popup, and the spin's manager in "Home"; the mail page opened from the battle page.
#include "engine/core/scene_manager.h"

namespace ashvale {

// Fills the bonuses' links and registers their two tabs (before the offers window is built).
void InstallBonusTabs();
// Adds the lucky spin's manager to the home scene, and the mail page over its UI (under the
// modal layer) for the battle page's mail button.
void AddBonusManagers(const engine::Scene& scene);

}  // namespace ashvale
