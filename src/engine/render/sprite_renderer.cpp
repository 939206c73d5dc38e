/*
 * Draws the battlefield: sprites and world graphics, seen through one camera, back to front.
 * Cameras, sprite renderers and world graphics enter or leave their ActiveSet when their active
 * state changes, and InHierarchyOrder turns each set into a cached list. Camera::main picks the
 * camera from such a list. DrawWorld sorts the other two by layer and order, then merges them
 * while drawing. The layer names are shared static state that a StaticReset puts back to the
 * project's list.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/active_set.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
// The project's sorting layers, back to front: the stage's picture, ordinary sprites, the
// characters, the coins they drop, effects, floating texts, and what covers the battlefield.
std::vector<std::string> ProjectLayers() {
    return {"Background", "Default", "Characters", "Coins", "Effects", "Texts", "Overlay"};
}
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = ProjectLayers();
    return layers;
}
const StaticReset reset{"SortingLayers", [] { Layers() = ProjectLayers(); }};
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    Layers() = names.empty() ? ProjectLayers() : std::move(names);
}
const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}
int SortingLayers::IndexOf(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    auto d = std::find(l.begin(), l.end(), "Default");
    return d != l.end() ? static_cast<int>(d - l.begin()) : 0;
}

namespace {
// The members of an active set in hierarchy order, kept until the set or the tree changes: the
// order the battlefield draws ties in, without a scan of the world.
template <typename T>
const std::vector<T*>& InHierarchyOrder() {
    // A static of a template, so each component type keeps its own cache. The returned reference
    // shows new contents after a later call rebuilds it.
    struct Cache {
        std::uint64_t setFor = 0, treeFor = 0;
        std::vector<T*> items;
        std::vector<std::pair<std::vector<int>, T*>> keyed;
    };
    static Cache c;
    if (c.setFor != ActiveSet<T>::Version() || c.treeFor != detail::StructureVersion()) {
        c.keyed.clear();
        for (T* item : ActiveSet<T>::Items())
            c.keyed.emplace_back(detail::HierarchyPath(item->gameObject()), item);
        // Paths compare element by element and a prefix sorts first, so a parent comes before its
        // children and they before its next sibling: {0}, {0, 1}, {1}.
        std::sort(c.keyed.begin(), c.keyed.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        c.items.clear();
        for (auto& [path, item] : c.keyed) c.items.push_back(item);
        c.setFor = ActiveSet<T>::Version();
        c.treeFor = detail::StructureVersion();
    }
    return c.items;
}
}  // namespace

void Camera::OnActiveStateChanged(bool active) {
    ActiveSet<Camera>::Update(this, active);
}
void SpriteRenderer::OnActiveStateChanged(bool active) {
    ActiveSet<SpriteRenderer>::Update(this, active);
}
void WorldGraphic::OnActiveStateChanged(bool active) {
    ActiveSet<WorldGraphic>::Update(this, active);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    // The strict comparison keeps the earlier camera in hierarchy order when depths are equal.
    for (Camera* c : InHierarchyOrder<Camera>())
        if (!best || c->depth < best->depth) best = c;
    return best;
}

Camera2D Camera::View() const {
    Camera2D v;
    v.orthographicSize = orthographicSize;
    Vector3 p = transform()->position();
    v.positionX = p.x;
    v.positionY = p.y;
    v.screenWidth = static_cast<float>(Screen::width());
    v.screenHeight = static_cast<float>(Screen::height());
    v.background = backgroundColor;
    return v;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    auto w = View().ScreenToWorld(s.x, s.y);
    return {w.x, w.y, 0};
}
Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    auto s = View().WorldToScreen(w.x, w.y);
    // x and y are on the screen; z is how far the point's z lies from the camera's.
    return {s.x, s.y, w.z - transform()->position().z};
}
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    auto w = View().ViewportToWorld(v.x, v.y);
    return {w.x, w.y, 0};
}
Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()),
            v.z};
}
Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 s = WorldToScreenPoint(w);
    return {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()),
            s.z};
}

Vector2 SpriteRenderer::WorldSize() const {
    if (!sprite) return {0, 0};
    Vector3 s = transform()->lossyScale();
    // A zero or negative pixelsPerUnit counts as 100, which avoids dividing by zero. The size
    // stays positive under a mirroring scale, because DrawWorld turns the sign into a flip: 40 x
    // 20 pixels at 20 per unit and scale -1 still give 2 x 1 units.
    float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
    return {sprite->Width() / ppu * std::abs(s.x), sprite->Height() / ppu * std::abs(s.y)};
}

void DrawWorld(Renderer& renderer) {
    Camera* cam = Camera::main();
    if (!cam) return;
    Camera2D view = cam->View();
    // View() fills in the Screen size; the picture must fit the renderer actually drawn to, so its
    // size replaces that.
    view.screenWidth = static_cast<float>(renderer.Width());
    view.screenHeight = static_cast<float>(renderer.Height());
    renderer.FillRect({0, 0, view.screenWidth, view.screenHeight}, cam->backgroundColor);
    static std::vector<SpriteRenderer*> list;  // reused from frame to frame
    list.clear();
    for (SpriteRenderer* r : InHierarchyOrder<SpriteRenderer>())
        if (r->sprite) list.push_back(r);
    // Generic so that it also compares a graphic with a sprite, which the merge below needs.
    auto before = [](const auto* a, const auto* b) {
        int la = SortingLayers::IndexOf(a->sortingLayerName),
            lb = SortingLayers::IndexOf(b->sortingLayerName);
        if (la != lb) return la < lb;
        return a->sortingOrder < b->sortingOrder;
    };
    // Must be stable: the list arrives in hierarchy order, and that order has to survive among
    // equal layers and orders.
    std::stable_sort(list.begin(), list.end(), before);
    // World graphics draw among the sprites; on a tie of layer and order, hierarchy order decides.
    static std::vector<WorldGraphic*> texts;
    texts.clear();
    for (WorldGraphic* t : InHierarchyOrder<WorldGraphic>())
        if (t->HasContent()) texts.push_back(t);
    std::stable_sort(texts.begin(), texts.end(), before);
    auto textFirst = [&](const WorldGraphic* t, const SpriteRenderer* r) {
        if (before(t, r)) return true;
        if (before(r, t)) return false;
        return detail::HierarchyPath(t->gameObject()) < detail::HierarchyPath(r->gameObject());
    };
    std::size_t nextText = 0;
    // Draws the waiting graphics that belong before r, or all that are left when r is null.
    // nextText only moves forward, so each graphic is drawn once.
    auto drawTextsBefore = [&](const SpriteRenderer* r) {
        while (nextText < texts.size() && (!r || textFirst(texts[nextText], r)))
            texts[nextText++]->Draw(renderer, view);
    };
    for (SpriteRenderer* r : list) {
        drawTextsBefore(r);
        Vector3 p = r->transform()->position();
        Vector3 s = r->transform()->lossyScale();
        Vector2 size = r->WorldSize();
        DrawOptions o;
        o.tint = r->color;
        // A flip and a negative scale cancel out: flipX with scale x -1 draws unflipped.
        o.flipX = r->flipX != (s.x < 0);
        o.flipY = r->flipY != (s.y < 0);
        o.angleDegrees = -DrawAngle(*r->transform());
        // The pivot lands on the position; a flipped picture mirrors its pivot.
        float px = o.flipX ? 1 - r->pivot.x : r->pivot.x;
        float py = o.flipY ? 1 - r->pivot.y : r->pivot.y;
        o.pivotX = px;
        o.pivotY = 1 - py;  // the target's y grows downwards
        // The rectangle is given by its centre, shifted from the position by the pivot. With size
        // 2 at x 0, pivot 0 puts the centre at 1 and the sprite spans 0 to 2; flipped, px is 1,
        // the centre is -1 and it spans -2 to 0.
        DrawSprite(renderer, *r->sprite,
                   view.WorldRectToTarget(p.x + (0.5f - px) * size.x, p.y + (0.5f - py) * size.y,
                                          size.x, size.y),
                   o);
    }
    drawTextsBefore(nullptr);
}

// Adds up local rotations to the root, reversing each one whose parent's accumulated scale is
// negative on exactly one axis. Under a parent scaled (-1, 1), a local 45 gives -45; with both
// axes negative the turn keeps its sign. The transform's own scale plays no part.
float DrawAngle(const Transform& t) {
    const Transform* parent = t.parent();
    if (!parent) return t.localRotation();
    Vector3 s = parent->lossyScale();
    bool mirrored = (s.x < 0) != (s.y < 0);
    return DrawAngle(*parent) + (mirrored ? -t.localRotation() : t.localRotation());
}

}  // namespace ashvale::engine
