/*
 * Pins down the value semantics of points and rectangles: exact arithmetic, ordering, half-open
 * containment, and how empty rectangles behave in unions and bounds. Each test builds its own
 * values and compares whole objects where it can, so one wrong coordinate is enough to fail it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geom/point.h"
#include "geom/rect.h"

namespace glim {
namespace {

TEST(PointTest, ArithmeticKeepsTheElementType) {
    const PointF a{1.5f, -2.0f};
    const PointF b{0.25f, 4.0f};
    // These fractions are exact in binary, so the float results can be compared with plain
    // equality.
    EXPECT_EQ(a + b, (PointF{1.75f, 2.0f}));
    EXPECT_EQ(a - b, (PointF{1.25f, -6.0f}));
    EXPECT_EQ(-a, (PointF{-1.5f, 2.0f}));
    EXPECT_EQ(a * 2.0f, (PointF{3.0f, -4.0f}));
    EXPECT_EQ(b / 0.5f, (PointF{0.5f, 8.0f}));
    PointI p{3, 4};
    p += PointI{1, 1};
    p -= PointI{2, 0};
    EXPECT_EQ(p, (PointI{2, 5}));
    EXPECT_EQ((PointI{7, 3} / 2), (PointI{3, 1}));  // integer division, as the view's pixel maths does
}

TEST(PointTest, OrderIsByXThenY) {
    EXPECT_LT((PointI{1, 9}), (PointI{2, 0}));
    EXPECT_LT((PointI{1, 1}), (PointI{1, 2}));
    // Equal points must not order before each other; sorting and ordered containers rely on that.
    EXPECT_FALSE((PointD{1.0, 2.0}) < (PointD{1.0, 2.0}));
}

TEST(RectTest, SizeAndContainmentTreatRightAndBottomAsOutside) {
    const RectI r{10, 20, 30, 25};
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Height(), 5);
    EXPECT_TRUE(r.Contains({10, 20}));
    // (29, 24) is the last whole point inside, which agrees with a width of 30 - 10 = 20 and a
    // height of 5.
    EXPECT_TRUE(r.Contains({29, 24}));
    EXPECT_FALSE(r.Contains({30, 24}));
    EXPECT_FALSE(r.Contains({29, 25}));
    EXPECT_FALSE(r.Contains({9, 20}));
    EXPECT_FALSE(r.IsEmpty());
    // Zero width is enough to be empty, even with a height of 4.
    EXPECT_TRUE((RectI{5, 5, 5, 9}).IsEmpty());
}

TEST(RectTest, UnionIgnoresAnEmptySideAndInflateGrowsEveryEdge) {
    const RectF a{0.0f, 0.0f, 2.0f, 2.0f};
    const RectF b{-1.0f, 1.0f, 1.0f, 5.0f};
    EXPECT_EQ(a.Union(b), (RectF{-1.0f, 0.0f, 2.0f, 5.0f}));
    EXPECT_EQ(a.Union(RectF{}), a);
    // If the empty side counted as a point at the origin, the top of the result would be pulled
    // from 1 to 0.
    EXPECT_EQ((RectF{}.Union(b)), b);
    EXPECT_EQ((RectI{0, 0, 4, 4}).Inflated(2), (RectI{-2, -2, 6, 6}));
}

TEST(RectTest, BoundsOfPointsHoldsTheExtremes) {
    const std::vector<PointI> pts{{3, -1}, {-4, 7}, {10, 2}};
    // The right and bottom edges are the largest coordinates themselves, not one past them, so
    // Contains would report (10, 2) as outside these bounds.
    EXPECT_EQ(BoundsOf<int>(pts), (RectI{-4, -1, 10, 7}));
    // A single point gives a rectangle without width or height, which IsEmpty counts as empty.
    EXPECT_EQ(BoundsOf<int>(std::vector<PointI>{{5, 6}}), (RectI{5, 6, 5, 6}));
    EXPECT_EQ(BoundsOf<int>(std::vector<PointI>{}), RectI{});
}

}  // namespace
}  // namespace glim
