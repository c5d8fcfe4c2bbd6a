// The Tools palette's option pages without their windows: the fill and border panel and the line
// panel (the thickness list read from and written to the drawing values, the swatches, the one
// floating colour window that a swatch opens and the close command closes, the refresh when a
// selection changes the values) and the selection-scope bar kept in step with the frame's scope.

#include <gtest/gtest.h>

#include <algorithm>

#include "base/host/host.h"
#include "controller_doc.h"
#include "editor/colour/colour_dialog.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/tool_commands.h"
#include "editor/controller/tool_fixture.h"
#include "editor/palettes/selection_scope_bar.h"
#include "editor/palettes/tool_colour_panels.h"
#include "editor/palettes/tool_palettes.h"
#include "editor/table/command_ids.h"
#include "support/fake_dialogs.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

using editor::palettes::kBorderPage;
using editor::palettes::kFillBorderPage;
using editor::palettes::SelectionScopeBar;
using editor::palettes::ToolColourPanel;
using editor::palettes::ToolSwatch;

std::string ShownEntry(int panel, int index) {
    return index < 0 ? "" : editor::palettes::ThicknessEntries(panel)[static_cast<std::size_t>(index)].text;
}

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
    EXPECT_EQ(editor::palettes::ThicknessEntries(kFillBorderPage).size(), 11u);
    EXPECT_EQ(editor::palettes::ThicknessEntries(kBorderPage).size(), 10u);
}

class ToolColourPanelTest : public ControllerDocTest {
protected:
    editor::DrawingState& Drawing() { return controller.Input().Gesture().drawing; }
    void SetUp() override {
        ControllerDocTest::SetUp();
        window.close = [this] { ++closed; };
    }
    FakeColourDialogWindow window{controller};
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
    EXPECT_EQ(ShownEntry(kFillBorderPage, fillBorder.ThicknessIndex()), "0");
}

TEST_F(ToolColourPanelTest, ASwatchOpensOneColourWindowThatOkAndCancelClose) {
    ToolColourPanel fillBorder(kFillBorderPage, controller), line(kBorderPage, controller);
    Drawing().fillColour = 0x00FF00;
    Drawing().fillTransparency = 40;
    Drawing().lineColour = 0x0000FF;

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

    // OK in the bar's colour window: the line colour is the border colour of the other panel; the
    // close command closes.
    using editor::colour::BarColourDialog;
    const auto choose = [this](BarColourDialog::Target target, ColorRef colour, int percent, bool ok) {
        BarColourDialog window(target, controller);
        window.Initialise();
        window.SetColor(colour);
        window.SetTransparencyPercent(percent);
        ok ? window.Ok() : window.Cancel();
    };
    choose(BarColourDialog::Target::Line, 0x123456, 50, true);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(controller.m_bColorWndOpen);
    EXPECT_EQ(fillBorder.SwatchOf(ToolSwatch::Border).colour, 0x123456u);
    EXPECT_EQ(fillBorder.SwatchOf(ToolSwatch::Border).transparency, 128u);
    EXPECT_EQ(fillBorder.SwatchOf(ToolSwatch::Fill).colour, 0x00FF00u);
    EXPECT_EQ(fillBorder.ClickSwatch(ToolSwatch::Border).title, "Border Color");
    choose(BarColourDialog::Target::Border, 0xABCDEF, 0, true);
    EXPECT_EQ(line.SwatchOf(ToolSwatch::Line).colour, 0xABCDEFu);

    // Cancel: only closed. The close command with nothing open does nothing.
    fillBorder.ClickSwatch(ToolSwatch::Fill);
    choose(BarColourDialog::Target::Fill, 0xABCDEF, 0, false);
    EXPECT_EQ(closed, 4);
    EXPECT_EQ(Drawing().fillColour, 0x00FF00u);
    EXPECT_FALSE(controller.ExecuteCommand(editor::cmd::ID_CLOSE_COLOUR_WINDOW));
    EXPECT_EQ(closed, 4);
}

TEST_F(ToolColourPanelTest, EscapeAndToolCommandsCloseTheColourWindow) {
    ToolColourPanel fillBorder(kFillBorderPage, controller);
    std::vector<int> pages;
    FakeMainWindowShell window(controller);
    window.palettePage = [&](int page) { pages.push_back(page); };
    fillBorder.ClickSwatch(ToolSwatch::Fill);
    controller.Input().ViewKeyDown(0x1B, 1, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(controller.m_bColorWndOpen);

    // A drawing tool ends the pending colour window and turns the palette to its panel.
    fillBorder.ClickSwatch(ToolSwatch::Fill);
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_LINE));
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_POINT_BY_POINT));
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_RECTANGLE));
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_CIRCLE_SEGMENTS));
    EXPECT_EQ(pages, (std::vector<int>{kBorderPage, kFillBorderPage, kFillBorderPage}));
    EXPECT_EQ(closed, 2);
}

// A selected shape gives its border thickness to the drawing values: the open panels are asked
// to show it.
class ToolPanelSelectionTest : public ToolStageTest {};

TEST_F(ToolPanelSelectionTest, SelectingAShapeRefreshesThePanelsWithItsBorder) {
    MakeStage(1, {{10, 10, 40}});
    ShapeAt(0, 0)->SetBorderWidth(3);
    SelectOnly(0, {});
    ToolColourPanel fillBorder(kFillBorderPage, controller), line(kBorderPage, controller);
    ASSERT_EQ(ShownEntry(kBorderPage, line.ThicknessIndex()), "1");
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_SELECT_SHAPES));
    m_host.ClearRecords();

    controller.Input().ViewButtonDown(editor::kMkLButton, View(30, 30).x, View(30, 30).y);
    controller.Input().ViewButtonUp(0, View(30, 30).x, View(30, 30).y);
    ASSERT_TRUE(ShapeAt(0, 0)->IsSelected());
    EXPECT_NE(m_host.RefreshedPanes() & platform::REFRESH_PALETTES, 0u);
    EXPECT_EQ(ShownEntry(kBorderPage, line.ThicknessIndex()), "3");
    EXPECT_EQ(ShownEntry(kFillBorderPage, fillBorder.ThicknessIndex()), "3");

    // A click on the empty stage takes no values: nothing to show again.
    m_host.ClearRecords();
    controller.Input().ViewButtonDown(editor::kMkLButton, View(200, 200).x, View(200, 200).y);
    controller.Input().ViewButtonUp(0, View(200, 200).x, View(200, 200).y);
    EXPECT_EQ(m_host.RefreshedPanes() & platform::REFRESH_PALETTES, 0u);
}

class SelectionScopeBarTest : public ControllerDocTest {
protected:
    void SetUp() override {
        ControllerDocTest::SetUp();
        window.palettePage = [this](int page) { pages.push_back(page); };
        // The window's two palettes each hold a bar.
        window.scope = [this](int command) {
            shown.push_back(command);
            first.SetScope(command);
            second.SetScope(command);
        };
    }
    FakeMainWindowShell window{controller};
    SelectionScopeBar first{controller}, second{controller};
    std::vector<int> pages, shown;
};

TEST_F(SelectionScopeBarTest, TheEntriesStandForTheFourScopeCommands) {
    const auto entries = editor::palettes::ScopeEntries();
    ASSERT_EQ(entries.size(), 4u);
    const int commands[] = {editor::cmd::ID_SCOPE_THIS_FRAME, editor::cmd::ID_SCOPE_ALL_FRAMES,
                            editor::cmd::ID_SCOPE_TO_FIRST, editor::cmd::ID_SCOPE_TO_LAST};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(entries[static_cast<std::size_t>(i)].command, commands[i]);
        EXPECT_EQ(editor::palettes::ScopeEntryOf(commands[i]), i);
    }
    EXPECT_STREQ(entries[3].text, "This Frame To Last Frame");
    EXPECT_EQ(editor::palettes::ScopeEntryOf(editor::cmd::ID_SELECT_SHAPES), -1);

    // A bar opens on the frame's scope; SetScope shows an entry and takes only scope commands.
    controller.SetSelectionScope(2);
    SelectionScopeBar bar(controller);
    EXPECT_EQ(bar.Entry(), 2);
    EXPECT_TRUE(bar.SetScope(editor::cmd::ID_SCOPE_ALL_FRAMES));
    EXPECT_FALSE(bar.SetScope(editor::cmd::ID_SCOPE_ALL_FRAMES));
    EXPECT_FALSE(bar.SetScope(editor::cmd::ID_SELECT_SHAPES_ALL));
    EXPECT_EQ(bar.Entry(), 1);
    EXPECT_EQ(controller.GetSelectionScope(), 2) << "showing a scope posts nothing";
}

TEST_F(SelectionScopeBarTest, ChoosingAnEntryPostsItsScopeCommandOnlyWhenTheScopeDiffers) {
    // The select tool is current: the scope changes through its twin of the chosen scope.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_SELECT_SHAPES));
    shown.clear();
    first.Choose(3);
    EXPECT_EQ(controller.GetSelectionScope(), 3);
    EXPECT_EQ(controller.m_Tools.currentTool, static_cast<unsigned>(editor::cmd::ID_SELECT_SHAPES_TO_LAST));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), editor::cmd::ID_SCOPE_TO_LAST);
    EXPECT_EQ(second.Entry(), 3) << "the other palette's bar follows";

    // The scope already current and entries outside the list post nothing.
    const std::size_t told = shown.size();
    for (int index : {3, -1, 4}) first.Choose(index);
    EXPECT_EQ(shown.size(), told);
    EXPECT_EQ(controller.GetSelectionScope(), 3);
    EXPECT_EQ(first.Entry(), 3);
}

TEST_F(SelectionScopeBarTest, ScopeCommandsAndSelectToolsBringTheBarsAndThePageAlong) {
    const struct {
        int command;
        int scopeShown;
        int entry;
    } cases[] = {
        // The scope command posts the select tool of its scope, which turns the page as well.
        {editor::cmd::ID_SCOPE_ALL_FRAMES, editor::cmd::ID_SCOPE_ALL_FRAMES, 1},
        {editor::cmd::ID_SELECT_SHAPES_TO_FIRST, editor::cmd::ID_SCOPE_TO_FIRST, 2},
        {editor::cmd::ID_SELECT_POINTS_TO_LAST, editor::cmd::ID_SCOPE_TO_LAST, 3},
        {editor::cmd::ID_SELECT_JOINTS, editor::cmd::ID_SCOPE_THIS_FRAME, 0},
        {editor::cmd::ID_SELECT_SHAPES, editor::cmd::ID_SCOPE_THIS_FRAME, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        pages.clear();
        shown.clear();
        // The bar shows another scope beforehand.
        first.SetScope(c.entry == 0 ? editor::cmd::ID_SCOPE_TO_LAST : editor::cmd::ID_SCOPE_THIS_FRAME);
        ASSERT_TRUE(controller.ExecuteCommand(c.command));
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(std::count(shown.begin(), shown.end(), c.scopeShown), static_cast<std::ptrdiff_t>(shown.size()));
        EXPECT_EQ(pages, std::vector<int>{editor::kSelectPage});
        EXPECT_EQ(first.Entry(), c.entry);
        EXPECT_EQ(second.Entry(), c.entry);
    }

    // In symbol state the select tools turn to the empty page; while busy neither page nor bar.
    Movie().m_bSymbolMovie = 1;
    pages.clear();
    shown.clear();
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_SELECT_SHAPES));
    EXPECT_EQ(pages, std::vector<int>{editor::kSymbolStatePage});
    Movie().m_bSymbolMovie = 0;
    controller.m_bBusy = true;
    pages.clear();
    shown.clear();
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_SELECT_SHAPES));
    EXPECT_TRUE(pages.empty());
    EXPECT_TRUE(shown.empty());
    controller.m_bBusy = false;
}

TEST_F(SelectionScopeBarTest, ABarFollowsAScopeChangedWithoutACommand) {
    controller.SetSelectionScope(1);
    EXPECT_TRUE(first.Follow());
    EXPECT_EQ(first.Entry(), 1);
    EXPECT_FALSE(first.Follow());
    // A scope outside the four (the forced reset's marker) leaves the entry alone.
    controller.SetSelectionScope(9999);
    EXPECT_FALSE(first.Follow());
    EXPECT_EQ(first.Entry(), 1);
    EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace glim::test
