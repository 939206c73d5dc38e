/*
 * Turns each transform's local position, scale and z rotation into world values by going up the
 * parent chain, and keeps the results in `world_` until something above or at the transform
 * changes. A setter raises a version counter, stores the value, calls ForgetWorld and then the
 * change hook; a getter fills its own cache slot and calls NoteKept, so that a later ForgetWorld
 * can find it. Parent and sibling changes edit the lists held by GameObject and World, so
 * ownership moves through Detach and Attach.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/core/world.h"

namespace ashvale::engine {

using detail::World;

namespace {
// Counter-clockwise around z, worked in double and narrowed at the end; z passes through. (1, 0,
// 5) by 90 degrees gives about (0, 1, 5). Zero degrees returns the input bit for bit.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    double r = degrees * std::numbers::pi / 180.0;
    double c = std::cos(r), s = std::sin(r);
    return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c), v.z};
}
// An axis scaled to zero has no inverse, so it yields 0 rather than infinity or NaN, which would
// spread into stored local values.
float SafeDiv(float a, float b) {
    return b == 0 ? 0.0f : a / b;
}
}  // namespace

// Setting a value a transform already has moves no version, so caches over the tree stay.
void Transform::SetLocalPosition(Vector3 p) {
    if (!(p == localPosition_)) {
        ++World::Get().transformVersion;
        localPosition_ = p;
        ForgetWorld();
    }
    // Runs even when the value was equal; only the version and the caches depend on a real change.
    OnTransformChanged();
}
void Transform::SetLocalScale(Vector3 s) {
    if (!(s == localScale_)) {
        // Scale and rotation go through TouchShape, which moves the shape version as well as the
        // transform version and stamps the ancestors. A position change moves the transform
        // version alone.
        detail::TouchShape(gameObject());
        localScale_ = s;
        ForgetWorld();
    }
    OnTransformChanged();
}
void Transform::SetLocalRotation(float degrees) {
    if (degrees != localRotation_) {
        detail::TouchShape(gameObject());
        localRotation_ = degrees;
        ForgetWorld();
    }
    OnTransformChanged();
}

void Transform::NoteKept() const {
    // Stops at the first marked transform, because a marked one has marked ancestors. ForgetWorld
    // relies on that: an unmarked transform must have nothing cached below it.
    for (const Transform* t = this; t && !t->world_.kept; t = t->parent()) t->world_.kept = true;
}

void Transform::ForgetWorld() {
    if (!world_.kept) return;
    world_.kept = false;
    world_.position = world_.rotation = world_.scale = world_.pose = false;
    world_.rect = world_.worldRect = false;
    GameObject* o = gameObject();
    if (!o) return;
    // Children go too, since their world values were computed through this transform. The flags
    // alone are cleared; the stale values are not read until a getter fills them again.
    for (auto& child : o->children_) child->transform()->ForgetWorld();
}

Transform* Transform::parent() const {
    GameObject* o = gameObject();
    return o && o->parent_ ? o->parent_->transform() : nullptr;
}

Transform* Transform::root() const {
    GameObject* o = gameObject();
    return o ? World::RootOf(o)->transform() : const_cast<Transform*>(this);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move, then the parent does the same. With scale 2, rotation 90 and
    // position (10, 0), the point (1, 0) becomes (2, 0), (0, 2) and finally (10, 2).
    Vector3 p = Rotate(Vector3::Scale(local, localScale_), localRotation_) + localPosition_;
    Transform* pt = parent();
    return pt ? pt->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* pt = parent();
    // The ancestors are undone first, from the root down, then this level in reverse order: move,
    // rotate, scale. (10, 2) from the example in TransformPoint goes back through (0, 2) and (2,
    // 0) to (1, 0).
    Vector3 p = pt ? pt->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, -localRotation_);
    return {SafeDiv(p.x, localScale_.x), SafeDiv(p.y, localScale_.y), SafeDiv(p.z, localScale_.z)};
}

Vector3 Transform::position() const {
    if (!world_.position) {
        Transform* pt = parent();
        world_.positionValue = pt ? pt->TransformPoint(localPosition_) : localPosition_;
        world_.position = true;
        NoteKept();
    }
    return world_.positionValue;
}

const Transform::Pose2D& Transform::WorldPose2D() const {
    if (!world_.pose) {
        const Transform* pt = parent();
        const Vector3 lp = localPosition_, ls = localScale_;
        if (!pt) {
            world_.poseValue = {{lp.x, lp.y}, localRotation_, {ls.x, ls.y}};
        } else {
            const Pose2D& p = pt->WorldPose2D();
            // The parent's scale applies before its rotation. A parent at (5, 0), rotated 90 with
            // scale (2, 2), puts a child at local (1, 0) on (2, 0), then (0, 2), then (5, 2).
            Vector2 local{lp.x * p.scale.x, lp.y * p.scale.y};
            if (p.rotation != 0) {
                const float r = p.rotation * (std::numbers::pi_v<float> / 180.0f);
                const float c = std::cos(r), sn = std::sin(r);
                local = {local.x * c - local.y * sn, local.x * sn + local.y * c};
            }
            world_.poseValue = {p.position + local,
                                p.rotation + localRotation_,
                                {p.scale.x * ls.x, p.scale.y * ls.y}};
        }
        world_.pose = true;
        NoteKept();
    }
    return world_.poseValue;
}

void Transform::SetPosition(Vector3 world) {
    Transform* pt = parent();
    SetLocalPosition(pt ? pt->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
    if (!world_.rotation) {
        Transform* pt = parent();
        world_.rotationValue = pt ? pt->rotation() + localRotation_ : localRotation_;
        world_.rotation = true;
        NoteKept();
    }
    return world_.rotationValue;
}

void Transform::SetRotation(float degrees) {
    Transform* pt = parent();
    // Angles are plain sums and are not wrapped: under a parent at 350, asking for 10 stores -340.
    SetLocalRotation(pt ? degrees - pt->rotation() : degrees);
}

Vector3 Transform::lossyScale() const {
    if (!world_.scale) {
        Transform* pt = parent();
        // Multiplied axis by axis without regard to rotation, so skew from a rotated child under
        // an uneven scale is not represented.
        world_.scaleValue = pt ? Vector3::Scale(pt->lossyScale(), localScale_) : localScale_;
        world_.scale = true;
        NoteKept();
    }
    return world_.scaleValue;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (!self) throw std::logic_error("Transform::SetParent: not attached");
    if (newParent == parent()) return;
    // IsChildOf counts the transform itself, so this also refuses making it its own parent. The
    // checks that throw come before any change to the tree.
    if (newParent && newParent->IsChildOf(this))
        throw std::invalid_argument("Transform::SetParent: '" + self->name +
                                    "' cannot become a child of itself or its descendant");
    if (newParent && newParent->gameObject()->isTemplate_ != self->isTemplate_)
        throw std::invalid_argument(
            "Transform::SetParent: templates and scene objects cannot be mixed");
    if (self->destroying_) return;

    // Read before Detach, which drops the caches and the old parent. The live objects are
    // collected now too, as CollectLive returns nothing once the root is inactive.
    Vector3 worldPos = position();
    float worldRot = rotation();
    Vector3 worldScale = lossyScale();
    detail::ScratchList<GameObject*> wasLive;
    World::CollectLive(self, *wasLive);
    bool before = World::IsLive(self);

    World& w = World::Get();
    RootSpace space = World::SpaceOf(self);
    auto owned = w.Detach(self);
    w.Attach(std::move(owned), newParent ? newParent->gameObject() : nullptr, space);

    if (worldPositionStays) {
        Transform* pt = parent();
        localPosition_ = pt ? pt->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = pt ? worldRot - pt->rotation() : worldRot;
        Vector3 ps = pt ? pt->lossyScale() : Vector3::One();
        // A world scale of 6 under a parent of 2 is stored as 3. Local values are written
        // directly, so one ForgetWorld and one hook call cover all three.
        localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y),
                       SafeDiv(worldScale.z, ps.z)};
        ++w.transformVersion;
        ForgetWorld();
        OnTransformChanged();
    }
    OnParentChanged();

    bool after = World::IsLive(self);
    // Callbacks run only when the move changes whether the object is live; going from one active
    // parent to another disables and enables nothing.
    if (before && !after)
        World::DisableObjects(*wasLive);
    else if (!before && after)
        World::ActivateSubtree(self);
}

int Transform::childCount() const {
    GameObject* o = gameObject();
    return o ? static_cast<int>(o->children_.size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    GameObject* o = gameObject();
    if (!o || index < 0 || index >= static_cast<int>(o->children_.size()))
        throw std::out_of_range("Transform::GetChild: index " + std::to_string(index) +
                                " outside the " + std::to_string(childCount()) + " children");
    return o->children_[static_cast<std::size_t>(index)]->transform();
}

namespace {
const GameObject* FindPath(const GameObject* o, std::string_view path) {
    if (path.empty()) return o;
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (std::size_t i = 0; i < o->ChildCount(); ++i) {
        const GameObject* ch = o->ChildAt(i);
        if (ch->name != head) continue;
        if (slash == std::string_view::npos) return ch;
        // A match that lacks the rest of the path is not final: with two children named "Panel",
        // "Panel/Text" is also looked for under the second.
        if (const GameObject* f = FindPath(ch, rest)) return f;
    }
    return nullptr;
}
}  // namespace

Transform* Transform::Find(std::string_view path) const {
    GameObject* o = gameObject();
    if (!o) return nullptr;
    const GameObject* f = FindPath(o, path);
    return f ? f->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    GameObject* o = gameObject();
    if (!o) return 0;
    auto& list = o->parent_ ? o->parent_->children_ : World::Get().List(o->space_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == o) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* o = gameObject();
    if (!o) return;
    auto& list = o->parent_ ? o->parent_->children_ : World::Get().List(o->space_);
    auto it = std::find_if(list.begin(), list.end(), [o](auto& p) { return p.get() == o; });
    if (it == list.end()) return;
    auto owned = std::move(*it);
    list.erase(it);
    // The index counts after the removal: moving A to 1 in [A, B, C] leaves [B, C] and gives [B,
    // A, C].
    std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
    detail::TouchStructure(o);
    if (o->parent_) o->parent_->transform()->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::CopyTransformFrom(const Transform& old) {
    localPosition_ = old.localPosition_;
    localScale_ = old.localScale_;
    localRotation_ = old.localRotation_;
    ++World::Get().transformVersion;
    // A new transform starts with `kept` set, so this walk reaches the children's caches, which
    // were computed through the replaced one.
    ForgetWorld();
}

}  // namespace ashvale::engine
