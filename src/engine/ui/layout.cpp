/*
 * Works out the sizes UI objects ask for and places children by them. Size questions go down the
 * tree and the answers come back up: a group answers by combining its children's sizes, which
 * LayoutUtility collects from their own components, nested groups included. SetLayout hands the
 * group's current rect out to its direct children only, so a parent must be laid out before the
 * groups inside it. Axis 0 is width and axis 1 is height throughout.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace ashvale::engine {
namespace {

enum class Prop { Min, Preferred, Flexible };

// The highest priority that has a value wins, and equal priorities give the larger value. A
// LayoutElement (priority 1) with preferred height 80 beats a group (priority 0) that says 120;
// left at -1 it is skipped and the 120 stands. With no answer at all the result is 0, so callers
// never see a negative size.
float Query(RectTransform* rt, int axis, Prop prop) {
    float best = -1;
    int bestPriority = -1000000;
    for (const RectTransform::LayoutSource& source : rt->LayoutSources()) {
        ILayoutElement* e = source.element;
        if (!source.component->enabled()) continue;
        if (source.own && source.own->ignoreLayout) continue;
        float v = prop == Prop::Min ? (axis == 0 ? e->minWidth() : e->minHeight())
                  : prop == Prop::Preferred
                      ? (axis == 0 ? e->preferredWidth() : e->preferredHeight())
                      : (axis == 0 ? e->flexibleWidth() : e->flexibleHeight());
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best < 0 ? 0 : best;
}

}  // namespace

float LayoutUtility::GetMinSize(RectTransform* rt, int axis) {
    return Query(rt, axis, Prop::Min);
}
float LayoutUtility::GetPreferredSize(RectTransform* rt, int axis) {
    // A minimum of 50 with a preferred size of 30 gives 50. LayoutAlong counts on this when it
    // grows children from minimum towards preferred.
    return std::max(Query(rt, axis, Prop::Min), Query(rt, axis, Prop::Preferred));
}
float LayoutUtility::GetFlexibleSize(RectTransform* rt, int axis) {
    return Query(rt, axis, Prop::Flexible);
}
bool LayoutUtility::IgnoresLayout(RectTransform* rt) {
    // The first LayoutElement on the object decides alone; if it is disabled, the object takes
    // part in layout whatever its flag says.
    for (const RectTransform::LayoutSource& source : rt->LayoutSources())
        if (source.own) return source.own->enabled() && source.own->ignoreLayout;
    return false;
}

const std::vector<RectTransform::LayoutSource>& RectTransform::LayoutSources() const {
    LayoutSourceList& list = *layoutSources_;
    // The list holds only pointers, so it is rebuilt when the structure version moves, while
    // enabled flags and sizes are read live. A rebuild clears the vector callers hold by
    // reference: do not change components while iterating over it.
    if (list.builtFor != detail::StructureVersion()) {
        list.items.clear();
        if (GameObject* go = gameObject())
            for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
                Component* c = go->ComponentAt(i);
                if (auto* e = dynamic_cast<ILayoutElement*>(c))
                    list.items.push_back({c, e, dynamic_cast<LayoutElement*>(c)});
            }
        list.builtFor = detail::StructureVersion();
    }
    return list.items;
}

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    GameObject* go = gameObject();
    if (!go) return out;
    for (std::size_t i = 0; i < go->ChildCount(); ++i) {
        GameObject* c = go->ChildAt(i);
        // Tests the child's own flag, so a group under an inactive parent still counts its
        // children.
        if (!c->activeSelf()) continue;
        auto* rt = AsRect(c->transform());
        if (!rt || LayoutUtility::IgnoresLayout(rt)) continue;
        out.push_back(rt);
    }
    return out;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min,
                                                 float& pref, float& flex) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        Rect r = child->rect();
        min = pref = axis == 0 ? r.width : r.height;
        flex = 0;
    }
    // Force expand raises a weight of 0 to 1 but leaves a weight of 3 alone.
    if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::KeepSums(bool on) {
    keepSums_ = on;
    sums_ = {};
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, Kind kind) const {
    if (!keepSums_) return Sum(axis, kind);
    // Read before summing, so that a change made during the sum shows up in the comparison
    // afterwards.
    const std::uint64_t shape = detail::ShapeVersion(), structure = detail::StructureVersion();
    // Three kinds per axis: the preferred height is 1 * 3 + 1, slot 4.
    KeptSum& sum = sums_[static_cast<std::size_t>(axis * 3 + static_cast<int>(kind))];
    if (sum.kept && sum.shape == shape && sum.structure == structure) return sum.value;
    const float total = Sum(axis, kind);
    // Kept only when nothing changed while it was summed.
    if (shape == detail::ShapeVersion() && structure == detail::StructureVersion())
        sum = {true, shape, structure, total};
    return total;
}

float HorizontalOrVerticalLayoutGroup::Sum(int axis, Kind kind) const {
    // True when the axis is the one the children are lined up on: height for a vertical group,
    // width for a horizontal one. Sizes add up along it; across it the largest child counts.
    const bool along = (axis == 1) == vertical_;
    auto children = Children();
    float total = 0;
    for (RectTransform* c : children) {
        float mn, pf, fx;
        ChildSizes(c, axis, mn, pf, fx);
        float v = kind == Kind::Min ? mn : kind == Kind::Preferred ? pf : fx;
        total = along ? total + v : std::max(total, v);
    }
    // Flexible values are weights, not lengths, so spacing and padding stay out of them.
    if (kind == Kind::Flexible) return total;
    // Heights 30 and 50 with spacing 10 and padding 5 + 5 make 100 in a vertical group. The empty
    // check matters because size() - 1 is unsigned and would wrap.
    if (along && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    total += axis == 0 ? static_cast<float>(padding.left + padding.right)
                       : static_cast<float>(padding.top + padding.bottom);
    return total;
}

namespace {
// Alignment fraction along an axis: 0 start (left / top), 0.5 middle, 1 end.
float AlignFraction(TextAnchor a, int axis) {
    // Relies on TextAnchor being declared row by row, three to a row: MiddleRight is 5, so 5 % 3 =
    // 2 gives 1 across and 5 / 3 = 1 gives 0.5 down.
    int i = static_cast<int>(a);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

// Places a child at an offset from the parent's left (axis 0) or top (axis 1) edge.
void Place(RectTransform* child, int axis, float pos, float size) {
    // This pins the child's anchors on the axis to that edge, replacing whatever anchors it had
    // there.
    child->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::LayoutAcross(int axis) {
    auto* self = AsRect(transform());
    if (!self) return;
    Rect r = self->rect();
    float inner = axis == 0 ? r.width - static_cast<float>(padding.left + padding.right)
                            : r.height - static_cast<float>(padding.top + padding.bottom);
    float start = axis == 0 ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    for (RectTransform* c : Children()) {
        float mn, pf, fx;
        ChildSizes(c, axis, mn, pf, fx);
        // With 200 inside, a child of minimum 50 and preferred 120 gets 120, or 200 if flexible.
        // With 30 inside it gets 50, since the minimum wins over the room. An uncontrolled child
        // keeps its present size.
        float size = control ? std::max(mn, fx > 0 ? inner : std::min(inner, pf)) : pf;
        // A child larger than the room makes the difference negative, so a centred one sticks out
        // equally on both sides.
        float offset = start + (inner - size) * AlignFraction(childAlignment, axis);
        Place(c, axis, offset, size);
    }
}

void HorizontalOrVerticalLayoutGroup::LayoutAlong(int axis) {
    auto* self = AsRect(transform());
    if (!self) return;
    Rect r = self->rect();
    auto children = Children();
    float inner = axis == 0 ? r.width - static_cast<float>(padding.left + padding.right)
                            : r.height - static_cast<float>(padding.top + padding.bottom);
    float pos = axis == 0 ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
    float sumMin = 0, sumPref = 0, sumFlex = 0;
    std::vector<float> mins, prefs, flexes;
    for (RectTransform* c : children) {
        float mn, pf, fx;
        ChildSizes(c, axis, mn, pf, fx);
        mins.push_back(mn);
        prefs.push_back(pf);
        flexes.push_back(fx);
        sumMin += mn;
        sumPref += pf;
        sumFlex += fx;
    }
    float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    // Can be negative when padding and gaps exceed the rect; the clamp below then leaves the
    // children at their minimum sizes.
    float space = inner - gaps;
    // Between min and preferred when short of room; extra room goes to flexible children.
    float prefT =
        sumPref > sumMin ? std::clamp((space - sumMin) / (sumPref - sumMin), 0.0f, 1.0f) : 1.0f;
    float extra = std::max(0.0f, space - sumPref);
    // Alignment matters only if no flexible child takes up the spare room.
    if (sumFlex <= 0 || extra <= 0) {
        float used = 0;
        for (size_t i = 0; i < children.size(); ++i) used += mins[i] + (prefs[i] - mins[i]) * prefT;
        // Leftover room is floored at 0, so children that overflow begin at the leading padding
        // whatever the alignment.
        pos += (space - used > 0 ? space - used : 0) * AlignFraction(childAlignment, axis);
        extra = 0;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        float size = mins[i] + (prefs[i] - mins[i]) * prefT;
        // 90 of extra room with weights 1 and 2 becomes 30 and 60.
        if (sumFlex > 0) size += extra * flexes[i] / sumFlex;
        Place(children[i], axis, pos, size);
        pos += size + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    // Widths first: a text's preferred height depends on the width it is given.
    if (vertical_) {
        // Resizing the children touches the shape version, so height sums kept from before the new
        // widths are not reused by the next step.
        LayoutAcross(0);
        LayoutAlong(1);
    } else {
        LayoutAlong(0);
        LayoutAcross(1);
    }
}

void ContentSizeFitter::SetLayout() {
    auto* rt = AsRect(transform());
    if (!rt) return;
    auto fit = [&](int axis, FitMode mode) {
        // An unconstrained axis keeps the size it has.
        if (mode == FitMode::Unconstrained) return;
        float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                              : LayoutUtility::GetPreferredSize(rt, axis);
        rt->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    };
    // Width goes first so that the height is asked for at the new width.
    fit(0, horizontalFit);
    fit(1, verticalFit);
}

}  // namespace ashvale::engine
