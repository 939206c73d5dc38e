// Nine-slice drawing and the sprite-swap state transition of selectables.
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/temp_assets.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_test_util.h"
#include "engine/ui/widgets.h"

namespace ashvale::engine {
namespace {

// Keeps the source and destination of every bitmap draw.
class RecordingRenderer final : public Renderer {
  public:
    struct Draw {
        RectF src, dst;
        int pixelWidth = 0;
    };
    int Width() const override { return 1080; }
    int Height() const override { return 1920; }
    float OutputScale() const override { return scale; }
    float scale = 1;
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void FillRect(const RectF&, Color) override {}
    void FillRoundedRect(const RectF&, float, Color) override {}
    void DrawRectOutline(const RectF&, Color) override {}
    void DrawBitmap(const Bitmap& bitmap, const RectF* src, const RectF& dst,
                    const DrawOptions&) override {
        draws.push_back({src ? *src : RectF{}, dst, bitmap.Width()});
    }
    void PushClip(const RectF&) override {}
    void PopClip() override {}
    std::shared_ptr<Bitmap> ReadPixels() override { return nullptr; }
    std::vector<Draw> draws;
};

class SlicedImage : public testing::UiFixture {
  protected:
    Image* MakeImage(Image::Border border) {
        GameObject* go = Box("Frame", canvas->transform(), 0, 0, 10, 10);
        auto* image = go->GetComponent<Image>();
        image->SetSprite(Sprite::FromBitmap("frame", Bitmap::Create(100, 60)));
        image->type = Image::Type::Sliced;
        image->border = border;
        return image;
    }
};

TEST_F(SlicedImage, CornersKeepTheirPixelSizeAndTheRestStretches) {
    Image* image = MakeImage({20, 10, 30, 15});
    RecordingRenderer r;
    image->Draw(r, {100, 200, 500, 300}, 1);
    ASSERT_EQ(r.draws.size(), 9u);
    // Top-left corner, top edge, centre, bottom-right corner (y down: the top inset first).
    EXPECT_EQ(r.draws[0].src, (RectF{0, 0, 20, 15}));
    EXPECT_EQ(r.draws[0].dst, (RectF{100, 200, 20, 15}));
    EXPECT_EQ(r.draws[1].src, (RectF{20, 0, 50, 15}));
    EXPECT_EQ(r.draws[1].dst, (RectF{120, 200, 450, 15}));
    EXPECT_EQ(r.draws[4].src, (RectF{20, 15, 50, 35}));
    EXPECT_EQ(r.draws[4].dst, (RectF{120, 215, 450, 275}));
    EXPECT_EQ(r.draws[8].src, (RectF{70, 50, 30, 10}));
    EXPECT_EQ(r.draws[8].dst, (RectF{570, 490, 30, 10}));
}

TEST_F(SlicedImage, SmallTargetsShrinkTheCornersAndEmptyPartsAreSkipped) {
    struct Case {
        const char* name;
        Image::Border border;
        RectF target;
        size_t draws;
        RectF first;  // destination of the first part drawn
    };
    const Case cases[] = {
        // Narrower than both side insets: they share the width in proportion and the
        // middle column, now empty, is not drawn.
        {"narrow", {20, 10, 30, 10}, {0, 0, 25, 100}, 6, {0, 0, 10, 10}},
        // No insets at all: one stretched part, like a simple image.
        {"no border", {0, 0, 0, 0}, {0, 0, 300, 300}, 1, {0, 0, 300, 300}},
        // Side insets only (a button of fixed height): three parts in one row.
        {"sides only", {40, 0, 40, 0}, {0, 0, 300, 60}, 3, {0, 0, 40, 60}},
    };
    for (const Case& c : cases) {
        Image* image = MakeImage(c.border);
        RecordingRenderer r;
        image->Draw(r, c.target, 1);
        ASSERT_EQ(r.draws.size(), c.draws) << c.name;
        EXPECT_EQ(r.draws[0].dst, c.first) << c.name;
    }
}

class SpriteSwap : public testing::UiFixture {};

TEST_F(SpriteSwap, TheImageShowsTheSpriteOfTheButtonsState) {
    GameObject* go = Box("Button", canvas->transform(), 100, 100, 200, 100);
    auto* image = go->GetComponent<Image>();
    auto normal = Sprite::FromBitmap("normal", Bitmap::Create(4, 4));
    auto pressed = Sprite::FromBitmap("pressed", Bitmap::Create(4, 4));
    auto* button = go->AddComponent<Button>();
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState = {normal, pressed, nullptr};
    image->SetSprite(normal);

    Input::Feed(input_events::PointerDown{0, {150, 150}});
    Frames(1);
    EXPECT_EQ(image->sprite(), pressed);
    Input::Feed(input_events::PointerUp{0, {150, 150}});
    Frames(1);
    EXPECT_EQ(image->sprite(), normal);
    // No disabled sprite: a disabled button keeps the normal one, untinted.
    button->SetInteractable(false);
    EXPECT_EQ(image->sprite(), normal);
    EXPECT_EQ(image->stateTint, Color::White());
    auto disabled = Sprite::FromBitmap("disabled", Bitmap::Create(4, 4));
    button->spriteState.disabledSprite = disabled;
    button->SetInteractable(true);
    button->SetInteractable(false);
    EXPECT_EQ(image->sprite(), disabled);
}

// A 40 x 20 SVG picture in a temporary assets folder.
class ScreenSizedPicture : public testing::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        assets = std::make_unique<testing::TempAssets>();
        assets->Write(
            "sprites/UI/Bar.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
            R"(<rect width="40" height="20" fill="#00FF00"/></svg>)");
    }
    void TearDown() override {
        assets.reset();
        UiFixture::TearDown();
    }
    std::unique_ptr<testing::TempAssets> assets;
};

// A window showing the canvas at half size gets pictures made at half size; the sprite keeps
// its size (layouts do not move) and a filled bar still shows its fraction of the picture.
TEST_F(ScreenSizedPicture, IsMadeAtTheSizeTheWindowShowsIt) {
    struct Case {
        const char* name;
        Image::Type type;
        float scale;
        int pixelWidth;  // of the picture drawn
        float srcWidth;  // of the part drawn (0: the whole)
    };
    const Case cases[] = {
        {"simple, half-size window", Image::Type::Simple, 0.5f, 20, 0},
        {"filled half, half-size window", Image::Type::Filled, 0.5f, 20, 10},
        {"filled half, full-size target", Image::Type::Filled, 1, 40, 20},
        {"filled half, larger window: never larger than the sprite", Image::Type::Filled, 2, 40,
         20},
        {"sliced: its insets are in its own pixels", Image::Type::Sliced, 0.5f, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprites::Clear();
        GameObject* go = Box("Bar", canvas->transform(), 0, 0, 200, 100);
        auto* image = go->GetComponent<Image>();
        image->SetSprite(Sprites::Load("UI/Bar"));
        image->type = c.type;
        image->SetFillAmount(0.5f);
        ASSERT_FALSE(image->sprite()->IsRasterised());
        RecordingRenderer r;
        r.scale = c.scale;
        image->Draw(r, {0, 0, 200, 100}, 1);
        ASSERT_FALSE(r.draws.empty());
        EXPECT_EQ(r.draws.front().pixelWidth, c.pixelWidth);
        if (c.srcWidth > 0) {
            EXPECT_FLOAT_EQ(r.draws.front().src.w, c.srcWidth);
        }
        EXPECT_EQ(image->preferredWidth(), 40);
        EXPECT_EQ(image->sprite()->Height(), 20);
        DestroyImmediate(go);
    }
}

// Pictures of pages not shown yet are made ahead, at the window's size, and only once.
TEST_F(ScreenSizedPicture, PagesNotShownYetGetTheirPicturesAhead) {
    GameObject* page = Box("Page", canvas->transform(), 0, 0, 100, 100, false);
    GameObject* go = Box("Picture", page->transform(), 0, 0, 40, 20);
    go->GetComponent<Image>()->SetSprite(Sprites::Load("UI/Bar"));
    page->SetActive(false);
    const auto& sprite = go->GetComponent<Image>()->sprite();
    EXPECT_EQ(UiSystem::PreparePictures(0.5f), 1);
    ASSERT_TRUE(sprite->IsRasterised());
    EXPECT_EQ(sprite->Image()->Width(), 20);
    EXPECT_EQ(sprite->Width(), 40);
    EXPECT_EQ(UiSystem::PreparePictures(0.5f), 0);
}

}  // namespace
}  // namespace ashvale::engine
