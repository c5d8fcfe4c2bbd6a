// "Specify Value by Frame" without its window: the value-by-frame text read into points and
// written back, the grid's lines and labels, and dragging points within their bounds.

#include <gtest/gtest.h>

#include "editor/dialogs/value_by_frame.h"
#include "effects/filter/filters.h"

namespace glim::test {
namespace {

using editor::CSpreadParmGraph;
using editor::CValueByFramePoint;
using Points = std::vector<CValueByFramePoint>;

TEST(ValueByFrameText, ReadsAndWritesPoints) {
    const struct {
        const char* text;
        Points points;
        const char* written;  // OK without a drag
    } cases[] = {
        {kDefaultCurve, {{0, 100}, {20, 100}, {40, 100}, {60, 100}, {80, 100}, {100, 100}}, kDefaultCurve},
        {"", {{0, 0}}, "#0|0"},
        {"#-40|0#25|100", {{0, -40}, {100, 25}}, "#-40|0#25|100"},
        // A point without "|" ends the text; its value is still read.
        {"#7|30#8", {{30, 7}, {0, 8}}, "#7|30#8|0"},
        {"#5", {{0, 5}}, "#5|0"},
        {"junk", {{0, 0}}, "#0|0"},
        {"#x|y#12|100", {{0, 0}, {100, 12}}, "#0|0#12|100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Points points = editor::ParseValueByFrame(c.text);
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(editor::FormatValueByFrame(points), c.written);
    }
}

// A document's text whose points do not rise or leave their scale shows the default course.
TEST(ValueByFrameText, PointsOutOfOrderOrRangeGiveTheDefaultCourse) {
    const Points fallback = editor::ParseValueByFrame(kDefaultCurve);
    const struct {
        const char* text;
        bool signedScale;
        bool kept;
    } cases[] = {
        {"#0|0#50|40#100|100", false, true},
        {"#-100|0#100|100", true, true},
        {"#5", false, true},
        {"#7|30#8", false, false},               // back to position 0
        {"#0|0#1|50#2|50#3|100", false, false},  // two points at one position
        {"#-1|0#0|100", false, false},           // below an unsigned scale
        {"#-101|0#0|100", true, false},
        {"#101|0#0|100", true, false},
        {"#0|0#0|101", false, false},
        {"#0|-5#0|100", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(editor::ValueByFrameCourse(c.text, c.signedScale),
                  c.kept ? editor::ParseValueByFrame(c.text) : fallback);
    }
}

TEST(ValueByFrameGraph, LaysOutTheGridAndItsLabels) {
    // 40 pixels of label, 12 high, in a 380 x 280 control.
    const editor::ValueGraphLayout plain = editor::LayoutValueGraph({0, 0, 380, 280}, 40, 12, false);
    EXPECT_EQ(plain.left, 47);
    EXPECT_EQ(plain.top, 10);
    EXPECT_EQ(plain.stepX, 31);  // (380 - 20 - 3 - 47) / 10
    EXPECT_EQ(plain.stepY, 25);  // (280 - 18 - 10) / 10
    EXPECT_EQ(plain.right, 47 + 310);
    EXPECT_EQ(plain.bottom, 10 + 250);
    const editor::ValueGraphLayout signedLayout = editor::LayoutValueGraph({0, 0, 380, 280}, 40, 12, true);
    EXPECT_EQ(signedLayout.stepY, 12);
    EXPECT_EQ(signedLayout.bottom, 10 + 240);

    CSpreadParmGraph graph;
    graph.SetLayout(plain);
    EXPECT_STREQ(graph.WidestLabel(), "100%");
    EXPECT_EQ(graph.HorizontalLines().size(), 11u);
    std::vector<std::string> texts;
    for (const auto& l : graph.Labels()) texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"100%", "80%", "60%", "40%", "20%", "0%"}));
    EXPECT_EQ(graph.Labels().back().y, plain.bottom);

    graph.SetSigned(true);
    graph.SetLayout(signedLayout);
    EXPECT_STREQ(graph.WidestLabel(), "-100%");
    EXPECT_EQ(graph.HorizontalLines().size(), 21u);
    texts.clear();
    for (const auto& l : graph.Labels()) texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"100%", "80%", "60%", "40%", "20%", "0%", "-20%", "-40%", "-60%", "-80%",
                                               "-100%"}));
    // A signed 0% sits on the middle line; its handle is one pixel right of and below the vertex.
    graph.SetPoints({{50, 0}});
    EXPECT_EQ(graph.CurveVertex(0), (PointI{signedLayout.left + 155, signedLayout.top + 120}));
    EXPECT_EQ(graph.HandleCentre(0), (PointI{signedLayout.left + 156, signedLayout.top + 121}));
}

// left 40, top 10, 30 pixels per 10% across, 20 (or 10 signed) per 10% up.
editor::ValueGraphLayout DragLayout(bool signedScale) {
    editor::ValueGraphLayout g;
    g.left = 40;
    g.top = 10;
    g.stepX = 30;
    g.stepY = signedScale ? 10 : 20;
    g.right = 340;
    g.bottom = 210;
    return g;
}

TEST(ValueByFrameGraph, DragsPointsWithinTheirBounds) {
    const struct {
        const char* name;
        bool signedScale;
        Points points;
        int dragged;
        PointI to;
        CValueByFramePoint expected;
        std::optional<PointI> pointer;  // where the pointer is held, when it is
    } cases[] = {
        {"end point moves only up and down", false, {{0, 100}, {100, 100}}, 0, {190, 110}, {0, 50}, PointI{41, 110}},
        {"last point too", false, {{0, 100}, {100, 100}}, 1, {100, 170}, {100, 20}, PointI{341, 170}},
        {"free middle point", false, {{0, 0}, {40, 0}, {100, 0}}, 1, {190, 70}, {50, 70}, std::nullopt},
        {"held below the next point",
         false,
         {{0, 0}, {40, 50}, {50, 50}, {100, 0}},
         1,
         {280, 110},
         {49, 50},
         PointI{40 + 147 + 1, 110}},
        {"held above the previous point",
         false,
         {{0, 0}, {40, 50}, {50, 50}, {100, 0}},
         2,
         {70, 110},
         {41, 50},
         PointI{40 + 123 + 1, 110}},
        {"above the grid", false, {{0, 0}, {50, 0}, {100, 0}}, 1, {190, 0}, {50, 100}, PointI{190, 10}},
        {"below the grid", false, {{0, 0}, {50, 0}, {100, 0}}, 1, {190, 260}, {50, 0}, PointI{190, 210}},
        {"signed: below the grid", true, {{0, 0}, {50, 0}, {100, 0}}, 1, {190, 260}, {50, -100}, PointI{190, 210}},
        {"signed: a negative value", true, {{0, 0}, {50, 0}, {100, 0}}, 1, {190, 160}, {50, -50}, std::nullopt},
        // Out of order (only a text can make it so): the point keeps its position.
        {"neighbours with no room between",
         false,
         {{0, 0}, {50, 0}, {30, 0}, {31, 0}, {100, 0}},
         2,
         {280, 110},
         {30, 50},
         PointI{40 + 90 + 1, 110}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSpreadParmGraph graph;
        graph.SetSigned(c.signedScale);
        graph.SetLayout(DragLayout(c.signedScale));
        graph.SetPoints(c.points);
        ASSERT_TRUE(graph.ButtonDown(graph.HandleCentre(c.dragged)));
        EXPECT_EQ(graph.DraggedIndex(), c.dragged);
        EXPECT_EQ(graph.DragTo(c.to), c.pointer);
        EXPECT_EQ(graph.Points()[static_cast<std::size_t>(c.dragged)], c.expected);
        graph.ButtonUp();
        EXPECT_FALSE(graph.IsDragging());
    }
}

TEST(ValueByFrameGraph, OnlyAHandlePressDrags) {
    CSpreadParmGraph graph;
    graph.SetLayout(DragLayout(false));
    graph.SetPoints(editor::ParseValueByFrame(kDefaultCurve));
    // The handle square reaches 4 pixels left and up of its centre, 3 right and down.
    const PointI c = graph.HandleCentre(2);
    EXPECT_EQ(graph.HandleAt({c.x - 4, c.y - 4}), 2);
    EXPECT_EQ(graph.HandleAt({c.x + 3, c.y + 3}), 2);
    EXPECT_EQ(graph.HandleAt({c.x + 4, c.y}), -1);
    EXPECT_FALSE(graph.ButtonDown({c.x, c.y + 40}));
    EXPECT_EQ(graph.DraggedIndex(), -1);
    EXPECT_EQ(graph.DragTo({c.x, c.y + 60}), std::nullopt);
    EXPECT_EQ(editor::FormatValueByFrame(graph.Points()), kDefaultCurve);
    // After the release the mouse moves nothing.
    ASSERT_TRUE(graph.ButtonDown(c));
    graph.ButtonUp();
    graph.DragTo({c.x, c.y + 60});
    EXPECT_EQ(editor::FormatValueByFrame(graph.Points()), kDefaultCurve);
    // A control too small for one-pixel steps takes no drag (its arithmetic divides by the steps).
    graph.SetLayout(editor::LayoutValueGraph({0, 0, 40, 30}, 40, 12, false));
    EXPECT_FALSE(graph.Layout().Usable());
    graph.SetPoints({{0, 0}});
    ASSERT_TRUE(graph.ButtonDown(graph.HandleCentre(0)));
    EXPECT_EQ(graph.DragTo({5, 5}), std::nullopt);
    EXPECT_EQ(graph.Points()[0], (CValueByFramePoint{0, 0}));
}

}  // namespace
}  // namespace glim::test
