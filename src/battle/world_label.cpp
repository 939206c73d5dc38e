/*
 * Turns a label's string into a sprite: RenderLabel composes fill and outline into one bitmap,
 * ForceMeshUpdate wraps it and hands it to the object's SpriteRenderer, and bounds reads the size
 * back from that renderer. SetText is the cached way in and compares the text only, so after
 * editing look the caller has to call ForceMeshUpdate. A copied label carries text and look but
 * not hasRendered_, so its first SetText renders even when the text is the same.
 */
#include "battle/world_label.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/fonts.h"
#include "engine/text/text_render.h"

namespace ashvale {
namespace {

// The text in the look's colour over copies of it in the outline colour, shifted around a
// circle of the outline's width.
std::shared_ptr<engine::Bitmap> RenderLabel(const std::string& text, const WorldLabelLook& look) {
    engine::TextStyle face;
    face.size = look.size;
    face.bold = look.bold;
    face.color = look.color;
    const auto language = engine::Fonts::CurrentLanguage();
    auto fill =
        engine::RenderTextBitmap(text, face, language, 0, engine::HorizontalAlign::Left, false);
    const int w = look.outlineWidth > 0 ? look.outlineWidth : 0;
    if (w == 0) return fill;
    face.color = look.outlineColor;
    auto edge =
        engine::RenderTextBitmap(text, face, language, 0, engine::HorizontalAlign::Left, false);
    // The canvas grows by w on each side: with w = 2 a 30x12 fill gets a 34x16 bitmap, so copies
    // shifted by up to w either way still fit.
    auto out = engine::Bitmap::Create(fill->Width() + 2 * w, fill->Height() + 2 * w);
    SDL_SetSurfaceBlendMode(edge->Surface(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceBlendMode(fill->Surface(), SDL_BLENDMODE_BLEND);
    constexpr int kSteps = 16;
    for (int i = 0; i < kSteps; ++i) {
        const double a = 2 * M_PI * i / kSteps;
        // Offsets are centred on (w, w): for w = 2, step 0 lands at (4, 2) and step 4 at (2, 4).
        // The rectangle is built anew each step because SDL_BlitSurface writes the clipped result
        // back into it.
        SDL_Rect at{w + static_cast<int>(std::lround(w * std::cos(a))),
                    w + static_cast<int>(std::lround(w * std::sin(a))), 0, 0};
        SDL_BlitSurface(edge->Surface(), nullptr, out->Surface(), &at);
    }
    // The fill goes on last, or the outline copies would cover it.
    SDL_Rect at{w, w, 0, 0};
    SDL_BlitSurface(fill->Surface(), nullptr, out->Surface(), &at);
    out->Touch();
    return out;
}

}  // namespace

void WorldLabel::Awake() {
    if (!gameObject()->GetComponent<engine::SpriteRenderer>())
        gameObject()->AddComponent<engine::SpriteRenderer>();
}

// Adds the renderer when it is missing, so rendering does not depend on Awake having run.
engine::SpriteRenderer* WorldLabel::Renderer() {
    auto* sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    return sr ? sr : gameObject()->AddComponent<engine::SpriteRenderer>();
}

void WorldLabel::SetText(const std::string& text) {
    text_ = text;
    if (hasRendered_ && rendered_ == text_) return;
    ForceMeshUpdate();
}

void WorldLabel::ForceMeshUpdate() {
    auto* sr = Renderer();
    // An empty text is drawn as one space, while rendered_ below keeps the real empty string for
    // SetText to compare with.
    auto bitmap = RenderLabel(text_.empty() ? std::string(" ") : text_, look);
    sr->sprite = engine::Sprite::FromBitmap("WorldLabel:" + text_, std::move(bitmap));
    sr->sprite->pixelsPerUnit = look.pixelsPerUnit;
    rendered_ = text_;
    hasRendered_ = true;
}

engine::Bounds WorldLabel::bounds() const {
    auto* sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    const engine::Vector3 centre = transform()->position();
    // Before the first rendering the box sits at the object's position and has no size.
    if (!sr || !sr->sprite || !hasRendered_) return engine::Bounds(centre, {});
    const engine::Vector2 size = sr->WorldSize();
    return engine::Bounds(centre, {std::fabs(size.x), std::fabs(size.y), 0});
}

}  // namespace ashvale
