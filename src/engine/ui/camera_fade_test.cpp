// The full-screen fade: over the pages, under the overlay pages, on unscaled time.
#include "engine/ui/camera_fade.h"

#include <gtest/gtest.h>

#include "engine/render/sdl_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_test_util.h"

namespace ashvale::engine {
namespace {

class Fade : public testing::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Graphics::SetRenderer(&renderer);
        // A white page filling the screen, and a loading page with a red message over it.
        auto* page = Box("Page", CanvasRect(), 0, 0, 1080, 1920)->GetComponent<Image>();
        page->SetColor(Color::White());
        GameObject* loading = CreateRootCanvas("Loading", Graphics::overlayPageOrder);
        auto* message =
            Box("Message", loading->transform(), 440, 900, 200, 120)->GetComponent<Image>();
        message->SetColor(Color{1, 0, 0, 1});
    }
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        UiFixture::TearDown();
    }
    std::uint32_t Pixel(int x, int y) { return renderer.ReadPixels()->PixelRGBA(x, y) >> 8; }
    SdlRenderer renderer{1080, 1920};
};

TEST_F(Fade, CoversThePageButNeverTheLoadingMessage) {
    step = 0.1;  // few frames: each one is drawn in full
    CameraFade::FadeIn(1.0f);
    Frames(1);
    EXPECT_LE(Pixel(100, 100) & 0xFF, 0x1Au);  // the page all but black (0.9 covered)
    EXPECT_EQ(Pixel(540, 960), 0xFF0000u);     // the message above it

    Time::timeScale = 0;  // a paused game still fades
    RunSeconds(0.5);
    std::uint32_t mid = Pixel(100, 100);
    EXPECT_GT(mid & 0xFF, 0x40u);
    EXPECT_LT(mid & 0xFF, 0xC0u);
    EXPECT_TRUE(CameraFade::IsFading());

    RunSeconds(0.6);
    EXPECT_FALSE(CameraFade::IsFading());
    EXPECT_FLOAT_EQ(CameraFade::alpha(), 0);
    EXPECT_EQ(Pixel(100, 100), 0xFFFFFFu);
    EXPECT_EQ(Pixel(540, 960), 0xFF0000u);
}

}  // namespace
}  // namespace ashvale::engine
