/*
 * Checks the text that SvgPathElement makes from a shape and a placement, mostly by comparing the
 * whole element, so that number format, spacing and line ends are fixed too. Triangle supplies a
 * basic closed shape, which the tests alter before writing. The last test feeds the text to
 * ReadSvgText and compares outlines and paint, so writer and reader must agree.
 */
#include "formats/svg/svg_path_writer.h"

#include "formats/item_text.h"
#include "formats/svg/svg_reader.h"

#include <gtest/gtest.h>

namespace glim::formats::svg {
namespace {

VectorShape Triangle() {
    VectorShape s;
    s.AddLine(0, 0);
    s.AddLine(10, 0);
    s.AddLine(10, 10);
    s.closed = true;
    s.fillColor = MakeRgb(255, 0, 0);
    s.borderWidth = 1;
    s.borderColor = 0;
    return s;
}

TEST(SvgPathWriter, WritesOnePathElement) {
    SvgPathPlacement at;
    at.x = 20.7f;
    at.y = 5.2f;
    EXPECT_EQ(SvgPathElement(Triangle(), at),
              "<path d=\"M20,5 L30,5 L30,15 z\" fill=\"#ff0000\" stroke=\"#000000\" stroke-width=\"1\"/>\n");

    // Curves, a closing curve, a colour of small components, offsets and a negative position.
    VectorShape s;
    s.AddCurve(0, -10, -5, -5);
    s.AddCurve(10, 0, 5, -5);
    s.AddLine(0.5f, 1234567);
    s.closed = true;
    s.fillColor = MakeRgb(5, 171, 12);
    // The position loses its fraction towards zero: -3.7 becomes -3, and with the offset 100 the x
    // values move by 97; rounding down would give 96. The closing Q takes the first vertex's
    // control point, -5 + 97 = 92.
    at = SvgPathPlacement{-3.7f, 0, 100, 0, false};
    EXPECT_EQ(SvgPathElement(s, at),
              "<path d=\"M97,-10 Q102,-5 107,0 L97.5,1.23457e+06 Q92,-5 97,-10 z\" fill=\"#05ab0c\"/>\n");
}

TEST(SvgPathWriter, FillsContoursAndLineEnds) {
    VectorShape s = Triangle();
    s.closed = false;
    s.filled = false;
    s.borderWidth = 0;
    // Makes seven vertices; the line end counts them across the restart, 3 + 3.
    for (int i = 0; i < 4; ++i) s.AddLine(static_cast<float>(i), 1);
    s.vertices[3].restart = true;
    // No fill is written as none; a restart starts a new subpath; a line end follows the sixth vertex.
    EXPECT_EQ(SvgPathElement(s, {}), "<path d=\"M0,0 L10,0 L10,10 M0,1 L1,1 L2,1\n L3,1\" fill=\"none\"/>\n");
    s.closed = true;
    EXPECT_EQ(SvgPathElement(s, {}), "<path d=\"M0,0 L10,0 L10,10 z M0,1 L1,1 L2,1\n L3,1 z\" fill=\"none\"/>\n");
    s = Triangle();
    SvgPathPlacement pattern;
    pattern.patternFill = true;
    EXPECT_NE(SvgPathElement(s, pattern).find("fill=\"#f0f0f0\""), std::string::npos);
    // Index 0 already counts as a picture, so grey replaces the red fill.
    s.picture = 0;
    EXPECT_NE(SvgPathElement(s, {}).find("fill=\"#f0f0f0\""), std::string::npos);
}

TEST(SvgPathWriter, ReadsBackAsTheSameOutline) {
    VectorShape s = Triangle();
    s.vertices[1] = VectorVertex{10, 0, 5, -5, true, false};
    s.borderWidth = 3;
    s.borderColor = MakeRgb(1, 2, 3);
    const SvgReadResult r = ReadSvgText(SvgPathElement(s, {}));
    const auto shapes = test::ShapesOf(r.items);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(test::OutlineText(shapes[0]), test::OutlineText(s));
    EXPECT_TRUE(shapes[0].closed);
    EXPECT_EQ(shapes[0].fillColor, s.fillColor);
    EXPECT_EQ(shapes[0].borderWidth, 3);
    EXPECT_EQ(shapes[0].borderColor, s.borderColor);
}

}  // namespace
}  // namespace glim::formats::svg
