#pragma once
// The tutorial's manager in "Home", over the game's hero, stages, village and pages.
#include "features/feature.h"

namespace ashvale {

Feature TutorialFeature();

}  // namespace ashvale
