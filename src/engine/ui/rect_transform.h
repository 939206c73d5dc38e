#pragma once
// The transform of UI objects: a rectangle placed by anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own), a size delta (size minus the anchors' span)
// and an anchored position (pivot offset from the anchors' reference point). The plain
// transform's local position is kept in step, so world positions of UI objects are screen
// pixels (origin bottom-left), the same space as touches.
#include <cstdint>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/vector.h"

namespace ashvale::engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

class RectTransform;
class ILayoutElement;
class LayoutElement;
// The rect transform of a transform, or null: a flag test, not a cast.
RectTransform* AsRect(Transform* t);
const RectTransform* AsRect(const Transform* t);

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { isRectTransform_ = true; }
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Fills the parent with these insets (anchors 0..1).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // The size along an axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at one edge of the parent, inset from it, with a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    Vector2 offsetMin() const;  // lower-left corner relative to the lower-left anchor
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // The rectangle in world space (screen pixels for a screen canvas), ignoring rotation.
    Rect WorldRect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    bool ContainsScreenPoint(Vector2 p) const;

    // Re-derives the local position from the anchored values under the current parent
    // rectangle (the layout pass calls it top-down each frame).
    void RefreshLocalPosition();
    // Refreshes every UI descendant after this rectangle changed.
    void RefreshChildren();

    // The object's layout elements (what the layout asks for sizes), kept until the tree's
    // structure changes, so the layout asks them without a cast per component (layout.cpp).
    struct LayoutSource {
        Component* component;
        ILayoutElement* element;
        LayoutElement* own;  // the component as a LayoutElement, or null
    };
    const std::vector<LayoutSource>& LayoutSources() const;

  protected:
    void OnParentChanged() override;
    void OnTransformChanged() override;
    void CopyTransformFrom(const Transform& old) override;

  private:
    void Reshaped();  // after a size, anchor, pivot or offset changed
    void Moved();     // after the anchored position changed
    RectTransform* ParentRect() const;
    // The point in the parent's local space the anchored position is measured from.
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_{0, 0};
    bool syncing_ = false;
    // rect() and WorldRect(): on a root of their own, while the world cache holds them
    // (Transform::WorldCache), so a change of this transform or a parent forgets them and a
    // creature moving elsewhere does not; under a plain transform, as of a transform version
    // (any transform change moves it).
    bool OnOwnRoot() const;
    void Keep(bool& kept, std::uint64_t& stamp) const;
    mutable std::uint64_t rectStamp_ = 0, worldRectStamp_ = 0;
    mutable Rect rectCache_, worldRectCache_;
    struct LayoutSourceList {
        std::uint64_t builtFor = 0;
        std::vector<LayoutSource> items;
    };
    mutable CopyAsEmpty<LayoutSourceList> layoutSources_;
};

inline RectTransform* AsRect(Transform* t) {
    return t && t->IsRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
}
inline const RectTransform* AsRect(const Transform* t) {
    return t && t->IsRectTransform() ? static_cast<const RectTransform*>(t) : nullptr;
}

}  // namespace ashvale::engine
