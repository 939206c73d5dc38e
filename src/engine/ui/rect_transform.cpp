/*
 * Derives a UI object's rectangle and local position from its anchors, pivot, size delta and
 * anchored position, measured against the parent's rectangle. Setters store a value, forget the
 * kept rectangles, then bring the stored local positions of this object or its UI descendants up
 * to date where the change affects them. A local position set directly travels the other way, into
 * the anchored position. Rectangles are worked out on demand, up through the parents, and kept
 * until forgotten or outdated.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace ashvale::engine {

// A changed value forgets the kept rectangles of this transform and those below it.
void RectTransform::Reshaped() {
    detail::TouchShape(gameObject());
    ForgetWorld();
}
// For changes of place only: the size stays the same, so the shape is not touched.
void RectTransform::Moved() {
    detail::TouchTransforms();
    ForgetWorld();
}

RectTransform* RectTransform::ParentRect() const {
    return AsRect(parent());
}

// The point in the parent's space where an anchored position of 0 puts the pivot. With anchors 0
// to 1, pivot 0.5 and a parent spanning -100 to 100, that is -100 + 0.5 * 200 = 0.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = ParentRect();
    if (!p) return {0, 0};
    Rect pr = p->rect();
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + ax * pr.width, pr.y + ay * pr.height};
}

bool RectTransform::OnOwnRoot() const {
    const Transform* top = parent();
    while (const RectTransform* r = AsRect(top)) top = r->parent();
    return top == nullptr;
}

void RectTransform::Keep(bool& kept, std::uint64_t& stamp) const {
    // A UI tree on a root of its own keeps its rectangles until it changes. One under a plain
    // transform (a bar over a creature) keeps them for one transform version, as before, so
    // the creature's every physics step does not walk down into the bar to forget them.
    if (OnOwnRoot()) {
        kept = true;
        NoteKept();
    } else {
        // Any later transform version makes this stamp stale, and the rectangle is then worked out
        // again when asked for.
        stamp = detail::TransformVersion();
    }
}

// The rectangle is relative to the pivot. Anchors 0 to 1 in a parent 400 wide with a size delta of
// -20 give a width of 380, and pivot 0.5 puts its left edge at -190. When both anchors coincide,
// the size delta is the size itself.
Rect RectTransform::rect() const {
    if (world_.rect || rectStamp_ == detail::TransformVersion()) return rectCache_;
    float w = sizeDelta_.x, h = sizeDelta_.y;
    if (RectTransform* p = ParentRect()) {
        Rect pr = p->rect();
        w += (anchorMax_.x - anchorMin_.x) * pr.width;
        h += (anchorMax_.y - anchorMin_.y) * pr.height;
    }
    rectCache_ = {-pivot_.x * w, -pivot_.y * h, w, h};
    Keep(world_.rect, rectStamp_);
    return rectCache_;
}

// The upright box around the four corners, so under a rotated plain parent it is larger than the
// shape itself.
Rect RectTransform::WorldRect() const {
    if (world_.worldRect || worldRectStamp_ == detail::TransformVersion()) return worldRectCache_;
    Vector3 c[4];
    GetWorldCorners(c);
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    worldRectCache_ = {minX, minY, maxX - minX, maxY - minY};
    Keep(world_.worldRect, worldRectStamp_);
    return worldRectCache_;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    // Through the live rect and anchors, so a parent resized this frame is already seen.
    Rect r = rect();
    // Order is lower left, upper left, upper right, lower right.
    const Vector3 local[4] = {{r.xMin(), r.yMin(), 0},
                              {r.xMin(), r.yMax(), 0},
                              {r.xMax(), r.yMax(), 0},
                              {r.xMax(), r.yMin(), 0}};
    // Own local position from the anchored values (the stored one may lag a frame).
    Vector2 ref = AnchorReference();
    Vector3 lp{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition().z};
    Vector3 s = localScale();
    Transform* p = parent();
    for (int i = 0; i < 4; ++i) {
        // The local corners are measured from the pivot, so scaling them before adding the
        // position scales about the pivot.
        Vector3 v{lp.x + local[i].x * s.x, lp.y + local[i].y * s.y, lp.z};
        if (RectTransform* pr = AsRect(p)) {
            // Recurse through UI parents with their own fresh positions.
            Vector2 pref = pr->AnchorReference();
            Vector2 pap = pr->anchoredPosition_;
            Vector3 ps = pr->localScale();
            Vector3 acc{pref.x + pap.x + v.x * ps.x, pref.y + pap.y + v.y * ps.y, v.z};
            Transform* q = pr->parent();
            while (auto* qr = AsRect(q)) {
                Vector2 qref = qr->AnchorReference();
                Vector3 qs = qr->localScale();
                acc = {qref.x + qr->anchoredPosition_.x + acc.x * qs.x,
                       qref.y + qr->anchoredPosition_.y + acc.y * qs.y, acc.z};
                q = qr->parent();
            }
            // The climb ends at the first ancestor that is not a RectTransform, whose own
            // transform does the rest; with no such ancestor the point is final.
            corners[i] = q ? q->TransformPoint(acc) : acc;
        } else {
            corners[i] = p ? p->TransformPoint(v) : v;
        }
    }
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const {
    return WorldRect().Contains(p);
}

void RectTransform::RefreshLocalPosition() {
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    Vector3 want{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z};
    // Skips the write, and whatever it would set off, when nothing has moved.
    if (want == lp) return;
    // While set, OnTransformChanged returns at once, so this write is not fed back into the
    // anchored position it came from.
    syncing_ = true;
    SetLocalPosition(want);
    syncing_ = false;
}

void RectTransform::OnTransformChanged() {
    if (syncing_) return;
    // Code moved the object by its local position: keep the anchored values in step.
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::OnParentChanged() {
    // The anchored position is kept and the local one is worked out afresh against the new parent.
    RefreshLocalPosition();
}

// Child positions depend on this rectangle through AnchorReference, so a resize has to reach them.
// The walk does not go below a child that has a plain transform.
void RectTransform::RefreshChildren() {
    GameObject* go = gameObject();
    if (!go) return;
    for (std::size_t i = 0; i < go->ChildCount(); ++i) {
        if (auto* c = AsRect(go->ChildAt(i)->transform())) {
            c->RefreshLocalPosition();
            c->RefreshChildren();
        }
    }
}

void RectTransform::CopyTransformFrom(const Transform& old) {
    Transform::CopyTransformFrom(old);
    if (auto* r = AsRect(&old)) {
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        sizeDelta_ = r->sizeDelta_;
        anchoredPosition_ = r->anchoredPosition_;
        Reshaped();
    } else {
        // A plain transform has no anchored values, so its local x and y serve as the anchored
        // position.
        Vector3 lp = localPosition();
        anchoredPosition_ = {lp.x, lp.y};
        ForgetWorld();
        RefreshLocalPosition();
    }
}

// The order matters here and in the setters below: Reshaped must come before the refreshes, which
// read rect() and would otherwise place things by a kept, outdated rectangle.
void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Reshaped();
    RefreshLocalPosition();
    RefreshChildren();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Reshaped();
    RefreshLocalPosition();
    RefreshChildren();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Reshaped();
    RefreshLocalPosition();
    RefreshChildren();
}
// The anchored position stays, so the rectangle shifts: 100 wide with coinciding anchors, going
// from pivot 0.5 to 0 moves it 50 to the right.
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    Reshaped();
    RefreshLocalPosition();
    RefreshChildren();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Reshaped();
    // Its own local position needs no refresh, because AnchorReference does not read the object's
    // own size; its children's references do.
    RefreshChildren();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Moved();
    // Children keep their local positions, which are relative to this object, so they are not
    // refreshed.
    RefreshLocalPosition();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    Reshaped();
    SetOffsetMin({left, bottom});
    // Negated because offsets count rightwards and upwards: margins of 10 left and 20 right in a
    // parent 400 wide give a size delta of -30 and a width of 370.
    SetOffsetMax({-right, -top});
}

// The lower left corner measured from the lower left anchor; the parent's size cancels out, so it
// is not needed.
Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x,
            anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}
// Moves the lower left corner and holds the upper right one. With pivot 0.5, size delta 100 and
// position 0, going from -50 to -30 gives size delta 80 and position 10, and the upper offset is
// still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta_ = sizeDelta_ - d;
    Reshaped();
    anchoredPosition_ = anchoredPosition_ + Vector2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
    RefreshLocalPosition();
    RefreshChildren();
}
// The mirror case: the lower left corner holds, so the position moves by the pivot's share of the
// change.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ = sizeDelta_ + d;
    Reshaped();
    anchoredPosition_ = anchoredPosition_ + Vector2{d.x * pivot_.x, d.y * pivot_.y};
    RefreshLocalPosition();
    RefreshChildren();
}

// Solves the sum in rect() for the size delta: a width of 300 with anchors 0 to 1 in a parent 400
// wide needs -100. The anchors and anchored position stay as they are.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* p = ParentRect();
    Rect pr = p ? p->rect() : Rect{};
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * pr.width;
    else
        sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * pr.height;
    Reshaped();
    RefreshChildren();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool end = edge == Edge::Right || edge == Edge::Top;
    const float a = end ? 1.0f : 0.0f;
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = a;
        sizeDelta_.x = size;
        // The position is that of the pivot: inset 10, size 100 and pivot 0.5 give 60 from the
        // left edge and -60 from the right one.
        anchoredPosition_.x = end ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = a;
        sizeDelta_.y = size;
        // y grows upwards, so an inset from the top edge is a negative position.
        anchoredPosition_.y = end ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    Reshaped();
    RefreshLocalPosition();
    RefreshChildren();
}

}  // namespace ashvale::engine
