/*
 * Switches a canvas and its raycaster together, and destroys children of a transform. The canvas
 * functions ignore null arguments, while the destroy functions throw on them. Calls made with a
 * game object go on to the transform versions, which check the index and request the deferred
 * destroys.
 */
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
    // The raycaster goes with the canvas so that a hidden canvas takes no clicks; the game object
    // itself stays active.
    if (canvas) canvas->SetEnabled(enabled);
    if (raycaster) raycaster->SetEnabled(enabled);
}

void TransformExtensions::DestroyChild(Transform* transform, int index) {
    if (!transform) throw std::invalid_argument("TransformExtensions::DestroyChild: no transform");
    const int count = transform->childCount();
    // With 3 children the valid indexes are 0 to 2; -1 and 3 both throw, and a transform without
    // children rejects every index.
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

}  // namespace ashvale
