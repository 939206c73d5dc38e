#pragma once
// Interactive widgets: button, toggle and toggle group, slider. Setting a value from code
// fires the change listeners only when the value changes; the WithoutNotify setters never
// fire them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

namespace ashvale::engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    // SpriteSwap shows a sprite per state on the target image (a pressed key, a greyed-out
    // one); a state without its own sprite shows the normal one.
    enum class Transition { None, ColorTint, SpriteSwap };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    struct SpriteState {
        std::shared_ptr<Sprite> normalSprite, pressedSprite, disabledSprite;
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, active and enabled.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

  protected:
    void Awake() override;
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void ApplyTint();

  private:
    bool interactable_ = true;
    bool pressed_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
};

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // Turns every other toggle of the group off (each firing its change) before `toggle`
    // turns on.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);

  private:
    std::vector<Toggle*> Members() const;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    std::vector<Ref<Toggle>> toggles_;
    friend class Toggle;
};

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<bool> onValueChanged;
    // The checkmark: enabled while on.
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Set(bool value, bool notify);
    void UpdateGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    friend class ToggleGroup;
};

class Slider : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

  protected:
    void OnEnable() override;

  private:
    void Set(float v, bool notify);
    void FromPointer(Vector2 screen);
    void UpdateVisuals();
    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace ashvale::engine
