/*
 * Draws an image in stages: Draw computes the tint, has the sprite's pixels made if needed, fits
 * the target to the aspect, cuts it for a partial fill and then picks a way to paint. Radial fills
 * go through a cached bitmap, sliced sprites through nine separate draws, and an image without a
 * sprite becomes a plain or rounded rectangle. The source rectangle is kept in sprite units until
 * the last step, since the pixels may be fewer than the sprite's size.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/ui_system.h"

namespace ashvale::engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Setting the same sprite again costs no layout pass.
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    UiSystem::SetLayoutDirty();
}

void Image::SetFillAmount(float v) {
    fillAmount_ = std::clamp(v, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (auto* rt = rectTransform()) {
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->Width());
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->Height());
    }
}

namespace {

// Nine parts: corners at their pixel size (shrunk evenly when the target is smaller than
// two insets), edges stretched along, the centre both ways.
void DrawSliced(Renderer& renderer, const Bitmap& bitmap, const Image::Border& b, const RectF& dst,
                const DrawOptions& o) {
    const float sw = static_cast<float>(bitmap.Width()), sh = static_cast<float>(bitmap.Height());
    // The left inset is served first and the right one gets what remains, so the source columns
    // never overlap. Insets of 80 and 30 on a sprite 100 wide become 80 and 20, with an empty
    // middle.
    const float l = std::min(b.left, sw), r = std::min(b.right, sw - l);
    const float t = std::min(b.top, sh), bo = std::min(b.bottom, sh - t);
    // Each axis shrinks on its own. Insets of 20 and 30 in a target 25 wide give fx = 0.5, so the
    // corners are 10 and 15 wide and the middle column has no width.
    const float fx = l + r > 0 ? std::min(1.0f, dst.w / (l + r)) : 1;
    const float fy = t + bo > 0 ? std::min(1.0f, dst.h / (t + bo)) : 1;
    const float srcX[4] = {0, l, sw - r, sw};
    const float srcY[4] = {0, t, sh - bo, sh};
    const float dstX[4] = {dst.x, dst.x + l * fx, dst.x + dst.w - r * fx, dst.x + dst.w};
    // Renderer space is y down: the top inset comes first.
    const float dstY[4] = {dst.y, dst.y + t * fy, dst.y + dst.h - bo * fy, dst.y + dst.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            RectF src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            RectF to{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            if (src.w <= 0 || src.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            renderer.DrawBitmap(bitmap, &src, to, o);
        }
    }
}

}  // namespace

void Image::DrawRadial(Renderer& renderer, const RectF& dst, const DrawOptions& o) {
    RadialFill fill{fillAmount_, fillOrigin, fillClockwise};
    const Bitmap* source = sprite_ ? sprite_->Image().get() : nullptr;
    // At least one pixel each way, so a target thinner than half a pixel still gets a valid
    // bitmap.
    const int w = std::max(1, static_cast<int>(std::lround(dst.w)));
    const int h = std::max(1, static_cast<int>(std::lround(dst.h)));
    RadialCache& c = *radial_;
    // Tint and alpha are not compared, because they are applied when the cached bitmap is drawn; a
    // fading pie is not rebuilt.
    if (!c.bitmap || c.source != source || c.bitmap->Width() != w || c.bitmap->Height() != h ||
        !(c.fill == fill)) {
        // The angles do not depend on the fill amount, so a moving fill repeats only FillRadial.
        if (!c.angles || !c.angles->Fits(w, h, fill.origin, fill.clockwise))
            c.angles.emplace(w, h, fill.origin, fill.clockwise);
        if (!c.bitmap || c.bitmap->Width() != w || c.bitmap->Height() != h)
            c.bitmap = Bitmap::Create(w, h);
        FillRadial(*c.bitmap, source, *c.angles, fill.amount);
        c.source = source;
        c.fill = fill;
    }
    renderer.DrawBitmap(*c.bitmap, nullptr, dst, o);
}

void Image::Draw(Renderer& renderer, const RectF& target, float alpha) {
    Color tint = color_ * stateTint;
    tint.a *= alpha;
    // Returning before the sprite is prepared means an invisible image does not cause its pixels
    // to be made.
    if (tint.a <= 0) return;
    RectF dst = target;
    if (sprite_ && !sprite_->IsRasterised()) PrepareSprite(renderer.OutputScale());
    RectF src{0, 0, sprite_ ? sprite_->Width() : 0, sprite_ ? sprite_->Height() : 0};
    if (preserveAspect && sprite_ && sprite_->Width() > 0 && sprite_->Height() > 0) {
        float aspect = sprite_->Width() / sprite_->Height();
        // A 2:1 sprite in a 200 x 50 target is narrowed to 100 and moved right by 50; in a 200 x
        // 200 target it is lowered to 100 high and moved down by 50.
        if (dst.w / dst.h > aspect) {
            float w = dst.h * aspect;
            dst.x += (dst.w - w) / 2;
            dst.w = w;
        } else {
            float h = dst.w / aspect;
            dst.y += (dst.h - h) / 2;
            dst.h = h;
        }
    }
    // Handled apart because a pie cannot be cut out with one source rectangle.
    if (type == Type::Filled && fillMethod == FillMethod::Radial360) {
        if (fillAmount_ <= 0) return;
        DrawOptions o;
        o.tint = tint;
        DrawRadial(renderer, dst, o);
        return;
    }
    if (type == Type::Filled) {
        if (fillAmount_ <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            float w = dst.w * fillAmount_;
            // Both shifts need the uncut widths, so they come before the widths are reduced. At a
            // fill of 0.25 from the right, a target 200 wide moves by 150 and keeps 50, while a
            // sprite 40 wide is read from 30 for 10. Equal fractions keep the picture from
            // stretching.
            if (fillOrigin == 1) dst.x += dst.w - w;
            if (fillOrigin == 1) src.x += src.w * (1 - fillAmount_);
            dst.w = w;
            src.w *= fillAmount_;
        } else {
            float h = dst.h * fillAmount_;
            // Renderer space is y down: the bottom origin keeps the lower part.
            if (fillOrigin == 0) {
                dst.y += dst.h - h;
                src.y += src.h * (1 - fillAmount_);
            }
            dst.h = h;
            src.h *= fillAmount_;
        }
    }
    if (sprite_) {
        DrawOptions o;
        o.tint = tint;
        if (type == Type::Sliced && sprite_->Image()) {
            DrawSliced(renderer, *sprite_->Image(), border, dst, o);
        } else if (type == Type::Filled && sprite_->Image()) {
            // The part is measured in the sprite's size; its pixels may be made smaller.
            const Bitmap& pixels = *sprite_->Image();
            // A sprite 40 wide with pixels made 20 wide has kx = 0.5, so a half fill of 20 units
            // reads 10 pixels.
            const float kx = static_cast<float>(pixels.Width()) / sprite_->Width();
            const float ky = static_cast<float>(pixels.Height()) / sprite_->Height();
            const RectF part{src.x * kx, src.y * ky, src.w * kx, src.h * ky};
            renderer.DrawBitmap(pixels, &part, dst, o);
        } else {
            DrawSprite(renderer, *sprite_, dst, o);
        }
    } else if (cornerRadius > 0) {
        renderer.FillRoundedRect(dst, cornerRadius, tint);
    } else {
        renderer.FillRect(dst, tint);
    }
}

void Image::PrepareSprite(float outputScale) const {
    if (!sprite_ || sprite_->IsRasterised()) return;
    const float k = type == Type::Sliced ? 1 : std::clamp(outputScale, 0.0f, 1.0f);
    // Written as a negation so that NaN, as well as zero, falls back to the full-size picture.
    if (!(k > 0) || k >= 1) {
        (void)sprite_->Image();
        return;
    }
    // Rounding up keeps at least one pixel for a small sprite: 40 x 20 at 0.33 asks for 14 x 7.
    sprite_->Prepare(static_cast<int>(std::ceil(sprite_->Width() * k)),
                     static_cast<int>(std::ceil(sprite_->Height() * k)));
}

}  // namespace ashvale::engine
