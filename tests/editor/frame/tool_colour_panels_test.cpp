// The Tools palette's fill and border panel and line panel without their windows: the thickness
// list read from and written to the drawing values, the swatches, and the one floating colour
// window that a swatch opens and the close command closes.

#include <gtest/gtest.h>

#include "controller_doc.h"
#include "editor/commands/command_ids.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/palette_tool_commands.h"
#include "editor/palettes/tool_colour_panels.h"
#include "editor/palettes/tool_palettes.h"

namespace glim::test {
namespace {

using editor::palettes::kBorderPage;
using editor::palettes::kFillBorderPage;
using editor::palettes::ToolColourPanel;
using editor::palettes::ToolSwatch;

// A negative index means that the list has no entry for the value and reads as an empty text. It
// must be caught before the cast, which would turn -1 into a huge index.
std::string ShownEntry(int panel, int index) {
    return index < 0 ? "" : editor::palettes::ThicknessEntries(panel)[static_cast<std::size_t>(index)].text;
}

// The entry shown is thickness times scale: 4 x 0.5 shows "2" and 1 x 0.25 shows ".25". Thickness
// 0 is "0" in the fill and border list but falls back to "1" in the line list, and 12 matches
// nothing in either.
TEST(ToolColourPanels, ThicknessListShowsTheDrawingValues) {
    const struct {
        int thickness;
        float scale;
        const char* fillBorder;
        const char* line;
    } cases[] = {
        {1, 1.0f, "1", "1"}, {1, 0.25f, ".25", ".25"}, {1, 0.5f, ".5", ".5"}, {0, 1.0f, "0", "1"},
        {8, 1.0f, "8", "8"}, {4, 0.5f, "2", "2"},      {3, 1.0f, "3", "3"},   {12, 1.0f, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.thickness) + " x " + std::to_string(c.scale));
        EXPECT_EQ(
            ShownEntry(kFillBorderPage, editor::palettes::ThicknessIndexOf(kFillBorderPage, c.thickness, c.scale)),
            c.fillBorder);
        EXPECT_EQ(ShownEntry(kBorderPage, editor::palettes::ThicknessIndexOf(kBorderPage, c.thickness, c.scale)),
                  c.line);
    }
    // The one extra entry is the leading "0", so an entry's index in this list is one higher than
    // in the line list: "1" is at 3 here and at 2 there.
    EXPECT_EQ(editor::palettes::ThicknessEntries(kFillBorderPage).size(), 11u);
    EXPECT_EQ(editor::palettes::ThicknessEntries(kBorderPage).size(), 10u);
}

class ToolColourPanelTest : public ControllerDocTest {
protected:
    // The drawing values live in the controller, not in the panels. Every panel built on it reads
    // and writes the same ones.
    editor::DrawingState& Drawing() { return controller.Gesture().drawing; }
    void SetUp() override {
        ControllerDocTest::SetUp();
        // Counts what the controller asks of the window, so a test can tell a real close from a
        // flag that was merely reset.
        controller.onCloseColourWindow = [this] { ++closed; };
    }
    int closed = 0;
};

TEST_F(ToolColourPanelTest, ChoosingAnEntrySetsThicknessAndScale) {
    ToolColourPanel fillBorder(kFillBorderPage, controller), line(kBorderPage, controller);
    const struct {
        ToolColourPanel* panel;
        int index;
        int thickness;
        float scale;
    } cases[] = {
        {&fillBorder, 0, 0, 1.0f},  {&fillBorder, 2, 1, 0.5f}, {&fillBorder, 1, 1, 0.25f},
        {&fillBorder, 10, 8, 1.0f}, {&line, 0, 1, 0.25f},      {&line, 2, 1, 1.0f},
        {&line, 6, 5, 1.0f},        {&line, -1, 1, 1.0f},      {&fillBorder, -1, 1, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.panel->Panel()) + " entry " + std::to_string(c.index));
        // Neither 6 nor 3.0 is expected by any case, so both fields must be written each time,
        // even for index -1, which sets 1 x 1.0.
        Drawing().lineWidth = 6;
        Drawing().lineWidthFactor = 3.0f;
        c.panel->ChooseThickness(c.index);
        EXPECT_EQ(Drawing().lineWidth, c.thickness);
        EXPECT_FLOAT_EQ(Drawing().lineWidthFactor, c.scale);
    }
    // "0" in the fill and border panel: the line panel shows "1" and changes nothing.
    fillBorder.ChooseThickness(0);
    EXPECT_EQ(ShownEntry(kBorderPage, line.ThicknessIndex()), "1");
    EXPECT_EQ(Drawing().lineWidth, 0);
    // The stored 0 survives being shown as "1" by the line panel: asking for an index only reads.
    EXPECT_EQ(ShownEntry(kFillBorderPage, fillBorder.ThicknessIndex()), "0");
}

TEST_F(ToolColourPanelTest, ASwatchOpensOneColourWindowThatOkAndCancelClose) {
    ToolColourPanel fillBorder(kFillBorderPage, controller), line(kBorderPage, controller);
    Drawing().fillColour = 0x00FF00;
    Drawing().fillTransparency = 40;
    Drawing().lineColour = 0x0000FF;

    // The click returns what a colour chooser should open with, namely a title and the swatch's
    // current values, and marks the window as open. No window is needed for the test.
    ToolColourPanel::ChooserRequest request = fillBorder.ClickSwatch(ToolSwatch::Fill);
    EXPECT_EQ(request.title, "Fill Color");
    EXPECT_EQ(request.value.colour, 0x00FF00u);
    EXPECT_EQ(request.value.transparency, 40u);
    EXPECT_TRUE(controller.m_bColorWndOpen);
    EXPECT_EQ(closed, 0);
    // A second swatch closes the open window first.
    request = line.ClickSwatch(ToolSwatch::Line);
    EXPECT_EQ(request.title, "Line Color");
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(controller.m_bColorWndOpen);

    // OK: the line colour is the border colour of the other panel; the close command closes.
    line.ColourChosen(ToolSwatch::Line, {0x123456, 128});
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(controller.m_bColorWndOpen);
    EXPECT_EQ(fillBorder.SwatchOf(ToolSwatch::Border).colour, 0x123456u);
    EXPECT_EQ(fillBorder.SwatchOf(ToolSwatch::Border).transparency, 128u);
    // Choosing the shared line and border colour leaves the fill alone.
    EXPECT_EQ(fillBorder.SwatchOf(ToolSwatch::Fill).colour, 0x00FF00u);
    EXPECT_EQ(fillBorder.ClickSwatch(ToolSwatch::Border).title, "Border Color");
    fillBorder.ColourChosen(ToolSwatch::Border, {0xABCDEF, 0});
    EXPECT_EQ(line.SwatchOf(ToolSwatch::Line).colour, 0xABCDEFu);

    // Cancel: only closed. The close command with nothing open does nothing.
    fillBorder.ClickSwatch(ToolSwatch::Fill);
    fillBorder.ChooserClosed();
    // The count since the last check: the Border click found nothing open and added none, its
    // choice closed once (3), and this cancel closed once more (4).
    EXPECT_EQ(closed, 4);
    EXPECT_EQ(Drawing().fillColour, 0x00FF00u);
    // With the open flag already off the command reports false and the hook is not called again.
    EXPECT_FALSE(controller.ExecuteCommand(editor::palettes::kCloseColourWindowCommand));
    EXPECT_EQ(closed, 4);
}

TEST_F(ToolColourPanelTest, EscapeAndToolCommandsCloseTheColourWindow) {
    ToolColourPanel fillBorder(kFillBorderPage, controller);
    std::vector<int> pages;
    controller.Commands().Tools().onSelectPalettePage = [&](int page) { pages.push_back(page); };
    fillBorder.ClickSwatch(ToolSwatch::Fill);
    // 0x1B is the Escape key, sent through the controller's own key handler, not to the panel.
    controller.ViewKeyDown(0x1B, 1, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(controller.m_bColorWndOpen);

    // A drawing tool ends the pending colour window and turns the palette to its panel.
    fillBorder.ClickSwatch(ToolSwatch::Fill);
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_LINE));
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_POINT_BY_POINT));
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_RECTANGLE));
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_CIRCLE_SEGMENTS));
    // Four drawing commands run but only three pages are reported, so the hook is not called once
    // per command. The same page twice in a row is reported twice.
    EXPECT_EQ(pages, (std::vector<int>{kBorderPage, kFillBorderPage, kFillBorderPage}));
    // The later tools found no colour window open, so the count stays at the one close by Escape
    // and the one by the line tool.
    EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace glim::test
