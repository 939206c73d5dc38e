// Radially filled images (the skill buttons' cool-down masks), in pixels of a rendered frame.
#include "engine/ui/radial_fill.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_test_util.h"

namespace ashvale::engine {
namespace {

struct SectorCase {
    const char* name;
    RadialFill fill;
    // Points around the centre (x right, y up) and whether each is inside.
    bool topRight, bottomRight, bottomLeft, topLeft;
};

class RadialSectors : public ::testing::TestWithParam<SectorCase> {};

TEST_P(RadialSectors, CoverTheTurnFromTheirOrigin) {
    const auto& p = GetParam();
    EXPECT_EQ(InRadialFill(1, 1, p.fill), p.topRight);
    EXPECT_EQ(InRadialFill(1, -1, p.fill), p.bottomRight);
    EXPECT_EQ(InRadialFill(-1, -1, p.fill), p.bottomLeft);
    EXPECT_EQ(InRadialFill(-1, 1, p.fill), p.topLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, RadialSectors,
    ::testing::Values(
        SectorCase{"TopClockwiseQuarter", {0.25f, 2, true}, true, false, false, false},
        SectorCase{"TopClockwiseThreeQuarters", {0.75f, 2, true}, true, true, true, false},
        SectorCase{"TopCounterClockwiseQuarter", {0.25f, 2, false}, false, false, false, true},
        SectorCase{"BottomClockwiseHalf", {0.5f, 0, true}, false, false, true, true},
        SectorCase{"RightCounterClockwiseQuarter", {0.25f, 1, false}, true, false, false, false},
        SectorCase{"Empty", {0, 2, true}, false, false, false, false},
        SectorCase{"Full", {1, 2, true}, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A cool-down rewrites one picture in place as its fill changes: after any run of fills the
// picture must hold exactly what a fresh one of the last fill holds (a shrinking fill clears
// what it left), with or without a source picture.
TEST(RadialFillInPlace, MatchesAFreshPictureAfterEveryChange) {
    auto source = Bitmap::Create(7, 5);
    SDL_Surface* s = source->Surface();
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            const std::uint8_t v[4] = {static_cast<std::uint8_t>(30 * x),
                                       static_cast<std::uint8_t>(40 * y), 200, 255};
            std::memcpy(p, v, 4);
        }
    for (const Bitmap* from :
         {static_cast<const Bitmap*>(source.get()), static_cast<const Bitmap*>(nullptr)}) {
        const RadialAngles angles(40, 30, 2, true);
        auto picture = Bitmap::Create(40, 30);
        for (float amount : {0.75f, 0.25f, 1.0f, 0.0f, 0.5f, 0.125f}) {
            FillRadial(*picture, from, angles, amount);
            auto fresh = MakeRadialFill(from, 40, 30, {amount, 2, true});
            int differ = 0;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x)
                    differ += picture->PixelRGBA(x, y) != fresh->PixelRGBA(x, y);
            EXPECT_EQ(differ, 0) << "amount " << amount << (from ? " with" : " without")
                                 << " a source";
        }
    }
}

class RadialRender : public testing::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Graphics::SetRenderer(&renderer);
        Graphics::clearColor = Color{0, 0, 0, 1};
    }
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        UiFixture::TearDown();
    }
    // Red where the pixel at (x, y) of the last frame (renderer space, y down) is red.
    bool Red(const Bitmap& b, int x, int y) { return (b.PixelRGBA(x, y) >> 8) == 0xFF0000; }
    SdlRenderer renderer{1080, 1920};
};

TEST_F(RadialRender, CoolDownMaskShowsOnlyItsSectorInThePng) {
    // A 400 x 400 mask centred at (540, 960).
    auto* mask = Box("Skill Mask", CanvasRect(), 340, 760, 400, 400)->GetComponent<Image>();
    mask->SetColor(Color{1, 0, 0, 1});
    mask->type = Image::Type::Filled;
    mask->fillMethod = Image::FillMethod::Radial360;
    mask->fillOrigin = 2;  // from the top, clockwise
    mask->SetFillAmount(0.25f);
    Frames(1);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "radial_fill_quarter.png"));
    auto frame = renderer.ReadPixels();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(Red(*frame, 640, 860));    // upper right
    EXPECT_FALSE(Red(*frame, 440, 860));   // upper left
    EXPECT_FALSE(Red(*frame, 640, 1060));  // lower right
    EXPECT_FALSE(Red(*frame, 700, 700));   // outside the image

    mask->SetFillAmount(0.75f);
    Frames(1);
    frame = renderer.ReadPixels();
    EXPECT_TRUE(Red(*frame, 640, 1060));
    EXPECT_TRUE(Red(*frame, 440, 1060));  // lower left
    EXPECT_FALSE(Red(*frame, 440, 860));
}

}  // namespace
}  // namespace ashvale::engine
