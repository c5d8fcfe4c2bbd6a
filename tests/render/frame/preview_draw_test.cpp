// Key-frame previews: placement and scale of each kind of preview button.

#include <gtest/gtest.h>

#include <memory>

#include "kinds/nsided/nsided.h"
#include "model/movie/key_frame.h"
#include "render/frame/preview_draw.h"
#include "support/kind_registries.h"

namespace glim::draw {
namespace {

TEST(PreviewPlacement, FittedWorkspaceAndNestedOffsets) {
    // A 550 x 400 movie into a 110 x 100 button: s = min(0.2, 0.25) = 0.2.
    PreviewPlacement p = FittedPlacement(110, 100, 550, 400, true, {30, 40}, {5, 6});
    EXPECT_FLOAT_EQ(p.scale, 0.2f);
    EXPECT_EQ(p.origin.x, static_cast<int>((110 - 638 * 0.2) / 2));  // -8
    EXPECT_EQ(p.origin.y, static_cast<int>((100 - 406 * 0.2) / 2));  // 9
    PreviewPlacement n = FittedPlacement(110, 100, 550, 400, false, {30, 40}, {5, 6});
    EXPECT_EQ(n.origin.x, p.origin.x + 7);
    EXPECT_EQ(n.origin.y, p.origin.y + 9);
    // A zero-sized movie does not divide by zero.
    EXPECT_GT(FittedPlacement(10, 10, 0, 0, true, {}, {}).scale, 0.0f);
}

TEST(PreviewPlacement, BoxAndGridCellsNeverEnlargeButCellsDo) {
    PreviewPlacement box = FittedBoxPlacement(100, 80, 20, 10);  // small clip: scale 1
    EXPECT_FLOAT_EQ(box.scale, 1.0f);
    EXPECT_EQ(box.origin.x, 50);
    EXPECT_EQ(box.origin.y, 40);
    PreviewPlacement big = FittedBoxPlacement(100, 80, 200, 50);  // 100 / 240
    EXPECT_NEAR(big.scale, 100.0f / 240.0f, 1e-6);
    const RectI bounds{10, 20, 30, 30};  // 20 x 10
    PreviewPlacement cell = GridCellPlacement(300, 3, 1, 2, bounds, false);
    EXPECT_FLOAT_EQ(cell.scale, 1.0f);
    // c = 100; ox = -10 + (100 - 20) / 2 = 30; oy = -20 + (100 - 10) / 2 = 25.
    EXPECT_EQ(cell.origin.x, 100 + 30);
    EXPECT_EQ(cell.origin.y, 200 + 25);
    PreviewPlacement enlarged = GridCellPlacement(300, 3, 0, 0, bounds, true);
    EXPECT_FLOAT_EQ(enlarged.scale, 4.0f);  // 80 / 20
}

TEST(PreviewPlacement, StoryboardCellAndItsShadow) {
    const RectI stage{100, 50, 300, 150};
    StoryboardCell cell = StoryboardCellPlacement(500, 2, 1, 0, 6, 4, 0.5f, stage, {100, 50});
    EXPECT_EQ(cell.stage.right - cell.stage.left, 100);
    EXPECT_EQ(cell.stage.bottom - cell.stage.top, 50);
    EXPECT_EQ(cell.placement.origin.y, 5);
    RasterCanvas c;
    ASSERT_EQ(c.Create(500, 80), 1);
    c.Fill(0xFFFFFF);
    DrawStoryboardStage(c, cell.stage, 6);
    EXPECT_EQ(c.GetPixel(cell.stage.left, cell.stage.top), 0u);
    EXPECT_EQ(c.GetPixel(cell.stage.right + 3, cell.stage.top + 1), 0xFFFFFFu);
    EXPECT_EQ(c.GetPixel(cell.stage.right + 3, cell.stage.top + 2), 0xCCCCCCu);
    EXPECT_EQ(c.GetPixel(cell.stage.left + 2, cell.stage.bottom + 5), 0xCCCCCCu);
    EXPECT_EQ(c.GetPixel(cell.stage.left + 2, cell.stage.bottom + 6), 0xFFFFFFu);
}

// Drawing into `c` over the background Rgb(10, 20, 30).
PreviewDrawArgs ArgsOnBackground(const KindRegistry& kinds, RasterCanvas& c) {
    PreviewDrawArgs args;
    args.kinds = &kinds;
    args.canvas = &c;
    args.background = render::Rgb(10, 20, 30);
    return args;
}

TEST(PreviewDraw, EmptyFrameOnlyFillsAndShapesAreScaled) {
    NSidedShape parent("p", 1);  // outlives the key frame that holds its state
    CKeyFrame frame;
    frame.CreateInitialState();
    RasterCanvas c;
    ASSERT_EQ(c.Create(60, 40), 1);
    c.Fill(0);
    KindRegistry kinds;
    AddVertexKinds(kinds);
    const PreviewDrawArgs args = ArgsOnBackground(kinds, c);
    DrawKeyFramePreview(frame, {{0, 0}, 0.5f}, args);
    EXPECT_EQ(c.GetPixel(30, 20), render::Rgb(10, 20, 30));
    auto s = std::make_unique<NSidedByFrame>(&parent, render::Rgb(200, 0, 0), 0, 0, 1);
    for (PointF p : {PointF{0, 0}, PointF{80, 0}, PointF{80, 40}, PointF{0, 40}}) s->AddLineVertexAt(p.x, p.y, 0);
    std::unique_ptr<ShapeByFrame> owned = std::move(s);
    frame.AddShapeNoUndo(owned);
    DrawKeyFramePreview(frame, {{10, 5}, 0.5f}, args);
    EXPECT_EQ(c.GetPixel(30, 15), render::Rgb(200, 0, 0));
    EXPECT_EQ(c.GetPixel(55, 15), render::Rgb(10, 20, 30));  // 10 + 80 * 0.5 = 50 is the right edge
}

// One shape's thumbnail: 70 % of the limiting side, starting 22.5 % in, not centred; a side under
// 5 pixels counts as 5; the rounding of a negative corner goes toward zero.
TEST(PreviewPlacement, ShapeThumbnailFillsSeventyPercentFromTheCorner) {
    struct Row {
        RectI bounds;
        float scale;
        PointI origin;
    };
    const Row rows[] = {
        // s = 0.7 * min(100 / 40, 100 / 20); x: 15 + trunc(7.5); y: 15 + trunc(16.25).
        {{0, 0, 40, 20}, 1.75f, {22, 31}},
        // 2 x 1 taken as 5 x 5: s = 14, the corner at 140 scaled.
        {{10, 10, 12, 11}, 14.0f, {15 - 140 + 7, 15 - 140 + 7}},
        // round(-35) = trunc(-34.5) = -34; round(-17.5) = -17.
        {{-20, -10, 20, 10}, 1.75f, {15 + 34 + 7, 15 + 17 + 16}},
    };
    for (const Row& r : rows) {
        const PreviewPlacement p = ShapePreviewPlacement(100, 100, r.bounds);
        EXPECT_FLOAT_EQ(p.scale, r.scale) << r.bounds.left;
        EXPECT_EQ(p.origin.x, r.origin.x) << r.bounds.left;
        EXPECT_EQ(p.origin.y, r.origin.y) << r.bounds.left;
    }

    NSidedShape parent("p", 1);
    NSidedByFrame square(&parent, render::Rgb(200, 0, 0), 0, 0, 1);
    for (PointF q : {PointF{0, 0}, PointF{80, 0}, PointF{80, 40}, PointF{0, 40}}) square.AddLineVertexAt(q.x, q.y, 0);
    RasterCanvas c;
    ASSERT_EQ(c.Create(100, 100), 1);
    KindRegistry kinds;
    AddVertexKinds(kinds);
    const PreviewDrawArgs args = ArgsOnBackground(kinds, c);
    DrawShapePreview(square, ShapePreviewPlacement(100, 100, square.Bounds()), args);
    // 80 x 40 at 0.875 from (22, 31): 70 pixels wide, 35 high.
    EXPECT_EQ(c.GetPixel(25, 40), render::Rgb(200, 0, 0));
    EXPECT_EQ(c.GetPixel(89, 63), render::Rgb(200, 0, 0));
    EXPECT_EQ(c.GetPixel(19, 40), render::Rgb(10, 20, 30));
    EXPECT_EQ(c.GetPixel(95, 40), render::Rgb(10, 20, 30));
    EXPECT_EQ(c.GetPixel(50, 70), render::Rgb(10, 20, 30));
}

}  // namespace
}  // namespace glim::draw
