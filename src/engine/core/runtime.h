#pragma once
// Everything game code needs of the object model in one include.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
