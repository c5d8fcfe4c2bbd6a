#include "formats/svg/svg_path_data.h"

#include "formats/item_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glim::formats::svg {
namespace {

using test::OutlineText;

struct Parsed {
    VectorShape shape;
    bool ok = false;
    Messages messages;
};

Parsed Parse(const char* d, int limit = 1000000) {
    Parsed p;
    const std::function<bool()> canAdd = [&] { return static_cast<int>(p.shape.vertices.size()) < limit; };
    p.ok = ParsePathData(d, p.shape, canAdd, p.messages);
    return p;
}

TEST(SvgPathData, CommandsBecomeVertices) {
    struct Case {
        const char* d;
        const char* outline;
        bool closed;
    };
    const Case cases[] = {
        // A single close at the end closes the shape instead of drawing back.
        {"M 0 0 L 100 0 L 100 100 z", "L0,0 L100,0 L100,100", true},
        // Several closed subpaths: closing lines, and every contour starts with a restart.
        {"M 0 0 L 10 0 z M 20 20 L 30 20 z", "*L0,0 L10,0 L0,0 *L20,20 L30,20 L20,20", false},
        {"m 10 10 l 5 0 z m 5 5 l 1 1", "L10,10 L15,10 L10,10 *L15,15 L16,16", false},
        // A moveto without a close before it joins its subpath to the previous point.
        {"M 0 0 L 5 0 M 10 10 L 20 10", "L0,0 L5,0 L10,10 L20,10", false},
        // Numbers after a command repeat it (a moveto repeats as linetos).
        {"M 0 0 10 10 20 0", "L0,0 L10,10 L20,0", false},
        {"M0,0L10-5l5,5", "L0,0 L10,-5 L15,0", false},
        {"M 10 10 h 5 v 5 H 0 V 0", "L10,10 L15,10 L15,15 L0,15 L0,0", false},
        {"M 0 0 Q 10 20 30 0 q 10 10 20 0", "L0,0 Q10,20>30,0 Q40,10>50,0", false},
        // Smooth curves reflect the previous control point, or start at the current point.
        {"M 0 0 Q 10 10 20 0 T 40 0", "L0,0 Q10,10>20,0 Q30,-10>40,0", false},
        {"M 0 0 T 10 0", "L0,0 Q0,0>10,0", false},
        {"M 0 0 C 0 10 10 10 10 0 S 20 -10 20 0", "L0,0 Q5,15>10,0 Q15,-15>20,0", false},
        // A cubic segment ending 29 pixels away is one curve vertex, 30 pixels away four.
        {"M 0 0 C 0 10 29 10 29 0", "L0,0 Q14.5,15>29,0", false},
        {"M 0 0 C 0 16 16 16 16 0", "L0,0 Q8,24>16,0", false},
        {"M 0 0 C 0 30 30 30 30 0",
         "L0,0 Q0,11.25>4.688,16.875 Q9.375,22.5>15,22.5 "
         "Q20.625,22.5>25.313,16.875 Q30,11.25>30,0",
         false},
        // An arc without a radius is a line to its end.
        {"M 10 10 A 0 5 0 0 1 50 50", "L10,10 L50,50", false},
        {"M 10 10 a 0 5 0 0 1 50 50 l 1 1", "L10,10 L60,60 L61,61", false},
        // An arc that ends where it starts draws nothing.
        {"M 10 10 A 5 5 0 0 1 10 10", "L10,10", false},
        // Exponents keep their minus sign.
        {"M 1e-1 0 L 2.5E+1 -1e1", "L0.1,0 L25,-10", false},
        // What no command can take is passed over.
        {"5 5 M 0 0 L 5 0 z 7 8", "L0,0 L5,0 L0,0", false},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.d);
        EXPECT_TRUE(p.ok) << c.d;
        EXPECT_TRUE(p.messages.empty()) << c.d;
        EXPECT_EQ(OutlineText(p.shape), c.outline) << c.d;
        EXPECT_EQ(p.shape.closed, c.closed) << c.d;
    }
}

TEST(SvgPathData, ArcsAreSampledAndFitted) {
    // A half-chord of squared length below 2000 gives four curve vertices, a longer one eight.
    EXPECT_EQ(Parse("M 0 0 A 50 50 0 0 1 80 0").shape.vertices.size(), 5u);
    const Parsed half = Parse("M 0 0 A 50 50 0 0 1 100 0");
    ASSERT_EQ(half.shape.vertices.size(), 9u);
    // With the sweep flag set the arc runs through the top of the circle about (50, 0).
    for (size_t i = 1; i < half.shape.vertices.size(); ++i) {
        const VectorVertex& v = half.shape.vertices[i];
        EXPECT_TRUE(v.curve);
        EXPECT_NEAR(std::hypot(v.x - 50.0, v.y), 50.0, 0.01) << i;
        EXPECT_LE(v.y, 0.01f) << i;
    }
    EXPECT_NEAR(half.shape.vertices[4].x, 50.0, 0.01);
    EXPECT_NEAR(half.shape.vertices[4].y, -50.0, 0.01);
    EXPECT_NEAR(half.shape.vertices.back().x, 100.0, 0.01);
    // The other sweep runs through the bottom; radii too small to reach grow until they do.
    EXPECT_NEAR(Parse("M 0 0 A 50 50 0 0 0 100 0").shape.vertices[4].y, 50.0, 0.01);
    EXPECT_NEAR(Parse("M 0 0 A 10 10 0 0 0 100 0").shape.vertices[4].y, 50.0, 0.01);
    // The large-arc flag takes the long way round.
    const Parsed large = Parse("M 0 0 A 50 50 0 1 1 50 50");
    EXPECT_NEAR(large.shape.vertices.back().x, 50.0, 0.01);
    EXPECT_NEAR(large.shape.vertices.back().y, 50.0, 0.01);
    float minY = 0;
    for (const VectorVertex& v : large.shape.vertices) minY = std::min(minY, v.y);
    EXPECT_LT(minY, -40.0f);
}

TEST(SvgPathData, BadNumbersStopWithAMessage) {
    const char* cases[] = {"L 10,20,30,40", "M 0 0 L 5", "M 0 0 C 1 2 3 4 x 5", "M ,1 2"};
    for (const char* d : cases) {
        const Parsed p = Parse(d);
        EXPECT_FALSE(p.ok) << d;
        EXPECT_EQ(p.messages, Messages{"expecting float or integer"}) << d;
    }
    // The vertices added before the error stay.
    EXPECT_EQ(OutlineText(Parse("L 10,20,30,40").shape), "L10,20");
}

TEST(SvgPathData, RefusedVerticesLeaveTheCurrentPointMoving) {
    const Parsed p = Parse("M 0 0 L 10 0 L 20 0 l 5 5", 2);
    EXPECT_EQ(OutlineText(p.shape), "L0,0 L10,0");
    EXPECT_TRUE(p.ok);
}

}  // namespace
}  // namespace glim::formats::svg
