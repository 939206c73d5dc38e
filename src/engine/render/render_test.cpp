/*
 * Draws into an offscreen renderer and checks single pixels of the finished frame, covering fills,
 * rounded corners, clipping, PNG output and the placeholder of a sprite that cannot be found.
 * Frames are read after EndFrame, since that is when the offscreen renderer makes the copy
 * ReadPixels returns. Sprite loading is checked against small files written to a temporary folder,
 * and the camera's mapping by arithmetic alone. The log listener and the placeholder labeler are
 * process-wide, so the test that installs them takes them out again.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log_base.h"
#include "engine/render/asset_paths.h"
#include "engine/render/camera.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite.h"
#include "engine/testing/temp_data_dir.h"

namespace ashvale::engine {
namespace {

// Packs red into the top byte and alpha into the lowest, so opaque red is 0xFF0000FF. The casts
// come before the shifts because 255 << 24 does not fit a signed int.
std::uint32_t Rgba(int r, int g, int b, int a = 255) {
    return (std::uint32_t(r) << 24) | (std::uint32_t(g) << 16) | (std::uint32_t(b) << 8) |
           std::uint32_t(a);
}

// GoogleTest builds the fixture anew for each test, so no frame, clip or texture carries over.
class OffscreenRender : public ::testing::Test {
  protected:
    SdlRenderer renderer{200, 100};
};

TEST_F(OffscreenRender, FillsRectsAndRoundsCornersAndWritesPng) {
    renderer.BeginFrame(Color{0, 0, 1, 1});
    renderer.FillRect({10, 10, 30, 30}, Color{1, 0, 0, 1});
    // The top left arc has its centre at (130, 40). The pixel at (101, 11) is about 41 away,
    // beyond the radius of 30, while (101, 50) lies beside the straight part of the edge, y
    // 40..60.
    renderer.FillRoundedRect({100, 10, 80, 80}, 30, Color{0, 1, 0, 1});
    renderer.EndFrame();
    auto frame = renderer.ReadPixels();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->PixelRGBA(20, 20), Rgba(255, 0, 0));
    EXPECT_EQ(frame->PixelRGBA(5, 5), Rgba(0, 0, 255));
    EXPECT_EQ(frame->PixelRGBA(140, 50), Rgba(0, 255, 0));  // centre of the rounded rect
    EXPECT_EQ(frame->PixelRGBA(101, 11), Rgba(0, 0, 255));  // its corner is cut away
    EXPECT_EQ(frame->PixelRGBA(101, 50), Rgba(0, 255, 0));  // its edge is not

    testing::TempDataDir temp;
    auto path = temp / "offscreen_render.png";
    ASSERT_TRUE(renderer.SavePng(path.string()));
    // Loads the file again, so the check covers what was written to disk and not only the call's
    // result.
    SDL_Surface* back = IMG_Load(path.string().c_str());
    ASSERT_NE(back, nullptr);
    Bitmap loaded(back);
    EXPECT_EQ(loaded.PixelRGBA(20, 20), Rgba(255, 0, 0));
}

TEST_F(OffscreenRender, ClipStackLimitsDrawing) {
    renderer.BeginFrame(Color::Black());
    renderer.PushClip({0, 0, 50, 100});
    renderer.PushClip({40, 0, 100, 100});  // intersects to 40..50
    renderer.FillRect({0, 0, 200, 100}, Color::White());
    renderer.PopClip();
    renderer.PopClip();
    renderer.EndFrame();
    auto frame = renderer.ReadPixels();
    // 45 lies in both clips, 30 only in the first and 60 only in the second. Replacing the clip
    // instead of intersecting would turn 60 white; uniting them would turn both white.
    EXPECT_EQ(frame->PixelRGBA(45, 50), Rgba(255, 255, 255));
    EXPECT_EQ(frame->PixelRGBA(30, 50), Rgba(0, 0, 0));
    EXPECT_EQ(frame->PixelRGBA(60, 50), Rgba(0, 0, 0));
}

// Light pixels inside the placeholder's grey box: its label.
int LabelPixels(const Bitmap& frame) {
    int light = 0;
    // Starts 5 pixels inside the 20..180 by 20..80 placeholder: its magenta frame has a red value
    // of 255 and would count as light, as only the red byte is tested.
    for (int y = 25; y < 75; ++y)
        for (int x = 25; x < 175; ++x)
            if ((frame.PixelRGBA(x, y) >> 24) > 200) ++light;
    return light;
}

TEST_F(OffscreenRender, MissingSpriteDrawsALabelledPlaceholderAndLogsOnce) {
    int errors = 0;
    int id = Log::AddListener([&](const LogLine& l) {
        if (l.type == LogType::Error && l.message.find("no/such/sprite") != std::string::npos)
            ++errors;
    });
    auto a = Sprites::Load("no/such/sprite");
    auto b = Sprites::Load("no/such/sprite");
    // Removed before the assertions, because a failed ASSERT returns at once and the listener
    // refers to the local `errors`.
    Log::RemoveListener(id);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->IsPlaceholder());
    EXPECT_EQ(a, b);
    EXPECT_EQ(errors, 1);

    // The label comes from the labeler the text folder installs; a fake one stands in here.
    static std::vector<std::string> labelled;
    // A static lets the captureless labeler reach the list, but it outlives the test, so a
    // repeated run in the same process must start it empty.
    labelled.clear();
    struct Case {
        const char* name;
        Sprites::Labeler labeler;
        bool label;
    };
    // The row without a labeler runs first, on the same sprite: having been drawn unlabelled must
    // not stop the label from appearing later.
    const Case cases[] = {
        {"no labeler", nullptr, false},
        {"a white label",
         [](const std::string& text) {
             labelled.push_back(text);
             auto bitmap = Bitmap::Create(40, 10);
             SDL_FillRect(bitmap->Surface(), nullptr, 0xFFFFFFFFu);
             return bitmap;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprites::SetPlaceholderLabeler(c.labeler);
        renderer.BeginFrame(Color::Black());
        DrawSprite(renderer, *a, {20, 20, 160, 60});
        // The second draw must reuse the label; the list checked at the end holds the path once.
        DrawSprite(renderer, *a, {20, 20, 160, 60});
        renderer.EndFrame();
        auto frame = renderer.ReadPixels();
        EXPECT_EQ(frame->PixelRGBA(20, 20), Rgba(255, 0, 255));  // the frame
        if (c.label)
            EXPECT_GT(LabelPixels(*frame), 20);
        else
            EXPECT_EQ(LabelPixels(*frame), 0);
    }
    EXPECT_EQ(labelled, (std::vector<std::string>{"no/such/sprite"})) << "made once per path";
    Sprites::SetPlaceholderLabeler(nullptr);
}

TEST(Sprites, LoadsPngAndSvgByPathWithoutExtension) {
    testing::TempDataDir temp;  // a fresh folder: tests run side by side
    auto dir = temp.Path();
    std::filesystem::create_directories(dir / "sprites" / "ui");
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
        // Three different channel values, so that swapped channels would show.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
        IMG_SavePNG(s, (dir / "sprites" / "ui" / "dot.png").string().c_str());
        SDL_FreeSurface(s);
        std::FILE* f = std::fopen((dir / "sprites" / "ui" / "box.svg").string().c_str(), "w");
        std::fputs(
            "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='6'>"
            "<rect width='8' height='6' fill='#00ff00'/></svg>",
            f);
        // Closing writes out the buffered text, which has to be in the file before Load reads it.
        std::fclose(f);
    }
    // Set before the loads, whose paths leave out the root, the `sprites` folder and the
    // extension.
    AssetPaths::SetRoot(dir.string());
    auto png = Sprites::Load("ui/dot");
    auto svg = Sprites::Load("ui/box");
    ASSERT_FALSE(png->IsPlaceholder());
    ASSERT_FALSE(svg->IsPlaceholder());
    EXPECT_EQ(png->Width(), 4);
    EXPECT_EQ(svg->Width(), 8);
    EXPECT_EQ(png->Image()->PixelRGBA(0, 0), Rgba(10, 20, 30));
    EXPECT_EQ(svg->Image()->PixelRGBA(4, 3), Rgba(0, 255, 0));
}

TEST(Camera2D, MapsScreenAndWorldBothWays) {
    Camera2D cam;
    cam.orthographicSize = 4;  // 8 units tall over 1920 px: 240 px per unit
    cam.positionX = 10;
    cam.positionY = 2;
    auto w = cam.ScreenToWorld(540, 960);
    EXPECT_FLOAT_EQ(w.x, 10);
    EXPECT_FLOAT_EQ(w.y, 2);
    // The viewport's (1, 1) is the top right corner: half the width is 540 / 240 = 2.25 units and
    // half the height 4.
    auto top = cam.ViewportToWorld(1, 1);
    EXPECT_FLOAT_EQ(top.x, 10 + 540.0f / 240);
    EXPECT_FLOAT_EQ(top.y, 6);
    auto s = cam.WorldToScreen(top.x, top.y);
    EXPECT_FLOAT_EQ(s.x, 1080);
    EXPECT_FLOAT_EQ(s.y, 1920);
    // The position is the rectangle's centre: one unit is 240 px, so the corner lies 120 px left
    // of and above the screen's centre.
    auto r = cam.WorldRectToTarget(10, 2, 1, 1);  // renderer space: y down
    EXPECT_FLOAT_EQ(r.x, 540 - 120);
    EXPECT_FLOAT_EQ(r.y, 960 - 120);
}

}  // namespace
}  // namespace ashvale::engine
