#pragma once
// Auto layout: layout elements report minimum, preferred and flexible sizes; vertical and
// horizontal layout groups place and size their children from them; a content size fitter
// sizes an object to its preferred size (scroll view contents). The layout pass runs
// top-down before every raycast and draw (and on Canvas::ForceUpdateCanvases).
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace ashvale::engine {

// Values below 0 mean "not set" (another element decides, else 0).
class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

class LayoutElement : public Component, public ILayoutElement {
  public:
    bool ignoreLayout = false;
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;

    float minWidth() const override { return minWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return 1; }
    void SetPreferredHeight(float v) { preferredHeightValue = v; }
    void SetPreferredWidth(float v) { preferredWidthValue = v; }
    void SetFlexibleHeight(float v) { flexibleHeightValue = v; }
    void SetFlexibleWidth(float v) { flexibleWidthValue = v; }
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutUtility {
  public:
    static float GetMinSize(RectTransform* rt, int axis);
    static float GetPreferredSize(RectTransform* rt, int axis);  // at least the min size
    static float GetFlexibleSize(RectTransform* rt, int axis);
    static bool IgnoresLayout(RectTransform* rt);
};

class HorizontalOrVerticalLayoutGroup : public Component, public ILayoutElement {
  public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // Places and sizes the children now.
    void SetLayout();

    // While on (the layout pass turns it on for its groups), the group keeps each of its sums
    // until a rect changes shape or the tree changes: a group's size is asked for by every
    // group above it, and summing its children afresh each time costs a power of the nesting
    // depth. Off, every question is answered afresh (code between passes may change what the
    // sums read); turning it on forgets the sums kept before.
    void KeepSums(bool on);

    float minWidth() const override { return Total(0, Kind::Min); }
    float minHeight() const override { return Total(1, Kind::Min); }
    float preferredWidth() const override { return Total(0, Kind::Preferred); }
    float preferredHeight() const override { return Total(1, Kind::Preferred); }
    float flexibleWidth() const override { return Total(0, Kind::Flexible); }
    float flexibleHeight() const override { return Total(1, Kind::Flexible); }

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    enum class Kind { Min, Preferred, Flexible };
    std::vector<RectTransform*> Children() const;
    float Total(int axis, Kind kind) const;  // Sum, kept within a layout pass
    float Sum(int axis, Kind kind) const;
    void ChildSizes(RectTransform* child, int axis, float& min, float& pref, float& flex) const;
    void LayoutAlong(int axis);
    void LayoutAcross(int axis);
    bool vertical_;
    // The sums by axis and kind, with the versions they were made at.
    struct KeptSum {
        bool kept = false;
        std::uint64_t shape = 0, structure = 0;
        float value = 0;
    };
    bool keepSums_ = false;
    mutable std::array<KeptSum, 6> sums_{};
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayout();
};

// Clips the drawing and the touches of its descendants to its rectangle (scroll viewports).
class RectMask2D : public Component {};

}  // namespace ashvale::engine
