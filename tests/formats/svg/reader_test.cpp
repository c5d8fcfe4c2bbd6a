#include "formats/svg/svg_reader.h"

#include "formats/item_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace glim::formats::svg {
namespace {

using test::OutlineText;
using test::ShapesOf;

std::string Hex(ColorRef c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
    return buffer;
}

// Outline, then what the shape is painted with.
std::string Summary(const VectorShape& s) {
    std::string out = OutlineText(s) + " |";
    if (s.closed) out += " closed";
    out += s.filled ? " fill " + Hex(s.fillColor) : " nofill";
    out += " border " + std::to_string(s.borderWidth) + " " + Hex(s.borderColor);
    if (s.fillTransparency) out += " ft" + std::to_string(s.fillTransparency);
    if (s.borderTransparency) out += " bt" + std::to_string(s.borderTransparency);
    return out;
}

struct Case {
    const char* svg;
    std::vector<std::string> shapes;
};

void ExpectShapes(const Case& c) {
    const SvgReadResult r = ReadSvgText(c.svg);
    EXPECT_TRUE(r.ok) << c.svg;
    EXPECT_TRUE(r.messages.empty()) << c.svg << ": " << (r.messages.empty() ? "" : r.messages[0]);
    std::vector<std::string> got;
    for (const VectorShape& s : ShapesOf(r.items)) got.push_back(Summary(s));
    EXPECT_EQ(got, c.shapes) << c.svg;
}

TEST(SvgReader, ShapeElements) {
    const Case cases[] = {
        {"<svg width='100' height='100' viewBox='0 0 10 10'><title>x</title><desc>y</desc></svg>", {}},
        {"<rect/>", {"L0,0 L10,0 L10,10 L0,10 | closed fill #000000 border 0 #000000"}},
        {"<rect x='1' y='2' width='3' height='4' rx='1' fill='#00ff00' stroke='blue' stroke-width='1.2' "
         "fill-opacity='0.5' stroke-opacity='0.25'/>",
         {"L1,2 L4,2 L4,6 L1,6 | closed fill #00ff00 border 2 #0000ff ft128 bt192"}},
        {"<rect x='1in' width='1cm' height='10pt'/>",
         {"L90,0 L125.43,0 L125.43,12.5 L90,12.5 | closed fill #000000 border 0 #000000"}},
        // Centre and radius are cut to whole pixels; below 20 pixels a circle has four vertices.
        {"<circle cx='10.7' cy='20' r='10.9'/>",
         {"Q0.5,10.5>10,10 Q19.5,10.5>20,20 Q19.5,29.5>10,30 Q0.5,29.5>0,20 | closed fill #000000 border 0 #000000"}},
        {"<line x1='1' y1='2' x2='3' y2='4' fill='red' stroke='green' stroke-opacity='0.5'/>",
         {"L1,2 L3,4 | nofill border 1 #008000 bt128"}},
        {"<polygon points='0,0 10,0 10,10'/><polyline points='0 0,10 0' fill='none'/>",
         {"L0,0 L10,0 L10,10 | closed fill #000000 border 0 #000000", "L0,0 L10,0 | nofill border 1 #000000"}},
        // A stroke on a path gives it an outline at least one pixel wide.
        {"<path d='M0 0 L 10 0' stroke='red'/>", {"L0,0 L10,0 | fill #000000 border 1 #ff0000"}},
        {"<path d='M0 0 L 10 0' fill='none'/>", {"L0,0 L10,0 | nofill border 1 #000000"}},
        // "none" draws no outline, as an attribute and as a style property, whatever the width.
        {"<rect stroke='none' stroke-width='3'/><path d='M0 0 L1 1' stroke='none'/>",
         {"L0,0 L10,0 L10,10 L0,10 | closed fill #000000 border 0 #000000",
          "L0,0 L1,1 | fill #000000 border 0 #000000"}},
        {"<rect style='stroke-width:3;stroke:none;fill:#123456'/>",
         {"L0,0 L10,0 L10,10 L0,10 | closed fill #123456 border 0 #ffffff"}},
        // Without a fill either, such a shape paints nothing and is left out, in both forms, and
        // when a group says it; a shape inside that names a stroke of its own draws it.
        {"<rect fill='none' stroke='none'/><circle r='30' fill='none' stroke='none' stroke-width='2'/>"
         "<path d='M0 0 L1 1' fill='none' stroke='none'/><line x2='5' stroke='none'/>"
         "<polyline points='0,0 1,1' style='fill:none;stroke:none'/><line x2='5' style='stroke:none'/>",
         {}},
        {"<g stroke='none'><rect fill='none'/><rect width='1' height='1'/>"
         "<rect width='2' height='2' fill='none' stroke='red'/><g style='stroke:red'><path d='M0 0 L1 1' "
         "fill='none'/></g></g>",
         {"L0,0 L1,0 L1,1 L0,1 | closed fill #000000 border 0 #000000",
          "L0,0 L2,0 L2,2 L0,2 | closed nofill border 1 #ff0000", "L0,0 L1,1 | nofill border 1 #ff0000"}},
        {"<line style='stroke:red;stroke-width:4;fill:blue;stroke-opacity:0.5'/>",
         {"L0,0 L0,0 | nofill border 4 #ff0000 bt128"}},
        // A group's values and transform reach the shapes inside it, which compose their own onto it.
        {"<g fill='red' stroke='blue' stroke-width='2' transform='translate(10,0)'>"
         "<rect width='5' height='5' transform='scale(2)'/></g><rect width='1' height='1'/>",
         {"L10,0 L20,0 L20,10 L10,10 | closed fill #ff0000 border 2 #0000ff",
          "L0,0 L1,0 L1,1 L0,1 | closed fill #000000 border 0 #000000"}},
        {"<g style='fill:blue;font-size:40'><g fill='none'><rect width='1' height='1'/></g></g>",
         {"L0,0 L1,0 L1,1 L0,1 | closed nofill border 1 #000000"}},
        // A g followed by a carriage return is no group, while its end tag still lowers the level.
        {"<g fill='red'><g\rfill='blue'><rect width='1' height='1'/></g><rect width='1' height='1'/></g>",
         {"L0,0 L1,0 L1,1 L0,1 | closed fill #ff0000 border 0 #000000",
          "L0,0 L1,0 L1,1 L0,1 | closed fill #000000 border 0 #000000"}},
        {"<g fill='red'/><rect width='1' height='1'/>", {"L0,0 L1,0 L1,1 L0,1 | closed fill #000000 border 0 #000000"}},
        // A tag whose name merely begins like a known one is read as that one.
        {"<linearGradient x1='0' y1='1' x2='2' y2='3'/>", {"L0,1 L2,3 | nofill border 1 #000000"}},
        {"<defs><rect width='1' height='2'/></defs>", {"L0,0 L1,0 L1,2 L0,2 | closed fill #000000 border 0 #000000"}},
        // Attributes after a line break, and shapes written with an end tag.
        {"<rect\nwidth='5'\theight='7'/>", {"L0,0 L5,0 L5,7 L0,7 | closed fill #000000 border 0 #000000"}},
        {"<rect width='5' height='5'></rect><circle r='3' fill='red'/>",
         {"L0,0 L5,0 L5,5 L0,5 | closed fill #000000 border 0 #000000",
          "Q-2.85,-2.85>0,-3 Q2.85,-2.85>3,0 Q2.85,2.85>0,3 Q-2.85,2.85>-3,0 | closed fill #ff0000 border 0 #000000"}},
        // A comment hides what it holds, and one without its end hides the rest.
        {"<!-- <rect/> --><rect width='1' height='1'/><!-- <rect/>",
         {"L0,0 L1,0 L1,1 L0,1 | closed fill #000000 border 0 #000000"}},
        {"<rect width='5'", {}},
        // No shape for a zero-size rectangle, an ellipse without a radius or a path without vertices.
        {"<rect width='0' height='5' fill='red'/><rect height='0'/><ellipse rx='0'/><circle r='0'/>"
         "<path d=''/><path/><polygon points=''/>",
         {}},
    };
    for (const Case& c : cases) ExpectShapes(c);
}

TEST(SvgReader, CirclesAndEllipsesOfEightVertices) {
    const SvgReadResult r = ReadSvgText("<circle cx='100' cy='100' r='20'/><ellipse rx='20' ry='10'/>");
    const auto shapes = ShapesOf(r.items);
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_EQ(shapes[0].vertices.size(), 8u);
    const float c = 1.082f * 20 * std::cos(22.5f * 3.1415926535f / 180),
                s = 1.082f * 20 * std::sin(22.5f * 3.1415926535f / 180);
    const VectorVertex& top = shapes[0].vertices[0];
    EXPECT_FLOAT_EQ(top.x, 100);
    EXPECT_FLOAT_EQ(top.y, 80);
    EXPECT_NEAR(top.cx, 100 - s, 1e-4);
    EXPECT_NEAR(top.cy, 100 - c, 1e-4);
    EXPECT_NEAR(shapes[0].vertices[1].x, 100 + 0.7071068f * 20, 1e-4);
    // The ellipse is the circle of its x radius squashed about its centre.
    ASSERT_EQ(shapes[1].vertices.size(), 8u);
    EXPECT_FLOAT_EQ(shapes[1].vertices[0].y, -10);
    EXPECT_FLOAT_EQ(shapes[1].vertices[2].x, 20);
    EXPECT_FLOAT_EQ(shapes[1].vertices[2].y, 0);
    EXPECT_NEAR(shapes[1].vertices[0].cy, -c / 2, 1e-4);
}

TEST(SvgReader, AFailedElementEndsTheReading) {
    struct Failure {
        const char* svg;
        const char* message;
        std::vector<std::string> outlines;
    };
    const Failure cases[] = {
        {"<polyline points='10,20,30'/><rect/>", "expecting float or integer", {"L10,20"}},
        {"<rect width='5' x/><rect/>", "expecting equal", {"L0,0 L5,0 L5,10 L0,10"}},
        {"<rect x=fill/><rect/>", "expecting value", {"L0,0 L10,0 L10,10 L0,10"}},
        // The shape is finished before the reading ends.
        {"<rect transform='translate(5,0) matrix(1,0,0,1)'/><rect/>",
         "too few arguments to matrix",
         {"L5,0 L15,0 L15,10 L5,10"}},
        {"<path d='M0 0 L 4 4 L'/><rect/>", "expecting float or integer", {"L0,0 L4,4"}},
        {"<g style='fill red'><rect/></g>", "expecting colon", {}},
    };
    for (const Failure& c : cases) {
        const SvgReadResult r = ReadSvgText(c.svg);
        EXPECT_FALSE(r.ok) << c.svg;
        EXPECT_EQ(r.messages, Messages{c.message}) << c.svg;
        std::vector<std::string> got;
        for (const VectorShape& s : ShapesOf(r.items)) got.push_back(OutlineText(s));
        EXPECT_EQ(got, c.outlines) << c.svg;
    }
    // Path data that fails before its first vertex makes no shape, and the reading goes on.
    const SvgReadResult r = ReadSvgText("<path d='L'/><rect width='1' height='1'/>");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.messages, Messages{"expecting float or integer"});
    EXPECT_EQ(ShapesOf(r.items).size(), 1u);
}

// The reader makes no copies of elements: the <use> elements it leaves out are told in one line.
TEST(SvgReader, UseElementsLeftOutAreTold) {
    struct UseCase {
        const char* svg;
        Messages messages;
    };
    const UseCase cases[] = {
        {"<rect/><use href='#a'/>", {UseElementsSkippedMessage(1)}},
        {"<use xlink:href='#a' x='5'/><g><use\nhref='#a'></use><rect/></g>", {UseElementsSkippedMessage(2)}},
        {"<rect/><user/><useful/>", {}},  // other names that begin alike
    };
    for (const UseCase& c : cases) {
        const SvgReadResult r = ReadSvgText(c.svg);
        EXPECT_TRUE(r.ok) << c.svg;
        EXPECT_EQ(r.messages, c.messages) << c.svg;
        EXPECT_FALSE(ShapesOf(r.items).empty()) << c.svg;
    }
    EXPECT_EQ(UseElementsSkippedMessage(2),
              "2 <use> elements were not imported: copies of other elements are not supported.");
}

TEST(SvgReader, TooManyVerticesAreDroppedAfterOneMessage) {
    std::string points, d = "M0 0", arcs = "M0 0";
    for (int i = 0; i < 1200; ++i) {
        points += std::to_string(i) + "," + std::to_string(i % 7) + " ";
        d += " L" + std::to_string(i + 1) + " 0";
    }
    // Arcs of four and of eight pieces, the limit falling inside one of them.
    for (int i = 0; i < 200; ++i) arcs += " A30 20 0 0 1 " + std::to_string((i + 1) * (i % 2 ? 10 : 50)) + " 0";
    const SvgReadResult r =
        ReadSvgText("<polyline points='" + points + "'/><path d='" + d + "'/><path d='" + arcs + "'/>");
    const auto shapes = ShapesOf(r.items);
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].vertices.size(), 997u);
    EXPECT_EQ(shapes[0].vertices.back().x, 996.0f);
    EXPECT_EQ(shapes[1].vertices.size(), 997u);
    EXPECT_EQ(shapes[2].vertices.size(), 997u);
    EXPECT_EQ(r.messages, (Messages(3, kTooManyVerticesMessage)));
    EXPECT_TRUE(r.ok);
}

TEST(SvgReader, DeepGroupsShareTheLastLevel) {
    std::string svg;
    for (int i = 0; i < 24; ++i) svg += "<g fill='red'>";
    // The 25th level has no state of its own: its fill is lost.
    svg += "<g fill='blue'><rect width='1' height='1'/></g>";
    for (int i = 0; i < 24; ++i) svg += "</g>";
    svg += "</g></g><rect width='1' height='1'/>";
    const auto shapes = ShapesOf(ReadSvgText(svg).items);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].fillColor, MakeRgb(255, 0, 0));
    EXPECT_EQ(shapes[1].fillColor, 0u);
}

TEST(SvgReader, CoordinatesStayInRange) {
    const SvgReadResult r = ReadSvgText(
        "<rect width='1e40' height='5' stroke-width='1e40'/><circle r='1e300'/>"
        "<path d='M 0 0 L 1e39 -1e39'/>");
    for (const VectorShape& s : ShapesOf(r.items)) {
        for (const VectorVertex& v : s.vertices) {
            EXPECT_LE(std::fabs(v.x), kMaxCoordinate);
            EXPECT_LE(std::fabs(v.y), kMaxCoordinate);
        }
    }
    ASSERT_FALSE(ShapesOf(r.items).empty());
    EXPECT_EQ(ShapesOf(r.items)[0].borderWidth, INT_MAX);
}

TEST(SvgReader, ItemsHandedOverAsTheyAreReadAreThoseOfTheList) {
    // Out of range, a text between shapes, and a failure that ends the reading.
    const std::string svg =
        "<rect width='1e40' height='5'/><text x='3' y='4'>Hi</text><circle r='2'/>"
        "<rect x=fill/><rect/>";
    const SvgReadResult listed = ReadSvgText(svg);
    std::vector<VectorItem> taken;
    SvgReadOptions options;
    options.take = [&taken](VectorItem&& item) { taken.push_back(std::move(item)); };
    const SvgReadResult handed = ReadSvgText(svg, options);
    EXPECT_TRUE(handed.items.empty());
    EXPECT_EQ(handed.ok, listed.ok);
    EXPECT_EQ(handed.messages, listed.messages);
    ASSERT_EQ(taken.size(), listed.items.size());
    ASSERT_EQ(taken.size(), 4u);
    for (size_t i = 0; i < taken.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(taken[i].index(), listed.items[i].index());
        if (const auto* shape = std::get_if<VectorShape>(&taken[i])) {
            EXPECT_EQ(Summary(*shape), Summary(std::get<VectorShape>(listed.items[i])));
        } else {
            const auto &a = std::get<VectorText>(taken[i]), &b = std::get<VectorText>(listed.items[i]);
            EXPECT_EQ(a.text, b.text);
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
        }
    }
    EXPECT_LE(std::get<VectorShape>(taken[0]).vertices[1].x, kMaxCoordinate) << "kept in range";
}

TEST(SvgReader, MissingFile) {
    const SvgReadResult r = ReadSvgFile("/nonexistent/clip.svg");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages, Messages{"Could not open the file /nonexistent/clip.svg"});
}

}  // namespace
}  // namespace glim::formats::svg
