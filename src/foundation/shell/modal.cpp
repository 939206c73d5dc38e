/*
 * Keeps windows as siblings in one layer, where a later sibling lies on top, and moves one shared
 * background to just below the topmost active window. Init finds the layer and builds the
 * background. Open puts a window on top and hooks its DisableListener, so that hiding the window
 * later reaches OnWindowHidden, which places the background again and carries out the destroy
 * flag. The shared state holds Ref handles that are tested before use, because a scene change can
 * destroy the objects behind them.
 */
#include "foundation/shell/modal.h"

#include <algorithm>
#include <vector>

#include "engine/core/resources.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/disable_listener.h"

namespace ashvale {
using namespace engine;

namespace {
struct State {
    Ref<Transform> layer;
    Ref<GameObject> background;
    std::vector<Ref<GameObject>> closeOnBackground;
    std::vector<Ref<GameObject>> destroyWhenHidden;
    // Listeners the layer is attached to, so a window opened again (or a copy of one, whose
    // listener starts without handlers) gets exactly one attachment.
    std::vector<Ref<DisableListener>> attached;
};
State& S() {
    static State s;
    return s;
}
const StaticReset reset{"Modal", [] { Modal::Reset(); }};

void Prune(std::vector<Ref<GameObject>>& set) {
    std::erase_if(set, [](const Ref<GameObject>& r) { return !r; });
}
bool Contains(const std::vector<Ref<GameObject>>& set, const GameObject* o) {
    // A null object is never a member. Without this test it could match a handle whose object is
    // gone.
    return o && std::any_of(set.begin(), set.end(),
                            [o](const Ref<GameObject>& r) { return r.Get() == o; });
}
// Dead handles are dropped on the way in, so windows destroyed elsewhere do not pile up, and a
// window already present is not added twice.
void Add(std::vector<Ref<GameObject>>& set, GameObject* o) {
    Prune(set);
    if (!Contains(set, o)) set.emplace_back(o);
}
void Remove(std::vector<Ref<GameObject>>& set, const GameObject* o) {
    std::erase_if(set, [o](const Ref<GameObject>& r) { return !r || r.Get() == o; });
}
}  // namespace

void Modal::Reset() {
    S() = State{};
}

void Modal::Init(Transform* canvas) {
    if (!canvas) {
        Log::Error("[Modal](Init) 找不到主Canvas。");
        return;
    }
    GameObject* go = canvas->gameObject();
    if (!go->GetComponent<Canvas>()) {
        Log::Error("[Modal](Init) 找不到主Canvas。");
        return;
    }
    if (!go->GetComponent<CanvasScaler>()) {
        Log::Error("[Modal](Init) 找不到主Canvas Scaler。");
        return;
    }
    if (!go->GetComponent<GraphicRaycaster>()) {
        Log::Error("[Modal](Init) 找不到主Graphic Raycaster。");
        return;
    }
    Transform* layer = canvas->Find(kLayerName);
    if (!layer) {
        Log::Errorf("[Modal](Init) 找不到Modal层: '{}' has no child '{}'", go->name, kLayerName);
        return;
    }
    GameObject* bgTemplate = Resources::Load(kBackgroundPath);
    if (!bgTemplate) {
        Log::Errorf("[Modal](Init) 找不到资源：{}", kBackgroundPath);
        return;
    }
    auto& s = S();
    // Initialising the same layer again must not leave a second background behind.
    if (s.background && s.background->transform()->parent() == layer)
        DestroyImmediate(s.background.Get());
    // Only a background in this same layer is replaced. When the layer belongs to another canvas,
    // the previous background stays where it is, and windows open there are not moved over.
    s.layer = layer;
    GameObject* bg = Instantiate(bgTemplate, layer, false);
    auto* element = bg->GetComponent<LayoutElement>();
    if (!element) element = bg->AddComponent<LayoutElement>();
    // Keeps a layout group on the layer from placing or sizing the background as if it were a
    // window.
    element->ignoreLayout = true;
    bg->SetActive(false);
    auto* button = bg->GetComponent<Button>();
    if (!button) button = bg->AddComponent<Button>();
    button->transition = Selectable::Transition::None;
    button->onClick.AddListener([] { Modal::OnBackgroundClicked(); });
    s.background = bg;
}

bool Modal::IsInitialized() {
    return S().layer && S().background;
}

Transform* Modal::ModalCanvasTrans() {
    return S().layer.Get();
}

GameObject* Modal::Background() {
    return S().background.Get();
}

bool Modal::IsCloseOnBackground(const GameObject* window) {
    return Contains(S().closeOnBackground, window);
}

bool Modal::IsDestroyWhenHidden(const GameObject* window) {
    return Contains(S().destroyWhenHidden, window);
}

void Modal::Open(GameObject* window, bool closeOnBackground, bool destroyWhenHidden) {
    if (!window) throw std::invalid_argument("Modal::Open: no window");
    auto& s = S();
    if (!IsInitialized()) {
        Log::Errorf("[Modal](Open) 模态层未初始化，无法打开窗口 '{}'", window->name);
        return;
    }
    Transform* t = window->transform();
    t->SetParent(s.layer.Get(), false);
    // The background goes last and then the window goes last, which leaves them adjacent even when
    // the window was already in the layer. Opening A again from [A, BG, B] gives [A, B, BG] and
    // then [B, BG, A].
    s.background->transform()->SetAsLastSibling();
    t->SetAsLastSibling();

    auto* listener = window->GetComponent<DisableListener>();
    if (!listener) listener = window->AddComponent<DisableListener>();
    std::erase_if(s.attached, [](const Ref<DisableListener>& r) { return !r; });
    const bool attached = std::any_of(s.attached.begin(), s.attached.end(),
                                      [listener](const auto& r) { return r.Get() == listener; });
    if (!attached) {
        // The listener lives as long as the window's own event.
        static_cast<void>(
            listener->Disabled.Connect([](Transform* hidden) { Modal::OnWindowHidden(hidden); }));
        s.attached.emplace_back(listener);
    }

    s.background->SetActive(true);
    window->SetActive(true);
    // A false flag adds nothing and also removes nothing: a window that is still in a set from an
    // earlier call keeps that behaviour.
    if (closeOnBackground) Add(s.closeOnBackground, window);
    if (destroyWhenHidden) Add(s.destroyWhenHidden, window);
}

void Modal::Open(Component* window, bool closeOnBackground, bool destroyWhenHidden) {
    if (!window) throw std::invalid_argument("Modal::Open: no window");
    Open(window->gameObject(), closeOnBackground, destroyWhenHidden);
}

GameObject* Modal::Open(const std::string& path, bool closeOnBackground, bool destroyWhenHidden) {
    // Checked before loading, so a refused call leaves no stray copy of the template behind.
    if (!IsInitialized()) {
        Log::Errorf("[Modal](Open) 模态层未初始化，无法打开 '{}'", path);
        return nullptr;
    }
    GameObject* tmpl = Resources::Load(path);
    if (!tmpl) {
        Log::Errorf("[Modal](Open) 找不到资源：{}", path);
        return nullptr;
    }
    GameObject* window = Instantiate(tmpl);
    Open(window, closeOnBackground, destroyWhenHidden);
    return window;
}

void Modal::OnWindowHidden(Transform* hidden) {
    auto& s = S();
    GameObject* hiddenObj = hidden ? hidden->gameObject() : nullptr;
    // While the canvas itself is being torn down (a scene change) there is nothing to
    // rearrange: every window goes with it.
    const bool tearingDown = !s.layer || !s.background ||
                             s.layer->gameObject()->IsDestroyPending() ||
                             s.background->IsDestroyPending();
    if (!tearingDown) {
        Transform* layer = s.layer.Get();
        GameObject* bg = s.background.Get();
        GameObject* top = nullptr;
        // Searches from the top down. The window being hidden is still a child of the layer, so it
        // is skipped by identity, and the background must not be taken for a window.
        for (int i = layer->childCount() - 1; i >= 0; --i) {
            GameObject* c = layer->GetChild(i)->gameObject();
            if (c == hiddenObj || c == bg) continue;
            if (c->activeSelf()) {
                top = c;
                break;
            }
        }
        if (!top) {
            bg->SetActive(false);
        } else {
            // Moving the background to the end first takes it out from below the target, so the
            // index read next is the one it should take. With [BG, A, B] and A on top, A is at 1
            // and going there directly would give [A, BG, B]; going last first gives [A, B, BG], A
            // is at 0, and the result is [BG, A, B].
            bg->transform()->SetAsLastSibling();
            bg->transform()->SetSiblingIndex(top->transform()->GetSiblingIndex());
        }
    }
    // This runs during teardown too. The entry is removed before the destroy request, so a further
    // hide event for the same window does not request it again.
    if (hiddenObj && Contains(s.destroyWhenHidden, hiddenObj)) {
        Remove(s.destroyWhenHidden, hiddenObj);
        Destroy(hiddenObj);
    }
}

void Modal::OnBackgroundClicked() {
    auto& s = S();
    if (!s.layer || !s.background) return;
    Transform* layer = s.layer.Get();
    // Starts just above the background and goes upward, so windows below it are not considered.
    for (int i = s.background->transform()->GetSiblingIndex() + 1; i < layer->childCount(); ++i) {
        GameObject* c = layer->GetChild(i)->gameObject();
        if (c->activeSelf() && Contains(s.closeOnBackground, c)) {
            Remove(s.closeOnBackground, c);
            // Hiding the window runs OnWindowHidden, which reorders the layer. The loop index is
            // stale after that, so the method returns at once and one click closes at most one
            // window.
            c->SetActive(false);
            return;
        }
    }
}

// A null window is accepted and still hides the background. When another window remains active,
// OnWindowHidden moves the background under it, but the background stays inactive until the next
// Open.
void Modal::Close(GameObject* window) {
    if (window) window->SetActive(false);
    if (S().background) S().background->SetActive(false);
}

void Modal::Close(Component* window) {
    Close(window ? window->gameObject() : nullptr);
}

}  // namespace ashvale
