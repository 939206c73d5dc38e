// The UI kit: every kit sprite loads at its listed size with pixels in it, the helpers build
// working controls, and a sample window and a sheet of the kit render to PNG for review
// (ui_kit_sheet.png, ui_kit_window.png).
#include "foundation/shell/ui_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite.h"
#include "engine/testing/sheets.h"
#include "engine/ui/ui_system.h"
#include "foundation/shell/testing/shell_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

// Unchecked downcast: pass only objects whose transform is a RectTransform, such as those from Box
// or CreateUiObject.
RectTransform* RT(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

// Share of the pixels with some opacity.
float Coverage(const Bitmap& b) {
    // The low byte of a pixel is its opacity, and a pixel counts from 17 of 255 up, so faint edge
    // pixels stay out of the share.
    int opaque = 0;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) opaque += (b.PixelRGBA(x, y) & 0xff) > 16;
    }
    // Both sides become floats before the division; as integers, 30 opaque pixels of 100 would
    // give 0 instead of 0.3.
    return static_cast<float>(opaque) / static_cast<float>(b.Width() * b.Height());
}

TEST(UiKitSprites, EveryKitSpriteLoadsAtItsSizeWithPixels) {
    Sprites::Clear();
    for (const UiKit::SpriteSpec& spec : UiKit::Sprites()) {
        auto sprite = Sprites::Load(spec.path);
        // ASSERT ends the test here because the size and coverage of a placeholder say nothing
        // about the art. The checks below use EXPECT, so one run can list several wrong sprites.
        ASSERT_FALSE(sprite->IsPlaceholder()) << spec.path;
        EXPECT_EQ(sprite->Width(), spec.width) << spec.path;
        EXPECT_EQ(sprite->Height(), spec.height) << spec.path;
        EXPECT_GT(Coverage(*sprite->Image()), 0.2f) << spec.path;
        // A slice needs a middle to stretch.
        EXPECT_LT(spec.border.left + spec.border.right, spec.width) << spec.path;
        // Strictly less, so at least one row is left between the cuts: a piece 60 high may have
        // borders adding up to 59, not 60.
        EXPECT_LT(spec.border.top + spec.border.bottom, spec.height) << spec.path;
    }
    EXPECT_THROW(UiKit::Spec("UI/Kit/NoSuchPiece"), std::out_of_range);
    Sprites::Clear();
}

class UiKitWidgets : public ashvale::testing::ShellFixture {};

TEST_F(UiKitWidgets, ProgressBarFillFollowsTheClampedValue) {
    GameObject* go = Box("Bar", canvas->transform(), 100, 100, 400, 48, false);
    auto* bar = UiKit::MakeProgressBar(go, UiKit::BarStyle::Gold);
    const struct {
        // 1.5 and -1 lie outside the range and must land on its ends. The order matters too: -1
        // hides the fill, so 0.999 after it also shows that the fill comes back, and that a nearly
        // full bar is not rounded to full.
        float in, expected;
    } cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-1, 0}, {0.999f, 0.999f}};
    for (const auto& c : cases) {
        // No frame runs between this call and the checks, so SetValue itself has to move the
        // anchor and switch the fill object on or off.
        bar->SetValue(c.in);
        EXPECT_FLOAT_EQ(bar->value(), c.expected) << c.in;
        EXPECT_FLOAT_EQ(bar->fill->anchorMax().x, c.expected) << c.in;
        // An empty bar shows no sliver of fill.
        EXPECT_EQ(bar->fill->gameObject()->activeSelf(), c.expected > 0) << c.in;
    }
}

TEST_F(UiKitWidgets, ButtonsToggleAndScrollbarShowTheirState) {
    GameObject* b = Box("Ok", canvas->transform(), 100, 100, 340, 132, false);
    Button* button = UiKit::MakeButton(b, UiKit::ButtonStyle::Confirm);
    auto* face = b->GetComponent<Image>();
    EXPECT_EQ(face->type, Image::Type::Sliced);
    EXPECT_EQ(face->sprite()->Path(), "UI/Kit/Button/Green");
    // (200, 150) lies inside the button, which covers 100 to 440 across and 100 to 232 up. The fed
    // event is given a frame before the face is read.
    Input::Feed(input_events::PointerDown{0, {200, 150}});
    Frames(1);
    EXPECT_EQ(face->sprite()->Path(), "UI/Kit/Button/Green_Pressed");
    // Released before the button is disabled, so the last check does not start from a held button.
    Input::Feed(input_events::PointerUp{0, {200, 150}});
    Frames(1);
    // The disabled face is expected at once, without a frame in between.
    button->SetInteractable(false);
    EXPECT_EQ(face->sprite()->Path(), "UI/Kit/Button/Disabled");

    GameObject* t = Box("Switch", canvas->transform(), 100, 400, 150, 80, false);
    Toggle* toggle = UiKit::MakeToggle(t);
    Frames(1);
    GameObject* on = t->transform()->Find("On")->gameObject();
    // The switch shows its state through the `enabled` flag of the image, so the test reads that
    // flag and not whether the object "On" is active.
    EXPECT_FALSE(on->GetComponent<Image>()->enabled());
    // The centre of the switch: 100 + 150 / 2 across and 400 + 80 / 2 up.
    Tap(175, 440);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(on->GetComponent<Image>()->enabled());

    GameObject* view = Box("List", canvas->transform(), 500, 100, 400, 600, false);
    GameObject* content = CreateUiObject("Content", view->transform());
    // Anchored along the view's top edge with the pivot at its own top: a width delta of 0 means
    // as wide as the view, the height delta is the full height, and taller content grows
    // downwards.
    RT(content)->SetAnchors({0, 1}, {1, 1});
    RT(content)->SetPivot({0.5f, 1});
    RT(content)->SetSizeDelta({0, 300});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = RT(content);
    UiKit::Scrollbar* bar = UiKit::AddScrollbar(scroll);
    Frames(1);
    // Everything fits: no bar.
    EXPECT_FALSE(bar->track->activeSelf());
    // The view is 600 high, so 600 / 2400 gives the handle a quarter of the track.
    RT(content)->SetSizeDelta({0, 2400});
    // 1 is the top of the content and 0 its bottom, so the handle's upper anchor must end at 1.
    scroll->SetVerticalNormalizedPosition(1);
    // The scroll bar follows the content in LateUpdate, so its track and handle are out of date
    // until a frame has run.
    Frames(1);
    EXPECT_TRUE(bar->track->activeSelf());
    // A quarter of the content shows, from its top.
    EXPECT_NEAR(bar->handle->anchorMax().y - bar->handle->anchorMin().y, 0.25f, 1e-4);
    EXPECT_NEAR(bar->handle->anchorMax().y, 1, 1e-4);
}

// Adds a real renderer to the shell fixture, so that a frame leaves pixels to save.
class UiKitRender : public ashvale::testing::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Graphics::SetRenderer(&renderer);
        Graphics::clearColor = Color{0.30f, 0.52f, 0.40f, 1};
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp. Graphics holds a bare pointer to the `renderer`
        // member, which dies with the fixture, so it must be cleared here.
        Graphics::SetRenderer(nullptr);
        ShellFixture::TearDown();
    }
    // x and y give the lower left corner, measured from the parent's lower left, with y growing
    // upwards.
    GameObject* At(const std::string& name, Transform* parent, float x, float y, float w, float h) {
        return Box(name, parent, x, y, w, h, false);
    }
    // The box is 1.4 times the font size high, 56 for the default 40, and the text is centred
    // vertically in it.
    Text* Caption(Transform* parent, const std::string& text, float x, float y, float w,
                  float size = 40, Color color = UiKit::Ink::Dark) {
        Text* t = UiKit::Label(At("Caption", parent, x, y, w, size * 1.4f), size, color,
                               TextAnchor::MiddleLeft, true);
        t->SetText(text);
        return t;
    }
    SdlRenderer renderer{1080, 1920};
};

// Every kit piece at its own size, then the sliced ones stretched, on a plain ground.
TEST_F(UiKitRender, SheetOfTheKit) {
    Transform* root = canvas->transform();
    // Sprites are laid out in rows from the top left. y is the top edge of the current row and
    // rowH the height of its tallest sprite so far.
    float x = 20, y = 1900, rowH = 0;
    for (const UiKit::SpriteSpec& spec : UiKit::Sprites()) {
        // 1060 leaves a margin of 20 on the 1080 wide canvas. At x = 900 a sprite 200 wide would
        // reach 1100, so it starts a new row; if the old row was 150 high, y drops by 170.
        if (x + spec.width > 1060) {
            x = 20;
            y -= rowH + 20;
            rowH = 0;
        }
        auto* img =
            At(spec.path, root, x, y - spec.height, spec.width, spec.height)->AddComponent<Image>();
        img->SetSprite(spec.path);
        x += spec.width + 20;
        rowH = std::max(rowH, static_cast<float>(spec.height));
    }
    // The loop lowers y only when a row wraps, so the last row's height is still to be taken off
    // here.
    y -= rowH + 40;
    UiKit::Panel(At("Panel", root, 20, y - 360, 560, 360));
    UiKit::Ribbon(At("Ribbon", root, 40, y - 90, 520, 120))->SetText("Ribbon");
    UiKit::Card(At("Card", root, 80, y - 320, 440, 160));
    float by = y;
    for (auto style :
         {UiKit::ButtonStyle::Confirm, UiKit::ButtonStyle::Cancel, UiKit::ButtonStyle::Neutral}) {
        by -= 150;
        UiKit::MakeButton(At("Button", root, 620, by, 400, 132), style)
            ->GetComponentInChildren<Text>()
            ->SetText("Button");
    }
    // The first bar's top is at y - 372, 12 below the panel's bottom edge at y - 360.
    float py = y - 420;
    for (auto style : {UiKit::BarStyle::Green, UiKit::BarStyle::Gold, UiKit::BarStyle::Blue,
                       UiKit::BarStyle::Purple, UiKit::BarStyle::Red, UiKit::BarStyle::Soul}) {
        UiKit::MakeProgressBar(At("Bar", root, 20, py, 500, 48), style)->SetValue(0.65f);
        py -= 64;
    }
    UiKit::Bar(At("Plank", root, 560, y - 640, 500, 180));
    Frames(1);
    // Passing means only that the sheet was saved; no pixel is compared, so a change of look has
    // to be judged from the picture.
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "ui_kit_sheet.png"));
}

// A settings-like window made only of kit pieces: what a page of the game looks like.
TEST_F(UiKitRender, SampleWindow) {
    Transform* root = canvas->transform();
    UiKit::Dim(At("Dim", root, 0, 0, 1080, 1920));
    // Centred on the canvas: (1080 - 940) / 2 = 70 and (1920 - 1260) / 2 = 330. What is placed in
    // the window counts from its corner, not the canvas's.
    GameObject* w = At("Window", root, 70, 330, 940, 1260);
    UiKit::Panel(w);
    // Reaches up to 1300, so the ribbon stands 40 above the window's top edge at 1260.
    GameObject* ribbon = At("Ribbon", w->transform(), 140, 1180, 660, 120);
    UiKit::Ribbon(ribbon)->SetText("Settings");
    GameObject* close = At("Close", w->transform(), 860, 1180, 104, 104);
    UiKit::CloseButton(close);
    Transform* p = w->transform();
    Caption(p, "Music", 80, 1040, 300);
    UiKit::MakeSlider(At("Music", p, 340, 1030, 520, 76))->SetValue(0.6f);
    Caption(p, "Sound", 80, 930, 300);
    UiKit::MakeSlider(At("Sound", p, 340, 920, 520, 76))->SetValue(0.35f);
    Caption(p, "Vibration", 80, 820, 300);
    UiKit::MakeToggle(At("Vibration", p, 710, 812, 150, 80))->SetIsOn(true);
    Caption(p, "Auto save", 80, 720, 300);
    UiKit::MakeToggle(At("AutoSave", p, 710, 712, 150, 80));
    // Made before the captions and bars that lie on it, and spans 420 to 680, which holds both
    // pairs.
    UiKit::Card(At("Card", p, 60, 420, 820, 260));
    Caption(p, "Level 12", 100, 610, 400);
    UiKit::MakeProgressBar(At("Exp", p, 100, 550, 740, 48), UiKit::BarStyle::Gold)->SetValue(0.7f);
    Caption(p, "Souls", 100, 500, 400);
    UiKit::MakeProgressBar(At("Soul", p, 100, 440, 740, 48), UiKit::BarStyle::Soul)->SetValue(0.3f);
    const struct {
        UiKit::ButtonStyle style;
        const char* text;
        float x;
        bool enabled;
    } buttons[] = {{UiKit::ButtonStyle::Cancel, "Back", 60, true},
                   {UiKit::ButtonStyle::Neutral, "Help", 330, true},
                   {UiKit::ButtonStyle::Confirm, "OK", 600, true}};
    // `text` serves as both the object's name and its label. The buttons are 270 wide and their x
    // values 270 apart, so they touch without overlapping.
    for (const auto& b : buttons) {
        Button* button = UiKit::MakeButton(At(b.text, p, b.x, 250, 270, 132), b.style);
        button->GetComponentInChildren<Text>()->SetText(b.text);
        button->SetInteractable(b.enabled);
    }
    Button* off = UiKit::MakeButton(At("Locked", p, 200, 80, 540, 132), UiKit::ButtonStyle::Gold);
    off->GetComponentInChildren<Text>()->SetText("Cloud save (locked)");
    off->SetInteractable(false);
    // The bottom bar with tabs and a badge.
    GameObject* bar = At("BottomBar", root, 0, 0, 1080, 210);
    UiKit::Bar(bar);
    for (int i = 0; i < 6; ++i) {
        // Six tabs of 178 starting at 6 end at 1074, leaving the same 6 units free on the right.
        GameObject* tab = At("Tab", bar->transform(), 6 + i * 178.f, 20, 178, 170);
        UiKit::SlicedImage(tab, i == 2 ? "UI/Kit/Tab/Selected" : "UI/Kit/Tab/Normal");
        if (i == 4) UiKit::AddBadge(tab);
    }
    Frames(1);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "ui_kit_window.png"));
}

}  // namespace
}  // namespace ashvale
