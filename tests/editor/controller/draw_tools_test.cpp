// The drawing and point editing tools driven headless through the controller's dispatch, as the
// view hands them the mouse: what each gesture leaves in the key frames, the undo states it
// records, and that a shape given up leaves nothing behind.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/controller/tool_fixture.h"
#include "editor/properties/properties_commands.h"
#include "editor/tools/draw/draw_geometry.h"
#include "editor/tools/draw/draw_tools.h"
#include "editor/tools/draw/point_tools.h"
#include "editor/tools/mouse_tool.h"
#include "kinds/group/grouping.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/text_field.h"
#include "model/movie/frame_state.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_members.h"
#include "model/shape/vertex.h"
#include "support/fake_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;
using namespace glim::editor::draw;

// Drives the drawing and point editing tools with simulated presses, moves and releases, then
// reads what they left in the movie. A test picks a tool with Use, sends a gesture in view pixels,
// and compares the result with stage coordinates that Stage works out from the same pixels. The
// fixture starts with one empty key frame, so the first shape drawn is shape 0 of frame 0. Now
// takes counts of the whole movie, which tests of given-up shapes compare before and after.
// PointToolsTest builds on the same helpers but replaces the empty stage with a square to edit.
class DrawToolsTest : public ToolStageTest {
protected:
    void SetUp() override {
        ToolStageTest::SetUp();
        app.m_nSkillLevel = app::kSkillAdvanced;
        app.m_bDrawSymbolsPref = 0;
        app.m_bDrawSymbols = 0;
        // With 1 a tool stays current after its shape is drawn, which lets a test draw several
        // times after one Use. The rectangle test sets 0 to see the return to the select tool.
        app.m_bDrawModeAfter = 1;
        MakeStage(1, {});
    }

    // Writes the current tool directly instead of running its command, so tools whose command
    // first asks for a setting, such as the star's number of points, start here without a chooser.
    void Use(int tool) { controller.m_Tools.currentTool = tool; }
    // The left button is added to the flags here, so callers pass only modifiers such as Shift.
    // Move differs: its flags are the whole state, and passing any replaces the held button of the
    // default.
    void Down(PointI p, unsigned flags = 0) { controller.Input().ViewButtonDown(kMkLButton | flags, p.x, p.y); }
    void Move(PointI p, unsigned flags = kMkLButton) { controller.Input().ViewMouseMove(flags, p.x, p.y); }
    void Up(PointI p) { controller.Input().ViewButtonUp(0, p.x, p.y); }
    // The double click event stands in for the second press, so a real double click is written as
    // Click followed by DoubleClick at the same spot. The release comes after it, as it does from
    // the mouse.
    void DoubleClick(PointI p) {
        controller.Input().ViewDoubleClick(kMkLButton, p.x, p.y);
        Up(p);
    }
    // View pixels to stage units: take off the view origin, then divide by the zoom. With an
    // origin of (10, 10) and a zoom of 2, the pixel (210, 110) becomes (100, 50).
    PointF Stage(PointI p) const {
        const PointI o = controller.Stage().ViewOrigin();
        return {(p.x - o.x) / controller.Stage().Zoom(), (p.y - o.y) / controller.Stage().Zoom()};
    }
    CKeyFrame& Frame(int i = 0) const { return KeyFrame(i); }
    // The index picks the shape, not the key frame, which is always frame 0 here. The result is
    // null when the shape is of another kind, so callers check it before use.
    ShapeWVByFrame* Drawn(int i = 0) const { return dynamic_cast<ShapeWVByFrame*>(Frame().GetShape(i)); }

    // What the movie holds besides its key frames: nothing of a given-up shape may stay.
    struct Lists {
        int parents, glyphParents, holders, shapes, states;
        bool operator==(const Lists&) const = default;
    };
    // Shapes and states are summed over all key frames, so something left in a frame other than
    // the current one shows too. Only counts are compared: one object swapped for another would
    // not be noticed.
    Lists Now() const {
        const CFunMovie& m = *doc->GetCurrentMovie();
        int shapes = 0, states = 0;
        for (int i = 0; i < m.GetKeyFrameCount(); ++i) {
            shapes += m.GetKeyFrame(i)->GetShapeCount();
            states += m.GetKeyFrame(i)->GetStateCount();
        }
        return {m.GetShapeParentCount(), m.GetSymbolGlyphParentCount(), m.GetGlyphHolderCount(), shapes, states};
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& m : m_host.Messages()) out.push_back(m.text);
        return out;
    }
};

TEST_F(DrawToolsTest, ARectangleLandsInTheKeyFrameWithTheDrawingStateAndOneUndoState) {
    // A reference to the state the tools draw with, not a copy: the values set here have to reach
    // the rectangle drawn below.
    DrawingState& d = controller.Input().Gesture().drawing;
    d.fillColour = 0x2040C0;
    d.lineColour = 0x102030;
    d.lineWidth = 3;
    // Counted before the drag, so the check for one more state holds however many the stage setup
    // recorded.
    const int states = Frame().GetStateCount();
    app.m_bDrawModeAfter = 0;
    Use(cmd::ID_DRAW_RECTANGLE);
    Drag({200, 150}, {260, 190});
    ASSERT_EQ(Frame().GetShapeCount(), 1);
    auto* s = dynamic_cast<NSidedByFrame*>(Frame().GetShape(0));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetBodyColor(), 0x2040C0u);
    EXPECT_EQ(s->GetBorderColor(), 0x102030u);
    EXPECT_EQ(s->GetBorderThickness(), 3u);
    ASSERT_EQ(s->GetVertexCount(), 4);
    // Vertex 2 is the corner opposite the press, so it must lie where the mouse was released.
    EXPECT_FLOAT_EQ(s->GetVertex(2)->GetX(), Stage({260, 190}).x);
    EXPECT_FLOAT_EQ(s->GetVertex(2)->GetY(), Stage({260, 190}).y);
    EXPECT_TRUE(s->IsSelected());
    EXPECT_EQ(doc->GetCurrentMovie()->GetShapeParentCount(), 1);
    EXPECT_EQ(Frame().GetStateCount(), states + 1);
    EXPECT_EQ(Frame().GetCurrentState()->m_strAction, "Add to Movie");
    // Back to the select tool afterwards.
    EXPECT_EQ(controller.Input().CurrentTool(), cmd::ID_SELECT_SHAPES);
    Frame().Undo(1, *doc);
    EXPECT_EQ(Frame().GetShapeCount(), 0);
}

TEST_F(DrawToolsTest, AClickOrOnePixelDragDrawsNothing) {
    for (int tool : {cmd::ID_DRAW_RECTANGLE, cmd::ID_DRAW_ROUNDED_RECT, cmd::ID_DRAW_STAR, cmd::ID_DRAW_ELLIPSE,
                     cmd::ID_DRAW_CIRCLE_SEGMENTS, cmd::ID_DRAW_CIRCLE}) {
        Use(tool);
        Click({300, 200});
        // One pixel off on both axes is still too small to count as a drag.
        Drag({300, 200}, {301, 199});
        EXPECT_EQ(Frame().GetShapeCount(), 0) << tool;
        // Two pixels across and none down is enough: the extent along one axis decides, and a
        // height of zero does not prevent the shape.
        Drag({300, 200}, {302, 200});
        EXPECT_EQ(Frame().GetShapeCount(), 1) << tool;
        // Empties the frame again, so the counts of 0 and 1 hold for the next tool in the list.
        Frame().Undo(1, *doc);
    }
}

TEST_F(DrawToolsTest, ShiftOnTheRectanglePressDrawsASquareWithTheSquareTool) {
    Use(cmd::ID_DRAW_RECTANGLE);
    // The drag is 60 pixels wide and 30 high, so equal sides can only come from the switch to the
    // square tool. The test leaves open which of the two lengths the square takes.
    Drag({200, 200}, {260, 230}, kMkShift);
    EXPECT_EQ(controller.Input().CurrentTool(), cmd::ID_DRAW_SQUARE);
    ShapeWVByFrame* s = Drawn();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->GetVertex(2)->GetX() - s->GetVertex(0)->GetX(),
                    s->GetVertex(2)->GetY() - s->GetVertex(0)->GetY());
}

TEST_F(DrawToolsTest, EllipseIsSquashedToTheDraggedHeight) {
    Use(cmd::ID_DRAW_ELLIPSE);
    Drag({200, 200}, {300, 250});
    ShapeWVByFrame* s = Drawn();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetVertexCount(), 8);
    // 225 is halfway between the dragged 200 and 250. The x of 0 does not matter, as only the y of
    // the result is used.
    const float cy = Stage({0, 225}).y;
    // Vertices 0 and 4 of the eight are the top and the bottom, each 25 pixels from the centre. A
    // circle as wide as the drag would put them 50 pixels away. The tolerance allows about half a
    // stage unit.
    EXPECT_NEAR(s->GetVertex(0)->GetY(), cy - 25 / controller.Stage().Zoom(), 0.51f);
    EXPECT_NEAR(s->GetVertex(4)->GetY(), cy + 25 / controller.Stage().Zoom(), 0.51f);
}

TEST_F(DrawToolsTest, WithTheEffectiveDrawSymbolsStateTheShapeIsASymbolWhoseGlyphHoldsThePoints) {
    // The state in force decides, not the stored preference (off here).
    app.m_bDrawSymbols = 1;
    const Lists before = Now();
    Use(cmd::ID_DRAW_RECTANGLE);
    Drag({200, 150}, {260, 190});
    auto* instance = dynamic_cast<CNonTextByFrame*>(Frame().GetShape(0));
    ASSERT_NE(instance, nullptr);
    ASSERT_NE(instance->GetGlyph(), nullptr);
    EXPECT_EQ(instance->GetGlyph()->GetVertexCount(), 4);
    EXPECT_EQ(Now().glyphParents, before.glyphParents + 1);
    EXPECT_EQ(Now().holders, before.holders + 1);
}

// Removing a curve turns its vertex straight for good: the drawings of the symbols keep only
// their current state, as the key frames do, before the vertex changes kind.
TEST_F(DrawToolsTest, RemovingTheCurveOfASymbolsDrawingKeepsOnlyItsCurrentDrawing) {
    app.m_bDrawSymbols = 1;
    Use(cmd::ID_DRAW_RECTANGLE);
    Drag({200, 150}, {260, 190});
    // The frame's instance, asked again after each edit: an edit may put a new state in place.
    const auto instance = [&] { return dynamic_cast<CNonTextByFrame*>(Frame().GetShape(0)); };
    ASSERT_NE(instance(), nullptr);
    instance()->Select();
    const CShapeNonText* symbol = instance()->GetNonText();
    ASSERT_NE(symbol, nullptr);
    // Taken once and used to the end of the test: the holder belongs to the symbol, so it stays
    // the same while edits replace the frame's instance.
    CGlyphHolder* holder = symbol->GetGlyphHolder();
    ASSERT_NE(holder, nullptr);
    Use(cmd::ID_ADD_CURVE);
    Click({230, 150});  // the middle of the top side
    auto curves = [&] {
        const CNonTextGlyph* g = instance()->GetGlyph();
        int n = 0;
        for (int i = 0; i < g->GetVertexCount(); ++i) n += g->GetVertex(i)->IsSpline();
        return n;
    };
    ASSERT_EQ(curves(), 1);
    // There must be more than one drawing here, or the count of 1 at the end would prove nothing
    // about earlier ones being dropped.
    ASSERT_GT(holder->GetModCount(), 1) << "the bend is a drawing state of its own";
    // The earlier drawings changed with it: none keeps the vertex parent the bend replaced.
    for (int m = 0; m < holder->GetModCount(); ++m) {
        const ShapeByFrame* drawing = holder->GetMod(m)->GetGlyph();
        const VertexOutline* outline = drawing->Outline();
        for (int i = 0; i < outline->GetVertexCount(); ++i)
            EXPECT_GE(drawing->GetShapeParent()->FindVertexParent(outline->GetVertex(i)->GetParent()), 0)
                << m << "/" << i;
    }

    // The curve's control point, wherever the view shows it.
    std::optional<PointI> control;
    // Searches the pixels around the rectangle row by row. Both loop conditions test control, so
    // the search ends at the first hit and a later pixel cannot overwrite it.
    for (int y = 120; y < 220 && !control; ++y)
        for (int x = 180; x < 280 && !control; ++x)
            if (instance()->FindControlAt({x, y}, controller.Stage().ViewOrigin(), controller.Stage().Zoom(), 1) >= 0)
                control = PointI{x, y};
    ASSERT_TRUE(control);
    Use(cmd::ID_DELETE_POINT);
    Click(*control);
    ASSERT_NE(instance(), nullptr);
    EXPECT_EQ(curves(), 0);
    // Deleting at the control point takes away the bend, not the corner it belongs to, so all four
    // vertices remain.
    EXPECT_EQ(instance()->GetGlyph()->GetVertexCount(), 4);
    EXPECT_EQ(holder->GetModCount(), 1);
    EXPECT_EQ(Frame().GetStateCount(), 1);
}

TEST_F(DrawToolsTest, APickedLineWidthOfASymbolRectangleIsWhatItsPropertiesShow) {
    // The drawing keeps its border in its glyph; the instance's own word stays as it was.
    app.m_bDrawSymbols = 1;
    Use(cmd::ID_DRAW_RECTANGLE);
    Drag({200, 150}, {260, 190});
    ASSERT_NE(dynamic_cast<CNonTextByFrame*>(Frame().GetShape(0)), nullptr);
    Frame().GetShape(0)->Select();
    // The two readings below use different units: the shape reports the width itself, 3, while the
    // gathered properties hold the row of the width list, 5.
    PropertiesCommands& props = controller.Commands().Properties();
    const int before = props.GatherState().m_nLineWidth;
    ASSERT_TRUE(controller.ExecuteCommand(32830));  // width 3
    EXPECT_EQ(Frame().GetShape(0)->GetBorderThickness(), 3u);
    EXPECT_EQ(props.GatherState().m_nLineWidth, 5) << "the row of width 3; it read " << before << " before";
}

TEST_F(DrawToolsTest, ADynamicTextFieldTakesTheDraggedBox) {
    Use(cmd::ID_ADD_DYNAMIC_TEXT);
    // Dragged from the lower right to the upper left on purpose. The box must still come out with
    // positive sizes, 300 - 200 = 100 wide and 180 - 150 = 30 high, and be placed at its upper
    // left corner (200, 150).
    Drag({300, 180}, {200, 150});
    auto* state = dynamic_cast<CTextFieldByFrame*>(Frame().GetShape(0));
    ASSERT_NE(state, nullptr);
    EXPECT_FLOAT_EQ(state->m_fBoxWidth, 100 / controller.Stage().Zoom());
    EXPECT_FLOAT_EQ(state->m_fBoxHeight, 30 / controller.Stage().Zoom());
    EXPECT_FLOAT_EQ(state->Position().x, Stage({200, 150}).x);
    EXPECT_FLOAT_EQ(state->Position().y, Stage({200, 150}).y);
    CTextField* field = state->GetField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->m_nWeight, 400);
    EXPECT_EQ(field->m_nFontSize, 16);
    EXPECT_FALSE(field->GetName().empty());
    EXPECT_EQ(field->m_strVariableName, field->GetName() + "var");
    // The stage was empty, so the field has to be the movie's first shape parent.
    EXPECT_EQ(doc->GetCurrentMovie()->FindShapeParentIndex(field), 0);
}

TEST_F(DrawToolsTest, ACancelledPlacementLeavesNothingBehind) {
    // A second key frame makes the totals in Now cover more than the frame being drawn in.
    AddFrame(*doc, 0);
    FakeDrawingChoosers choosers(controller);
    // Returning false answers the chooser as a cancel, so whatever a gesture had already put into
    // the movie must be taken out again.
    choosers.addClipArt = [](AddClipArtModel&) { return false; };
    for (int symbols : {0, 1}) {
        app.m_bDrawSymbols = symbols;
        const Lists before = Now();
        Use(cmd::ID_DRAW_RECTANGLE);
        Drag({200, 150}, {260, 190});
        Use(cmd::ID_ADD_DYNAMIC_TEXT);
        Drag({200, 150}, {260, 190});
        Use(cmd::ID_FREEHAND_SHAPE);
        Down({100, 100});
        for (int i = 0; i < 5; ++i) Move({100 + 10 * i, 120});
        Up({140, 120});
        EXPECT_EQ(Now(), before) << symbols;
    }
}

TEST_F(DrawToolsTest, APointByPointShapeOfOneClickIsGivenUpWithNothingLeft) {
    for (int symbols : {0, 1}) {
        app.m_bDrawSymbols = symbols;
        // Drops the message of the previous pass, since the check below expects exactly one.
        m_host.ClearRecords();
        const Lists before = Now();
        Use(cmd::ID_DRAW_POINT_BY_POINT);
        // The first click is itself a double click.
        Click({200, 200});
        DoubleClick({200, 200});
        EXPECT_EQ(Texts(), std::vector<std::string>{kMinimumPointsMessage});
        EXPECT_EQ(Now(), before) << symbols;
    }
}

TEST_F(DrawToolsTest, PointByPointToolsCloseAndFillAsTheirKindSays) {
    struct Case {
        int tool;
        bool closed, filled;
    } const cases[] = {{cmd::ID_DRAW_POINT_BY_POINT, true, true},
                       {cmd::ID_DRAW_POINT_BY_POINT_OPEN, false, true},
                       {cmd::ID_DRAW_LINE, false, false}};
    for (const Case& c : cases) {
        Use(c.tool);
        Click({100, 100});
        Click({200, 100});
        Click({200, 200});
        // The double click ends the shape at the third click's position and adds no vertex there:
        // three clicks give three vertices.
        DoubleClick({200, 200});
        // Shapes pile up in the frame from case to case, so the one just drawn is the last.
        ShapeWVByFrame* s = Drawn(Frame().GetShapeCount() - 1);
        ASSERT_NE(s, nullptr) << c.tool;
        EXPECT_EQ(s->GetVertexCount(), 3) << c.tool;
        EXPECT_EQ(s->IsClosed(), c.closed) << c.tool;
        EXPECT_EQ(s->IsFilled() != 0, c.filled) << c.tool;
    }
}

TEST_F(DrawToolsTest, DraggingAfterAClickBendsTheNewSegment) {
    Use(cmd::ID_DRAW_LINE);
    Click({100, 100});
    // The press already places the new vertex at (200, 100). Moves with the button held then shape
    // the segment leading to it and leave the vertex where it is.
    Down({200, 100});
    Move({201, 101});  // under 3 pixels: no bend yet
    Move({200, 130});
    Up({200, 130});
    DoubleClick({200, 130});
    ShapeWVByFrame* s = Drawn();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetVertexCount(), 2);
    EXPECT_FALSE(s->GetVertex(0)->IsSpline());
    const CVertexByFrame* bent = s->GetVertex(1);
    ASSERT_TRUE(bent->IsSpline());
    // The control point is worked out in view pixels and only then turned into stage units, in the
    // order start of the segment, mouse position, end of the segment. The curve is stored on the
    // vertex where the segment ends, vertex 1.
    const PointF control = Stage(BendControl({100, 100}, {200, 130}, {200, 100}));
    EXPECT_FLOAT_EQ(bent->GetControlX(), control.x);
    EXPECT_FLOAT_EQ(bent->GetControlY(), control.y);
    EXPECT_FLOAT_EQ(bent->GetX(), Stage({200, 100}).x);
}

TEST_F(DrawToolsTest, FreehandKeepsShortPathsAndFitsLongOnes) {
    struct Case {
        int tool, samples, vertices;
        bool closed;
    } const cases[] = {
        {cmd::ID_FREEHAND_SHAPE, 2, 3, true},    // the press point twice and the moved point
        {cmd::ID_FREEHAND_SHAPE, 26, 27, true},  // a polygon of the samples and the press point
        {cmd::ID_FREEHAND_LINE, 27, 4, false},   // the press vertex and three fitted curves
        {cmd::ID_FREEHAND_LINE, 35, 4, false},   // the last 8 samples are dropped
    };
    for (const Case& c : cases) {
        Use(c.tool);
        Down({100, 100});
        // The first move is not recorded.
        for (int i = 0; i < c.samples; ++i) Move({100 + 5 * i, 100 + (i * i) / 4});
        Up({100, 100});
        ShapeWVByFrame* s = Drawn(Frame().GetShapeCount() - 1);
        ASSERT_NE(s, nullptr) << c.samples;
        EXPECT_EQ(s->GetVertexCount(), c.vertices) << c.samples;
        EXPECT_EQ(s->IsClosed(), c.closed) << c.samples;
    }
}

TEST_F(DrawToolsTest, AFreehandPressWithoutAMoveIsGivenUp) {
    const Lists before = Now();
    Use(cmd::ID_FREEHAND_LINE);
    Down({100, 100});
    Move({120, 100});  // not recorded
    Up({120, 100});
    EXPECT_EQ(Texts(), std::vector<std::string>{kMinimumPointsMessage});
    EXPECT_EQ(Now(), before);
}

// ---- point editing ----

// A selected square of side 40 at (100, 100) in each key frame, with a state before it to undo to.
class PointToolsTest : public DrawToolsTest {
protected:
    // Rebuilds the stage, so it can be called again for more frames. The controller lets go of the
    // old document first and the parent list is emptied, so neither still refers to the earlier
    // stage. The selection flags are brought up to date last, once the shapes and their states are
    // in place.
    void Prepare(int frames) {
        controller.SetDocument(nullptr);
        parents.clear();
        MakeStage(frames, {{100, 100, 40}});
        for (int k = 0; k < frames; ++k) KeyFrame(k).PushState(0, "Draw", 0, *doc);
        controller.Selection().UpdateSelectionFlags();
    }
    void SetUp() override {
        DrawToolsTest::SetUp();
        Prepare(1);
    }
    // Looked up afresh on each call, because an edit or an undo may put another state of the shape
    // in the frame. Don't keep the pointer across one.
    ShapeWVByFrame* Current() const { return dynamic_cast<ShapeWVByFrame*>(Frame().GetShape(0)); }
    // A press at `at` dragged by (dx, dy) in two moves, and let go there.
    void DragBy(PointI at, int dx, int dy) {
        Down(at);
        Move({at.x + dx / 2, at.y + dy / 2});
        Move({at.x + dx, at.y + dy});
        Up({at.x + dx, at.y + dy});
    }
};

TEST_F(PointToolsTest, MovePointDragsTheVertexInOneUndoState) {
    const int states = Frame().GetStateCount();
    Use(cmd::ID_MOVE_POINT);
    // The square's upper right corner, which is vertex 1.
    const PointI at = View(140, 100);
    DragBy(at, 20, 10);
    EXPECT_EQ(Frame().GetStateCount(), states + 1);
    EXPECT_EQ(Frame().GetCurrentState()->m_strAction, kMovePointUndo);
    EXPECT_FLOAT_EQ(Current()->GetVertex(1)->GetX(), 140 + 20 / controller.Stage().Zoom());
    EXPECT_FLOAT_EQ(Current()->GetVertex(1)->GetY(), 100 + 10 / controller.Stage().Zoom());
    // A press on an empty spot starts no drag.
    Down(View(300, 300));
    Move(View(310, 300));
    EXPECT_EQ(Frame().GetStateCount(), states + 1);
}

// Squares at (100, 100) and (200, 100) grouped: the move point tool holds a point of the member
// under the press and drags that point alone, in one undo state that gives it back.
TEST_F(PointToolsTest, MovePointDragsOnePointOfAGroupMember) {
    controller.SetDocument(nullptr);
    parents.clear();
    MakeStage(1, {{100, 100, 40}, {200, 100, 40}});
    ASSERT_NE(GroupSelectedShapes(*doc->GetCurrentMovie(), Frame(), *doc), nullptr);
    ASSERT_EQ(Frame().GetShapeCount(), 1);
    // Records the grouped frame as a state of its own, so undoing the point drag returns to the
    // group and not to the separate squares.
    Frame().PushState(0, "Group", 0, *doc);
    controller.Selection().UpdateSelectionFlags();
    auto member = [&](int i) {
        const ShapeMembers* members = Frame().GetShape(0)->Members();
        return members ? dynamic_cast<ShapeWVByFrame*>(members->GetMember(i)) : nullptr;
    };
    ASSERT_NE(member(1), nullptr);
    // Copies the coordinates out, so the lists taken before the drag stay valid for comparison
    // after the member's state has changed.
    auto points = [&](int i) {
        std::vector<PointF> out;
        for (int v = 0; v < member(i)->GetVertexCount(); ++v)
            out.push_back({member(i)->GetVertex(v)->GetX(), member(i)->GetVertex(v)->GetY()});
        return out;
    };
    const std::vector<PointF> before0 = points(0), before1 = points(1);
    const int states = Frame().GetStateCount();
    Use(cmd::ID_MOVE_POINT);
    // The second square starts at x 200 and is 40 wide, so this is its upper right corner, vertex
    // 1 of member 1.
    const PointI at = View(240, 100);
    DragBy(at, 20, 10);
    EXPECT_EQ(Frame().GetStateCount(), states + 1);
    EXPECT_EQ(Frame().GetCurrentState()->m_strAction, kMovePointUndo);
    std::vector<PointF> want1 = before1;
    want1[1] = {before1[1].x + 20 / controller.Stage().Zoom(), before1[1].y + 10 / controller.Stage().Zoom()};
    const std::vector<PointF> after1 = points(1);
    ASSERT_EQ(after1.size(), want1.size());
    for (std::size_t v = 0; v < want1.size(); ++v) {
        EXPECT_FLOAT_EQ(after1[v].x, want1[v].x) << v;
        EXPECT_FLOAT_EQ(after1[v].y, want1[v].y) << v;
    }
    // Compared exactly, unlike the dragged member: a square that was not touched must keep its
    // very same coordinates, and so must both squares after the undo.
    EXPECT_EQ(points(0), before0);
    Frame().Undo(1, *doc);
    EXPECT_EQ(points(1), before1);
    EXPECT_EQ(points(0), before0);
}

TEST_F(PointToolsTest, DeletePointAndAddCurveAreUndoableAndKeepTheHistory) {
    const int states = Frame().GetStateCount();
    Use(cmd::ID_DELETE_POINT);
    // The lower right corner. What remains is (100, 100), (140, 100) and (100, 140), so the top
    // side still runs from vertex 0 to vertex 1 for the curve added next.
    Click(View(140, 140));
    ASSERT_EQ(Current()->GetVertexCount(), 3);
    EXPECT_EQ(Frame().GetStateCount(), states + 1);

    Use(cmd::ID_ADD_CURVE);
    Click(View(120, 100));  // the middle of the top side
    int curves = 0;
    for (int i = 0; i < Current()->GetVertexCount(); ++i) curves += Current()->GetVertex(i)->IsSpline() ? 1 : 0;
    EXPECT_EQ(curves, 1);
    EXPECT_EQ(Frame().GetStateCount(), states + 2);
    // Adding a curve keeps the earlier states, whereas removing one from a symbol's drawing leaves
    // the frame with a single state.
    EXPECT_TRUE(Frame().HasPreviousState());

    // Undone, the segment is straight again: the curve bends midway.
    Frame().Undo(1, *doc);
    const CVertexByFrame* v = Current()->GetVertex(1);
    // A control point midway between the two ends makes the curve a straight line: for the top
    // side that is ((140 + 100) / 2, 100), or (120, 100).
    EXPECT_FLOAT_EQ(v->GetControlX(), (v->GetX() + Current()->GetVertex(0)->GetX()) / 2);
    EXPECT_FLOAT_EQ(v->GetControlY(), (v->GetY() + Current()->GetVertex(0)->GetY()) / 2);
    Frame().Undo(1, *doc);
    EXPECT_EQ(Current()->GetVertexCount(), 4);
}

TEST_F(PointToolsTest, AddPointAddsTheVertexInEveryKeyFrameOfTheShape) {
    Prepare(3);
    std::vector<int> states;
    // Kept for each frame separately, as the one click has to add a state to every frame and not
    // just to the current one.
    for (int i = 0; i < 3; ++i) states.push_back(Frame(i).GetStateCount());
    Use(cmd::ID_ADD_POINT);
    Click(View(120, 100));
    for (int i = 0; i < 3; ++i) {
        auto* s = dynamic_cast<ShapeWVByFrame*>(Frame(i).GetShape(0));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetVertexCount(), 5) << i;
        EXPECT_EQ(Frame(i).GetStateCount(), states[static_cast<std::size_t>(i)] + 1) << i;
        EXPECT_EQ(Frame(i).GetCurrentState()->m_strAction, kAddPointUndo) << i;
    }
}

// Insert point adds no vertex to a plain shape: every press pushes its "Add point" state (on the
// outline, on an empty spot) and then drags a point as move point does.
TEST_F(PointToolsTest, InsertPointPushesItsStateAndThenMovesAPoint) {
    const int states = Frame().GetStateCount();
    Use(cmd::ID_INSERT_POINT);
    Click(View(120, 100));  // the middle of the top side
    EXPECT_EQ(Current()->GetVertexCount(), 4);
    EXPECT_EQ(Frame().GetStateCount(), states + 1);
    EXPECT_EQ(Frame().GetCurrentState()->m_strAction, kAddPointUndo);
    Click(View(300, 300));
    EXPECT_EQ(Frame().GetStateCount(), states + 2);
    EXPECT_EQ(Frame().GetCurrentState()->m_strAction, kAddPointUndo);

    const PointI at = View(140, 100);
    // This press pushes its own state as well, but the drag that follows records another on top,
    // which is why the last action is the move and not the add.
    Down(at);
    Move({at.x + 10, at.y});
    Up({at.x + 10, at.y});
    EXPECT_EQ(Current()->GetVertexCount(), 4);
    EXPECT_FLOAT_EQ(Current()->GetVertex(1)->GetX(), 140 + 10 / controller.Stage().Zoom());
    EXPECT_EQ(Frame().GetCurrentState()->m_strAction, kMovePointUndo);
}

TEST_F(PointToolsTest, AppendToLineNeedsAnOpenShapeAtAnEnd) {
    const int states = Frame().GetStateCount();
    Use(cmd::ID_APPEND_TO_LINE);
    // The click is well away from the square, whose far corner is at (140, 140). A closed shape
    // has no end to extend, so neither a vertex nor an undo state may appear.
    Click(View(200, 200));  // the square is closed
    EXPECT_EQ(Frame().GetStateCount(), states);
    EXPECT_EQ(Current()->GetVertexCount(), 4);
}

}  // namespace
}  // namespace glim::test
