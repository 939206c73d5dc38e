#pragma once
// The screen moved to the renderer's folder (the camera needs it, and render stands below
// ui); include "engine/render/screen.h". This forward keeps older includes building.
#include "engine/render/screen.h"
