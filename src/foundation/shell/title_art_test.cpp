// The title page's pictures: the background covers the canvas, every logo loads at its size
// with lettering in it and a clear edge (it sits over the background), and the title page of
// each logo renders through the game's renderer for review (title_page_<Lang>.png).
#include "foundation/shell/title_art.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite.h"
#include "engine/testing/sheets.h"
#include "engine/ui/ui_system.h"
#include "foundation/shell/testing/shell_fixture.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {
namespace {
using namespace engine;

struct Logo {
    const char* language;  // suffix of the review file
    const char* path;
};
constexpr Logo kLogos[] = {{"Sc", TitleArt::kLogoSc},
                           {"Tc", TitleArt::kLogoTc},
                           {"Jp", TitleArt::kLogoJp},
                           {"En", TitleArt::kLogoEn},
                           {"Kr", TitleArt::kLogoKr}};

int Alpha(const Bitmap& b, int x, int y) {
    return static_cast<int>(b.PixelRGBA(x, y) & 0xff);
}

float Coverage(const Bitmap& b) {
    int lit = 0;
    for (int y = 0; y < b.Height(); y += 2)
        for (int x = 0; x < b.Width(); x += 2) lit += Alpha(b, x, y) > 16;
    return static_cast<float>(lit) / static_cast<float>((b.Width() / 2) * (b.Height() / 2));
}

TEST(TitleArtSprites, BackgroundCoversTheCanvas) {
    Sprites::Clear();
    auto bg = Sprites::Load(TitleArt::kBackground);
    ASSERT_FALSE(bg->IsPlaceholder());
    EXPECT_EQ(bg->Width(), TitleArt::kBackgroundWidth);
    EXPECT_EQ(bg->Height(), TitleArt::kBackgroundHeight);
    EXPECT_GT(Coverage(*bg->Image()), 0.999f);
    Sprites::Clear();
}

TEST(TitleArtSprites, EveryLogoHasLetteringInsideAClearEdge) {
    Sprites::Clear();
    for (const Logo& logo : kLogos) {
        SCOPED_TRACE(logo.path);
        auto sprite = Sprites::Load(logo.path);
        ASSERT_FALSE(sprite->IsPlaceholder());
        ASSERT_EQ(sprite->Width(), TitleArt::kLogoWidth);
        ASSERT_EQ(sprite->Height(), TitleArt::kLogoHeight);
        const Bitmap& b = *sprite->Image();
        EXPECT_GT(Coverage(b), 0.3f);
        // The corners and the side edges are see-through, so no box shows over the page.
        for (int y = 0; y < b.Height(); y += 9) {
            EXPECT_LT(Alpha(b, 0, y), 24) << "left edge at y " << y;
            EXPECT_LT(Alpha(b, b.Width() - 1, y), 24) << "right edge at y " << y;
        }
        // The lettering is there: the middle band is mostly opaque.
        int solid = 0, all = 0;
        for (int x = b.Width() / 4; x < b.Width() * 3 / 4; x += 3, ++all)
            solid += Alpha(b, x, b.Height() * 2 / 5) > 200;
        EXPECT_GT(solid, all / 3);
    }
    Sprites::Clear();
}

class TitleArtRender : public ashvale::testing::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Graphics::SetRenderer(&renderer);
    }
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        ShellFixture::TearDown();
    }
    SdlRenderer renderer{1080, 1920};
};

// The page as the title screen lays it out: the background, the logo in the upper third and
// the kit's buttons in the calm lower half.
TEST_F(TitleArtRender, TitlePageOfEveryLogo) {
    Transform* root = canvas->transform();
    Box("Background", root, 0, 0, 1080, 1920)
        ->GetComponent<Image>()
        ->SetSprite(TitleArt::kBackground);
    Image* logo = Box("Logo", root, 60, 1240, 960, 540)->GetComponent<Image>();
    const char* labels[] = {"Continue", "Restart", "Credits"};
    const UiKit::ButtonStyle styles[] = {UiKit::ButtonStyle::Confirm, UiKit::ButtonStyle::Neutral,
                                         UiKit::ButtonStyle::Neutral};
    for (int i = 0; i < 3; ++i) {
        UiKit::MakeButton(Box(labels[i], root, 240, 700 - i * 170.f, 600, 140, false), styles[i])
            ->GetComponentInChildren<Text>()
            ->SetText(labels[i]);
    }
    for (const Logo& l : kLogos) {
        logo->SetSprite(l.path);
        Frames(1);
        ASSERT_TRUE(
            engine::testing::SaveSheet(renderer, std::string("title_page_") + l.language + ".png"));
    }
}

}  // namespace
}  // namespace ashvale
