/*
 * Maps grid cells to places in a tree's content, picks node scales and line colours, and builds
 * and draws the link lines. A link starts as two cells: Link turns them into content positions
 * through CellToPosition, CreateLinkLine stores those ends on a Line and sizes its rectangle
 * around them, and Line::Draw later maps the stored ends into target pixels. Draw reads the
 * rectangle's position and size back as its frame of reference, so the ends and the rectangle must
 * change together.
 */
#include "skills/skill_tree_layout.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/render/bitmap.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace ashvale {

using namespace engine;

namespace {
// A small white picture the lines tint: a canvas draws bitmaps turned, never plain rectangles.
const Bitmap& WhitePixels() {
    // Built on the first call and held by the static pointer, so the returned reference stays
    // valid between draws. White lets the tint alone decide the colour.
    static const std::shared_ptr<Bitmap> white = [] {
        auto b = Bitmap::Create(4, 4);
        SDL_FillRect(b->Surface(), nullptr, SDL_MapRGBA(b->Surface()->format, 255, 255, 255, 255));
        b->Touch();
        return b;
    }();
    return *white;
}
}  // namespace

// Cells count from 1, so a cell maps to its far corner and the last one lands on the content's
// edge: talent cell {5, 7} gives 2000 / 10 * 5 = 1000 and 2884 / 14 * 7 = 1442.
Vector3 SkillTreeLayout::CellToPosition(SkillKind kind, SkillCell cell) {
    const Grid& g = GridOf(kind);
    if (!IsCellInGrid(kind, cell)) throw CellOutOfGridError();
    return {g.size.x / g.spec.x * static_cast<float>(cell.x),
            g.size.y / g.spec.y * static_cast<float>(cell.y), 0};
}

float SkillTreeLayout::IconScale(SkillKind kind, IconSizeType size) {
    switch (size) {
        case IconSizeType::Small:
            return 0.7f;
        case IconSizeType::Medium:
            return kind == SkillKind::Talent ? 1.3f : 1.0f;
        case IconSizeType::Large:
            return 1.3f;
    }
    // Reached only by a value outside the enumeration, since each case returns.
    throw std::out_of_range("iconSizeType");
}

float SkillTreeLayout::LearnBurstScale(IconSizeType size) {
    switch (size) {
        case IconSizeType::Small:
            return 1.2f;
        case IconSizeType::Medium:
            return 2.0f;
        case IconSizeType::Large:
            return 2.5f;
    }
    throw std::out_of_range("iconSizeType");
}

SkillTreeLayout::LinkGeometry SkillTreeLayout::Link(SkillKind kind, SkillCell from, SkillCell to) {
    const Grid& g = GridOf(kind);
    const Vector3 a = CellToPosition(kind, from);
    const Vector3 b = CellToPosition(kind, to);
    const float dx = static_cast<float>(to.x - from.x);
    const float dy = static_cast<float>(to.y - from.y);
    LinkGeometry out;
    out.from = {a.x, a.y};
    out.to = {b.x, b.y};
    // The distance in cells times the width of a cell, as the tree has always measured it.
    out.length = std::sqrt(dx * dx + dy * dy) * g.size.x / g.spec.x;
    // Taken from the steps in cells, not in units. Draw uses neither this angle nor the length; it
    // works both out again from the two ends.
    out.angleDegrees = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
    return out;
}

Color SkillTreeLayout::BattleLineColor(bool mastered1, bool mastered2, bool hidden1, bool hidden2) {
    // Tested first so that two mastered ends stay lit even when both are conflicted, as a learned
    // soul skill is.
    if (mastered1 && mastered2) return kLineLitColor;
    if ((hidden1 && !mastered1) || (hidden2 && !mastered2)) return kLineHiddenColor;
    return kLineDarkColor;
}

Color SkillTreeLayout::TalentLineColor(bool levelled1, bool levelled2) {
    return levelled1 && levelled2 ? kLineLitColor : kLineDarkColor;
}

SkillTreeLayout::Line* SkillTreeLayout::CreateLinkLine(GameObject* content, SkillKind kind,
                                                       const std::string& key1, SkillCell from,
                                                       const std::string& key2, SkillCell to) {
    const LinkGeometry geometry = Link(kind, from, to);
    GameObject* go = CreateUiObject("link_" + key2, content->transform());
    go->transform()->SetAsFirstSibling();
    auto* rt = static_cast<RectTransform*>(go->transform());
    // The line's rectangle is the segment's box grown by half the thickness, so a level or
    // upright line still has an area to draw in.
    const float pad = kLineThickness / 2;
    const float minX = std::min(geometry.from.x, geometry.to.x) - pad;
    const float minY = std::min(geometry.from.y, geometry.to.y) - pad;
    const float maxX = std::max(geometry.from.x, geometry.to.x) + pad;
    const float maxY = std::max(geometry.from.y, geometry.to.y) + pad;
    // With anchors and pivot at the lower left corner, the anchored position is that corner in
    // content units, which Draw takes as its origin. Ends (200, 206) and (600, 206) give the
    // corner (193, 199) and the size 414 by 14.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({maxX - minX, maxY - minY});
    rt->SetAnchoredPosition({minX, minY});
    auto* line = go->AddComponent<Line>();
    line->skill1 = key1;
    line->skill2 = key2;
    line->from = geometry.from;
    line->to = geometry.to;
    line->SetColor(kLineNewColor);
    return line;
}

void SkillTreeLayout::Line::Draw(Renderer& renderer, const RectF& target, float alpha) {
    const Color c = color() * stateTint;
    if (c.a * alpha <= 0) return;
    const RectTransform* rt = rectTransform();
    const Vector2 size = rt->sizeDelta();
    const Vector2 origin = rt->anchoredPosition();
    // Keeps the two divisions below away from a zero size.
    if (size.x <= 0 || size.y <= 0) return;
    const float sx = target.w / size.x;
    const float sy = target.h / size.y;
    // Target pixels run downwards, the tree's units upwards.
    auto toTarget = [&](Vector2 p) {
        return Vector2{target.x + (p.x - origin.x) * sx, target.y + (origin.y + size.y - p.y) * sy};
    };
    const Vector2 a = toTarget(from), b = toTarget(to);
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The geometric mean of both scales gives one thickness for any direction: scales 4 and 1
    // double it.
    const float width = thickness * std::sqrt(sx * sy);
    // A level rectangle centred on the segment's midpoint; the angle below turns it onto the
    // segment.
    const RectF dst{(a.x + b.x - length) / 2, (a.y + b.y - width) / 2, length, width};
    DrawOptions o;
    o.tint = Color{c.r, c.g, c.b, c.a * alpha};
    // Measured in target space, where y runs down, so a link that rises in the tree gets a
    // negative angle here but a positive one from Link.
    o.angleDegrees = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
    renderer.DrawBitmap(WhitePixels(), nullptr, dst, o);
}

}  // namespace ashvale
