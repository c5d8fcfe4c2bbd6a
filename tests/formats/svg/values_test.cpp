/*
 * Fixes how attribute text becomes transforms, lengths, fonts, curves, colours and style values.
 * Most tests walk a table of inputs and expected results. ParseTransform and ParseStyle can fail:
 * they return false, add one message and keep what they had set before the error, so their loops
 * start each row with a fresh result and message list. The length, font and colour functions have
 * no way to report an error and give a fallback value instead. Shapes are compared as text, where
 * L is a line vertex and Q is a control point followed by its end point.
 */
#include "formats/svg/svg_values.h"

#include "formats/item_text.h"

#include <gtest/gtest.h>

namespace glim::formats::svg {
namespace {

using test::Num;
using test::OutlineText;

// A point maps to x' = a*x + c*y + tx and y' = b*x + d*y + ty, so rotate(90), with b1 and c-1,
// takes (1,0) to (0,1).
std::string MatrixText(const TransformMatrix& m) {
    return "a" + Num(m.a) + " b" + Num(m.b) + " c" + Num(m.c) + " d" + Num(m.d) + " tx" + Num(m.tx) + " ty" + Num(m.ty);
}

TEST(SvgTransform, ListsComposeFromLeftToRight) {
    struct Case {
        const char* text;
        const char* matrix;
    };
    // Missing arguments have defaults: scale repeats its single factor for y, a missing y is 0 for
    // translate and rotate, and empty parentheses change nothing. In rotate(90,10) the centre
    // (10,0) maps to x = 0 + 10 and y = 10 - 10, which is itself again. Names match in either
    // case, as SkewY shows.
    const Case cases[] = {
        {"translate(10)", "a1 b0 c0 d1 tx10 ty0"},
        {"scale(2)", "a2 b0 c0 d2 tx0 ty0"},
        {"scale(2,3)", "a2 b0 c0 d3 tx0 ty0"},
        {"rotate(90)", "a0 b1 c-1 d0 tx0 ty0"},
        // About (10, 0): the centre stays put.
        {"rotate(90,10)", "a0 b1 c-1 d0 tx10 ty-10"},
        {"rotate() skewX()", "a1 b0 c0 d1 tx0 ty0"},
        {"skewX(45)", "a1 b0 c1 d1 tx0 ty0"},
        {"SkewY(45)", "a1 b1 c0 d1 tx0 ty0"},
        {"matrix(1,2,3,4,5,6)", "a1 b2 c3 d4 tx5 ty6"},
        // The translation acts on the points first.
        {"rotate(90) translate(5,0)", "a0 b1 c-1 d0 tx0 ty5"},
        {"translate(5,0) rotate(90)", "a0 b1 c-1 d0 tx5 ty0"},
        // An unknown transform is passed over token by token.
        {"foo(1), translate(1, 2)", "a1 b0 c0 d1 tx1 ty2"},
    };
    for (const Case& c : cases) {
        Messages messages;
        TransformMatrix m;
        EXPECT_TRUE(ParseTransform(c.text, m, messages)) << c.text;
        EXPECT_EQ(MatrixText(m), c.matrix) << c.text;
        EXPECT_TRUE(messages.empty()) << c.text;
    }
}

TEST(SvgTransform, RefusesMalformedLists) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Arguments need commas between them: after the 10 in "translate(10 20)" only a comma or the
    // closing parenthesis fits. Parsing stops at the first error, hence exactly one message a row.
    const Case cases[] = {
        {"translate(10 20)", "expecting a right parenthesis"},
        {"translate(1,2,3)", "too many arguments to translate"},
        {"rotate(1,2,3,4)", "too many arguments to rotate"},
        {"scale 2", "expecting a left parenthesis"},
        {"scale(x)", "expecting value"},
        {"scale(2", "expecting a right parenthesis"},
        // A matrix with values missing would flatten the shape onto a line or a point.
        {"matrix(1,0,0,1)", "too few arguments to matrix"},
        {"matrix()", "too few arguments to matrix"},
    };
    for (const Case& c : cases) {
        Messages messages;
        TransformMatrix m;
        EXPECT_FALSE(ParseTransform(c.text, m, messages)) << c.text;
        EXPECT_EQ(messages, Messages{c.message}) << c.text;
    }
    // What was composed before the error stays.
    Messages messages;
    TransformMatrix m;
    // The incomplete matrix is not multiplied in, not even with its one value.
    EXPECT_FALSE(ParseTransform("translate(4,5) matrix(2)", m, messages));
    EXPECT_EQ(MatrixText(m), "a1 b0 c0 d1 tx4 ty5");
}

TEST(SvgTransform, MapsAShapeUnlessIdentity) {
    VectorShape shape;
    shape.AddLine(1, 2);
    shape.AddCurve(3, 4, 5, 6);
    ApplyTransform(shape, TransformMatrix{});
    EXPECT_EQ(OutlineText(shape), "L1,2 Q5,6>3,4");
    Messages messages;
    TransformMatrix m;
    ASSERT_TRUE(ParseTransform("translate(10,20) scale(2)", m, messages));
    // The scale acts first, then the translation, and control points move along with end points:
    // the control point (5,6) goes to 10 + 2*5 = 20 and 20 + 2*6 = 32.
    ApplyTransform(shape, m);
    EXPECT_EQ(OutlineText(shape), "L12,24 Q20,32>16,28");
}

TEST(SvgValues, LengthsAndFonts) {
    // A point is 1.25 pixels, an inch 90, a centimetre 35.43, and a percentage is taken of 500, so
    // 50% gives 250. A unit without a number is 0.
    const std::pair<const char*, float> lengths[] = {
        {"12pt", 15.0f}, {"1in", 90.0f}, {"2cm", 70.86f}, {"50%", 250.0f}, {"10px", 10.0f},
        {"7", 7.0f},     {"2em", 0.1f},  {"3mm", 10.62f}, {" 4 ", 4.0f},   {"px", 0.0f},
    };
    for (const auto& [text, pixels] : lengths) EXPECT_NEAR(ParseLength(text), pixels, 1e-4) << text;

    // The fraction is cut here, while the same 12.6 in a style list is rounded to 13.
    EXPECT_EQ(FontSizeOf(" 12.6 "), 12);
    EXPECT_EQ(FontSizeOf("12pt"), 15);
    EXPECT_EQ(FontWeightOf("bold"), 700);
    // Numeric weights are reduced to normal or bold: 800 gives 700 and 300 gives 400.
    EXPECT_EQ(FontWeightOf(" 800"), 700);
    EXPECT_EQ(FontWeightOf("bolder"), 400);
    EXPECT_EQ(FontWeightOf("300"), 400);
    EXPECT_TRUE(IsItalicStyle("italic"));
    EXPECT_FALSE(IsItalicStyle("oblique"));
    // A list with a comma falls back to arial, not to its first name; a single name is kept as it
    // is, leading blank included.
    EXPECT_EQ(FontFamilyOf("Verdana, sans-serif"), "arial");
    EXPECT_EQ(FontFamilyOf(" Times New Roman"), " Times New Roman");
}

TEST(SvgValues, CubicBecomesFourQuadratics) {
    VectorShape shape;
    // The start point (0,0) is not added, so the caller must already have it as a vertex. The
    // joints lie on the cubic: halfway, x = (3*16 + 16)/8 = 8 and y = (3*16 + 3*16)/8 = 12.
    AddCubicAsQuadratics(shape, 0, 0, 0, 16, 16, 16, 16, 0, [] { return true; });
    EXPECT_EQ(OutlineText(shape), "Q0,6>2.5,9 Q5,12>8,12 Q11,12>13.5,9 Q16,6>16,0");
}

TEST(SvgColor, AttributeValues) {
    const ColorRef red = MakeRgb(255, 0, 0);
    // Unusable text still gives a colour, and which one depends on the kind: a wrong count of hex
    // digits gives 221 grey, a word such as none gives 128 grey, and bad digits or missing commas
    // give black. The result alone can't tell these from real colours, since grey is 128 too. Half
    // of 255 is 127.5 and becomes 128.
    const std::pair<const char*, ColorRef> cases[] = {
        {"#f00", red},
        {"#ff0000", red},
        {" red ", red},
        {"RED", red},
        {"rgb(255,0,0)", red},
        {"rgb(100%, 0%, 0%)", red},
        {"rgb(50%,0,0)", MakeRgb(128, 0, 0)},
        {"rgb(255 0 0)", 0},
        {"#ff00", MakeRgb(221, 221, 221)},
        {"", MakeRgb(128, 128, 128)},
        {"transparent", MakeRgb(128, 128, 128)},
        {"none", MakeRgb(128, 128, 128)},
        {"#zz0000", 0},
        {"#1f0000", MakeRgb(31, 0, 0)},
        {"Salmon", MakeRgb(250, 128, 114)},
        {"aliceblue", MakeRgb(240, 248, 255)},
        {"grey", MakeRgb(128, 128, 128)},
        {"green", MakeRgb(0, 128, 0)},
        {"yellowgreen", MakeRgb(154, 205, 50)},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(ParseColor(text), color) << text;
}

TEST(SvgStyle, PropertyLists) {
    struct Case {
        const char* text;
        int fillOn;
        ColorRef fill;
        ColorRef stroke;
        int strokeWidth;
        float fillOpacity;
        int fontSize;
        const char* family;
    };
    const ColorRef start = MakeRgb(1, 2, 3);  // the values the element brings
    // A stroke of none holds whatever the order: a later stroke-width doesn't bring the outline
    // back. A width of 0.5 becomes 1, so a thin stroke stays visible. Since units are ignored, 50%
    // is stored as 50, and plain opacity leaves the fill opacity alone. An unquoted family ends at
    // its first blank.
    const Case cases[] = {
        {"fill:none;stroke:blue;stroke-width:0.5", 0, MakeRgb(255, 255, 255), MakeRgb(0, 0, 255), 1, 1, 16, "arial"},
        {"stroke-width:3;stroke:none", 1, start, MakeRgb(255, 255, 255), 0, 1, 16, "arial"},
        {"stroke:none;stroke-width:3", 1, start, MakeRgb(255, 255, 255), 0, 1, 16, "arial"},
        {"fill:salmon", 1, MakeRgb(250, 128, 114), start, 2, 1, 16, "arial"},
        {"FILL:Salmon", 1, MakeRgb(250, 128, 114), start, 2, 1, 16, "arial"},
        // A word that names no colour leaves black, painted.
        {"fill:url(#g)", 1, 0, start, 2, 1, 16, "arial"},
        {"fill:rgb(255, 0, 0)", 1, MakeRgb(255, 0, 0), start, 2, 1, 16, "arial"},
        {"fill:#12345", 1, MakeRgb(221, 221, 221), start, 2, 1, 16, "arial"},
        {"fill:#1234567", 1, MakeRgb(0x12, 0x34, 0x56), start, 2, 1, 16, "arial"},
        {"fill:#fff", 1, MakeRgb(255, 255, 255), start, 2, 1, 16, "arial"},
        // Units are not converted here.
        {"stroke-width:2pt;fill-opacity:50%", 1, start, start, 2, 50, 16, "arial"},
        {"fill-opacity:.25; opacity:0.1; font-weight:bold", 1, start, start, 2, 0.25f, 16, "arial"},
        {"font-size:12.6;font-family:'Times New Roman'", 1, start, start, 2, 1, 13, "Times New Roman"},
        {"font-family:Times New Roman", 1, start, start, 2, 1, 16, "Times"},
    };
    for (const Case& c : cases) {
        StyleValues v;
        // These differ from what the rows set, so a property that is left out must show up
        // unchanged.
        v.fillColor = v.strokeColor = start;
        v.strokeWidth = 2;
        Messages messages;
        EXPECT_TRUE(ParseStyle(c.text, v, messages)) << c.text;
        EXPECT_TRUE(messages.empty()) << c.text;
        EXPECT_EQ(v.fillOn, c.fillOn) << c.text;
        EXPECT_EQ(v.fillColor, c.fill) << c.text;
        EXPECT_EQ(v.strokeColor, c.stroke) << c.text;
        EXPECT_EQ(v.strokeWidth, c.strokeWidth) << c.text;
        EXPECT_FLOAT_EQ(v.fillOpacity, c.fillOpacity) << c.text;
        EXPECT_EQ(v.fontSize, c.fontSize) << c.text;
        EXPECT_EQ(v.fontFamily, c.family) << c.text;
    }
}

TEST(SvgStyle, Errors) {
    // Percentages in rgb() are refused in a style list, although ParseColor accepts them.
    const std::pair<const char*, const char*> cases[] = {
        {"fill red", "expecting colon"},
        {"stroke-width:wide", "expecting value"},
        {"fill:rgb(100%,0%,0%)", "expecting color value"},
        {"fill:rgb 1,2,3", "expecting left parenthesis"},
    };
    for (const auto& [text, message] : cases) {
        StyleValues v;
        Messages messages;
        EXPECT_FALSE(ParseStyle(text, v, messages)) << text;
        EXPECT_EQ(messages, Messages{message}) << text;
    }
    // Values set before the error stay set.
    StyleValues v;
    Messages messages;
    EXPECT_FALSE(ParseStyle("fill:red;stroke blue", v, messages));
    EXPECT_EQ(v.fillColor, MakeRgb(255, 0, 0));
}

}  // namespace
}  // namespace glim::formats::svg
