#include "engine/ui/ui_system.h"

#include <algorithm>
#include <map>

#include "engine/core/game_object.h"
#include "engine/frame_hooks.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen.h"

namespace ashvale::engine {
namespace {

struct State {
    ScopedConnection inputHook, renderHook;
    Renderer* renderer = nullptr;
    Event<Renderer&> overlay;
    Event<Renderer&> underOverlayPages;
};
State& S() {
    static State s;
    return s;
}
const StaticReset reset{"UiSystem", [] { UiSystem::Reset(); }};

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void LayoutNode(GameObject* go) {
    if (!go->activeSelf()) return;
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        if (auto* f = go->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->SetLayout();
        if (auto* g = go->GetComponent<HorizontalOrVerticalLayoutGroup>(); g && g->enabled())
            g->SetLayout();
        rt->RefreshLocalPosition();
    }
    for (std::size_t i = 0; i < go->ChildCount(); ++i) LayoutNode(go->ChildAt(i));
}

bool HasRaycaster(Canvas* c) {
    auto* r = c->GetComponent<GraphicRaycaster>();
    return r && r->enabled();
}

void CollectCanvas(Canvas* canvas, const std::optional<Rect>& clip, std::vector<UiDrawItem>& out);

void CollectNode(GameObject* go, Canvas* canvas, std::optional<Rect> clip,
                 std::vector<UiDrawItem>& items,
                 std::vector<std::pair<Canvas*, std::optional<Rect>>>& nested) {
    if (!go->activeSelf()) return;
    if (auto* c = go->GetComponent<Canvas>(); c && c != canvas) {
        nested.emplace_back(c, clip);
        return;
    }
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (g->enabled()) items.push_back(UiDrawItem{g, canvas, clip, HasRaycaster(canvas)});
    }
    if (auto* m = go->GetComponent<RectMask2D>(); m && m->enabled()) {
        if (auto* rt = dynamic_cast<RectTransform*>(go->transform()))
            clip = Intersect(clip, rt->WorldRect());
    }
    for (std::size_t i = 0; i < go->ChildCount(); ++i)
        CollectNode(go->ChildAt(i), canvas, clip, items, nested);
}

void CollectCanvas(Canvas* canvas, const std::optional<Rect>& clip, std::vector<UiDrawItem>& out) {
    // A disabled canvas hides its whole subtree, nested canvases included.
    if (!canvas->enabled() || !canvas->gameObject()->activeInHierarchy()) return;
    std::vector<std::pair<Canvas*, std::optional<Rect>>> nested;
    CollectNode(canvas->gameObject(), canvas, clip, out, nested);
    std::stable_sort(nested.begin(), nested.end(), [](const auto& a, const auto& b) {
        int oa = a.first->overrideSorting ? a.first->sortingOrder : 0;
        int ob = b.first->overrideSorting ? b.first->sortingOrder : 0;
        return oa < ob;
    });
    for (auto& [c, cl] : nested) CollectCanvas(c, cl, out);
}

}  // namespace

RectF ToTarget(const Rect& r, float targetHeight) {
    return RectF{r.x, targetHeight - r.y - r.height, r.width, r.height};
}

void UiSystem::Install() {
    State& s = S();
    if (!s.inputHook.Connected()) {
        Input::InstallHook();
        s.inputHook = FrameHooks::Add(FramePhase::Input, [] { EventSystem::Process(); });
    }
    if (!s.renderHook.Connected())
        s.renderHook = FrameHooks::Add(FramePhase::Render, [] { Graphics::RenderFrame(); });
}

void UiSystem::UpdateLayout() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    for (Canvas* c : RootCanvases()) {
        auto* rt = dynamic_cast<RectTransform*>(c->transform());
        if (!rt) continue;
        float scale = c->scaleFactor();
        if (scale <= 0) scale = 1;
        rt->SetSizeDelta({w / scale, h / scale});
        if (rt->localScale() != Vector3{scale, scale, 1}) rt->SetLocalScale({scale, scale, 1});
        Vector3 centre{w / 2, h / 2, 0};
        if (rt->position() != centre) rt->SetPosition(centre);
        // Twice: a text's preferred height needs the width its group gave it first.
        LayoutNode(c->gameObject());
        LayoutNode(c->gameObject());
    }
}

std::vector<UiDrawItem> UiSystem::DrawList() {
    std::vector<UiDrawItem> out;
    for (Canvas* c : RootCanvases()) CollectCanvas(c, std::nullopt, out);
    return out;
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
            if (lastOrder >= Graphics::overlayPageOrder) {
                S().underOverlayPages.Invoke(renderer);
                underDrawn = true;
            }
        }
        Graphic* g = item.graphic;
        auto* rt = g->rectTransform();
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

void UiSystem::Reset() {
    State& s = S();
    s.inputHook.Disconnect();
    s.renderHook.Disconnect();
    s.renderer = nullptr;
    s.overlay.Clear();
    s.underOverlayPages.Clear();
    Graphics::overlayPageOrder = 1000;
    Graphics::clearColor = Color::Black();
}

Color Graphics::clearColor = Color::Black();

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

void Graphics::RenderFrame() {
    Renderer* r = S().renderer;
    if (!r) return;
    r->BeginFrame(clearColor);
    DrawWorld(*r);
    UiSystem::UpdateLayout();
    UiSystem::Draw(*r);
    S().overlay.Invoke(*r);
    r->EndFrame();
}

// ---- pointer routing ----

namespace {
struct PointerState {
    PointerEventData data;
    Ref<GameObject> hit;    // object the press hit
    Ref<GameObject> click;  // object of the click handler found from it
    Ref<GameObject> drag;   // object of the drag handler found from it
    Ref<GameObject> hovered;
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
    auto list = UiSystem::DrawList();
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
    UiSystem::UpdateLayout();
    for (const Touch& t : Input::touches()) {
        Vector2 pos{t.position.x, t.position.y};
        if (t.phase == TouchPhase::Began) {
            PointerState st;
            st.data.pointerId = t.fingerId;
            st.data.position = st.data.pressPosition = pos;
            GameObject* hit = HitObject(pos);
            if (GameObject* sel = s.selected.Get(); sel && (!hit || !IsInChain(hit, sel)))
                s.selected.Reset();
            if (!hit) {
                st.world = true;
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
            if (t.phase == TouchPhase::Ended && ps.clickEligible && ps.click && now &&
                HandlerGo<IPointerClickHandler>(now) == ps.click.Get()) {
                Send<IPointerClickHandler>(ps.click.Get(),
                                           [&](auto& h) { h.OnPointerClick(ps.data); });
            }
            if (ps.dragging)
                Send<IEndDragHandler>(ps.drag.Get(), [&](auto& h) { h.OnEndDrag(ps.data); });
            Send<IPointerExitHandler>(ps.hovered.Get(), [&](auto& h) { h.OnPointerExit(ps.data); });
            s.pointers.erase(it);
        }
    }
}

}  // namespace ashvale::engine
