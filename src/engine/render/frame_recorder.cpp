#include "engine/render/frame_recorder.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>
#include <utility>

namespace ashvale::engine {
namespace {

// Drawing is rasterised to whole pixels of a window that may show the canvas at half size,
// and a scaled picture blends its edge pixels: what is hidden must lie this far inside the
// opaque area.
constexpr float kOccluderInset = 4;
// Occluders kept while culling (the largest): a page is a few big rectangles.
constexpr std::size_t kMaxOccluders = 16;
// Steps the search for whether a command is covered may take (pieces of its rectangle).
constexpr int kCoverSearchBudget = 64;
// Parts an opaque fill is cut into at most around the covers drawn over it, and the steps the
// search for them may take (a full-screen background around a shell's bars and cards).
constexpr std::size_t kMaxFillPieces = 32;
constexpr int kFillSearchBudget = 256;

void Mix(std::uint64_t& h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
void Mix(std::uint64_t& h, float v) {
    Mix(h, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v)));
}
void Mix(std::uint64_t& h, const RectF& r) {
    Mix(h, r.x), Mix(h, r.y), Mix(h, r.w), Mix(h, r.h);
}
void Mix(std::uint64_t& h, const Color& c) {
    Mix(h, c.r), Mix(h, c.g), Mix(h, c.b), Mix(h, c.a);
}

RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
bool Whole(const RectF& r) {
    return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.w == std::floor(r.w) &&
           r.h == std::floor(r.h);
}
RectF Snapped(const RectF& r) {
    const float x0 = std::floor(r.x), y0 = std::floor(r.y);
    return {x0, y0, std::ceil(r.x + r.w) - x0, std::ceil(r.y + r.h) - y0};
}
RectF Inset(const RectF& r, float by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}
RectF Union(const RectF& a, const RectF& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}
// The parts of `r` the occluders from `from` on leave uncovered, appended to `out`: what the
// first one that overlaps it leaves over (up to four strips) goes to the rest. False when the
// search grows past its budget (the parts found are then incomplete).
bool Uncovered(const RectF& r, const std::vector<RectF>& occluders, std::size_t from,
               std::vector<RectF>& out, int& budget) {
    if (r.w <= 0 || r.h <= 0) return true;
    if (--budget < 0) return false;
    // One cover taking it all in ends the search before smaller ones split it up.
    for (std::size_t k = from; k < occluders.size(); ++k) {
        const RectF& o = occluders[k];
        if (r.x >= o.x && r.y >= o.y && r.x + r.w <= o.x + o.w && r.y + r.h <= o.y + o.h)
            return true;
    }
    for (std::size_t k = from; k < occluders.size(); ++k) {
        const RectF in = Intersect(r, occluders[k]);
        if (in.w <= 0 || in.h <= 0) continue;
        const RectF strips[4] = {
            {r.x, r.y, r.w, in.y - r.y},                           // above
            {r.x, in.y + in.h, r.w, r.y + r.h - (in.y + in.h)},    // below
            {r.x, in.y, in.x - r.x, in.h},                         // left
            {in.x + in.w, in.y, r.x + r.w - (in.x + in.w), in.h},  // right
        };
        for (const RectF& strip : strips)
            if (!Uncovered(strip, occluders, k + 1, out, budget)) return false;
        return true;
    }
    out.push_back(r);
    return true;
}
// Whether two rectangles side by side (or one in the other) make one rectangle together.
bool Adjoin(const RectF& a, const RectF& b) {
    constexpr float e = 0.01f;
    auto near = [](float p, float q) { return std::abs(p - q) <= e; };
    if (near(a.y, b.y) && near(a.h, b.h)) return a.x <= b.x + b.w + e && b.x <= a.x + a.w + e;
    if (near(a.x, b.x) && near(a.w, b.w)) return a.y <= b.y + b.h + e && b.y <= a.y + a.h + e;
    return false;
}
// What a rotated picture may touch: its pivot's circle through the farthest corner.
RectF Bounds(const RectF& dst, const DrawOptions& o) {
    if (o.angleDegrees == 0) return dst;
    const float px = dst.x + dst.w * o.pivotX, py = dst.y + dst.h * o.pivotY;
    const float dx = std::max(std::abs(px - dst.x), std::abs(dst.x + dst.w - px));
    const float dy = std::max(std::abs(py - dst.y), std::abs(dst.y + dst.h - py));
    const float r = std::sqrt(dx * dx + dy * dy) + 1;
    return {px - r, py - r, 2 * r, 2 * r};
}
}  // namespace

void FrameRecorder::BeginFrame(Color clear) {
    drawCalls_ = 0;
    clear_ = clear;
    commands_.clear();
    clipStack_.clear();
}

void FrameRecorder::FillRect(const RectF& rect, Color color) {
    ++drawCalls_;
    commands_.push_back(Command{.kind = Kind::Fill, .rect = rect, .color = color});
}

void FrameRecorder::FillRoundedRect(const RectF& rect, float radius, Color color) {
    ++drawCalls_;
    commands_.push_back(
        Command{.kind = Kind::Rounded, .rect = rect, .color = color, .radius = radius});
}

void FrameRecorder::DrawRectOutline(const RectF& rect, Color color) {
    ++drawCalls_;
    commands_.push_back(Command{.kind = Kind::Outline, .rect = rect, .color = color});
}

void FrameRecorder::DrawBitmap(const Bitmap& bitmap, const RectF* src, const RectF& dst,
                               const DrawOptions& options) {
    ++drawCalls_;
    Command c{.kind = Kind::Picture, .rect = dst, .options = options, .bitmap = &bitmap};
    if (src) c.hasSrc = true, c.src = *src;
    c.keep = bitmap.weak_from_this().lock();
    commands_.push_back(std::move(c));
}

void FrameRecorder::PushClip(const RectF& rect) {
    commands_.push_back(Command{.kind = Kind::Push, .rect = rect});
}

void FrameRecorder::PopClip() {
    commands_.push_back(Command{.kind = Kind::Pop});
}

FrameRecorder::PixelRect FrameRecorder::OpaqueRegion(const Bitmap& bitmap, const RectF* src) {
    const int bw = bitmap.Width(), bh = bitmap.Height();
    PixelRect part{0, 0, bw, bh};
    if (src) {
        part = {std::max(0, static_cast<int>(std::floor(src->x))),
                std::max(0, static_cast<int>(std::floor(src->y))),
                std::min(bw, static_cast<int>(std::ceil(src->x + src->w))),
                std::min(bh, static_cast<int>(std::ceil(src->y + src->h)))};
    }
    if (part.Empty()) return {};
    std::uint64_t key = bitmap.Id();
    Mix(key, bitmap.Version());
    for (int v : {part.x0, part.y0, part.x1, part.y1}) Mix(key, static_cast<std::uint64_t>(v));
    if (auto it = opaque_.find(key); it != opaque_.end()) return it->second;
    if (opaque_.size() > 4096) opaque_.clear();
    // One texel around the part too: a scaled picture blends its neighbours in.
    PixelRect r{std::max(0, part.x0 - 1), std::max(0, part.y0 - 1), std::min(bw, part.x1 + 1),
                std::min(bh, part.y1 + 1)};
    const SDL_Surface* s = bitmap.Surface();
    // Bitmaps are RGBA32: alpha is the fourth byte of each pixel.
    auto alpha = [s](int x, int y) {
        return static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
    };
    auto seeThroughRow = [&](int y) {
        int n = 0;
        for (int x = r.x0; x < r.x1; ++x) n += alpha(x, y) != 255;
        return n;
    };
    auto seeThroughColumn = [&](int x) {
        int n = 0;
        for (int y = r.y0; y < r.y1; ++y) n += alpha(x, y) != 255;
        return n;
    };
    // Peels the edge row or column with the most see-through pixels until none is left: the
    // rounded corners and soft rims of frames go, their solid body stays. A picture that is
    // not solid in its middle, or whose solid body is less than half of it each way (letters,
    // figures), hides nothing worth the search.
    const int minWidth = (r.x1 - r.x0) / 2, minHeight = (r.y1 - r.y0) / 2;
    if (alpha((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2) != 255) r = {};
    while (!r.Empty()) {
        if (r.x1 - r.x0 < minWidth || r.y1 - r.y0 < minHeight) {
            r = {};
            break;
        }
        const int counts[4] = {seeThroughRow(r.y0), seeThroughRow(r.y1 - 1), seeThroughColumn(r.x0),
                               seeThroughColumn(r.x1 - 1)};
        const int worst = static_cast<int>(std::max_element(counts, counts + 4) - counts);
        if (counts[worst] == 0) break;
        if (worst == 0) ++r.y0;
        if (worst == 1) --r.y1;
        if (worst == 2) ++r.x0;
        if (worst == 3) --r.x1;
    }
    // Only the part itself is drawn, and where the solid area was cut, the texel beside the cut
    // still blends in.
    PixelRect out{std::max(part.x0, r.x0 + (r.x0 > std::max(0, part.x0 - 1) ? 1 : 0)),
                  std::max(part.y0, r.y0 + (r.y0 > std::max(0, part.y0 - 1) ? 1 : 0)),
                  std::min(part.x1, r.x1 - (r.x1 < std::min(bw, part.x1 + 1) ? 1 : 0)),
                  std::min(part.y1, r.y1 - (r.y1 < std::min(bh, part.y1 + 1) ? 1 : 0))};
    if (r.Empty() || out.Empty()) out = {};
    opaque_.emplace(key, out);
    return out;
}

RectF FrameRecorder::OpaquePart(const Command& c) {
    switch (c.kind) {
        case Kind::Fill:
            return c.color.A8() == 255 ? c.visible : RectF{};
        case Kind::Rounded:
            // The target draws a rounded rectangle this small as a plain one.
            return c.color.A8() == 255 &&
                           std::clamp(c.radius, 0.0f, std::min(c.rect.w, c.rect.h) * 0.5f) < 0.5f
                       ? c.visible
                       : RectF{};
        case Kind::Picture: {
            if (c.options.tint.A8() != 255 || c.options.angleDegrees != 0) return {};
            const PixelRect o = OpaqueRegion(*c.bitmap, c.hasSrc ? &c.src : nullptr);
            if (o.Empty()) return {};
            const RectF src = c.hasSrc ? c.src
                                       : RectF{0, 0, static_cast<float>(c.bitmap->Width()),
                                               static_cast<float>(c.bitmap->Height())};
            if (!(src.w > 0 && src.h > 0)) return {};
            const float kx = c.rect.w / src.w, ky = c.rect.h / src.h;
            // A flipped picture shows its part mirrored in the destination.
            float x0 = (static_cast<float>(o.x0) - src.x) * kx,
                  x1 = (static_cast<float>(o.x1) - src.x) * kx;
            float y0 = (static_cast<float>(o.y0) - src.y) * ky,
                  y1 = (static_cast<float>(o.y1) - src.y) * ky;
            if (c.options.flipX) std::tie(x0, x1) = std::pair{c.rect.w - x1, c.rect.w - x0};
            if (c.options.flipY) std::tie(y0, y1) = std::pair{c.rect.h - y1, c.rect.h - y0};
            return Intersect(c.visible, {c.rect.x + x0, c.rect.y + y0, x1 - x0, y1 - y0});
        }
        default:
            return {};
    }
}

void FrameRecorder::Cull() {
    const RectF screen{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
    // Forward: the clip each command draws within (clips only ever narrow).
    clipStack_.clear();
    for (Command& c : commands_) {
        const RectF clip = clipStack_.empty() ? screen : clipStack_.back();
        switch (c.kind) {
            case Kind::Push:
                clipStack_.push_back(Intersect(clip, c.rect));
                break;
            case Kind::Pop:
                if (!clipStack_.empty()) clipStack_.pop_back();
                break;
            case Kind::Picture:
                c.visible = Intersect(clip, Bounds(c.rect, c.options));
                break;
            default:
                c.visible = Intersect(clip, c.rect);
                break;
        }
        c.clipped = c.visible.w <= 0 || c.visible.h <= 0;
    }
    // Backward: what a later opaque command covers is hidden.
    hidden_.assign(commands_.size(), false);
    pieces_.clear();
    std::vector<RectF>& occluders = occluders_;
    occluders.clear();
    culled_ = 0;
    for (std::size_t i = commands_.size(); i-- > 0;) {
        Command& c = commands_[i];
        if (c.kind == Kind::Push || c.kind == Kind::Pop) continue;
        int budget = kCoverSearchBudget;
        bool covered = c.clipped;
        if (!covered && !occluders.empty()) {
            left_.clear();
            covered = Uncovered(Intersect(screen, Inset(c.visible, -kOccluderInset)), occluders, 0,
                                left_, budget) &&
                      left_.empty();
        }
        if (covered) {
            hidden_[i] = true;
            ++culled_;
            continue;
        }
        // An opaque fill draws only what is left of it: the camera's background under the
        // stage picture and the bars.
        if (c.kind == Kind::Fill && c.color.A8() == 255 && !occluders.empty() && Whole(c.visible)) {
            left_.clear();
            budget = kFillSearchBudget;
            if (Uncovered(c.visible, occluders, 0, left_, budget) &&
                left_.size() <= kMaxFillPieces) {
                c.firstPiece = static_cast<int>(pieces_.size());
                c.pieces = static_cast<int>(left_.size());
                // Each part grown back over the cover's edge, where rounding may leave pixels,
                // and out to whole pixels: a renderer that rounds a rectangle's position and
                // size apart would otherwise leave a seam between parts.
                for (const RectF& part : left_)
                    pieces_.push_back(Intersect(c.visible, Snapped(Inset(part, -kOccluderInset))));
            }
        }
        RectF solid = OpaquePart(c);
        if (!(solid.w > 0 && solid.h > 0)) continue;
        // Pieces that meet edge to edge (the nine parts of a frame) hide as one.
        for (bool merged = true; merged;) {
            merged = false;
            for (auto it = occluders.begin(); it != occluders.end(); ++it) {
                if (!Adjoin(*it, solid)) continue;
                solid = Union(*it, solid);
                occluders.erase(it);
                merged = true;
                break;
            }
        }
        if (occluders.size() < kMaxOccluders) {
            occluders.push_back(solid);
        } else {
            auto smallest =
                std::ranges::min_element(occluders, {}, [](const RectF& r) { return r.w * r.h; });
            if (smallest->w * smallest->h < solid.w * solid.h) *smallest = solid;
        }
    }
}

void FrameRecorder::EndFrame() {
    Cull();
    std::uint64_t h = 0;
    Mix(h, clear_);
    Mix(h, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(OutputScale())));
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        if (hidden_[i]) continue;
        const Command& c = commands_[i];
        Mix(h, static_cast<std::uint64_t>(c.kind));
        Mix(h, c.rect);
        switch (c.kind) {
            case Kind::Fill:
            case Kind::Outline:
                Mix(h, c.color);
                break;
            case Kind::Rounded:
                Mix(h, c.color);
                Mix(h, c.radius);
                break;
            case Kind::Picture: {
                Mix(h, c.bitmap->Id());
                Mix(h, c.bitmap->Version());
                if (c.hasSrc) Mix(h, c.src);
                const DrawOptions& o = c.options;
                Mix(h, o.tint);
                Mix(h, o.angleDegrees);
                Mix(h, o.pivotX);
                Mix(h, o.pivotY);
                Mix(h, static_cast<std::uint64_t>((o.flipX ? 1 : 0) | (o.flipY ? 2 : 0)));
                break;
            }
            default:
                break;
        }
    }
    digest_ = h;
    presented_ = redraw_ || digest_ != shown_;
    if (presented_) {
        Replay();
        shown_ = digest_;
        redraw_ = false;
    }
    // Pictures are not held past the frame.
    commands_.clear();
}

void FrameRecorder::Replay() {
    target_.BeginFrame(clear_);
    shownCalls_ = 0;
    shownArea_ = 0;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        if (hidden_[i]) continue;
        const Command& c = commands_[i];
        if (c.kind == Kind::Fill && c.firstPiece >= 0) {
            shownCalls_ += c.pieces;
            for (int k = 0; k < c.pieces; ++k)
                shownArea_ +=
                    static_cast<double>(pieces_[c.firstPiece + k].w) * pieces_[c.firstPiece + k].h;
        } else if (c.kind != Kind::Push && c.kind != Kind::Pop) {
            ++shownCalls_;
            shownArea_ += static_cast<double>(c.visible.w) * c.visible.h;
        }
        switch (c.kind) {
            case Kind::Fill:
                if (c.firstPiece >= 0) {
                    for (int k = 0; k < c.pieces; ++k)
                        target_.FillRect(pieces_[c.firstPiece + k], c.color);
                } else {
                    target_.FillRect(c.rect, c.color);
                }
                break;
            case Kind::Rounded:
                target_.FillRoundedRect(c.rect, c.radius, c.color);
                break;
            case Kind::Outline:
                target_.DrawRectOutline(c.rect, c.color);
                break;
            case Kind::Picture:
                target_.DrawBitmap(*c.bitmap, c.hasSrc ? &c.src : nullptr, c.rect, c.options);
                break;
            case Kind::Push:
                target_.PushClip(c.rect);
                break;
            case Kind::Pop:
                target_.PopClip();
                break;
        }
    }
    target_.EndFrame();
}

}  // namespace ashvale::engine
