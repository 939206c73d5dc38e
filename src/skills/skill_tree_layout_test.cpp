// Where tree nodes stand, their scales, and the link lines between them.
#include "skills/skill_tree_layout.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_test_util.h"

namespace ashvale {
namespace {
using namespace engine;

// Checks both grids at their last cell and inside, then just past their limits. The battle grid is
// 32 by 32 cells on 5500 by 5500 units, the talent grid 10 by 14 on 2000 by 2884.
TEST(SkillTreeLayout, CellToPositionMapsTheGridAndRefusesCellsOutsideIt) {
    const struct {
        SkillKind kind;
        SkillCell cell;
        float x, y;
    } inside[] = {
        {SkillKind::Battle, {32, 32}, 5500, 5500},
        {SkillKind::Battle, {1, 1}, 5500.f / 32, 5500.f / 32},
        {SkillKind::Battle, {16, 2}, 2750, 5500.f / 16},
        {SkillKind::Talent, {10, 14}, 2000, 2884},
        {SkillKind::Talent, {5, 7}, 1000, 1442},
    };
    for (const auto& c : inside) {
        const Vector3 p = SkillTreeLayout::CellToPosition(c.kind, c.cell);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.cell.x << "," << c.cell.y;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(p.z, 0);
    }
    // Each row breaks a bound on at least one axis: 33, 11 and 15 are one past the last cell,
    // while 0 and -1 lie below the first, which is 1.
    const struct {
        SkillKind kind;
        SkillCell cell;
    } outside[] = {{SkillKind::Battle, {33, 1}}, {SkillKind::Battle, {0, 5}},
                   {SkillKind::Battle, {5, -1}}, {SkillKind::Talent, {11, 1}},
                   {SkillKind::Talent, {1, 15}}, {SkillKind::Talent, {0, 0}}};
    for (const auto& c : outside) {
        EXPECT_FALSE(SkillTreeLayout::IsCellInGrid(c.kind, c.cell));
        try {
            (void)SkillTreeLayout::CellToPosition(c.kind, c.cell);
            // Reached only when nothing was thrown. It records the failure without stopping, so
            // the remaining cells are still tried.
            ADD_FAILURE() << c.cell.x << "," << c.cell.y << " mapped";
        } catch (const CellOutOfGridError& e) {
            EXPECT_STREQ(e.what(), "格子编号超出设定范围！");
        }
    }
    // An unknown kind must fail at the grid lookup itself, before a cell is looked at.
    EXPECT_THROW((void)SkillTreeLayout::GridOf(static_cast<SkillKind>(2)), std::out_of_range);
}

// Only the medium size depends on the tree: 1 on the battle tree, 1.3 on the talent tree, where it
// equals the large one.
TEST(SkillTreeLayout, ScalesBySizeClassAndTree) {
    EXPECT_FLOAT_EQ(SkillTreeLayout::IconScale(SkillKind::Battle, IconSizeType::Small), 0.7f);
    EXPECT_FLOAT_EQ(SkillTreeLayout::IconScale(SkillKind::Battle, IconSizeType::Medium), 1.0f);
    EXPECT_FLOAT_EQ(SkillTreeLayout::IconScale(SkillKind::Talent, IconSizeType::Medium), 1.3f);
    EXPECT_FLOAT_EQ(SkillTreeLayout::IconScale(SkillKind::Talent, IconSizeType::Large), 1.3f);
    EXPECT_FLOAT_EQ(SkillTreeLayout::LearnBurstScale(IconSizeType::Small), 1.2f);
    EXPECT_FLOAT_EQ(SkillTreeLayout::LearnBurstScale(IconSizeType::Large), 2.5f);
    // Values on either side of the enumeration, 3 here and -1 below, must throw instead of
    // yielding some default scale.
    EXPECT_THROW((void)SkillTreeLayout::IconScale(SkillKind::Battle, static_cast<IconSizeType>(3)),
                 std::out_of_range);
    EXPECT_THROW((void)SkillTreeLayout::LearnBurstScale(static_cast<IconSizeType>(-1)),
                 std::out_of_range);
}

// Covers a level, a diagonal and an upright link; the order of the two cells sets the sign of the
// angle.
TEST(SkillTreeLayout, LinkLengthIsTheCellDistanceAndItsAngleFacesTheNeighbour) {
    // The width of one battle cell, 171.875 units, so the three-cell link below is 515.625 long.
    const float cell = 5500.f / 32;
    const auto right = SkillTreeLayout::Link(SkillKind::Battle, {2, 2}, {5, 2});
    EXPECT_FLOAT_EQ(right.length, 3 * cell);
    EXPECT_FLOAT_EQ(right.angleDegrees, 0);
    // Both steps are -1, so the angle falls in the third quadrant and comes out as -135, not 225.
    const auto diagonal = SkillTreeLayout::Link(SkillKind::Battle, {5, 5}, {4, 4});
    EXPECT_FLOAT_EQ(diagonal.length, std::sqrt(2.f) * cell);
    EXPECT_FLOAT_EQ(diagonal.angleDegrees, -135);
    const auto up = SkillTreeLayout::Link(SkillKind::Talent, {5, 7}, {5, 9});
    EXPECT_FLOAT_EQ(up.angleDegrees, 90);
    // Lengths are counted in cell widths even for an upright link: two cells give 2 * 200 = 400,
    // although a talent cell is 206 high.
    EXPECT_FLOAT_EQ(up.length, 2 * 200.f);
}

// The rows depend on the order of the checks in BattleLineColor: lit wins over hidden, and hidden
// wins over dark.
TEST(SkillTreeLayout, LineColoursFollowTheEnds) {
    using L = SkillTreeLayout;
    const struct {
        bool m1, m2, c1, c2;
        Color expected;
    } battle[] = {
        {true, true, false, false, L::kLineLitColor},
        {true, true, true, true, L::kLineLitColor},  // a learned soul skill stays lit
        {true, false, false, true, L::kLineHiddenColor},
        {false, false, true, false, L::kLineHiddenColor},
        {true, false, false, false, L::kLineDarkColor},
        {false, false, false, false, L::kLineDarkColor},
    };
    for (const auto& c : battle) {
        const Color got = L::BattleLineColor(c.m1, c.m2, c.c1, c.c2);
        // On a mismatch the four flags are printed as digits, for example 1001 for the row with a
        // mastered first end and a conflicted second one.
        EXPECT_EQ(got, c.expected) << c.m1 << c.m2 << c.c1 << c.c2;
    }
    EXPECT_EQ(L::TalentLineColor(true, true), L::kLineLitColor);
    EXPECT_EQ(L::TalentLineColor(true, false), L::kLineDarkColor);
}

// Records the one bitmap draw of a line.
class RecordingRenderer : public Renderer {
  public:
    // Line::Draw never asks for the width or height; the values only complete the interface.
    int Width() const override { return 1080; }
    int Height() const override { return 1920; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void FillRect(const RectF&, Color) override {}
    void FillRoundedRect(const RectF&, float, Color) override {}
    void DrawRectOutline(const RectF&, Color) override {}
    void PushClip(const RectF&) override {}
    void PopClip() override {}
    std::shared_ptr<Bitmap> ReadPixels() override { return nullptr; }
    void DrawBitmap(const Bitmap&, const RectF*, const RectF& dst,
                    const DrawOptions& options) override {
        // Keeps the latest draw only, so a test must look at the count as well to know that a new
        // draw took place.
        last = dst;
        angle = options.angleDegrees;
        ++draws;
    }
    RectF last;
    float angle = 0;
    int draws = 0;
};

class SkillTreeLines : public engine::testing::UiFixture {};

// Follows one line from creation to its draw call: sibling order, keys and first colour, then the
// recorded rectangle, and finally the hidden colour.
TEST_F(SkillTreeLines, ALineIsDrawnBelowTheNodesAlongItsSegment) {
    GameObject* content = Box("Content", canvas->transform(), 0, 0, 2000, 2884, false);
    // The node is added before the line, so the sibling indexes below prove that the line was
    // inserted in front of it.
    GameObject* node = Box("tl-level", content->transform(), 0, 0, 100, 100);
    auto* line = SkillTreeLayout::CreateLinkLine(content, SkillKind::Talent, "tl-level", {1, 1},
                                                 "tl-gold", {3, 1});
    EXPECT_EQ(line->gameObject()->name, "link_tl-gold");
    EXPECT_EQ(line->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(node->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(line->skill1, "tl-level");
    EXPECT_EQ(line->skill2, "tl-gold");
    EXPECT_EQ(line->color(), SkillTreeLayout::kLineNewColor);

    // From (200, 206) to (600, 206) in the content; the canvas is at scale 1 with y down.
    RecordingRenderer r;
    const auto* rt = static_cast<RectTransform*>(line->transform());
    const Rect world = rt->WorldRect();
    // Flips the rectangle from y up to y down. World y 199 and height 14 give a top of 1920 - 199
    // - 14 = 1707.
    const RectF target{world.x, 1920 - world.y - world.height, world.width, world.height};
    line->Draw(r, target, 1);
    ASSERT_EQ(r.draws, 1);
    // The drawn bitmap runs from end to end without the padding: it starts at 200, not at the
    // rectangle's 193, and is 400 wide, not 414.
    EXPECT_NEAR(r.last.x, 200, 0.01);
    EXPECT_NEAR(r.last.w, 400, 0.01);
    // The middle of the bitmap lies on the segment, at 1920 - 206 = 1714.
    EXPECT_NEAR(r.last.y + r.last.h / 2, 1920 - 2884.f / 14, 0.01);
    EXPECT_NEAR(r.last.h, SkillTreeLayout::kLineThickness, 0.01);
    EXPECT_NEAR(r.angle, 0, 0.01);
    // An invisible line draws nothing.
    line->SetColor(SkillTreeLayout::kLineHiddenColor);
    line->Draw(r, target, 1);
    // The count still stands at 1 because Draw returns on zero alpha before it reaches the
    // renderer.
    EXPECT_EQ(r.draws, 1);
}

}  // namespace
}  // namespace ashvale
