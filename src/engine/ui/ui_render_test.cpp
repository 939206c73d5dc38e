/*
 * Renders small scenes for one frame and checks the pixels that come out. Every test builds a
 * widget tree or a few world objects, calls Frames(1) so that layout and drawing run, then reads
 * the picture back with ReadPixels and compares colours at chosen points. The fixture owns the
 * renderer that Graphics draws into. UI positions count y upwards while picture rows count
 * downwards, so the UI checks write a row as 1920 minus the screen y.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_test_util.h"
#include "engine/ui/widgets.h"

namespace ashvale::engine {
namespace {

using testing::UiFixture;

// Shifts off the low byte, alpha, and leaves 0xRRGGBB, so comparisons ignore how opaque a pixel
// is.
std::uint32_t Rgb(const Bitmap& b, int x, int y) {
    return b.PixelRGBA(x, y) >> 8;
}

// Pixels in a box (renderer space) whose colour differs from `background`.
int Ink(const Bitmap& b, RectF box, std::uint32_t background) {
    // Box edges are truncated to whole pixels and the far edges are left out: x 290 with width 100
    // covers columns 290 to 389.
    int n = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x)
            if (Rgb(b, x, y) != background) ++n;
    return n;
}

class UiRender : public UiFixture {
  protected:
    // The base fixture goes first. SetRenderer then also installs the frame hooks, through which
    // Frames comes to draw into this renderer.
    void SetUp() override {
        UiFixture::SetUp();
        Graphics::SetRenderer(&renderer);
        Graphics::clearColor = Color{0, 0, 0, 1};
    }
    // Detaches the renderer while it still exists: Graphics keeps a bare pointer, and the member
    // is destroyed after TearDown.
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        UiFixture::TearDown();
    }
    SdlRenderer renderer{1080, 1920};
};

TEST_F(UiRender, DrawsAWidgetTreeIntoAPng) {
    GameObject* panel = Box("Panel", canvas->transform(), 90, 1000, 900, 600);
    auto* bg = panel->GetComponent<Image>();
    bg->SetColor(Color{0.2f, 0.3f, 0.4f, 1});
    bg->cornerRadius = 60;
    GameObject* buttonGo = Box("Button", panel->transform(), 100, 100, 300, 120);
    buttonGo->GetComponent<Image>()->SetColor(Color{1, 0, 0, 1});
    buttonGo->AddComponent<Button>();
    auto* label = Box("Label", buttonGo->transform(), 0, 0, 300, 120, false)->AddComponent<Text>();
    label->SetText("OK");
    label->SetFontSize(60);
    label->SetAlignment(TextAnchor::MiddleCenter);
    Image* missing = Box("Icon", panel->transform(), 500, 100, 300, 300)->GetComponent<Image>();
    missing->SetSprite("ui/no-such-icon");
    Frames(1);

    auto frame = renderer.ReadPixels();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "ui_widget_tree.png"));
    // Screen y up -> renderer y down: the panel spans rows 1920-1600 .. 1920-1000.
    EXPECT_EQ(Rgb(*frame, 140, 1920 - 1300), 0x334D66u);  // panel
    // The point lies 2 pixels in from the left and top edges. The corner circle of radius 60 is
    // centred at (150, 1540), about 82 pixels away, so the point falls outside it.
    EXPECT_EQ(Rgb(*frame, 92, 1920 - 1598), 0x000000u);   // its rounded corner is cut
    EXPECT_EQ(Rgb(*frame, 200, 1920 - 1110), 0xFF0000u);  // button body
    EXPECT_GT(Ink(*frame, {290, 1920 - 1160, 100, 80}, 0xFF0000u), 200);  // the label's glyphs
    // Column 590 is 90 + 500, the icon's leftmost, so this reads the edge of the placeholder.
    EXPECT_EQ(Rgb(*frame, 590, 1920 - 1200), 0xFF00FFu);  // placeholder frame of the icon
}

TEST_F(UiRender, OverlayDrawsAboveEveryCanvasAndCameraBelowThem) {
    GameObject* cam = GameObject::Create("Camera");
    cam->AddComponent<Camera>()->backgroundColor = Color{0, 0, 1, 1};
    Box("Half", canvas->transform(), 0, 0, 540, 1920)
        ->GetComponent<Image>()
        ->SetColor(Color{1, 0, 0, 1});
    float fade = 0.5f;
    // The overlay event fires after the UI has been drawn, so this black at half opacity darkens
    // the red and the blue alike: 255 * 0.5 = 127.5, hence 128 give or take one.
    auto c = Graphics::onOverlay().Connect([&](Renderer& r) {
        r.FillRect({0, 0, 1080, 1920}, Color{0, 0, 0, fade});
    });
    Frames(1);
    auto frame = renderer.ReadPixels();
    // Half covered (blending rounds either way by one).
    EXPECT_NEAR(static_cast<int>(Rgb(*frame, 100, 100) >> 16), 128, 1);  // the red UI
    EXPECT_EQ(Rgb(*frame, 100, 100) & 0xFFFFu, 0u);
    EXPECT_NEAR(static_cast<int>(Rgb(*frame, 900, 100)), 128, 1);  // the camera's blue background
    // The callback holds a reference to the local fade, so it is unhooked before that goes out of
    // scope.
    c.Disconnect();
}

TEST_F(UiRender, SpriteRenderersDrawThroughTheCameraBySortingOrder) {
    GameObject* cam = GameObject::Create("Camera");
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;  // 100 px per unit
    cam->transform()->SetPosition({10, 0, -10});
    auto solid = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        auto bmp = Bitmap::Create(100, 100);
        SDL_FillRect(bmp->Surface(), nullptr, SDL_MapRGBA(bmp->Surface()->format, r, g, b, 255));
        return Sprite::FromBitmap("solid", bmp);
    };
    GameObject* front = GameObject::Create("Front");
    auto* fr = front->AddComponent<SpriteRenderer>();
    fr->sprite = solid(0, 255, 0);
    fr->sortingOrder = 1;
    // Half a unit right of the camera is column 590, so a sprite 100 pixels wide covers columns
    // 540 to 639.
    front->transform()->SetPosition({10.5f, 0, 0});
    GameObject* back = GameObject::Create("Back");
    auto* br = back->AddComponent<SpriteRenderer>();
    br->sprite = solid(255, 255, 0);
    back->transform()->SetPosition({10, 0, 0});
    // Twice as wide, 200 pixels around column 540, so columns 440 to 539 stay uncovered by the
    // front sprite.
    back->transform()->SetLocalScale({2, 1, 1});
    Frames(1);
    auto frame = renderer.ReadPixels();
    EXPECT_EQ(Rgb(*frame, 540, 960), 0x00FF00u);   // the front sprite covers the centre
    EXPECT_EQ(Rgb(*frame, 460, 960), 0xFFFF00u);   // the wide back sprite shows to its left
    EXPECT_EQ(Rgb(*frame, 540, 1020), 0x000000u);  // above and below: the background
}

TEST_F(UiRender, SixLanguagesEachWithItsOwnFace) {
    GameObject* panel = Box("Panel", canvas->transform(), 40, 300, 1000, 1400);
    panel->GetComponent<Image>()->SetColor(Color{0.1f, 0.1f, 0.15f, 1});
    auto* vlg = panel->AddComponent<VerticalLayoutGroup>();
    vlg->padding = {30, 30, 30, 30};
    vlg->spacing = 20;
    vlg->childForceExpandHeight = false;
    struct Line {
        TextLanguage language;
        const char* text;
    };
    // Literals are split where a digit follows a hex escape: the escape takes every hex digit
    // after it, so \xA0 and 1 in one literal would read as the single escape \xA01.
    const Line lines[] = {
        {TextLanguage::English,
         "Hero Lv.12 \xE2\x80\x93 Attack\xC2\xA0"
         "1,250"},
        {TextLanguage::Russian,
         "\xD0\x93\xD0\xB5\xD1\x80\xD0\xBE\xD0\xB9 \xD1\x83\xD1\x80. 12 \xE2\x80\x94 "
         "\xD0\x90\xD1\x82\xD0\xB0\xD0\xBA\xD0\xB0\xC2\xA0"
         "1\xC2\xA0"
         "250"},
        {TextLanguage::ChineseSimplified,
         "\xE8\x8B\xB1\xE9\x9B\x84\xC2\xA0\xE7\xAD\x89\xE7\xBA\xA7"
         "12\xEF\xBC\x8C"
         "<color=#FFAF93>\xE7\x81\xAB\xE7\x84\xB0</color>\xE6\x94\xBB\xE5\x87\xBB\xEF\xBC\x9A"
         "1250"},
        {TextLanguage::ChineseTraditional,
         "\xE8\x8B\xB1\xE9\x9B\x84\xC2\xA0\xE7\xAD\x89\xE7\xB4\x9A"
         "12\xEF\xBC\x8C"
         "\xE6\x94\xBB\xE6\x93\x8A\xE5\x8A\x9B\xEF\xBC\x9A"
         "1250"},
        {TextLanguage::Japanese,
         "\xE5\x8B\x87\xE8\x80\x85\xC2\xA0\xE3\x83\xAC\xE3\x83\x99\xE3\x83\xAB"
         "12\xE3\x80\x81"
         "\xE6\x94\xBB\xE6\x92\x83\xE5\x8A\x9B\xEF\xBC\x9A"
         "1250"},
        {TextLanguage::Korean,
         "\xEC\x98\x81\xEC\x9B\x85 \xEB\xA0\x88\xEB\xB2\xA8"
         "12, \xEA\xB3\xB5\xEA\xB2\xA9\xEB\xA0\xA5: 1250"},
    };
    // No tofu: every character has a real glyph in the face that draws it (the no-break
    // space draws as a space).
    for (const auto& l : lines) {
        for (char32_t cp : DecodeUtf8(StripRichText(l.text))) {
            if (cp == U'\u00A0') cp = U' ';
            TTF_Font* font = Fonts::ForCodepoint(cp, l.language, 64, false, false);
            // Ends the test on a null font, which the glyph query below must not get.
            ASSERT_NE(font, nullptr);
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                << TextLanguageCode(l.language) << " U+" << std::hex << static_cast<int>(cp);
        }
    }
    // Same order as lines, so texts[2] further down is the Simplified Chinese one.
    std::vector<Text*> texts;
    for (const auto& l : lines) {
        auto* t = CreateUiObject(std::string(TextLanguageCode(l.language)), panel->transform())
                      ->AddComponent<Text>();
        t->SetLanguage(l.language);
        t->SetFontSize(64);
        t->SetText(l.text);
        texts.push_back(t);
    }
    Frames(1);
    auto frame = renderer.ReadPixels();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "ui_six_languages.png"));
    // Samples 10 pixels inside the panel's lower left corner, within the 30 pixel padding, where
    // no text is drawn. The channels are 0.1 * 255 = 25.5, stored as 26 (0x1A), and 0.15 * 255 =
    // 38.25, stored as 38 (0x26).
    const std::uint32_t panelRgb = Rgb(*frame, 50, 1920 - 310);
    EXPECT_EQ(panelRgb, 0x1A1A26u);
    for (Text* t : texts) {
        EXPECT_EQ(t->Layout().lines.size(), 1u) << t->name();
        RectF box = ToTarget(t->rectTransform()->WorldRect(), 1920);
        EXPECT_GT(box.h, 60) << t->name();
        EXPECT_GT(Ink(*frame, box, panelRgb), 1500) << t->name();
    }
    // The coloured span of the Chinese line draws in its colour.
    RectF sc = ToTarget(texts[2]->rectTransform()->WorldRect(), 1920);
    // Counts exact matches, so glyph edges blended with the panel colour are left out.
    int salmon = 0;
    for (int y = static_cast<int>(sc.y); y < static_cast<int>(sc.y + sc.h); ++y)
        for (int x = static_cast<int>(sc.x); x < static_cast<int>(sc.x + sc.w); ++x)
            if (Rgb(*frame, x, y) == 0xFFAF93u) ++salmon;
    EXPECT_GT(salmon, 100);
}

}  // namespace
}  // namespace ashvale::engine
