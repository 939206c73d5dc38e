// A stage's background is rasterised at the size the screen shows it, keeping its place and
// size on the battlefield; entering a stage rasterises only what the stage shows, and effects
// wait for their first play.
#include "battle/stage_art.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "battle/battle_scene.h"
#include "battle/monster.h"
#include "battle/stage_manager.h"
#include "battle/stage_templates.h"
#include "battle/testing/battle_fixture.h"
#include "engine/effects/effects_kit.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"
#include "engine/window/window.h"
#include "foundation/shell/singleton.h"

namespace ashvale {
namespace {

// Draws nothing, on a screen of `scale` real pixels per canvas pixel (0.5: the default
// 540 x 960 window). Drawing still asks every shown sprite for its pixels.
class ScaledScreen final : public engine::Renderer {
  public:
    explicit ScaledScreen(float scale) : scale_(scale) {}
    int Width() const override { return 1080; }
    int Height() const override { return 1920; }
    float OutputScale() const override { return scale_; }
    void BeginFrame(engine::Color) override {}
    void EndFrame() override {}
    void FillRect(const engine::RectF&, engine::Color) override {}
    void FillRoundedRect(const engine::RectF&, float, engine::Color) override {}
    void DrawRectOutline(const engine::RectF&, engine::Color) override {}
    void DrawBitmap(const engine::Bitmap&, const engine::RectF*, const engine::RectF&,
                    const engine::DrawOptions&) override {}
    void PushClip(const engine::RectF&) override {}
    void PopClip() override {}
    std::shared_ptr<engine::Bitmap> ReadPixels() override { return nullptr; }

  private:
    float scale_;
};

class StageArtTest : public testing::BattleFixture {
  protected:
    void TearDown() override {
        engine::Graphics::SetRenderer(nullptr);
        BattleFixture::TearDown();
    }
    // Enters the first stage, drawn on a screen of this scale (none: nothing draws).
    void EnterFirstStage(float scale) {
        PublishDefaultTables();
        if (scale > 0) {
            screen = std::make_unique<ScaledScreen>(scale);
            engine::Graphics::SetRenderer(screen.get());
        }
        BattleScene::BuildAndEnter(true);
        Frames(1);
    }
    static engine::SpriteRenderer* Background() {
        engine::GameObject* stage = StageManager::CurrentStage.Get();
        if (!stage) return nullptr;
        for (std::size_t i = 0; i < stage->ChildCount(); ++i)
            if (stage->ChildAt(i)->name == StageTemplates::kBackgroundName)
                return stage->ChildAt(i)->GetComponent<engine::SpriteRenderer>();
        return nullptr;
    }
    static bool Rasterised(const std::string& path) {
        return engine::Sprites::Load(path)->IsRasterised();
    }
    std::unique_ptr<ScaledScreen> screen;
};

// The background spans the canvas (1080 canvas pixels), so it is rasterised at 1080 times
// the output scale, never above the art's own 1080; its size in world units stays 1.9, so
// the stage's fit, ground and walls do not move.
TEST_F(StageArtTest, TheBackgroundIsRasterisedAtItsOnScreenSizeAndKeepsItsWorldSize) {
    struct Case {
        float scale;
        int width;
    };
    const Case cases[] = {{0.5f, 540}, {0.3f, 324}, {1, 1080}, {2, 1080}, {0, 1080}, {0.5f, 540}};
    EnterFirstStage(0);
    engine::SpriteRenderer* bg = Background();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->sprite->Width(), 1080) << "nothing draws: the art's own size";
    const engine::Vector2 fitted = BattlefieldFrame::StageScale();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        StageArt::FitBackgroundToScreen(*StageManager::CurrentStage.Get(),
                                        StageManager::StageCamera.Get(), c.scale);
        const auto& sprite = bg->sprite;
        EXPECT_EQ(sprite->Path(), "Stages/Forest");
        EXPECT_EQ(sprite->Width(), c.width);
        EXPECT_EQ(sprite->Height(), c.width);
        EXPECT_NEAR(sprite->Width() / sprite->pixelsPerUnit, 1.9f, 1e-4f);
        EXPECT_NEAR(sprite->Height() / sprite->pixelsPerUnit, 1.9f, 1e-4f);
        EXPECT_NEAR(StageArt::OnScreenWidth(*bg, *StageManager::StageCamera.Get(), 1), 1080, 1);
    }
    EXPECT_EQ(BattlefieldFrame::StageScale().x, fitted.x);
}

// The host does it when it loads a stage on a drawing screen: the stage is fitted as on a
// screen of the canvas's size, and the art's own raster is never made.
TEST_F(StageArtTest, TheHostLoadsTheBackgroundAtTheScreensSize) {
    EnterFirstStage(0.5f);
    engine::SpriteRenderer* bg = Background();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->sprite->Width(), 540);
    EXPECT_TRUE(bg->sprite->IsRasterised()) << "drawn in the first frame";
    EXPECT_FALSE(Rasterised("Stages/Forest"));
    EXPECT_NEAR(BattlefieldFrame::StageScale().x, 2.025f, 1e-3f);
    const engine::Vector3 ground = StageManager::Ground.Get()->position();
    EXPECT_NEAR(ground.y, StageManager::StageRoot.Get()->position().y, 1e-4f);
}

// The smaller raster is the same picture: the 540-pixel background against the 1080-pixel
// one shown at half size (2 x 2 pixels averaged) differs by under a level on average, and
// by much only at a few edge pixels.
TEST_F(StageArtTest, TheSmallerRasterIsTheArtShownSmaller) {
    const auto full = engine::Sprites::Load("Stages/Forest", 1080, 1080)->Image();
    const auto half = engine::Sprites::Load("Stages/Forest", 540, 540)->Image();
    ASSERT_NE(full, nullptr);
    ASSERT_NE(half, nullptr);
    ASSERT_EQ(half->Width(), 540);
    ASSERT_EQ(half->Height(), 540);
    double total = 0;
    int far = 0;
    for (int y = 0; y < 540; ++y)
        for (int x = 0; x < 540; ++x)
            for (int shift : {24, 16, 8}) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += (full->PixelRGBA(2 * x + dx, 2 * y + dy) >> shift) & 0xFF;
                const int d =
                    std::abs(sum / 4 - static_cast<int>((half->PixelRGBA(x, y) >> shift) & 0xFF));
                total += d;
                far += d > 48;
            }
    const double mean = total / (540.0 * 540 * 3);
    EXPECT_LT(mean, 1.0);
    EXPECT_LT(far, 540 * 540 * 3 / 1000) << "more than a thousandth of the values far off";
}

// What the default 540 x 960 window shows of the stage's picture: its background rasterised
// at 540 pixels against the art's 1080-pixel picture scaled down by the renderer, the
// characters hidden (they turn and breathe between frames).
TEST_F(StageArtTest, TheDefaultWindowShowsTheSameStage) {
    engine::WindowSettings settings;
    settings.hidden = true;
    engine::Window window(settings);
    // The window's own framebuffer, not one through a GL driver (which leaks at exit).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    engine::SdlRenderer renderer(window.Native(), 1080, 1920, true);
    ASSERT_NEAR(renderer.OutputScale(), 0.5f, 1e-6f);
    std::shared_ptr<engine::Bitmap> shown;
    listeners +=
        engine::Graphics::onOverlay().Connect([&](engine::Renderer& r) { shown = r.ReadPixels(); });
    PublishDefaultTables();
    engine::Graphics::SetRenderer(&renderer);
    // Monsters drop in inside the view: one spawned during a frame is hidden as it wakes.
    listeners += Monster::OnMonsterCreated.Connect([](Monster* m) {
        for (auto* r : m->GetComponentsInChildren<engine::SpriteRenderer>(true))
            r->SetEnabled(false);
    });
    BattleScene::BuildAndEnter(true);
    engine::SpriteRenderer* bg = Background();
    ASSERT_NE(bg, nullptr);
    auto backgroundAlone = [bg] {
        for (auto* r : engine::FindObjectsOfType<engine::SpriteRenderer>())
            if (r != bg) r->SetEnabled(false);
    };
    backgroundAlone();
    Frames(1);
    ASSERT_EQ(bg->sprite->Width(), 540);
    ASSERT_NE(shown, nullptr);
    const auto small = shown;
    bg->sprite = engine::Sprites::Load("Stages/Forest");  // the art's own size, as before
    backgroundAlone();
    Frames(1);
    ASSERT_NE(shown, small);
    ASSERT_EQ(shown->Width(), small->Width());
    ASSERT_EQ(shown->Height(), small->Height());
    double total = 0;
    for (int y = 0; y < shown->Height(); ++y)
        for (int x = 0; x < shown->Width(); ++x)
            for (int shift : {24, 16, 8})
                total += std::abs(static_cast<int>((shown->PixelRGBA(x, y) >> shift) & 0xFF) -
                                  static_cast<int>((small->PixelRGBA(x, y) >> shift) & 0xFF));
    EXPECT_LT(total / (shown->Width() * shown->Height() * 3.0), 1.0);
}

// Entering a stage rasterises what the first frame shows (the background at the screen's
// size, the hero); another area's monsters and the effects stay unrasterised until they
// show: an effect's pictures are made at its first play.
TEST_F(StageArtTest, EnteringAStageRasterisesOnlyWhatItShowsAndEffectsAtTheirFirstPlay) {
    EnterFirstStage(0.5f);
    EXPECT_TRUE(Rasterised("Creatures/Hero/Body"));
    EXPECT_TRUE(Rasterised("Creatures/Hero/Head"));
    for (const char* other :
         {"Creatures/Golem/Body", "Creatures/Guardian/Body", "Creatures/Hero/EyesDead",
          "Effects/Slash/0", "Effects/LevelUp/Glow", "Effects/LevelUp/Spark", "Effects/Crit/Burst"})
        EXPECT_FALSE(Rasterised(other)) << other;
    engine::GameObject* fx = SingletonObject::Get(SingletonObject::kVisualEffectsName);
    ASSERT_NE(fx, nullptr);
    auto* kit = fx->GetComponent<engine::EffectsKit>();
    ASSERT_NE(kit, nullptr);
    engine::EffectParams at;
    at.position = {540, 900, 0};
    ASSERT_NE(kit->Play("Slash", at), nullptr);
    Frames(1);
    EXPECT_TRUE(Rasterised("Effects/Slash/0"));
    EXPECT_FALSE(Rasterised("Effects/Slash/2")) << "another variant waits for its own play";
}

}  // namespace
}  // namespace ashvale
