/*
 * Checks the 2D affine transform on known points, so a swapped coefficient or a reversed product
 * gives a wrong number. Points go through Apply, products and the inverse, and the results are
 * compared with hand-worked values or with the same steps done one at a time. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "geom/affine.h"

namespace glim {
namespace {

TEST(AffineTest, ApplyUsesTheSwfOrderOfTerms) {
    // a = scale x, b = rotate skew 0, c = rotate skew 1, d = scale y.
    const AffineD m{2.0, 3.0, 5.0, 7.0, 11.0, 13.0};
    const PointD p = m.Apply({1.0, 10.0});
    EXPECT_DOUBLE_EQ(p.x, 2.0 * 1 + 5.0 * 10 + 11.0);
    EXPECT_DOUBLE_EQ(p.y, 3.0 * 1 + 7.0 * 10 + 13.0);
    // ApplyLinear leaves the offset out: 2 * 1 + 5 * 10 = 52, where Apply gives 63 with tx added.
    const PointD v = m.ApplyLinear({1.0, 10.0});
    EXPECT_DOUBLE_EQ(v.x, 52.0);
    EXPECT_DOUBLE_EQ(v.y, 73.0);
    EXPECT_TRUE(AffineF{}.IsIdentity());
    // The linear part is still the unit matrix here, so IsIdentity must look at the offset as
    // well.
    EXPECT_FALSE(AffineF::Translation(0.0f, 1.0f).IsIdentity());
}

TEST(AffineTest, ProductAppliesTheRightOperandFirst) {
    const AffineD rotate{0.0, 1.0, -1.0, 0.0, 0.0, 0.0};  // quarter turn
    const AffineD move = AffineD::Translation(5.0, 0.0);
    const PointD p{1.0, 2.0};
    const PointD viaProduct = (rotate * move).Apply(p);
    // The move takes (1, 2) to (6, 2) and the quarter turn maps (x, y) to (-y, x), giving (-2, 6).
    // The other order would give (3, 1).
    const PointD stepwise = rotate.Apply(move.Apply(p));
    EXPECT_DOUBLE_EQ(viaProduct.x, stepwise.x);
    EXPECT_DOUBLE_EQ(viaProduct.y, stepwise.y);
    EXPECT_DOUBLE_EQ(viaProduct.x, -2.0);
    EXPECT_DOUBLE_EQ(viaProduct.y, 6.0);
    // Determinants multiply: 2 * 3 for the scale times 1 for the turn.
    EXPECT_DOUBLE_EQ((AffineD::Scale(2.0, 3.0) * rotate).Det(), 6.0);
}

TEST(AffineTest, InverseUndoesTheTransformAndIsNoneWhenFlat) {
    const AffineD m{2.0, 0.5, -1.0, 3.0, 4.0, -6.0};
    const auto inv = m.Inverse();
    ASSERT_TRUE(inv.has_value());
    const PointD back = inv->Apply(m.Apply({7.0, -3.0}));
    EXPECT_NEAR(back.x, 7.0, 1e-12);
    EXPECT_NEAR(back.y, -3.0, 1e-12);
    const AffineD round = *inv * m;
    EXPECT_NEAR(round.a, 1.0, 1e-12);
    EXPECT_NEAR(round.c, 0.0, 1e-12);
    EXPECT_NEAR(round.tx, 0.0, 1e-12);
    // The determinant is 1 * 4 - 2 * 2 = 0, so the plane collapses onto a line and no inverse
    // exists.
    EXPECT_FALSE((AffineF{1.0f, 2.0f, 2.0f, 4.0f, 0.0f, 0.0f}).Inverse().has_value());
}

}  // namespace
}  // namespace glim
