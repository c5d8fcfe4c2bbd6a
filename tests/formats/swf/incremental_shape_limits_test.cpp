// Shapes built point by point at the edges of what a DefineShape3 holds: a shape without a
// face, points far out or not finite, and edges longer than one record, all read back by the
// test's own shape reader.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "formats/swf/incremental_shape.h"
#include "formats/swf/written.h"
#include "support/swf/shape_reader.h"

namespace glim::swf {
namespace {

test::ReadShape ReadBack(IncrementalShape& s) {
    const std::vector<uint8_t> b = test::Written([&](SwfWriter& w) { s.Write(w, 5); });
    // After the short or long tag header.
    const size_t header = (b[0] & 0x3F) == 0x3F ? 6 : 2;
    test::ReadShape shape;
    std::string error;
    EXPECT_TRUE(
        test::ReadDefineShape3(std::vector<uint8_t>(b.begin() + static_cast<long>(header), b.end()), shape, error))
        << error;
    return shape;
}

TEST(IncrementalShapeLimits, AShapeWithoutAFaceIsWellFormedAndEmpty) {
    IncrementalShape s(8, Twips(0), Twips(0));
    // Edges before any face have nothing to belong to.
    s.LineTo(10, 10);
    s.MoveTo(3, 3);
    EXPECT_TRUE(s.Empty());
    EXPECT_EQ(s.Bounds(), Rect{});
    const test::ReadShape shape = ReadBack(s);
    EXPECT_EQ(shape.id, 5);
    EXPECT_TRUE(shape.fills.empty());
    EXPECT_TRUE(shape.lineWidths.empty());
    EXPECT_TRUE(shape.records.empty());
    EXPECT_EQ(shape.xMin, 0);
    EXPECT_EQ(shape.xMax, 0);
}

TEST(IncrementalShapeLimits, FarAndUnboundedPointsStayWithinTheRecordsAndEndWhereTheyShould) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        double x, y;
        int32_t endX, endY;  // twips, where the pen ends
    } cases[] = {
        {"an edge of 10000 pixels", 10000, 0, 200000, 0},
        {"a diagonal beyond the safe range", 1e12, -1e12, 2000000, -1999999},  // trunc(-2000000 + 0.5)
        {"an infinite point", inf, 5, 2000000, 100},
        {"a point that is no number", std::nan(""), 1, 0, 20},
    };
    for (const auto& c : cases) {
        IncrementalShape s(8, Twips(0), Twips(0));
        s.BeginFirstFace(FaceStyle{Rgba{1, 2, 3, 255}, Rgba{}, 0}, 0, 0);
        s.LineTo(c.x, c.y);
        s.CurveTo(0, 0, c.x / 2, c.y);
        const test::ReadShape shape = ReadBack(s);
        ASSERT_FALSE(shape.records.empty()) << c.what;
        // The straight edge in pieces ends at the clamped point, the curve back at the start.
        int32_t x = 0, y = 0;
        bool reachedEnd = false;
        for (const test::ReadEdge& e : shape.records) {
            EXPECT_LE(e.numBits, 17) << c.what;
            if (e.kind == test::ReadEdge::Line) {
                x = e.x;
                y = e.y;
                reachedEnd = reachedEnd || (x == c.endX && y == c.endY);
            }
        }
        EXPECT_TRUE(reachedEnd) << c.what << " ends at " << x << "," << y;
        EXPECT_EQ(shape.records.back().x, 0) << c.what;
        EXPECT_EQ(shape.records.back().y, 0) << c.what;
    }
}

}  // namespace
}  // namespace glim::swf
