/*
 * Canvas lookups walk the parent links on each call and cache nothing, so a reparented object
 * finds its new canvas at the next call. Scaling goes through the outermost canvas and the current
 * screen size, whichever nested canvas is asked. Enabling a canvas installs the UI system, and
 * changes of its active state are passed to ActiveSet<Canvas>.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/active_set.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace ashvale::engine {

bool Canvas::isRootCanvas() const {
    GameObject* go = gameObject();
    for (GameObject* p = go ? go->parentObject() : nullptr; p; p = p->parentObject())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    GameObject* go = gameObject();
    // Does not stop at the first canvas found: the last match is the outermost one.
    for (GameObject* p = go ? go->parentObject() : nullptr; p; p = p->parentObject())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    auto* self = const_cast<Canvas*>(this);
    Canvas* root = self->rootCanvas();
    // A scaler on a nested canvas has no effect. With none on the root, or a disabled one, a
    // canvas unit is one pixel.
    if (auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScale(static_cast<float>(Screen::width()),
                                    static_cast<float>(Screen::height()));
    return 1;
}

void Canvas::OnActiveStateChanged(bool active) {
    ActiveSet<Canvas>::Update(this, active);
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::UpdateLayout();
}

void Canvas::OnEnable() {
    UiSystem::Install();
}

float CanvasScaler::ComputeScale(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float lw = std::log2(screenWidth / referenceResolution.x);
    float lh = std::log2(screenHeight / referenceResolution.y);
    // Blending logarithms gives a geometric mean of the two ratios. A 2160 x 1920 screen against
    // 1080 x 1920 has lw = 1 and lh = 0, so a match of 0 gives 2, 1 gives 1 and 0.5 gives about
    // 1.41.
    return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

GameObject* CreateRootCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create<RectTransform>(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    UiSystem::UpdateLayout();
    return go;
}

GameObject* CreateUiObject(const std::string& name, Transform* parent) {
    return GameObject::Create<RectTransform>(name, parent);
}

RectTransform* Graphic::rectTransform() const {
    return AsRect(transform());
}

Canvas* Graphic::canvas() const {
    // Starts at the object itself, so a graphic beside a canvas belongs to that canvas.
    for (GameObject* o = gameObject(); o; o = o->parentObject())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    auto* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

}  // namespace ashvale::engine
