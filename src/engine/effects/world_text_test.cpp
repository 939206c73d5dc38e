// World texts: bounds that follow the text at once (the floating numbers' overlap test), the
// layout made again only on change, and drawing among the sprites by sorting layer and order.
#include "engine/effects/world_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/sheets.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

class WorldTexts : public testing::WorldFixture {
  protected:
    WorldText* Make(const std::string& text, Vector3 at = {0, 0, 0}, Transform* parent = nullptr) {
        auto* go = GameObject::Create("Bubble", parent);
        go->transform()->SetLocalPosition(at);
        auto* t = go->AddComponent<WorldText>();
        t->SetFontSize(40);
        t->SetText(text);
        return t;
    }
};

TEST_F(WorldTexts, BoundsFollowTheTextAtOnceAndLayoutOnlyOnChange) {
    WorldText* t = Make("12");
    t->gameObject()->SetActive(false);  // measured while hidden, as a bubble waits
    Bounds two = t->bounds();
    EXPECT_GT(two.extents.x, 0.05f);
    EXPECT_GT(two.extents.y, 0.1f);
    EXPECT_EQ(t->layoutCount(), 1);
    t->bounds();
    t->ForceMeshUpdate();
    EXPECT_EQ(t->layoutCount(), 1);  // nothing changed: no new layout

    t->SetText("12345");
    Bounds five = t->bounds();
    EXPECT_EQ(t->layoutCount(), 2);
    EXPECT_NEAR(five.extents.x, two.extents.x * 2.5f, two.extents.x * 0.3f);
    EXPECT_FLOAT_EQ(five.extents.y, two.extents.y);

    // Markup is not measured; an empty text has no extent.
    t->SetText("<color=#FF0000>12</color>");
    EXPECT_FLOAT_EQ(t->bounds().extents.x, two.extents.x);
    t->SetText("");
    EXPECT_EQ(t->bounds().extents, (Vector3{0, 0, 0}));

    // A copy (a bubble made from its template) measures the same.
    t->SetText("12");
    WorldText* copy = Instantiate(t->gameObject())->GetComponent<WorldText>();
    EXPECT_EQ(copy->bounds(), two);
}

struct PlaceCase {
    const char* name;
    TextAnchor alignment;
    Vector2 scale;
    float ppu;
    // Where the position (3, 2) sits on the block: 0 its low side, 0.5 the middle, 1 the high.
    float fx, fy;
    float sizeFactor;  // against the size at scale 1 and 100 pixels per unit
};

class WorldTextPlaces : public WorldTexts, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(WorldTextPlaces, TheBlockSitsOnThePositionByItsAlignment) {
    const PlaceCase& p = GetParam();
    WorldText* plain = Make("+250", {-10, 0, 0});
    Vector3 base = plain->bounds().size();

    auto* root = GameObject::Create("Stage Root");
    root->transform()->SetLocalScale({p.scale.x, p.scale.y, 0});  // the stage's zero depth
    WorldText* t = Make("+250", {3 / p.scale.x, 2 / p.scale.y, 0}, root->transform());
    t->SetAlignment(p.alignment);
    t->SetPixelsPerUnit(p.ppu);
    Bounds b = t->bounds();
    EXPECT_NEAR(b.size().x, base.x * p.sizeFactor, 1e-4);
    EXPECT_NEAR(b.size().y, base.y * p.sizeFactor, 1e-4);
    EXPECT_NEAR(b.min().x + b.size().x * p.fx, 3, 1e-4);
    EXPECT_NEAR(b.min().y + b.size().y * p.fy, 2, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Render, WorldTextPlaces,
    ::testing::Values(PlaceCase{"Centred", TextAnchor::MiddleCenter, {1, 1}, 100, 0.5f, 0.5f, 1},
                      PlaceCase{"UpperLeft", TextAnchor::UpperLeft, {1, 1}, 100, 0, 1, 1},
                      PlaceCase{"LowerRight", TextAnchor::LowerRight, {1, 1}, 100, 1, 0, 1},
                      PlaceCase{"Scaled", TextAnchor::MiddleCenter, {2, 2}, 100, 0.5f, 0.5f, 2},
                      // A mirroring parent moves the block but keeps its size.
                      PlaceCase{"Mirrored", TextAnchor::MiddleLeft, {-1, 1}, 100, 1, 0.5f, 1},
                      PlaceCase{
                          "DenserPixels", TextAnchor::MiddleCenter, {1, 1}, 200, 0.5f, 0.5f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// A floating number is laid out again for each hit: once the text has held texts of these
// shapes, setting and measuring another allocates nothing.
TEST_F(WorldTexts, ANewTextOfAShapeSeenBeforeIsLaidOutWithoutAllocating) {
    if (!testing::kCountsAllocations) GTEST_SKIP() << "the sanitizer runtime owns operator new";
    WorldText* t = Make("");
    t->gameObject()->SetActive(false);
    const std::string texts[] = {"-1234", "-98765", "<color=#FFD700>+250</color>", "Miss",
                                 "<b>Lv.</b> 12\n+5 soul"};
    const std::string next[] = {"-40", "-13579", "<color=#FFD700>+125</color>", "Miss",
                                "<b>Lv.</b> 13\n+6 soul"};
    auto showAll = [&](const std::string(&list)[5]) {
        float width = 0;
        for (const std::string& s : list) {
            t->SetText(s);
            width += t->bounds().size().x;
        }
        return width;
    };
    showAll(texts);
    showAll(texts);  // a short text after the long one hands its lines to the spares
    const int layouts = t->layoutCount();
    testing::AllocationCount count;
    const float width = showAll(next);
    count.Stop();
    EXPECT_EQ(count.Made(), 0);
    EXPECT_EQ(t->layoutCount(), layouts + 5);  // each was laid out, not taken from a cache
    EXPECT_GT(width, 0);
}

TEST_F(WorldTexts, TwoNumbersOverOneAnchorOverlapUntilOneMovesAway) {
    WorldText* first = Make("-120", {1, 1, 0});
    WorldText* second = Make("-95", {1, 1, 0});
    EXPECT_TRUE(first->bounds().Intersects(second->bounds()));
    first->transform()->SetLocalPosition({1, 1 + first->bounds().size().y + 0.01f, 0});
    EXPECT_FALSE(first->bounds().Intersects(second->bounds()));
}

TEST_F(WorldTexts, TheProjectsSortingLayersRunFromBackgroundToOverlay) {
    const char* order[] = {"Background", "Default", "Characters", "Coins",
                           "Effects",    "Texts",   "Overlay"};
    for (int i = 1; i < 7; ++i)
        EXPECT_LT(SortingLayers::IndexOf(order[i - 1]), SortingLayers::IndexOf(order[i]))
            << order[i];
    EXPECT_EQ(SortingLayers::IndexOf("No Such Layer"), SortingLayers::IndexOf("Default"));
}

class WorldTextDrawing : public WorldTexts {
  protected:
    void SetUp() override {
        WorldTexts::SetUp();
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->orthographicSize = 1;  // 200 px over 2 units: 100 px per unit, centre (100, 100)
        cam->backgroundColor = Color::Black();
        auto bitmap = Bitmap::Create(60, 60);
        SDL_FillRect(bitmap->Surface(), nullptr, 0xFFFFFFFF);
        auto sprite = Sprite::FromBitmap("white", bitmap);
        sprite->pixelsPerUnit = 100;
        square = GameObject::Create("Monster")->AddComponent<SpriteRenderer>();
        square->sprite = sprite;
        square->sortingLayerName = "Characters";
        square->sortingOrder = 100;
        // A full block is solid in its middle, whatever the face.
        number = Make("\u2588\u2588");
        number->SetColor(Color{1, 0, 0, 1});
        number->sortingLayerName = "Texts";
    }
    std::uint32_t Pixel(int x, int y) {
        renderer.BeginFrame(Color::Black());
        DrawWorld(renderer);
        renderer.EndFrame();
        return renderer.ReadPixels()->PixelRGBA(x, y) >> 8;
    }
    SdlRenderer renderer{200, 200};
    SpriteRenderer* square = nullptr;
    WorldText* number = nullptr;
};

TEST_F(WorldTextDrawing, DrawsByLayerThenOrderAmongTheSprites) {
    EXPECT_EQ(Pixel(100, 100), 0xFF0000u);  // the texts' layer over the characters'
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "world_text_over_sprite.png"));

    number->sortingLayerName = "Characters";
    number->sortingOrder = 99;
    EXPECT_EQ(Pixel(100, 100), 0xFFFFFFu);  // behind the sprite's higher order
    number->sortingOrder = 100;
    EXPECT_EQ(Pixel(100, 100), 0xFF0000u);  // a tie: the later object in the hierarchy on top

    number->SetColor(Color{1, 0, 0, 0});  // faded out
    EXPECT_EQ(Pixel(100, 100), 0xFFFFFFu);
    number->SetColor(Color{1, 0, 0, 0.5f});
    std::uint32_t half = Pixel(100, 100);
    EXPECT_EQ(half >> 16, 0xFFu);
    EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 0x80, 2);
    EXPECT_EQ(number->renderCount(), 1);  // fading reuses the pixels
}

TEST_F(WorldTextDrawing, AnOutlineRimsTheLettersAndWidensTheBounds) {
    square->gameObject()->SetActive(false);
    Bounds plain = number->bounds();
    number->SetOutline(Color{0, 0, 1, 1}, 4);
    Bounds rimmed = number->bounds();
    EXPECT_NEAR(rimmed.size().x, plain.size().x + 0.08f, 1e-4);  // 4 px each side, 100 px a unit
    EXPECT_NEAR(rimmed.size().y, plain.size().y + 0.08f, 1e-4);
    // Just inside the rimmed block's left edge, at its middle height: the rim.
    int x = static_cast<int>(100 + rimmed.min().x * 100 + 2);
    EXPECT_EQ(Pixel(x, 100), 0x0000FFu);
    EXPECT_EQ(Pixel(100, 100), 0xFF0000u);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "world_text_outline.png"));
}

// The lines of a text of several lines follow a new alignment inside the block.
TEST_F(WorldTextDrawing, ARealignedTextPlacesItsLinesAgain) {
    square->gameObject()->SetActive(false);
    number->SetText("\u2588\n\u2588\u2588\u2588");
    // Ink in the block's upper line, a sixth of the block from its left and from its right.
    auto topLineInk = [&]() -> std::pair<bool, bool> {
        const Bounds b = number->bounds();
        const int y = static_cast<int>(100 - (b.max().y - b.size().y / 4) * 100);
        const int left = static_cast<int>(100 + (b.min().x + b.size().x / 6) * 100);
        const int right = static_cast<int>(100 + (b.max().x - b.size().x / 6) * 100);
        return {Pixel(left, y) == 0xFF0000u, Pixel(right, y) == 0xFF0000u};
    };
    number->SetAlignment(TextAnchor::MiddleLeft);
    EXPECT_EQ(topLineInk(), std::make_pair(true, false));
    number->SetAlignment(TextAnchor::MiddleRight);
    EXPECT_EQ(topLineInk(), std::make_pair(false, true));
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "world_text_realigned.png"));
}

}  // namespace
}  // namespace ashvale::engine
