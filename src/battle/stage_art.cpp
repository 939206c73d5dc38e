/*
 * Swaps a stage's background for a raster no wider than its on-screen width. FitBackgroundToScreen
 * finds the child by name, puts the full-size art back, measures it with OnScreenWidth and loads a
 * smaller raster only when that saves pixels. Pixels per unit shrink with the width, so the world
 * size holds.
 */
#include "battle/stage_art.h"

#include <cmath>

#include "battle/stage_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"

namespace ashvale {

namespace {
engine::SpriteRenderer* BackgroundOf(engine::GameObject& stage) {
    for (std::size_t i = 0; i < stage.ChildCount(); ++i)
        if (stage.ChildAt(i)->name == StageTemplates::kBackgroundName)
            return stage.ChildAt(i)->GetComponent<engine::SpriteRenderer>();
    return nullptr;
}
}  // namespace

float StageArt::OnScreenWidth(const engine::SpriteRenderer& background,
                              const engine::Camera& camera, float outputScale) {
    const auto& sprite = background.sprite;
    // A width of 0 makes the fit keep the art, and the test also prevents a division by zero.
    if (!sprite || !(sprite->pixelsPerUnit > 0)) return 0;
    // A mirrored stage has a negative x scale, hence the absolute value.
    const float world = sprite->Width() / sprite->pixelsPerUnit *
                        std::abs(background.transform()->lossyScale().x);
    return world * camera.View().PixelsPerUnit() * outputScale;
}

void StageArt::FitBackgroundToScreen(engine::GameObject& stage, const engine::Camera* camera,
                                     float outputScale) {
    engine::SpriteRenderer* bg = BackgroundOf(stage);
    if (!bg || !bg->sprite || !camera || !(outputScale > 0)) return;
    // The art's own picture of the path: its size and scale are the reference, whatever
    // raster an earlier fit left on the renderer.
    const auto art = engine::Sprites::Load(bg->sprite->Path());
    if (!(art->Width() > 0 && art->Height() > 0 && art->pixelsPerUnit > 0)) return;
    // Set before measuring, so repeated fits start from the art and not from an earlier, smaller
    // raster.
    bg->sprite = art;
    const int width = static_cast<int>(std::lround(OnScreenWidth(*bg, *camera, outputScale)));
    if (width <= 0 || width >= static_cast<int>(art->Width())) return;
    const int height =
        std::max(1, static_cast<int>(std::lround(width * art->Height() / art->Width())));
    // For art of 1080 pixels at 100 per unit, a raster of 540 gets 50 per unit; both span 10.8
    // units.
    auto sized = engine::Sprites::Load(art->Path(), width, height);
    // The same size in world units: fewer pixels, each covering more.
    sized->pixelsPerUnit = art->pixelsPerUnit * static_cast<float>(width) / art->Width();
    bg->sprite = sized;
}

void StageArt::FitBackgroundToScreen(engine::GameObject& stage, const engine::Camera* camera) {
    const engine::Renderer* renderer = engine::Graphics::renderer();
    // Without a renderer the scale is 0, which the other overload rejects before touching the
    // sprite.
    FitBackgroundToScreen(stage, camera, renderer ? renderer->OutputScale() : 0);
}

}  // namespace ashvale
