#pragma once
// The game's areas, in the order the program composes them: the shell (with the services
// under it), the economy, the statistics, the village, the skills and the battle. Each
// scene's objects are added in this order.
#include <vector>

#include "features/feature.h"

namespace ashvale {

std::vector<Feature> GameFeatures();

// Makes the spirit collection the receiver of the economy's spirit grants (the purchase
// deliveries and the reward popup's random spirits): the village's install step.
void InstallSpiritReceivers();

}  // namespace ashvale
