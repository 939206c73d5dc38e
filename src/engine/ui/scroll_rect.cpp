/*
 * Moves content under a viewport by drag, wheel, inertia or code, and edits a line of text from
 * keyboard input. All scrolling moves go through MoveBy, which ends in Clamp; Clamp pulls the
 * content back in bounds, stops the velocity on a corrected axis and reports a changed normalized
 * position. LateUpdate runs Clamp on its own too, so resized content is caught without any input.
 * The input field funnels text changes through Set, while focus decides whether Update reads the
 * keyboard at all.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace ashvale::engine {

// Null when no viewport is set and the object has a plain transform, so callers test the result.
RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return AsRect(transform());
}

namespace {
Vector3 ParentScale(const RectTransform* c) {
    const Transform* p = c->parent();
    return p ? p->lossyScale() : Vector3{1, 1, 1};
}
}  // namespace

void ScrollRect::MoveBy(Vector2 delta) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // The anchored position is in the parent's units, whatever the content's own scale (a
    // zoomed tree).
    Vector3 s = ParentScale(c);
    // With a parent scale of 2, a 30 pixel drag becomes 15 units. A zero scale gives no movement
    // instead of a division by zero.
    Vector2 local{s.x != 0 ? delta.x / s.x : 0, s.y != 0 ? delta.y / s.y : 0};
    c->SetAnchoredPosition(c->anchoredPosition() + local);
    Clamp();
}

void ScrollRect::Clamp() {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return;
    Rect cr = c->WorldRect(), vr = v->WorldRect();
    Vector2 fix{0, 0};
    if (cr.width <= vr.width)
        fix.x = vr.x - cr.x;  // short content sits at the left
    else
        fix.x = cr.x > vr.x ? vr.x - cr.x : (cr.xMax() < vr.xMax() ? vr.xMax() - cr.xMax() : 0);
    // Taller content may leave no gap at either end. With a viewport from 0 to 100 and content
    // from -250 to 50, the top lies 50 short, so fix.y is 50 and the content ends at 100.
    if (cr.height <= vr.height)
        fix.y = vr.yMax() - cr.yMax();  // and at the top
    else
        fix.y = cr.yMax() < vr.yMax() ? vr.yMax() - cr.yMax() : (cr.y > vr.y ? vr.y - cr.y : 0);
    if (!horizontal) fix.x = 0;
    if (!vertical) fix.y = 0;
    if (fix.x != 0 || fix.y != 0) {
        Vector3 s = ParentScale(c);
        c->SetAnchoredPosition(c->anchoredPosition() +
                               Vector2{s.x != 0 ? fix.x / s.x : 0, s.y != 0 ? fix.y / s.y : 0});
        // Content that hit a bound loses its speed on that axis only; the other axis keeps
        // gliding.
        if (fix.x != 0) velocity_.x = 0;
        if (fix.y != 0) velocity_.y = 0;
    }
    Vector2 n = normalizedPosition();
    if (!lastNormalized_) {
        lastNormalized_ = n;
    } else if (n != *lastNormalized_) {
        // Stored before the listeners run, so a listener that scrolls again is compared with the
        // new position.
        lastNormalized_ = n;
        onValueChanged.Invoke(n);
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return {0, 0};
    Rect cr = c->WorldRect(), vr = v->WorldRect();
    float x = cr.width > vr.width ? (vr.x - cr.x) / (cr.width - vr.width) : 0;
    // Content 300 high in a viewport 100 high has 200 of travel: with its bottom 200 below the
    // viewport's, the result is 1, the top. Content that fits gives 0, which also avoids dividing
    // by zero.
    float y = cr.height > vr.height ? (vr.y - cr.y) / (cr.height - vr.height) : 0;
    return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return;
    UiSystem::UpdateLayoutIfChanged();  // the content's size as laid out
    Rect cr = c->WorldRect(), vr = v->WorldRect();
    Vector2 delta{0, 0};
    // The inverse of normalizedPosition, as a move from where the content is now. With 200 of
    // travel and p.y at 0.25, the bottom must lie 50 below the viewport's; from 200 below, that is
    // a move of 150 up.
    if (cr.width > vr.width)
        delta.x = (vr.x - std::clamp(p.x, 0.0f, 1.0f) * (cr.width - vr.width)) - cr.x;
    if (cr.height > vr.height)
        delta.y = (vr.y - std::clamp(p.y, 0.0f, 1.0f) * (cr.height - vr.height)) - cr.y;
    bool h = horizontal, ve = vertical;
    horizontal = vertical = true;  // code may set an axis the player cannot drag
    MoveBy(delta);
    horizontal = h;
    vertical = ve;
    // Leftover inertia would otherwise carry the content away from the position just set.
    velocity_ = {};
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedPosition({normalizedPosition().x, v});
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedPosition({v, normalizedPosition().y});
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    // While this is set, LateUpdate applies neither its own clamp nor inertia.
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    MoveBy(e.delta);
    double dt = Time::unscaledDeltaTime;
    if (dt > 0) {
        Vector2 v{static_cast<float>(e.delta.x / dt), static_cast<float>(e.delta.y / dt)};
        // Averaging with the previous value smooths uneven pointer steps: from rest, two steps at
        // 1000 pixels a second give 500, then 750.
        velocity_ = velocity_ * 0.5f + v * 0.5f;
    }
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    float wheel = Input::mouseScrollDelta();
    if (wheel != 0 && View()) {
        auto m = Input::mousePosition();
        if (View()->ContainsScreenPoint({m.x, m.y})) {
            // Wheel up shows what is above: content moves down.
            MoveBy(vertical ? Vector2{0, -wheel * scrollSensitivity}
                            : Vector2{wheel * scrollSensitivity, 0});
        }
    }
    // Content that changed size (rows added or removed) is brought back inside the viewport.
    if (!dragging_) Clamp();
    if (!dragging_ && inertia && (velocity_.x != 0 || velocity_.y != 0)) {
        float dt = static_cast<float>(Time::unscaledDeltaTime);
        MoveBy(velocity_ * dt);
        // Raising the rate to the frame time makes the slowdown independent of the frame rate: at
        // 0.135, a speed of 1000 is 135 after one second, however many frames that took. Below 1
        // pixel a second it is set to zero, since the decay alone would not reach it.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
        if (velocity_.Magnitude() < 1) velocity_ = {};
    }
}

// ---- InputField ----

void InputField::Set(std::string value, bool notify) {
    // The limit counts code points, not bytes, so a cut cannot split a multi-byte character.
    if (characterLimit > 0) {
        auto cps = DecodeUtf8(value);
        if (cps.size() > static_cast<size_t>(characterLimit)) {
            cps.resize(static_cast<size_t>(characterLimit));
            value = EncodeUtf8(cps);
        }
    }
    // Compared after the cut: typing "d" into a full "abc" with a limit of 3 gives "abc" again,
    // and no event fires.
    if (value == text_) return;
    text_ = std::move(value);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}
void InputField::SetText(std::string value) {
    Set(std::move(value), true);
}
void InputField::SetTextWithoutNotify(std::string value) {
    Set(std::move(value), false);
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) t->SetText(text_);
    // The hint shows only while the field is both empty and unfocused.
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

void InputField::ActivateInputField() {
    if (!interactable || !isActiveAndEnabled()) return;
    focused_ = true;
    EventSystem::SetSelected(gameObject());
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection and the event, so a nested call returns at once and onEndEdit
    // fires once per focus. The selection is dropped only if it is still this object, leaving one
    // that has moved elsewhere alone.
    focused_ = false;
    if (EventSystem::currentSelected() == gameObject()) EventSystem::SetSelected(nullptr);
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    // A field disabled while being edited still reports onEndEdit.
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    if (EventSystem::currentSelected() != gameObject()) {
        DeactivateInputField();
        return;
    }
    std::string next = text_;
    next += Input::inputString();
    if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) {
        // Removes a whole code point, after this frame's typed characters were appended.
        auto cps = DecodeUtf8(next);
        cps.pop_back();
        next = EncodeUtf8(cps);
    }
    SetText(std::move(next));
    // Checked after SetText, so onEndEdit receives this frame's characters too.
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

ScrollRect* CreateScrollView(const std::string& name, Transform* parent, bool vertical) {
    GameObject* root = CreateUiObject(name, parent);
    auto* rootImage = root->AddComponent<Image>();
    rootImage->SetColor(Color{0, 0, 0, 0});  // catches drags between items
    GameObject* view = CreateUiObject("Viewport", root->transform());
    auto* vrt = static_cast<RectTransform*>(view->transform());
    vrt->Stretch();
    view->AddComponent<RectMask2D>();
    GameObject* content = CreateUiObject("Content", view->transform());
    auto* crt = static_cast<RectTransform*>(content->transform());
    // The content spans the viewport across the scrolling axis: full width for a vertical
    // list, full height for a horizontal one.
    crt->SetPivot({0, 1});
    if (vertical)
        crt->SetAnchors({0, 1}, {1, 1});
    else
        crt->SetAnchors({0, 0}, {0, 1});
    // A zero size delta means exactly the viewport's size across the scrolling axis and zero along
    // it, until something sizes the content. With the pivot at the upper left, growth then extends
    // right and down.
    crt->SetSizeDelta({0, 0});
    crt->SetAnchoredPosition({0, 0});
    auto* sr = root->AddComponent<ScrollRect>();
    sr->content = crt;
    sr->viewport = vrt;
    sr->vertical = vertical;
    sr->horizontal = !vertical;
    return sr;
}

}  // namespace ashvale::engine
