/*
 * Runs the UI once a frame: lays out the canvases, draws their graphics and sends touches to
 * handlers. Install hooks two entry points into the frame, EventSystem::Process for input and
 * Graphics::RenderFrame for drawing. Both bring the layout up to date before they use DrawList,
 * the list that drawing walks from back to front and hit testing from front to back. Layout, plan
 * and draw list are cached and redone when version counters or digests of plain fields differ from
 * the stored ones. State lives in function-local statics that the StaticReset objects clear.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/active_set.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/frame_hooks.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/static_state.h"
#include "engine/text/text_render.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace ashvale::engine {
namespace {

struct State {
    ScopedConnection inputHook, renderHook;
    Renderer* renderer = nullptr;
    bool drawing = true;
    Event<Renderer&> overlay;
    // Fires once in each Draw, before the first item of a page at or above overlayPageOrder, or at
    // the end when there is none.
    Event<Renderer&> underOverlayPages;
};
State& S() {
    static State s;
    return s;
}
const StaticReset reset{"UiSystem", [] { UiSystem::Reset(); }};

// No value means unclipped, while rectangles that don't meet give one of zero size. With x 0 to
// 100 against 150 to 200, x0 is 150, x1 is 100 and the width is max(0, -50) = 0, which Draw takes
// as nothing to show.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// One object of the layout pass, in the pass's order (parents before children).
struct LayoutStep {
    RectTransform* rt;
    ContentSizeFitter* fitter;
    HorizontalOrVerticalLayoutGroup* group;
};

// A RectMask2D's clip: its own rectangle within its parent clip (-1: none).
struct ClipNode {
    RectTransform* mask;
    // Index into Caches::clips, smaller than this node's own, because an outer mask is pushed
    // before the masks inside it.
    int parent;
    std::optional<Rect> rect;
};

// What the UI derives from the tree, kept until the tree's structure or its transforms change.
struct Caches {
    // The enabled canvases' roots in hierarchy order, with their subtrees' versions as last
    // seen: `uiVersion` moves when any of them changed, and the caches below compare it, so a
    // change outside every canvas (a coin spawned on the battlefield) keeps them all.
    std::uint64_t canvasesFor = 0, canvasSetFor = 0;
    std::vector<Canvas*> canvases;  // every enabled canvas of a live object
    std::vector<Canvas*> roots;     // in hierarchy order
    std::vector<Canvas*> sortedRoots;
    std::vector<std::pair<Canvas*, std::uint64_t>> seen;
    // Starts above the zeros in planFor, laidStructure and drawFor, so each of those caches counts
    // as stale on first use.
    std::uint64_t uiVersion = 1;

    std::uint64_t planFor = 0;
    std::vector<LayoutStep> plan;
    std::vector<LayoutElement*> elements;

    // What the last layout pass saw; the pass is skipped while all of it is unchanged.
    // Positions are no input: moving a list's content (scrolling) lays nothing out.
    std::uint64_t laidStructure = 0, laidShapes = 0, laidContent = 0;
    std::size_t laidParameters = 0;
    std::uint64_t contentVersion = 1;  // texts and sprites that change preferred sizes

    std::uint64_t drawFor = 0;
    std::size_t drawOrder = 0;  // the canvases' sorting fields the list was sorted by
    std::vector<UiDrawItem> items;
    // Runs parallel to items: the index in clips of the innermost mask around each item, or -1.
    std::vector<int> itemClips;
    std::vector<ClipNode> clips;
    std::uint64_t clipsFor = 0;
};
Caches& C() {
    static Caches c;
    return c;
}
const StaticReset cacheReset{"UiSystem caches", [] { C() = Caches{}; }};

void Mix(std::size_t& h, std::size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}
void MixFloat(std::size_t& h, float v) {
    Mix(h, std::hash<float>{}(v));
}

// Rebuilds when the tree's structure or the set of active canvases has moved. Paths compare
// element by element and a prefix sorts before longer paths, which gives hierarchy order.
const std::vector<Canvas*>& Canvases() {
    Caches& c = C();
    if (c.canvasesFor != detail::StructureVersion() ||
        c.canvasSetFor != ActiveSet<Canvas>::Version()) {
        std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
        for (Canvas* canvas : ActiveSet<Canvas>::Items())
            keyed.emplace_back(detail::HierarchyPath(canvas->gameObject()), canvas);
        std::sort(keyed.begin(), keyed.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        c.canvases.clear();
        c.roots.clear();
        for (auto& [path, canvas] : keyed) {
            c.canvases.push_back(canvas);
            if (canvas->isRootCanvas()) c.roots.push_back(canvas);
        }
        c.canvasesFor = detail::StructureVersion();
        c.canvasSetFor = ActiveSet<Canvas>::Version();
    }
    return c.canvases;
}

// Moves `uiVersion` when a root canvas came, went or changed anything in its subtree.
std::uint64_t UiVersion() {
    Caches& c = C();
    Canvases();
    bool same = c.seen.size() == c.roots.size();
    // The size test comes first and ends the loop at once, so i stays within seen.
    for (std::size_t i = 0; same && i < c.roots.size(); ++i)
        same = c.seen[i].first == c.roots[i] &&
               c.seen[i].second == c.roots[i]->gameObject()->SubtreeVersion();
    if (!same) {
        c.seen.clear();
        for (Canvas* root : c.roots)
            c.seen.emplace_back(root, root->gameObject()->SubtreeVersion());
        ++c.uiVersion;
    }
    return c.uiVersion;
}

// The newest shape change under any root canvas (their set is UiVersion's): what moves
// elsewhere, a creature's limbs on the battlefield, leaves the layout as it is.
std::uint64_t UiShapeVersion() {
    // Reads c.roots as it stands, so the roots must have been refreshed before; LayoutPass
    // evaluates UiVersion first for that reason. Without roots the result is 0.
    std::uint64_t newest = 0;
    for (Canvas* root : C().roots)
        newest = std::max(newest, root->gameObject()->SubtreeShapeVersion());
    return newest;
}

// Root canvases in drawing order (their sorting order is a plain field: sorted on each use,
// ties in hierarchy order).
const std::vector<Canvas*>& RootCanvases() {
    Caches& c = C();
    Canvases();
    // The reference returned is to this one shared vector, so a further call rewrites what an
    // earlier caller may still be looping over.
    c.sortedRoots = c.roots;
    std::stable_sort(c.sortedRoots.begin(), c.sortedRoots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return c.sortedRoots;
}

// Walks depth first and adds a parent before its children, so RunPlan has dealt with a parent
// before it reaches them. An inactive object is left out with its whole branch; one without a
// RectTransform gets no step, but its children are still visited.
void PlanNode(GameObject* go, Caches& c) {
    if (!go->activeSelf()) return;
    if (auto* rt = AsRect(go->transform())) {
        LayoutStep step{rt, nullptr, nullptr};
        for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
            Component* comp = go->ComponentAt(i);
            if (!step.fitter) step.fitter = dynamic_cast<ContentSizeFitter*>(comp);
            if (!step.group) step.group = dynamic_cast<HorizontalOrVerticalLayoutGroup*>(comp);
            if (auto* e = dynamic_cast<LayoutElement*>(comp)) c.elements.push_back(e);
        }
        c.plan.push_back(step);
    }
    for (std::size_t i = 0; i < go->ChildCount(); ++i) PlanNode(go->ChildAt(i), c);
}

void EnsurePlan(const std::vector<Canvas*>& roots) {
    Caches& c = C();
    if (c.planFor == UiVersion()) return;
    c.plan.clear();
    c.elements.clear();
    for (Canvas* root : roots) PlanNode(root->gameObject(), c);
    c.planFor = UiVersion();
}

// The layout settings are plain fields: the pass compares a digest of them.
std::size_t LayoutParameters() {
    const Caches& c = C();
    std::size_t h = 0;
    for (const LayoutStep& s : c.plan) {
        if (auto* f = s.fitter) {
            Mix(h, static_cast<std::size_t>(f->horizontalFit));
            Mix(h, static_cast<std::size_t>(f->verticalFit));
        }
        if (auto* g = s.group) {
            Mix(h, static_cast<std::size_t>(g->padding.left));
            Mix(h, static_cast<std::size_t>(g->padding.right));
            Mix(h, static_cast<std::size_t>(g->padding.top));
            Mix(h, static_cast<std::size_t>(g->padding.bottom));
            MixFloat(h, g->spacing);
            Mix(h, static_cast<std::size_t>(g->childAlignment));
            // Four switches share one number, a bit each: control width with expand height is 1 +
            // 8 = 9.
            Mix(h, (g->childControlWidth ? 1u : 0u) | (g->childControlHeight ? 2u : 0u) |
                       (g->childForceExpandWidth ? 4u : 0u) |
                       (g->childForceExpandHeight ? 8u : 0u));
        }
    }
    for (const LayoutElement* e : c.elements) {
        Mix(h, e->ignoreLayout ? 1 : 0);
        for (float v : {e->minWidthValue, e->minHeightValue, e->preferredWidthValue,
                        e->preferredHeightValue, e->flexibleWidthValue, e->flexibleHeightValue})
            MixFloat(h, v);
    }
    return h;
}

// Follows plan order, parents first. On one object the fitter runs before the group, so the group
// places children after the object has been fitted. enabled() is asked here because a disabled
// component is still in the plan.
void RunPlan() {
    for (const LayoutStep& s : C().plan) {
        if (s.fitter && s.fitter->enabled()) s.fitter->SetLayout();
        if (s.group && s.group->enabled()) s.group->SetLayout();
        s.rt->RefreshLocalPosition();
    }
}

// The plan's groups keep their sums for one pass (HorizontalOrVerticalLayoutGroup::KeepSums).
class KeptSums {
  public:
    // Turns the kept sums on for this object's lifetime. The plan is held by reference, so it must
    // not be rebuilt until the destructor has turned them off again.
    explicit KeptSums(const std::vector<LayoutStep>& plan) : plan_(plan) { Keep(true); }
    ~KeptSums() { Keep(false); }
    KeptSums(const KeptSums&) = delete;
    KeptSums& operator=(const KeptSums&) = delete;

  private:
    void Keep(bool on) const {
        for (const LayoutStep& s : plan_)
            if (s.group) s.group->KeepSums(on);
    }
    const std::vector<LayoutStep>& plan_;
};

void LayoutPass(bool force) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const auto& roots = RootCanvases();
    for (Canvas* c : roots) {
        auto* rt = AsRect(c->transform());
        if (!rt) continue;
        float scale = c->scaleFactor();
        if (scale <= 0) scale = 1;
        // The size is in canvas units: a 1080 pixel screen at scale 0.5 gives 1080 / 0.5 = 2160
        // units, which the local scale brings back to 1080 pixels.
        rt->SetSizeDelta({w / scale, h / scale});
        if (rt->localScale() != Vector3{scale, scale, 1}) rt->SetLocalScale({scale, scale, 1});
        Vector3 centre{w / 2, h / 2, 0};
        if (rt->position() != centre) rt->SetPosition(centre);
    }
    EnsurePlan(roots);
    Caches& c = C();
    const std::size_t parameters = LayoutParameters();
    if (!force && c.laidStructure == UiVersion() && c.laidShapes == UiShapeVersion() &&
        c.laidContent == c.contentVersion && c.laidParameters == parameters)
        return;
    // Twice: a text's preferred height needs the width its group gave it first.
    {
        const KeptSums kept(C().plan);
        RunPlan();
        RunPlan();
    }
    // Read again after the passes, because laying out can itself move these versions. Storing the
    // values from before would make the next call lay out again for this pass's own changes.
    c.laidStructure = UiVersion();
    c.laidShapes = UiShapeVersion();
    c.laidContent = c.contentVersion;
    c.laidParameters = parameters;
}

// A canvas without an enabled raycaster is drawn but takes no touches. The answer goes for that
// canvas alone; a nested one is asked for itself.
bool HasRaycaster(Canvas* c) {
    auto* r = c->GetComponent<GraphicRaycaster>();
    return r && r->enabled();
}

// Walks one root at a time and appends to the draw list in painting order. Canvas and Node work as
// a pair: Node gathers a canvas's own graphics and sets nested canvases aside, and Canvas then
// walks those.
struct Collector {
    Caches& c;
    void Canvas(engine::Canvas* canvas, int clip) {
        // A disabled canvas hides its whole subtree, nested canvases included.
        if (!canvas->enabled() || !canvas->gameObject()->activeInHierarchy()) return;
        std::vector<std::pair<engine::Canvas*, int>> nested;
        Node(canvas->gameObject(), canvas, HasRaycaster(canvas), clip, nested);
        // Nested canvases draw after all of their parent's graphics, whatever their order. One
        // that doesn't override sorting counts as 0: override 5, plain 9 and override -1 come out
        // as -1, 0 (the plain one), 5, and equal orders keep tree order.
        std::stable_sort(nested.begin(), nested.end(), [](const auto& a, const auto& b) {
            int oa = a.first->overrideSorting ? a.first->sortingOrder : 0;
            int ob = b.first->overrideSorting ? b.first->sortingOrder : 0;
            return oa < ob;
        });
        for (auto& [n, cl] : nested) Canvas(n, cl);
    }
    void Node(GameObject* go, engine::Canvas* canvas, bool raycastable, int clip,
              std::vector<std::pair<engine::Canvas*, int>>& nested) {
        if (!go->activeSelf()) return;
        bool masks = false;
        for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
            Component* comp = go->ComponentAt(i);
            // Looked for before any graphic is added, so a nested canvas takes its whole object
            // along, own graphics included, and this walk leaves its children alone.
            if (auto* other = dynamic_cast<engine::Canvas*>(comp); other && other != canvas) {
                nested.emplace_back(other, clip);
                return;
            }
        }
        for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
            Component* comp = go->ComponentAt(i);
            if (auto* g = dynamic_cast<Graphic*>(comp); g && g->enabled()) {
                c.items.push_back(UiDrawItem{g, canvas, std::nullopt, raycastable});
                c.itemClips.push_back(clip);
            } else if (auto* m = dynamic_cast<RectMask2D*>(comp); m && m->enabled()) {
                masks = true;
            }
        }
        // The mask's own graphics were added above with the outer clip, so it cuts its children
        // alone. clip is a by-value parameter, which leaves siblings of this object under the old
        // one.
        if (masks) {
            if (auto* rt = AsRect(go->transform())) {
                c.clips.push_back(ClipNode{rt, clip, std::nullopt});
                clip = static_cast<int>(c.clips.size()) - 1;
            }
        }
        for (std::size_t i = 0; i < go->ChildCount(); ++i)
            Node(go->ChildAt(i), canvas, raycastable, clip, nested);
    }
};

// Sorting fields are plain and move no version, so this digest is how DrawList notices a change in
// them. It covers nested canvases too.
std::size_t CanvasOrder() {
    std::size_t h = 0;
    for (Canvas* c : Canvases()) {
        Mix(h, static_cast<std::size_t>(c->sortingOrder));
        Mix(h, c->overrideSorting ? 1 : 0);
    }
    return h;
}

}  // namespace

// Turns a rectangle with y up into one with y down. The far edge becomes the top: y 1000 and
// height 600 on a 1920 high target start at row 1920 - 1000 - 600 = 320.
RectF ToTarget(const Rect& r, float targetHeight) {
    return RectF{r.x, targetHeight - r.y - r.height, r.width, r.height};
}

// May be called repeatedly, and SetRenderer does so each time: a hook that is still connected
// isn't added twice.
void UiSystem::Install() {
    State& s = S();
    InstallPlaceholderLabels();
    if (!s.inputHook.Connected()) {
        Input::InstallHook();
        s.inputHook = FrameHooks::Add(FramePhase::Input, HookPriority::kUiPointerEvents,
                                      [] { EventSystem::Process(); });
    }
    if (!s.renderHook.Connected())
        s.renderHook = FrameHooks::Add(FramePhase::Render, HookPriority::kDrawFrame,
                                       [] { Graphics::RenderFrame(); });
}

void UiSystem::UpdateLayout() {
    LayoutPass(true);
}

void UiSystem::UpdateLayoutIfChanged() {
    LayoutPass(false);
}

// Lays out nothing itself. The next pass sees contentVersion differ from laidContent and runs.
void UiSystem::SetLayoutDirty() {
    ++C().contentVersion;
}

// Works in two stages: a change in the canvas trees or their sorting rebuilds the list, and a
// moved transform recomputes the clips. The reference is to the shared cache, so its contents
// change with the next rebuild.
const std::vector<UiDrawItem>& UiSystem::DrawList() {
    Caches& c = C();
    const std::size_t order = CanvasOrder();
    if (c.drawFor != UiVersion() || c.drawOrder != order) {
        c.items.clear();
        c.itemClips.clear();
        c.clips.clear();
        Collector collect{c};
        for (Canvas* root : RootCanvases()) collect.Canvas(root, -1);
        c.drawFor = UiVersion();
        c.drawOrder = order;
        // New clip nodes have no rectangle yet, so the stage below must run even if no transform
        // moved.
        c.clipsFor = 0;
    }
    if (c.clipsFor != detail::TransformVersion()) {
        // Masks come before the masks and graphics inside them.
        for (ClipNode& n : c.clips)
            n.rect = Intersect(n.parent < 0 ? std::nullopt : c.clips[n.parent].rect,
                               n.mask->WorldRect());
        for (std::size_t i = 0; i < c.items.size(); ++i)
            c.items[i].clip = c.itemClips[i] < 0 ? std::nullopt : c.clips[c.itemClips[i]].rect;
        c.clipsFor = detail::TransformVersion();
    }
    return c.items;
}

void UiSystem::Draw(Renderer& renderer) {
    const float th = static_cast<float>(renderer.Height());
    // What draws under the overlay pages (a full-screen fade) comes before the first of them.
    bool underDrawn = false;
    Canvas* lastCanvas = nullptr;
    int lastOrder = 0;
    for (const auto& item : DrawList()) {
        if (!underDrawn) {
            if (item.canvas != lastCanvas) {
                lastCanvas = item.canvas;
                lastOrder = item.canvas->rootCanvas()->sortingOrder;
            }
            // Roots are walked in ascending order, so the first item to reach the threshold marks
            // where the pages start.
            if (lastOrder >= Graphics::overlayPageOrder) {
                S().underOverlayPages.Invoke(renderer);
                underDrawn = true;
            }
        }
        Graphic* g = item.graphic;
        auto* rt = AsRect(g->transform());
        if (!rt) continue;
        if (item.clip) {
            if (item.clip->width <= 0 || item.clip->height <= 0) continue;
            renderer.PushClip(ToTarget(*item.clip, th));
        }
        g->Draw(renderer, ToTarget(rt->WorldRect(), th), 1.0f);
        if (item.clip) renderer.PopClip();
    }
    if (!underDrawn) S().underOverlayPages.Invoke(renderer);
}

int UiSystem::PreparePictures(float outputScale) {
    int made = 0;
    detail::World::Get().ForEach(true, [&](GameObject* go) {
        for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
            auto* image = dynamic_cast<Image*>(go->ComponentAt(i));
            if (!image || !image->sprite() || image->sprite()->IsRasterised()) continue;
            image->PrepareSprite(outputScale);
            ++made;
        }
    });
    return made;
}

void UiSystem::Reset() {
    State& s = S();
    s.inputHook.Disconnect();
    s.renderHook.Disconnect();
    s.renderer = nullptr;
    s.drawing = true;
    s.overlay.Clear();
    s.underOverlayPages.Clear();
    Graphics::overlayPageOrder = 1000;
    Graphics::clearColor = Color::Black();
}

Color Graphics::clearColor = Color::Black();

// The pointer is kept, not owned, so the renderer must outlive its use here; null detaches it and
// RenderFrame then does nothing.
void Graphics::SetRenderer(Renderer* renderer) {
    S().renderer = renderer;
    UiSystem::Install();
}
Renderer* Graphics::renderer() {
    return S().renderer;
}
Event<Renderer&>& Graphics::onOverlay() {
    return S().overlay;
}
int Graphics::overlayPageOrder = 1000;
Event<Renderer&>& Graphics::onUnderOverlayPages() {
    return S().underOverlayPages;
}

void Graphics::SetDrawing(bool on) {
    S().drawing = on;
}

void Graphics::RenderFrame() {
    Renderer* r = S().renderer;
    if (!r || !S().drawing) return;
    r->BeginFrame(clearColor);
    DrawWorld(*r);
    // The UI may have changed since input was handled, so the layout is checked again before its
    // rectangles are drawn.
    UiSystem::UpdateLayoutIfChanged();
    UiSystem::Draw(*r);
    S().overlay.Invoke(*r);
    r->EndFrame();
}

// ---- pointer routing ----

namespace {
// One finger from press to release. Objects are held through Ref and read with Get, as handlers
// may destroy them between events.
struct PointerState {
    PointerEventData data;
    Ref<GameObject> hit;    // object the press hit
    Ref<GameObject> click;  // object of the click handler found from it
    Ref<GameObject> drag;   // object of the drag handler found from it
    Ref<GameObject> hovered;
    // Set when the press hit no graphic. It holds until release, so a finger that slides onto the
    // UI sends it nothing.
    bool world = false;
    bool dragging = false;
    bool clickEligible = true;
};

struct EventState {
    std::map<int, PointerState> pointers;
    Event<const WorldTap&> worldTap;
    Ref<GameObject> selected;
};
EventState& E() {
    static EventState s;
    return s;
}
const StaticReset eventReset{"EventSystem", [] { EventSystem::Reset(); }};

// The handler is found by interface, then cast across to Component to learn its object, so each
// handler interface used here must be implemented by a Component.
template <typename H>
GameObject* HandlerGo(GameObject* from) {
    H* h = EventSystem::FindHandler<H>(from);
    return h ? dynamic_cast<Component*>(h)->gameObject() : nullptr;
}

template <typename H, typename Fn>
void Send(GameObject* from, Fn&& fn) {
    if (!from) return;
    if (H* h = EventSystem::FindHandler<H>(from)) fn(*h);
}

// A click goes to every handler on the object that takes it: a tab's toggle and the
// component beside it that watches its taps both hear the one tap.
template <typename H, typename Fn>
void SendToEvery(GameObject* from, Fn&& fn) {
    H* first = from ? EventSystem::FindHandler<H>(from) : nullptr;
    if (!first) return;
    GameObject* go = EventSystem::HandlerObject(dynamic_cast<Component*>(first));
    // Collected before any is called, since a handler may add or remove components, and tested
    // again just before its turn in case an earlier one destroyed or disabled it.
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < go->ComponentCount(); ++i)
        if (Component* c = go->ComponentAt(i); dynamic_cast<H*>(c)) handlers.emplace_back(c);
    for (const Ref<Component>& c : handlers)
        if (c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c.Get()));
}

GameObject* HitObject(Vector2 p) {
    Graphic* g = EventSystem::RaycastTopmost(p);
    return g ? g->gameObject() : nullptr;
}

bool IsInChain(GameObject* go, GameObject* ancestor) {
    for (GameObject* o = go; o; o = o->parentObject())
        if (o == ancestor) return true;
    return false;
}
}  // namespace

Graphic* EventSystem::RaycastTopmost(Vector2 p) {
    const auto& list = UiSystem::DrawList();
    // Reverse of painting order, so the graphic seen on top is asked first.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!it->raycastable) continue;
        Graphic* g = it->graphic;
        if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
        if (it->clip && !it->clip->Contains(p)) continue;
        if (g->Raycast(p)) return g;
    }
    return nullptr;
}

Event<const WorldTap&>& EventSystem::worldTap() {
    return E().worldTap;
}
bool EventSystem::IsWorldTouch(int id) {
    auto it = E().pointers.find(id);
    return it != E().pointers.end() && it->second.world;
}
GameObject* EventSystem::currentSelected() {
    return E().selected.Get();
}
void EventSystem::SetSelected(GameObject* go) {
    E().selected = go;
}
void EventSystem::Reset() {
    E().pointers.clear();
    E().worldTap.Clear();
    E().selected.Reset();
}

void EventSystem::Process() {
    auto& s = E();
    if (Input::touches().empty() && s.pointers.empty()) return;
    // Hit tests use the rectangles, so they must be current before the first one.
    UiSystem::UpdateLayoutIfChanged();
    for (const Touch& t : Input::touches()) {
        Vector2 pos{t.position.x, t.position.y};
        if (t.phase == TouchPhase::Began) {
            PointerState st;
            st.data.pointerId = t.fingerId;
            st.data.position = st.data.pressPosition = pos;
            GameObject* hit = HitObject(pos);
            // A press outside the selected object drops the selection; one on the object or on
            // something below it in the tree keeps it.
            if (GameObject* sel = s.selected.Get(); sel && (!hit || !IsInChain(hit, sel)))
                s.selected.Reset();
            if (!hit) {
                st.world = true;
                // Stored before the event goes out, so a listener that asks IsWorldTouch for this
                // finger gets true.
                s.pointers[t.fingerId] = st;
                s.worldTap.Invoke(WorldTap{t.fingerId, pos});
                continue;
            }
            st.hit = hit;
            st.hovered = hit;
            st.data.pointerCurrentRaycast = hit;
            st.click = HandlerGo<IPointerClickHandler>(hit);
            st.drag = HandlerGo<IDragHandler>(hit);
            GameObject* down = HandlerGo<IPointerDownHandler>(hit);
            st.data.pointerPress = down ? down : st.click.Get();
            s.pointers[t.fingerId] = st;
            // Handlers are given the data in the map, not the local st, so one data object serves
            // the whole gesture.
            PointerState& ps = s.pointers[t.fingerId];
            Send<IPointerEnterHandler>(hit, [&](auto& h) { h.OnPointerEnter(ps.data); });
            Send<IPointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(ps.data); });
            continue;
        }
        auto it = s.pointers.find(t.fingerId);
        if (it == s.pointers.end()) continue;
        PointerState& ps = it->second;
        ps.data.delta = {t.deltaPosition.x, t.deltaPosition.y};
        ps.data.position = pos;
        if (ps.world) {
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
                s.pointers.erase(it);
            continue;
        }
        if (t.phase == TouchPhase::Moved) {
            GameObject* now = HitObject(pos);
            ps.data.pointerCurrentRaycast = now;
            if (now != ps.hovered.Get()) {
                Send<IPointerExitHandler>(ps.hovered.Get(),
                                          [&](auto& h) { h.OnPointerExit(ps.data); });
                ps.hovered = now;
                Send<IPointerEnterHandler>(now, [&](auto& h) { h.OnPointerEnter(ps.data); });
            }
            // Measured from the press point, not from the last event, so slow movement adds up.
            // Once dragging is set this block is passed over, and the move that starts a drag also
            // goes on to OnDrag below.
            if (ps.drag && !ps.dragging &&
                (pos - ps.data.pressPosition).Magnitude() >= kDragThreshold) {
                ps.dragging = ps.data.dragging = true;
                // A drag of something else (a scroll view) drops the press of a button in it.
                if (ps.click.Get() != ps.drag.Get()) ps.clickEligible = false;
                Send<IBeginDragHandler>(ps.drag.Get(), [&](auto& h) { h.OnBeginDrag(ps.data); });
            }
            if (ps.dragging) Send<IDragHandler>(ps.drag.Get(), [&](auto& h) { h.OnDrag(ps.data); });
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            GameObject* now = HitObject(pos);
            ps.data.pointerCurrentRaycast = now;
            Send<IPointerUpHandler>(ps.hit.Get(), [&](auto& h) { h.OnPointerUp(ps.data); });
            // A click needs the release to resolve to the same handler object: pressed on a
            // button's label and released on its background still clicks. A cancelled touch gets
            // the up, drag end and exit but no click.
            if (t.phase == TouchPhase::Ended && ps.clickEligible && ps.click && now &&
                HandlerGo<IPointerClickHandler>(now) == ps.click.Get()) {
                SendToEvery<IPointerClickHandler>(ps.click.Get(),
                                                  [&](auto& h) { h.OnPointerClick(ps.data); });
            }
            if (ps.dragging)
                Send<IEndDragHandler>(ps.drag.Get(), [&](auto& h) { h.OnEndDrag(ps.data); });
            Send<IPointerExitHandler>(ps.hovered.Get(), [&](auto& h) { h.OnPointerExit(ps.data); });
            // Comes last because ps refers to this entry.
            s.pointers.erase(it);
        }
    }
}

}  // namespace ashvale::engine
