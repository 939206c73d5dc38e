/*
 * Builds the badge template and puts copies of it under widgets. AddTo starts from kTemplate and
 * takes the path in the published tables instead when they name one.
 */
#include "foundation/shell/red_point.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/table_registry.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/text/common_utils.h"

namespace ashvale::RedPoint {
using namespace engine;

GameObject* BuildTemplate() {
    GameObject* root = GameObject::Create<RectTransform>("Red Point");
    UiKit::MakeBadge(root);
    root->AddComponent<kit::LayoutMark>()->overlaps = true;  // a badge lies over its widget
    return root;
}

GameObject* AddTo(GameObject* parent) {
    std::string path = kTemplate;
    if (TableRegistry::IsPublished()) {
        const std::string& configured = TableRegistry::Current().GetConfig().redPoint;
        // Templates are registered without an extension, so a configured "Prefabs/UI/Red
        // Point.prefab" has to lose its ending before the load.
        if (!configured.empty()) path = CommonUtils::GetPathWithoutExtension(configured);
    }
    GameObject* tmpl = Resources::Load(path);
    if (!tmpl) return nullptr;
    GameObject* point = Instantiate(tmpl, parent->transform());
    // The copy starts hidden; the caller activates it when there is something to mark.
    point->SetActive(false);
    return point;
}

}  // namespace ashvale::RedPoint
