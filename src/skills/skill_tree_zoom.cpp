/*
 * Turns pinches and held keys into three tree scales and writes them to the contents' transforms.
 * Each frame the component switches scrolling by the number of touches, feeds first the pinch and
 * then the keys into the zoom state, and applies the scales if either was at work. A pinch leaves
 * keyLevel alone, so the next key step sets the scales from the last key level and not from the
 * pinched ones.
 */
#include "skills/skill_tree_zoom.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/time.h"

namespace ashvale {

using namespace engine;

void SkillTreeZoom::Pinch(float delta) {
    const float s = battleScale + delta / kPinchPixelsPerScale;
    battleScale = std::clamp(s, kPinchMin, kPinchMax);
    talentScale = std::clamp(s, kPinchMin, kPinchMax);
    planScale = talentScale;
}

void SkillTreeZoom::ApplyKeyLevel() {
    battleScale = keyLevel;
    talentScale = 2 * keyLevel;
    planScale = keyLevel;
}

void SkillTreeZoom::UpdateKeys(bool zoomInHeld, bool zoomOutHeld, float deltaTime) {
    // The flag latches: a short press runs on to the end of its band, and the other direction
    // cannot start until then.
    if (zoomInHeld && keyLevel != kKeyHigh && !zoomingOut) zoomingIn = true;
    if (zoomOutHeld && keyLevel != kKeyLow && !zoomingIn) zoomingOut = true;
    if (!zoomingIn && !zoomingOut) return;
    stepTimer -= deltaTime;
    if (stepTimer > 0) return;
    // At most one step per call, however long the frame; time beyond the interval is dropped.
    stepTimer = kKeyStepSeconds;
    float low = 0, high = 0;
    if (zoomingIn) {
        // 0.8 belongs to the upper band when zooming in and to the lower one when zooming out, so
        // a new press there can leave it.
        if (keyLevel >= kKeyLow && keyLevel < kKeyMiddle) {
            low = kKeyLow, high = kKeyMiddle;
        } else if (keyLevel >= kKeyMiddle && keyLevel < kKeyHigh) {
            low = kKeyMiddle, high = kKeyHigh;
        } else {
            zoomingIn = false;  // outside both bands: nothing to step
            return;
        }
        keyLevel = std::clamp(keyLevel + kKeyStep, low, high);
        ApplyKeyLevel();
        // The exact comparison works because clamp returns the bound itself.
        if (keyLevel == high) zoomingIn = false;
    } else {
        if (keyLevel > kKeyLow && keyLevel <= kKeyMiddle) {
            low = kKeyLow, high = kKeyMiddle;
        } else if (keyLevel > kKeyMiddle && keyLevel <= kKeyHigh) {
            low = kKeyMiddle, high = kKeyHigh;
        } else {
            zoomingOut = false;
            return;
        }
        keyLevel = std::clamp(keyLevel - kKeyStep, low, high);
        ApplyKeyLevel();
        if (keyLevel == low) zoomingOut = false;
    }
}

void SkillTreeScale::SetScrolling(bool on) {
    for (ScrollRect* s : {scrollRect.Get(), buildPlanScrollRect.Get()}) {
        if (!s) continue;
        s->horizontal = on;
        s->vertical = on;
    }
    scrollingOff_ = !on;
}

void SkillTreeScale::Apply() {
    auto set = [](RectTransform* rt, float s) {
        if (rt && rt->localScale().x != s) rt->SetLocalScale({s, s, 1});
    };
    set(battleContent.Get(), zoom_.battleScale);
    set(talentContent.Get(), zoom_.talentScale);
    set(contentBuildPlanSkill.Get(), zoom_.planScale);
}

void SkillTreeScale::SetScales(float battle, float talent) {
    zoom_.battleScale = battle;
    zoom_.talentScale = talent;
    zoom_.planScale = talent;
    Apply();
}

void SkillTreeScale::Update() {
    const bool twoFingers = Input::touchCount() >= 2;
    // Two fingers zoom and never scroll; lifting one gives scrolling back.
    if (twoFingers && !scrollingOff_) SetScrolling(false);
    if (!twoFingers && scrollingOff_) SetScrolling(true);
    if (const float pinch = Input::pinchDelta(); pinch != 0) {
        zoom_.Pinch(pinch);
        Apply();
    }
    // Read before UpdateKeys, which clears the flag on the step that reaches the band's end;
    // without it that last step would not be applied.
    const bool wasZooming = zoom_.zoomingIn || zoom_.zoomingOut;
    zoom_.UpdateKeys(Input::GetKey(KeyCode::Q), Input::GetKey(KeyCode::E),
                     static_cast<float>(Time::unscaledDeltaTime));
    if (wasZooming || zoom_.zoomingIn || zoom_.zoomingOut) Apply();
}

}  // namespace ashvale
