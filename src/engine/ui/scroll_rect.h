#pragma once
// Scroll view: drags (and the mouse wheel over it) move the content inside the viewport,
// kept within bounds, with inertia after a drag. The viewport clips its children when it
// carries a RectMask2D (CreateScrollView adds one).
#include <optional>

#include "engine/core/component.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace ashvale::engine {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the scroll view itself when empty
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 60;     // pixels per wheel notch
    UiEvent<Vector2> onValueChanged;  // normalized position

    // 0: left / bottom, 1: right / top (content larger than the viewport; else 0).
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  protected:
    void LateUpdate() override;

  private:
    RectTransform* View() const;
    // Moves the content by a screen delta and clamps it into the viewport.
    void MoveBy(Vector2 delta);
    void Clamp();
    bool dragging_ = false;
    Vector2 velocity_;
    // The position last reported; the first one seen is the start, not a change.
    std::optional<Vector2> lastNormalized_;
};

class InputField : public Component, public IPointerClickHandler {
  public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: none
    bool interactable = true;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void Set(std::string value, bool notify);
    void Refresh();
    std::string text_;
    bool focused_ = false;
};

// Builds a scroll view: object "Scroll View" with "Viewport" (clipping) and "Content".
ScrollRect* CreateScrollView(const std::string& name, Transform* parent, bool vertical = true);

}  // namespace ashvale::engine
