/*
 * Turns pointer events and setter calls into widget state, visuals and listener calls. Toggles and
 * sliders send taps, drags and setters through their own Set, which settles the value, returns
 * early if nothing changes, stores it, updates the visuals and notifies last, so listeners see the
 * finished state. Toggles join their group's list while enabled, and the group reaches back into
 * their state to keep them exclusive. Press and tint handling comes from Selectable, whose enable
 * and disable steps the overrides here call first.
 */
#include "engine/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace ashvale::engine {

// ---- Selectable ----

void Selectable::Awake() {
    // A target assigned beforehand wins; otherwise the Graphic on the same object is used.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Switching off also drops a press in progress, so switching on again does not show the pressed
// look.
void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) pressed_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

// The disabled look outranks the pressed one. Only the interactable flag counts here, not whether
// the component is enabled.
void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (transition == Transition::SpriteSwap) {
        // White clears a tint left over from ColorTint, which would otherwise colour the swapped
        // sprite.
        g->stateTint = Color::White();
        const std::shared_ptr<Sprite>& pick = !interactable_ ? spriteState.disabledSprite
                                              : pressed_     ? spriteState.pressedSprite
                                                             : spriteState.normalSprite;
        // With neither a state sprite nor a normal one set, the image keeps the sprite it has.
        if (auto* image = dynamic_cast<Image*>(g)) {
            if (pick || spriteState.normalSprite)
                image->SetSprite(pick ? pick : spriteState.normalSprite);
        }
        return;
    }
    if (transition == Transition::None) {
        g->stateTint = Color::White();
        return;
    }
    g->stateTint = !interactable_ ? colors.disabledColor
                   : pressed_     ? colors.pressedColor
                                  : colors.normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

// Unlike the press, the release is not gated on being interactable, so a press cannot stick.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

// ---- Button ----

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

// ---- Toggle ----

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* g = group_.Get();
    const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // Group rules bind only while both the group and this toggle are active; otherwise the toggle
    // flips freely.
    if (grouped) {
        // The last toggle on in a group that cannot be empty stays on.
        if (!value && isOn_ && !g->allowSwitchOff) {
            // With A on and B off, tapping A asks for false, finds no other toggle on and returns:
            // A stays on and no event fires.
            bool otherOn = false;
            for (Toggle* t : g->Members())
                if (t != this && t->isOn_) otherOn = true;
            if (!otherOn) return;
        }
        // The others go off first, so their listeners run before this toggle's own state and event
        // change.
        if (value && !isOn_) g->NotifyToggleOn(this, notify);
    }
    if (isOn_ == value) return;
    isOn_ = value;
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // The old group must be left before group_ is overwritten, and group_ must be set before
    // joining, as Members skips toggles that point elsewhere. An inactive toggle only stores the
    // group; OnEnable registers it.
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->Register(this);
        // Joining with a second toggle on turns the earlier one off.
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) g->Register(this);
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

// ---- ToggleGroup ----

std::vector<Toggle*> ToggleGroup::Members() const {
    // The result is a separate list, so a listener that makes toggles join or leave does not
    // disturb a caller's loop.
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->group_.Get() == this) out.push_back(t);
    return out;
}

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_)
        if (r.Get() == t) return;
    // Entries whose toggle is gone are dropped here and in Unregister, which keeps the list from
    // growing.
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Members())
        if (t->isOn_) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Members())
        if (t->isOn_) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Set would refuse to turn off the last toggle on, so the rule is lifted for the loop and put
    // back afterwards.
    allowSwitchOff = true;
    for (Toggle* t : Members()) t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* t : Members()) {
        if (t == toggle || !t->isOn_) continue;
        // Written directly because Set would refuse: `toggle` is not on yet, so `t` can still look
        // like the last one on.
        t->isOn_ = false;
        t->UpdateGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

// ---- Slider ----

void Slider::SetMinValue(float v) {
    min_ = v;
    // Set fits the value into the new range but returns early if it still fits, hence the separate
    // visual update. With value 5 in 0 to 10, a new minimum of 2 keeps the 5 but moves the handle
    // from 0.5 to 0.375.
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero; it reads as 0.
    if (max_ == min_) return 0;
    return (value_ - min_) / (max_ - min_);
}
void Slider::SetNormalizedValue(float v) {
    SetValue(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
    // The limits may be given in reverse, but std::clamp needs them in order.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after limiting: asking for 15 on a 0 to 10 slider already at 10 fires nothing.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = std::clamp(normalizedValue(), 0.0f, 1.0f);
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis =
        (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    // Only the anchors along the slider's axis change. At 0.25, LeftToRight fills 0 to 0.25 and
    // RightToLeft fills 0.75 to 1, with the handle at 0.75.
    if (RectTransform* f = fillRect.Get()) {
        Vector2 mn = f->anchorMin(), mx = f->anchorMax();
        if (axis == 0) {
            mn.x = reverse ? 1 - n : 0;
            mx.x = reverse ? 1 : n;
        } else {
            mn.y = reverse ? 1 - n : 0;
            mx.y = reverse ? 1 : n;
        }
        f->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handleRect.Get()) {
        Vector2 mn = h->anchorMin(), mx = h->anchorMax();
        float at = reverse ? 1 - n : n;
        if (axis == 0)
            mn.x = mx.x = at;
        else
            mn.y = mx.y = at;
        h->SetAnchors(mn, mx);
    }
}

void Slider::FromPointer(Vector2 screen) {
    // Measured across the fill's parent area when there is one (the bar), else the slider.
    RectTransform* area = nullptr;
    // The fill's own rect changes with the value, so its parent is the fixed length to measure
    // against.
    if (RectTransform* f = fillRect.Get()) area = AsRect(f->parent());
    if (!area) area = AsRect(transform());
    if (!area) return;
    Rect r = area->WorldRect();
    const int axis =
        (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    float len = axis == 0 ? r.width : r.height;
    if (len <= 0) return;
    // On a bar starting at x 100 and 200 wide, a pointer at 150 gives 0.25, or 0.75 when reversed.
    // Positions beyond the ends are clamped by SetNormalizedValue.
    float t = axis == 0 ? (screen.x - r.x) / len : (screen.y - r.y) / len;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

// The value jumps to the pointer on the press itself, before any drag.
void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FromPointer(e.position);
}

}  // namespace ashvale::engine
