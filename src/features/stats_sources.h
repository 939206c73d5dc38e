#pragma once
// Where the statistics' counters come from: the village's equipment, scrolls and spirits,
// the stages' kills and exception stages, the skills' misses, uses and learning, rebirths,
// the characters' deaths, regeneration and damage over time, and the hero's spending,
// experience and stat getters. The statistics stand below all of these, so the connections
// are made here, above them.
#include "engine/event.h"

namespace ashvale {

// StatsManager::Sources of the game.
void ConnectStatsSources(engine::ConnectionBag& connections);

}  // namespace ashvale
