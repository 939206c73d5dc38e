#pragma once
// Zooming the skill page's trees: a pinch (two fingers, or Ctrl+wheel on the desktop) scales
// the battle tree, the talent tree and the build-plan tree together within 0.38 .. 1.2; the
// keys Q and E step a zoom level in and out in two bands (0.19 .. 0.8 and 0.8 .. 1.2), 0.07
// every 0.03 s, the talent tree at twice the level. SkillTreeZoom holds the rules;
// SkillTreeScale reads the input each frame and applies them to the contents.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace ashvale {

class SkillTreeZoom {
  public:
    static constexpr float kPinchMin = 0.38f, kPinchMax = 1.2f;
    static constexpr float kPinchPixelsPerScale = 300;
    static constexpr float kKeyLow = 0.19f, kKeyMiddle = 0.8f, kKeyHigh = 1.2f;
    static constexpr float kKeyStep = 0.07f;
    static constexpr float kKeyStepSeconds = 0.03f;

    float battleScale = 1, talentScale = 1, planScale = 1;
    float keyLevel = kKeyHigh;
    bool zoomingIn = false, zoomingOut = false;
    float stepTimer = kKeyStepSeconds;

    // The touches' distance changed by `delta` pixels: every tree moves by delta / 300 from
    // the battle tree's scale, each clamped; the plan tree takes the talent tree's scale.
    void Pinch(float delta);
    // One frame of the key zoom with the keys held now.
    void UpdateKeys(bool zoomInHeld, bool zoomOutHeld, float deltaTime);

  private:
    void ApplyKeyLevel();
};

class SkillTreeScale : public engine::Component {
  public:
    engine::Ref<engine::ScrollRect> scrollRect, buildPlanScrollRect;
    engine::Ref<engine::RectTransform> battleContent, talentContent, contentBuildPlanSkill;

    const SkillTreeZoom& zoom() const { return zoom_; }
    // Sets the trees' scales (the page's first view); the plan tree follows the talent tree.
    void SetScales(float battle, float talent);

  protected:
    void Update() override;

  private:
    void SetScrolling(bool on);
    void Apply();
    SkillTreeZoom zoom_;
    bool scrollingOff_ = false;
};

// A zoom button's pressed flag: set on pointer down, cleared on pointer up and exit.
class SkillTreeScaleButton : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerExitHandler {
  public:
    bool GetPressed() const { return pressed_; }
    void OnPointerDown(engine::PointerEventData&) override { pressed_ = true; }
    void OnPointerUp(engine::PointerEventData&) override { pressed_ = false; }
    void OnPointerExit(engine::PointerEventData&) override { pressed_ = false; }

  private:
    bool pressed_ = false;
};

}  // namespace ashvale
