#pragma once
// The red-point badges in "Home", over the game's hero, stages, village, skills and pages.
#include "features/feature.h"

namespace ashvale {

Feature RedPointFeature();

}  // namespace ashvale
