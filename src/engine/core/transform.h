#pragma once
// Every GameObject has exactly one Transform (its first component): local position, scale and
// rotation around z, and the hierarchy seen from the transform side. The hierarchy itself is
// stored in GameObject so a derived transform (the UI's RectTransform) can replace the plain one
// without moving children: `go->AddComponent<RectTransform>()` swaps the transform in place,
// keeping local values, parent and children (handles to the old Transform read empty), or
// create it directly with `GameObject::Create<RectTransform>(name, parent)`.
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/vector.h"

namespace ashvale::engine {

class Transform : public Component {
  public:
    Transform() = default;
    Transform(const Transform&) = default;
    ~Transform() override = default;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    // Degrees around z, counter-clockwise.
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);

    // The world pose in the plane, composed in single precision from the root down: what
    // physics bodies follow.
    struct Pose2D {
        Vector2 position;
        float rotation = 0;  // degrees
        Vector2 scale{1, 1};
    };
    const Pose2D& WorldPose2D() const;

    // World values, computed through the parents.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float degrees);
    Vector3 lossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    Transform* root() const;
    // The UI's rect transform marks itself, so the UI finds it without a cast per level.
    bool IsRectTransform() const { return isRectTransform_; }
    // Moves under `parent` (nullptr: to the root of the object's scene), as the last child.
    // With worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too

    int childCount() const;
    Transform* GetChild(int index) const;  // throws std::out_of_range
    // A descendant by relative path ("Panel/Text"), inactive ones included; nullptr if none.
    Transform* Find(std::string_view path) const;

    // Order among siblings (roots: among the scene's roots). SetSiblingIndex removes the object
    // and inserts it at `index`, clamped to the range.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

  protected:
    // Called after the parent changed (derived transforms recompute their layout).
    virtual void OnParentChanged() {}
    // Called when this transform replaces `old` on its object; copies the local values.
    virtual void CopyTransformFrom(const Transform& old);
    // Called after any local value changed.
    virtual void OnTransformChanged() {}
    // Called on the parent after a child was added, removed or moved in the sibling order.
    virtual void OnChildrenChanged() {}

    bool isRectTransform_ = false;  // set by RectTransform

    // World values kept until this transform's or an ancestor's values or parents change, so
    // a frame's renderers, physics and children read them once. `kept` says whether this
    // transform or a descendant may hold one, so a change walks down only where something is
    // kept. A copy starts with none (and may have kept ones below it, as a replaced transform
    // does). `rect` and `worldRect` are the UI rectangle's (RectTransform keeps their values).
    struct WorldCache {
        bool position = false, rotation = false, scale = false, pose = false;
        bool rect = false, worldRect = false;
        bool kept = true;
        Vector3 positionValue{}, scaleValue{};
        float rotationValue = 0;
        Pose2D poseValue{};
        WorldCache() = default;
        WorldCache(const WorldCache&) {}
        WorldCache& operator=(const WorldCache&) {
            position = rotation = scale = pose = rect = worldRect = false;
            kept = true;
            return *this;
        }
    };
    // Notes that this transform holds a world value (and so its parents hold one below them).
    void NoteKept() const;
    // Forgets the world values of this transform and its descendants.
    void ForgetWorld();

    mutable WorldCache world_;

  private:
    Vector3 localPosition_{};
    Vector3 localScale_{1, 1, 1};
    float localRotation_ = 0;

    friend class GameObject;
    friend struct detail::World;
};

}  // namespace ashvale::engine
