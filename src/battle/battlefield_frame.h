#pragma once
// The one logical frame the battle is laid out in: the canvas's 1080 x 1920, whatever size
// the desktop window has, and the stage scale the stage host's fitting finds. Spawns, walls
// and field limits read it, never the live window size, so resizing a window never moves
// monsters off the field.
#include "engine/core/vector.h"

namespace ashvale {

class BattlefieldFrame {
  public:
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;
    // The canvas's top rows the battle's header covers: the top bar and the stage plate under
    // it (with its margin). The battlefield shows below them.
    static constexpr float kHeaderHeight = 340;

    // The stage scale k (x and y) the stage host stores when it fits a stage; (1, 1) until then.
    static engine::Vector2 StageScale();
    static void SetStageScale(engine::Vector2 scale);

    // Where a monster of half width e may spawn: x within [X - e, X + e], in the world the
    // stage camera sees (centred on the frame's centre). The stage host gives the height.
    static float SpawnCentreX();
};

}  // namespace ashvale
