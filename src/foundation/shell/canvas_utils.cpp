#include "foundation/shell/canvas_utils.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace ashvale {
using namespace engine;

void CanvasUtils::SetCanvasActive(GameObject* obj, bool active) {
    if (!obj) return;
    SetCanvasEnabled(obj->GetComponent<Canvas>(), obj->GetComponent<GraphicRaycaster>(), active);
}

void CanvasUtils::SetCanvasActive(Component* component, bool active) {
    if (component) SetCanvasActive(component->gameObject(), active);
}

void CanvasUtils::SetCanvasEnabled(Canvas* canvas, GraphicRaycaster* raycaster, bool enabled) {
    if (canvas) canvas->SetEnabled(enabled);
    if (raycaster) raycaster->SetEnabled(enabled);
}

void TransformExtensions::DestroyChild(Transform* transform, int index) {
    if (!transform) throw std::invalid_argument("TransformExtensions::DestroyChild: no transform");
    const int count = transform->childCount();
    if (index < 0 || index >= count)
        throw std::out_of_range(fmt::format(
            "TransformExtensions::DestroyChild: index {} outside the {} children of '{}'", index,
            count, transform->gameObject()->name));
    Destroy(transform->GetChild(index)->gameObject());
}

void TransformExtensions::DestroyChilds(Transform* transform) {
    if (!transform) throw std::invalid_argument("TransformExtensions::DestroyChilds: no transform");
    std::vector<GameObject*> children;
    children.reserve(static_cast<std::size_t>(transform->childCount()));
    for (int i = 0; i < transform->childCount(); ++i)
        children.push_back(transform->GetChild(i)->gameObject());
    for (GameObject* c : children) Destroy(c);
}

void ObjectExtensions::DestroyChild(GameObject* obj, int index) {
    if (!obj) throw std::invalid_argument("ObjectExtensions::DestroyChild: no object");
    TransformExtensions::DestroyChild(obj->transform(), index);
}

void ObjectExtensions::DestroyChilds(GameObject* obj) {
    if (!obj) throw std::invalid_argument("ObjectExtensions::DestroyChilds: no object");
    TransformExtensions::DestroyChilds(obj->transform());
}

namespace ui_place {

engine::GameObject* Child(const std::string& name, engine::GameObject* parent,
                          engine::Vector2 anchorMin, engine::Vector2 anchorMax, float left,
                          float bottom, float right, float top) {
    engine::GameObject* go = engine::CreateUiObject(name, parent->transform());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetOffsetMin({left, bottom});
    rt->SetOffsetMax({-right, -top});
    return go;
}

engine::GameObject* Fill(const std::string& name, engine::GameObject* parent, float inset) {
    return Child(name, parent, {0, 0}, {1, 1}, inset, inset, inset, inset);
}

engine::GameObject* At(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                       float x, float y, float w, float h) {
    engine::GameObject* go = engine::CreateUiObject(name, parent->transform());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return go;
}

engine::GameObject* Root(const std::string& name, float width, float height) {
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>(name);
    auto* rt = static_cast<engine::RectTransform*>(root->transform());
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({width, height});
    rt->SetAnchoredPosition({0, 0});
    return root;
}

}  // namespace ui_place

}  // namespace ashvale
