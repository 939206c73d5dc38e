#pragma once
// Helpers for UI tests: a canvas in a headless world and taps fed through Input.
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/testing/world_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ashvale::engine::testing {

class UiFixture : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        canvas = CreateRootCanvas("Canvas");
    }
    RectTransform* CanvasRect() const { return static_cast<RectTransform*>(canvas->transform()); }

    // A child with a rect at (x, y) (lower-left, screen pixels) and a size, anchored at
    // the parent's lower-left corner.
    static GameObject* Box(const std::string& name, Transform* parent, float x, float y, float w,
                           float h, bool image = true) {
        GameObject* go = CreateUiObject(name, parent);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        if (image) go->AddComponent<Image>();
        return go;
    }

    void Tap(float x, float y, int id = 0) {
        Input::Feed(input_events::PointerDown{id, {x, y}});
        Frames(1);
        Input::Feed(input_events::PointerUp{id, {x, y}});
        Frames(1);
    }

    GameObject* canvas = nullptr;
};

}  // namespace ashvale::engine::testing
