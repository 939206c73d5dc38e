#include "battle/battlefield_frame.h"

#include "engine/static_state.h"

namespace ashvale {
namespace {
engine::Vector2 stageScale{1, 1};
const engine::StaticReset reset{"BattlefieldFrame", [] { stageScale = {1, 1}; }};
}  // namespace

engine::Vector2 BattlefieldFrame::StageScale() {
    return stageScale;
}

void BattlefieldFrame::SetStageScale(engine::Vector2 scale) {
    stageScale = scale;
}

float BattlefieldFrame::SpawnCentreX() {
    // A quarter of the camera's width ratio left of the centre: monsters drop in just left of
    // the middle and walk to the hero.
    const float w = kWidth, h = kHeight;
    return 0.5f * w - 0.25f * (1.780035f / h * w);
}

}  // namespace ashvale
