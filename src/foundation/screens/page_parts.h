#pragma once
// Placement helpers the code-built pages share: children placed by anchor and size, or
// stretched with insets, labels and icons in the UI kit's type.
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale::page {

inline engine::RectTransform* RT(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

// A child of a given size with its centre at (x, y) from the parent's anchor point.
inline engine::GameObject* At(const std::string& name, engine::GameObject* parent,
                              engine::Vector2 anchor, float x, float y, float w, float h) {
    engine::GameObject* go = engine::CreateUiObject(name, parent->transform());
    engine::RectTransform* rt = RT(go);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return go;
}

// A child stretched over the parent with insets (left, bottom, right, top).
inline engine::GameObject* Fill(const std::string& name, engine::GameObject* parent,
                                float left = 0, float bottom = 0, float right = 0,
                                float top = 0) {
    engine::GameObject* go = engine::CreateUiObject(name, parent->transform());
    engine::RectTransform* rt = RT(go);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetOffsetMin({left, bottom});
    rt->SetOffsetMax({-right, -top});
    return go;
}

// A full-width band at `top` pixels below the parent's top edge, `h` tall, inset at the sides.
inline engine::GameObject* Band(const std::string& name, engine::GameObject* parent, float top,
                                float h, float side) {
    engine::GameObject* go = engine::CreateUiObject(name, parent->transform());
    engine::RectTransform* rt = RT(go);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetOffsetMin({side, -top - h});
    rt->SetOffsetMax({-side, -top});
    return go;
}

inline engine::Text* Label(engine::GameObject* go, float size, engine::Color color,
                           engine::TextAnchor align, bool bold) {
    engine::Text* t = UiKit::Label(go, size, color, align, bold);
    t->SetHorizontalOverflow(engine::Text::Overflow::Overflow);
    return t;
}

// A square icon, rasterised at px x px.
inline engine::Image* Icon(engine::GameObject* go, const std::string& path, int px) {
    return UiKit::Icon(go, path, px, px);
}

}  // namespace ashvale::page
