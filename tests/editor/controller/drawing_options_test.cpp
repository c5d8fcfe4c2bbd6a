// The drawing settings the window asks for before a tool draws: the star's points and the
// polygon's sides (their choosers, the commands that ask and what the tools then draw), the line
// style chooser and the Line Style command, the shape button after a Shift switch, and bones
// drawing, which only the Draw step of Create bones turns on.

#include <optional>
#include <string>
#include <vector>

#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/shape_commands.h"
#include "editor/commands/tool_commands.h"
#include "editor/controller/tool_fixture.h"
#include "editor/tools/draw/draw_tools.h"
#include "editor/tools/draw/drawing_options.h"
#include "editor/tools/select/bones_tool_commands.h"
#include "kinds/bones/bones.h"
#include "kinds/nsided/nsided.h"
#include "model/shape/vertex_outline.h"
#include "support/fake_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;
using namespace glim::editor::draw;

TEST(DrawingOptionChoices, CountsOpenOnTheirRowAndGiveRowPlusTheFirstValue) {
    struct Case {
        bool star;
        int stored;
        int row;
        int chosenRow;
        int value;
    } cases[] = {
        {true, 5, 0, 2, 7},      // star 5 opens on "5"; the third row is 7 points
        {true, 3, 0, 0, 5},      // below the list: the first row
        {true, 40, 15, 15, 20},  // above it: the last row
        {false, 5, 2, 0, 3},     // polygon 5 opens on its third row; the first row is 3 sides
        {false, 20, 17, 17, 20},
    };
    for (const Case& c : cases) {
        ShapeCountChoice choice = c.star ? StarShapeChoice(c.stored) : PolygonShapeChoice(c.stored);
        EXPECT_EQ(choice.row, c.row) << c.stored;
        choice.row = c.chosenRow;
        EXPECT_EQ(choice.Value(), c.value) << c.stored;
    }
    const ShapeCountChoice star = StarShapeChoice(5);
    EXPECT_EQ(star.caption, "Star Shape");
    EXPECT_EQ(star.label, "Number of points to star");
    EXPECT_EQ(star.Rows().front(), "5");
    EXPECT_EQ(star.Rows().back(), "20");
    const ShapeCountChoice polygon = PolygonShapeChoice(5);
    EXPECT_EQ(polygon.caption, "Polygon Shape");
    EXPECT_EQ(polygon.Rows().size(), 18u);
}

TEST(DrawingOptionChoices, LineStyleWidthIsOnlyOfferedForATaperedStyle) {
    const LineStyleChoice none = LineStyleChoice::For(0, 1);
    EXPECT_FALSE(none.WidthEnabled());
    EXPECT_EQ(none.WidestWidth(), 2);  // raised to the first row
    const LineStyleChoice end1 = LineStyleChoice::For(2, 6);
    EXPECT_TRUE(end1.WidthEnabled());
    EXPECT_EQ(end1.widthRow, 4);
    EXPECT_EQ(LineStyleChoice::StyleRows(),
              (std::vector<std::string>{"None", "Tapered both ends", "Tapered end 1", "Tapered end 2"}));
    EXPECT_EQ(LineStyleChoice::WidthRows().front(), "2");
    EXPECT_EQ(LineStyleChoice::WidthRows().back(), "10");
}

class DrawingOptionsTest : public ToolStageTest {
protected:
    void SetUp() override {
        ToolStageTest::SetUp();
        app.m_nSkillLevel = app::kSkillAdvanced;
        app.m_bDrawSymbolsPref = 0;
        app.m_bDrawSymbols = 0;
        app.m_bDrawModeAfter = 1;
    }
    int VerticesOfTopShape() const {
        CKeyFrame& kf = KeyFrame(0);
        auto* s = dynamic_cast<ShapeWVByFrame*>(kf.GetShape(kf.GetShapeCount() - 1));
        return s ? s->GetVertexCount() : -1;
    }
    // The point-by-point tool: two clicks and a double click.
    void DrawPointByPoint() {
        controller.m_Tools.currentTool = cmd::ID_DRAW_POINT_BY_POINT;
        Click({300, 300});
        controller.Input().ViewButtonDown(kMkLButton, 380, 300);
        controller.Input().ViewMouseMove(kMkLButton, 380, 340);  // a drag that would bend a plain shape
        controller.Input().ViewButtonUp(0, 380, 340);
        controller.Input().ViewDoubleClick(kMkLButton, 380, 340);
        controller.Input().ViewButtonUp(0, 380, 340);
    }
};

TEST_F(DrawingOptionsTest, StarAndPolygonAskForTheirCountAndDrawWithIt) {
    MakeStage(1, {});
    std::vector<std::string> asked;
    std::optional<int> answer = 2;
    FakeDrawingChoosers choosers(controller);
    choosers.shapeCount = [&](ShapeCountChoice& choice) {
        asked.push_back(choice.caption + " " + std::to_string(choice.row));
        if (!answer) return false;
        choice.row = *answer;
        return true;
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_DRAW_STAR));
    EXPECT_EQ(controller.Input().CurrentTool(), cmd::ID_DRAW_STAR);
    Drag({200, 200}, {300, 300}, 0, false);
    EXPECT_EQ(VerticesOfTopShape(), 14);  // 7 points, each with its inner corner

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_DRAW_POLYGON));
    EXPECT_EQ(controller.Input().CurrentTool(), cmd::ID_DRAW_POLYGON);
    Drag({400, 200}, {500, 300}, 0, false);
    EXPECT_EQ(VerticesOfTopShape(), 5);  // polygon 5 opened on row 2 and row 2 was kept

    // Cancel keeps the tool and the count.
    answer.reset();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_DRAW_STAR));
    EXPECT_EQ(controller.Input().CurrentTool(), cmd::ID_DRAW_POLYGON);
    EXPECT_EQ(asked, (std::vector<std::string>{"Star Shape 0", "Polygon Shape 2", "Star Shape 2"}));
    auto* star = dynamic_cast<CDrawTool*>(controller.Input().FindTool(cmd::ID_DRAW_STAR));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Shared().starPoints, 7);
    EXPECT_EQ(star->Shared().polygonSides, 5);
}

TEST_F(DrawingOptionsTest, TheShapeButtonShowsTheToolAShiftPressSwitchedTo) {
    MakeStage(1, {});
    std::vector<std::pair<int, int>> shown;
    FakeMainWindowShell window(controller);
    window.paletteImage = [&](PaletteButton button, int command, int image) {
        if (button == PaletteButton::Shapes) shown.emplace_back(command, image);
    };
    controller.m_Tools.currentTool = cmd::ID_DRAW_RECTANGLE;
    Drag({200, 200}, {260, 240}, kMkShift, false);
    EXPECT_EQ(controller.Input().CurrentTool(), cmd::ID_DRAW_SQUARE);
    controller.m_Tools.currentTool = cmd::ID_DRAW_ELLIPSE;
    Drag({300, 200}, {360, 240}, kMkShift, false);
    EXPECT_EQ(controller.Input().CurrentTool(), cmd::ID_DRAW_CIRCLE);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{cmd::ID_DRAW_SQUARE, 8}, {cmd::ID_DRAW_CIRCLE, 11}}));
}

TEST_F(DrawingOptionsTest, CreateBonesTurnsBonesDrawingOnForItsDrawStepOnly) {
    // Two selected squares: Create bones finds no single shape and the window stays as it is, so
    // the point-by-point tool draws an ordinary shape.
    MakeStage(1, {{20, 20, 40}, {100, 20, 40}});
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CREATE_BONES));
    DrawPointByPoint();
    EXPECT_EQ(doc->GetCurrentMovie()->GetBonesParentCount(), 0);
    EXPECT_NE(dynamic_cast<NSidedByFrame*>(KeyFrame(0).GetShape(2)), nullptr);

    // One selected square: the Draw step draws straight bones "B1"...
    SelectOnly(0, {0});
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CREATE_BONES));
    ASSERT_EQ(controller.Commands().Bones().buttonState, kBonesDrawStep);
    DrawPointByPoint();
    CFunMovie& movie = *doc->GetCurrentMovie();
    ASSERT_EQ(movie.GetBonesParentCount(), 1);
    auto* bone = dynamic_cast<CBonesByFrame*>(
        controller.CurrentKeyFrame()->GetShape(controller.CurrentKeyFrame()->GetShapeCount() - 1));
    ASSERT_NE(bone, nullptr);
    ASSERT_EQ(bone->GetVertexCount(), 2);
    EXPECT_FALSE(bone->GetVertex(1)->IsSpline());
    EXPECT_EQ(bone->GetShapeParent()->GetName(), "B1");

    // ... and the Orient step does not.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ORIENT_BONES));
    auto* tool = dynamic_cast<CDrawTool*>(controller.Input().FindTool(cmd::ID_DRAW_POINT_BY_POINT));
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(tool->BonesDrawing());
}

TEST_F(DrawingOptionsTest, LineStyleOpensOnTheSelectedShapesStyleAndAppliesTheAnswer) {
    MakeStage(1, {{20, 20, 40}});
    VertexOutline* outline = ShapeAt(0, 0)->Outline();
    ASSERT_NE(outline, nullptr);
    outline->SetLineStyleValues(3, 6);
    controller.Selection().UpdateSelectionFlags();
    std::vector<std::pair<int, int>> opened;
    std::optional<LineStyleChoice> answer = LineStyleChoice::For(1, 9);
    FakeDrawingChoosers choosers(controller);
    choosers.lineStyle = [&](LineStyleChoice& choice) {
        opened.emplace_back(choice.style, choice.WidestWidth());
        if (!answer) return false;
        choice = *answer;
        return true;
    };
    answer.reset();
    EXPECT_FALSE(controller.ExecuteCommand(editor::cmd::ID_LINE_STYLE));
    EXPECT_EQ(outline->GetLineStyleValue(), 3) << "Cancel changes nothing";
    const int states = StateCount(0);
    answer = LineStyleChoice::For(1, 9);
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_LINE_STYLE));
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{3, 6}, {3, 6}}));
    outline = ShapeAt(0, 0)->Outline();
    EXPECT_EQ(outline->GetLineStyleValue(), 1);
    EXPECT_EQ(outline->GetWidestLineWidthValue(), 9);
    EXPECT_EQ(StateCount(0), states + 1);
    EXPECT_EQ(TopState(0), "Easing");
}

TEST_F(DrawingOptionsTest, BonesPaletteJointCommandsFollowTheirButtonsRules) {
    MakeStage(1, {{20, 20, 40}});
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_SHARE_JOINTS)) << "one shape shares nothing";
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_UNJOIN_JOINTS)) << "no shared joint";
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_HUMAN_SKELETON));
    controller.SetDocument(nullptr);
    parents.clear();
    MakeStage(1, {{20, 20, 40}, {100, 20, 40}});
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_SHARE_JOINTS));
    SelectOnly(0, {});
    controller.Selection().UpdateSelectionFlags();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SHARE_JOINTS));
    EXPECT_EQ(controller.Input().CurrentTool(), cmd::ID_SHARE_JOINTS);
    EXPECT_EQ(controller.m_Tools.cursor, 170);
    EXPECT_TRUE(controller.m_Tools.pointMode) << "no shape selected: the points are edited";
}

}  // namespace
}  // namespace glim::test
