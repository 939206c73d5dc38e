// Cut-out parts draw with their pivot on the object's position and turn around it, also
// under a mirrored parent (a character facing left).
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

class SpritePivot : public testing::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->orthographicSize = 5;  // 200 px over 10 units: 20 px per unit
        cam->backgroundColor = Color::Black();
        auto bitmap = Bitmap::Create(40, 20);  // 2 x 1 units
        SDL_FillRect(bitmap->Surface(), nullptr, 0xFFFFFFFF);
        sprite = Sprite::FromBitmap("part", bitmap);
        sprite->pixelsPerUnit = 20;
    }
    bool Lit(int x, int y) {
        renderer.BeginFrame(Color::Black());
        DrawWorld(renderer);
        renderer.EndFrame();
        return (renderer.ReadPixels()->PixelRGBA(x, y) >> 8) != 0;  // any colour, alpha aside
    }
    SpriteRenderer* Part(Transform* parent, Vector2 pivot, float rotation) {
        auto* go = GameObject::Create("Part", parent);
        go->transform()->SetLocalRotation(rotation);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->pivot = pivot;
        return sr;
    }
    SdlRenderer renderer{200, 200};
    std::shared_ptr<Sprite> sprite;
};

TEST_F(SpritePivot, ThePivotSitsOnThePositionAndRotationTurnsAroundIt) {
    // Pivot at the left end: the bar reaches right of the centre (100, 100).
    SpriteRenderer* sr = Part(nullptr, {0, 0.5f}, 0);
    EXPECT_TRUE(Lit(130, 100));
    EXPECT_FALSE(Lit(70, 100));
    // Turned 90 degrees counter-clockwise around its left end: it points up.
    sr->transform()->SetLocalRotation(90);
    EXPECT_TRUE(Lit(100, 70));
    EXPECT_FALSE(Lit(130, 100));
    EXPECT_FALSE(Lit(100, 130));
}

TEST_F(SpritePivot, AMirroredParentMirrorsThePivotAndTheTurn) {
    auto* body = GameObject::Create("Body");
    body->transform()->SetLocalScale({-1, 1, 1});                  // facing left
    SpriteRenderer* arm = Part(body->transform(), {0, 0.5f}, 45);  // up-right when facing right
    EXPECT_FLOAT_EQ(DrawAngle(*arm->transform()), -45);
    EXPECT_TRUE(Lit(80, 80));    // up-left of the centre
    EXPECT_FALSE(Lit(120, 80));  // not up-right
    EXPECT_FALSE(Lit(80, 120));
}

}  // namespace
}  // namespace ashvale::engine
