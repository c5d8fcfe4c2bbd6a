/*
 * Implements the drawing tools and registers them with the tool set. Box tools store the press in
 * BoxStart, show a band in BoxBand and, once BoxEnd accepts the release, build a shape and pass it
 * to FinishShape; the text field tool places its own state instead. The point and freehand tools
 * keep an unfinished NewShape in the state the tools share, so it can outlive a single press, and
 * end it on a double click or on the release. Placing comes before AfterShape, which may post a
 * change of tool.
 */
#include "editor/tools/draw/draw_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/tool_commands.h"
#include "editor/state/drawing_choosers.h"
#include "editor/state/main_window_services.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/panel_keeper.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/tools/draw/drawing_options.h"
#include "editor/tools/overlays.h"
#include "editor/tools/tool_input.h"
#include "editor/tools/tool_set.h"
#include "kinds/text/text_field.h"
#include "kinds/vertex/vertex_shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/vertex.h"

namespace glim::editor::draw {

namespace {

// The dotted outline of the ellipse of a box, as the rubber band shows it.
Overlay EllipseBand(PointI a, PointI b) {
    // The two points may come in either order: the centre is their mean and the radii drop the
    // sign. (10, 10) and (50, 30) give centre (30, 20) and radii 20 and 10.
    const double cx = (a.x + b.x) / 2.0;
    const double cy = (a.y + b.y) / 2.0;
    const double rx = std::abs(b.x - a.x) / 2.0;
    const double ry = std::abs(b.y - a.y) / 2.0;
    std::vector<PointI> points;
    constexpr int kSteps = 32;
    for (int i = 0; i < kSteps; ++i) {
        const double t = i * 2.0 * 3.14159265358979 / kSteps;
        points.push_back({static_cast<int>(std::lround(cx + rx * std::cos(t))),
                          static_cast<int>(std::lround(cy + ry * std::sin(t)))});
    }
    return OverlayList::PolylineOf(std::move(points), true, true);
}

}  // namespace

// ---- the base ----

void CDrawTool::BoxStart(PointI p) {
    SnapToGrid(p);
    GestureState& g = Owner().Input().Gesture();
    g.origin = p;
    g.last = p;
    Owner().m_bMouseButtonDown = true;
}

// The band is drawn only between a BoxStart and its BoxEnd and while the left button is down. The
// corner is stored in the gesture's last point, which the round tools later use for their box.
void CDrawTool::BoxBand(unsigned flags, PointI corner, bool ellipse) {
    EditorContext& o = Owner();
    if (!o.m_bMouseButtonDown || (flags & kMkLButton) == 0) return;
    GestureState& g = o.Input().Gesture();
    g.last = corner;
    o.Input().Overlays().Set(CommandId(),
                             {ellipse ? EllipseBand(g.origin, corner) : OverlayList::Band(g.origin, corner)});
}

// True at most once for each BoxStart: a second release, or one without a press, finds the flag
// cleared. Callers must return on false and make nothing.
bool CDrawTool::BoxEnd() {
    if (DoubleClickSwallowed()) return false;
    EditorContext& o = Owner();
    if (!o.m_bMouseButtonDown) return false;
    o.m_bMouseButtonDown = false;
    o.Input().Overlays().Clear(CommandId());
    return true;
}

// Changes the tool for later events; the handler that called it still runs to its end in the old
// tool.
void CDrawTool::SwitchTool(int tool) {
    Owner().m_Tools.currentTool = tool;
    ShowOnShapeButton(Owner(), tool);
}

bool CDrawTool::BonesDrawing() const {
    // Only the Draw step draws bones: a Create bones that found no single shape to take leaves
    // the draw flag set but the window out of bones editing.
    const BonesCommands& bones = Owner().Commands().Bones();
    return bones.drawFlag && bones.buttonState == kBonesDrawStep;
}

// Only the tools of the table have an image; for any other the loop matches no row and the button
// keeps what it shows. A null window is accepted, so tools work without a shell.
void ShowOnShapeButton(EditorContext& owner, int tool) {
    static constexpr struct {
        int tool, image;
    } kShapeGroup[] = {{cmd::ID_DRAW_RECTANGLE, 7}, {cmd::ID_DRAW_SQUARE, 8},  {cmd::ID_DRAW_ROUNDED_RECT, 9},
                       {cmd::ID_DRAW_ELLIPSE, 10},  {cmd::ID_DRAW_CIRCLE, 11}, {cmd::ID_DRAW_STAR, 15},
                       {cmd::ID_DRAW_POLYGON, 16}};
    MainWindowShell* window = owner.windowShell;
    for (const auto& row : kShapeGroup)
        if (row.tool == tool && window) window->ShowPaletteImage(PaletteButton::Shapes, tool, row.image);
}

// Asks for the star's points or the polygon's sides. False means another command, an unregistered
// tool or a choice turned down, and the count is then as before.
bool ChooseShapeCount(EditorContext& owner, int tool) {
    auto* drawTool = dynamic_cast<CDrawTool*>(owner.Input().FindTool(tool));
    if (!drawTool || (tool != cmd::ID_DRAW_STAR && tool != cmd::ID_DRAW_POLYGON)) return false;
    DrawToolsState& shared = drawTool->Shared();
    // A reference into the state the tools share, so the value written below reaches the next
    // StarOutline or PolygonOutline. It is written only after the chooser agreed; without a
    // chooser the choice made from the old count is used as it is.
    int& count = tool == cmd::ID_DRAW_STAR ? shared.starPoints : shared.polygonSides;
    ShapeCountChoice choice = tool == cmd::ID_DRAW_STAR ? StarShapeChoice(count) : PolygonShapeChoice(count);
    if (owner.drawingChoosers && !owner.drawingChoosers->ShapeCount(choice)) return false;
    count = choice.Value();
    return true;
}

// Null without a current movie, so callers must test the result. The style is filled from the
// gesture's drawing settings at this moment, and a later change of colour does not reach a shape
// already begun.
std::unique_ptr<NewShape> CDrawTool::StartShape(int closed, int filled) const {
    EditorContext& o = Owner();
    CFunDoc* doc = o.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return nullptr;
    const DrawingState& d = o.Input().Gesture().drawing;
    DrawStyle style;
    style.fill = d.fillColour;
    style.line = d.lineColour;
    // Bounded first, because a width of -1 cast to unsigned would become 4294967295.
    style.lineWidth = static_cast<std::uint32_t>(std::max(d.lineWidth, 0));
    style.lineWidthFactor = d.lineWidthFactor;
    style.fillTrans = d.fillTransparency;
    style.lineTrans = d.lineTransparency;
    style.filled = filled;
    const bool symbol = o.App().m_bDrawSymbols != 0 && !doc->IsMovieFlagSet();
    return std::make_unique<NewShape>(*movie, symbol, closed, style);
}

void CDrawTool::FinishShape(std::unique_ptr<NewShape> shape) {
    PlaceShape(std::move(shape));
    AfterShape();
}

bool CDrawTool::PlaceShape(std::unique_ptr<NewShape> shape) {
    EditorContext& o = Owner();
    CKeyFrame* kf = o.CurrentKeyFrame();
    if (!shape || !kf) return false;
    ShapeByFrame* state = &shape->State();
    const bool placed =
        shape->Place([this, kf](std::unique_ptr<ShapeByFrame>& s) { return PlaceNewShape(*kf, std::move(s)); });
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
    if (placed) SelectPlaced(*kf, *state);
    return placed;
}

void CDrawTool::SelectPlaced(CKeyFrame& kf, ShapeByFrame& state) {
    // The new shape alone is selected, in this frame.
    EditorContext& o = Owner();
    // Comes first, or it would clear the selection of the new state, which is already in this key
    // frame.
    kf.DeselectShapes(0);
    state.Select();
    o.Input().ResetSelectionScope();
    o.Selection().UpdateSelectionFlags();
    o.InvalidateView();
}

void CDrawTool::AfterShape() {
    EditorContext& o = Owner();
    if (o.App().m_bDrawModeAfter == 0) o.PostCommand(cmd::ID_SELECT_SHAPES);
    FrameTimers& timers = o.Commands().Timers();
    if (timers.propertiesPanel && timers.propertiesPanel->IsShown()) timers.SchedulePanelRebuild();
}

void CDrawTool::ShowMinimumPoints() {
    Owner().InvalidateView();
    platform::GetHost().Warning(kMinimumPointsMessage);
}

namespace {

// ---- box shapes ----

enum class BoxShape { Rectangle, Square, RoundedRectangle, Star, Polygon };

class CBoxShapeTool : public CDrawTool {
public:
    CBoxShapeTool(int id, EditorContext& owner, std::shared_ptr<DrawToolsState> shared, BoxShape shape)
        : CDrawTool(id, owner, std::move(shared)), m_Shape(shape) {}

    void OnButtonDown(unsigned flags, int x, int y) override {
        // Shift on the rectangle's press draws a square, and the square tool stays current.
        if (m_Shape == BoxShape::Rectangle && (flags & kMkShift) != 0) SwitchTool(cmd::ID_DRAW_SQUARE);
        // The corner goes into the gesture, not into the tool, so a square tool made current above
        // finds the same origin.
        BoxStart({x, y});
    }
    void OnMouseMove(unsigned flags, int x, int y) override {
        const PointI origin = Owner().Input().Gesture().origin;
        const bool square = m_Shape == BoxShape::Square || m_Shape == BoxShape::Star || m_Shape == BoxShape::Polygon;
        BoxBand(flags, square ? PointI{x, SquareCornerY(origin, {x, y})} : PointI{x, y}, false);
    }
    void OnButtonUp(unsigned, int x, int y) override {
        if (!BoxEnd()) return;
        const PointI o = Owner().Input().Gesture().origin;
        // The raw release point is enough: the square, star and polygon outlines square the corner
        // themselves with the same SquareCornerY as the band.
        const PointI p{x, y};
        if (!IsDrawDrag(o, p)) return;
        std::unique_ptr<NewShape> shape = StartShape(1, 1);
        if (!shape) return;
        shape->Add(Outline(o, p), Owner().Stage().ViewOrigin(), Owner().Stage().Zoom());
        FinishShape(std::move(shape));
    }

private:
    DrawOutline Outline(PointI o, PointI p) const {
        switch (m_Shape) {
            case BoxShape::Rectangle:
                return RectangleOutline(o, p);
            case BoxShape::Square:
                return SquareOutline(o, p);
            case BoxShape::RoundedRectangle:
                return RoundedRectangleOutline(o, p);
            case BoxShape::Star:
                return StarOutline(o, p, Shared().starPoints);
            case BoxShape::Polygon:
                return PolygonOutline(o, p, Shared().polygonSides);
        }
        return {};
    }
    BoxShape m_Shape;
};

// ---- dynamic text field ----

class CDynamicTextTool : public CDrawTool {
public:
    using CDrawTool::CDrawTool;

    void OnButtonDown(unsigned, int x, int y) override { BoxStart({x, y}); }
    void OnMouseMove(unsigned flags, int x, int y) override { BoxBand(flags, {x, y}, false); }
    void OnButtonUp(unsigned, int x, int y) override {
        if (!BoxEnd()) return;
        EditorContext& o = Owner();
        const PointI a = o.Input().Gesture().origin;
        const PointI b{x, y};
        CFunDoc* doc = o.Document();
        CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
        CKeyFrame* kf = o.CurrentKeyFrame();
        if (!IsDrawDrag(a, b) || !movie || !kf) return;
        auto field = std::make_unique<CTextField>();
        field->AssignNextLevel(*movie);
        field->m_nItalic = 0;
        field->m_nWeight = 400;
        field->m_strFontName = o.App().m_strPrevFontName;
        field->m_strExportFontName = o.App().m_strPrevFontName;
        field->m_nCharSet = o.App().m_nPrevFontCharSet;
        field->m_nFontSize = 16;
        std::string name;
        movie->MakeUniqueTextFieldName(name);
        field->SetName(name);
        field->MakeDefaultVariableName();
        auto state = std::make_unique<CTextFieldByFrame>(field.get(), m_crLine, m_crLine, 1);
        const float zoom = o.Stage().Zoom();
        const PointI origin = o.Stage().ViewOrigin();
        const int left = std::min(a.x, b.x);
        const int top = std::min(a.y, b.y);
        // View pixels to stage units: 120 pixels at zoom 2 are a width of 60. The position also
        // subtracts the view origin, so left 150 with origin 50 gives 50.
        state->m_fBoxWidth = static_cast<float>(std::abs(b.x - a.x)) / zoom;
        state->m_fBoxHeight = static_cast<float>(std::abs(b.y - a.y)) / zoom;
        state->SetPosition({static_cast<float>(left - origin.x) / zoom, static_cast<float>(top - origin.y) / zoom});
        // `state` is empty after the move, so the selection needs this pointer. When placing fails
        // the field is still held by `field` and is destroyed on return.
        ShapeByFrame* placed = state.get();
        // The field joins the movie only once its state is in a key frame.
        if (PlaceNewShape(*kf, std::move(state))) {
            movie->AddShapeParent(std::move(field));
            SelectPlaced(*kf, *placed);
        }
        platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
        AfterShape();
    }
};

// ---- ellipse and circles ----

enum class RoundShape { Ellipse, LineCircle, CurveCircle };

class CRoundShapeTool : public CDrawTool {
public:
    CRoundShapeTool(int id, EditorContext& owner, std::shared_ptr<DrawToolsState> shared, RoundShape shape)
        : CDrawTool(id, owner, std::move(shared)), m_Shape(shape) {}

    void OnButtonDown(unsigned flags, int x, int y) override {
        if (m_Shape == RoundShape::Ellipse && (flags & kMkShift) != 0) SwitchTool(cmd::ID_DRAW_CIRCLE);
        BoxStart({x, y});
    }
    void OnMouseMove(unsigned flags, int x, int y) override {
        const PointI origin = Owner().Input().Gesture().origin;
        const bool circle = m_Shape != RoundShape::Ellipse;
        // The squared corner goes into the gesture's last point, from which the release makes its
        // box, so a circle needs no squaring there.
        BoxBand(flags, circle ? PointI{x, SquareCornerY(origin, {x, y})} : PointI{x, y}, true);
    }
    void OnButtonUp(unsigned, int x, int y) override {
        if (!BoxEnd()) return;
        const GestureState& g = Owner().Input().Gesture();
        if (!IsDrawDrag(g.origin, {x, y})) return;
        // The box is the one the rubber band showed last.
        const DrawBox box = BoxBetween(g.origin, g.last);
        std::unique_ptr<NewShape> shape = StartShape(1, 1);
        if (!shape) return;
        const PointI origin = Owner().Stage().ViewOrigin();
        const float zoom = Owner().Stage().Zoom();
        switch (m_Shape) {
            case RoundShape::Ellipse: {
                const EllipseOutline e = EllipseOf(box);
                shape->Add(e.vertices, origin, zoom);
                // Follows Add, since it acts on the vertices already there: the circle of a 100 by
                // 50 box is squeezed to 0.5 about its centre line.
                shape->ScaleY(e.aspect, e.centreY, origin, zoom);
                break;
            }
            case RoundShape::LineCircle:
                shape->Add(LineCircleOutline(box), origin, zoom);
                break;
            case RoundShape::CurveCircle:
                shape->Add(CurveCircleOutline(box, zoom), origin, zoom);
                break;
        }
        FinishShape(std::move(shape));
    }

private:
    RoundShape m_Shape;
};

// ---- point by point ----

class CPolylineTool : public CDrawTool {
public:
    CPolylineTool(int id, EditorContext& owner, std::shared_ptr<DrawToolsState> shared, bool closed, bool filled)
        : CDrawTool(id, owner, std::move(shared)), m_bClosed(closed), m_bFilled(filled) {}

    void OnButtonDown(unsigned flags, int x, int y) override { BeginShapeAt(flags, m_bClosed, m_bFilled, {x, y}); }

    // Each press adds one vertex to the shape in Shared().building, which the first press creates.
    // The gesture's origin is left at the newest click, from which the rubber line and the Shift
    // constraint are measured.
    void BeginShapeAt(unsigned flags, bool closed, bool filled, PointI p) override {
        EditorContext& o = Owner();
        GestureState& g = o.Input().Gesture();
        m_bButtonHeld = true;
        ++m_nClicks;
        SnapToGrid(p);
        // Must come before the origin is overwritten, as Constrained measures from the previous
        // click. The first press of a shape has none, hence the test for a shape being built.
        if ((flags & kMkShift) != 0 && Shared().building) p = Constrained(p);
        m_Markers.push_back(OverlayList::Band({p.x - 2, p.y - 2}, {p.x + 2, p.y + 2}, false));
        // The old origin is where the new segment starts; BendControl needs it once the origin has
        // moved on to the new vertex.
        m_ptPrevious = g.origin;
        g.origin = g.last = p;
        m_ptAnchor = m_ptHandle = m_ptMirror = m_ptDrag = p;
        // OnDoubleClick ends a shape only while this flag is false; the tool follows the button in
        // m_bButtonHeld instead.
        o.m_bMouseButtonDown = false;
        if (!Shared().building) {
            m_nClicks = 1;
            m_Markers.assign(1, m_Markers.back());
            CFunMovie* movie = o.Document() ? o.Document()->GetCurrentMovie() : nullptr;
            if (BonesDrawing() && movie)
                Shared().building = std::make_unique<NewShape>(*movie, NewShape::Bones{});
            else
                Shared().building = StartShape(closed ? 1 : 0, filled ? 1 : 0);
            if (!Shared().building) return;
        }
        Shared().building->AddPoint(p, o.Stage().ViewOrigin(), o.Stage().Zoom());
        ShowOverlays({});
    }

    // Works in two modes. With the button up, with bones or on the first vertex, a line runs from
    // the last click to the mouse; with the button held on a later vertex, the drag bends the
    // segment that ends there.
    void OnMouseMove(unsigned flags, int x, int y) override {
        EditorContext& o = Owner();
        GestureState& g = o.Input().Gesture();
        PointI p{x, y};
        // Bones are straight: drawing them never bends.
        if ((flags & kMkLButton) == 0 || BonesDrawing() || !m_bButtonHeld || m_nClicks < 2) {
            // The rubber line from the last click.
            if (!Shared().building) return;
            SnapToGrid(p);
            if ((flags & kMkShift) != 0) p = Constrained(p);
            g.last = p;
            ShowOverlays({OverlayList::LineOf(g.origin, p)});
            return;
        }
        // Bending the segment that ends at the new vertex.
        if (std::abs(p.x - m_ptAnchor.x) + std::abs(p.y - m_ptAnchor.y) < 3) return;
        // Moves under 3 pixels in sum do not get here, so a shaky click leaves the segment
        // straight: 1 across and 1 down is ignored, 2 and 1 bends.
        NewShape* shape = Shared().building.get();
        if (!shape) return;
        // Done once per bend: the vertex is swapped for a curve vertex here, and its control is
        // written again at the release with the last drag point.
        if (!m_bBending) {
            m_bBending = true;
            MakeLastVertexCurve(*shape);
        }
        m_ptDrag = p;
        m_ptHandle = p;
        // The handle mirrored through the anchor, for show only: anchor (50, 50) and handle (60,
        // 40) give (40, 60).
        m_ptMirror = {2 * m_ptAnchor.x - p.x, 2 * m_ptAnchor.y - p.y};
        o.m_Tools.cursor = kBendCursor;
        o.Input().Gesture().frameCursor = kBendCursor;
        ShowOverlays(BendPreview());
    }

    void OnButtonUp(unsigned flags, int x, int y) override {
        EditorContext& o = Owner();
        m_bButtonHeld = false;
        if (m_bBending) {
            o.m_Tools.cursor = kDrawCursor;
            o.Input().Gesture().frameCursor = kDrawCursor;
            if (NewShape* shape = Shared().building.get()) SetLastControl(*shape);
            m_bBending = false;
            ShowOverlays({});
        }
        // The double click has just ended the shape.
        if (!Shared().building) AfterShape();
        CMouseTool::OnButtonUp(flags, x, y);
    }

    // Ends the shape without adding a point, since the press before it did that. The shape leaves
    // the shared state at once, and an empty `building` is how the following release knows to call
    // AfterShape.
    void OnDoubleClick(unsigned, int, int) override {
        EditorContext& o = Owner();
        m_bButtonHeld = false;
        m_nClicks = 0;
        if (!Shared().building || o.m_bMouseButtonDown) return;
        std::unique_ptr<NewShape> shape = std::move(Shared().building);
        m_Markers.clear();
        o.Input().Overlays().Clear(CommandId());
        // PlaceShape and not FinishShape: the release that follows runs AfterShape, which would
        // otherwise run twice.
        if (shape->VertexCount() >= 2) {
            PlaceShape(std::move(shape));
            return;
        }
        // Too few points: the shape and every object made for it go.
        shape.reset();
        ShowMinimumPoints();
    }

private:
    static constexpr int kBendCursor = 4618;
    static constexpr int kDrawCursor = 163;

    // Shift keeps the point on a horizontal or vertical line through the last click.
    PointI Constrained(PointI p) const {
        // The smaller distance is dropped: from (10, 10), the point (14, 30) becomes (10, 30).
        // Equal distances keep x, so (20, 20) becomes (20, 10).
        const PointI o = Owner().Input().Gesture().origin;
        if (std::abs(p.x - o.x) < std::abs(p.y - o.y))
            p.x = o.x;
        else
            p.y = o.y;
        return p;
    }
    PointF ControlInStage() const {
        const PointI c = BendControl(m_ptPrevious, m_ptDrag, m_ptAnchor);
        const PointI origin = Owner().Stage().ViewOrigin();
        const float zoom = Owner().Stage().Zoom();
        return {static_cast<float>(c.x - origin.x) / zoom, static_cast<float>(c.y - origin.y) / zoom};
    }
    // The last vertex becomes a curve vertex at the same point.
    void MakeLastVertexCurve(NewShape& shape) {
        ShapeWVByFrame& holder = shape.Holder();
        if (holder.GetVertexCount() == 0) return;
        // The straight vertex is removed and a curve vertex added at the same anchor, so the count
        // stays the same. An empty shape was turned away above, as there would be nothing to
        // remove.
        holder.DeleteLastVertex(nullptr);
        holder.AddSplineVertex(m_ptAnchor, BendControl(m_ptPrevious, m_ptDrag, m_ptAnchor),
                               Owner().Stage().ViewOrigin(), Owner().Stage().Zoom(), 0);
    }
    void SetLastControl(NewShape& shape) {
        ShapeWVByFrame& holder = shape.Holder();
        CVertexByFrame* v = holder.GetVertex(holder.GetVertexCount() - 1);
        if (!v) return;
        // The bending moves do not write the gesture's last point, so it still holds the press;
        // the mouse's place is in m_ptDrag.
        m_ptAnchor = Owner().Input().Gesture().last;
        const PointF c = ControlInStage();
        v->SetControlX(c.x);
        v->SetControlY(c.y);
    }
    std::vector<Overlay> BendPreview() const {
        const PointI c = BendControl(m_ptPrevious, m_ptDrag, m_ptAnchor);
        std::vector<PointI> curve;
        constexpr int kSteps = 16;
        for (int i = 0; i <= kSteps; ++i) {
            // A point of the quadratic curve: at i 8, t is 0.5, and previous (0, 0), control (50,
            // 40) and anchor (100, 0) give (50, 20). Including i 16 makes the line reach the
            // anchor.
            const double t = static_cast<double>(i) / kSteps;
            const double u = 1.0 - t;
            curve.push_back(
                {static_cast<int>(std::lround(u * u * m_ptPrevious.x + 2 * u * t * c.x + t * t * m_ptAnchor.x)),
                 static_cast<int>(std::lround(u * u * m_ptPrevious.y + 2 * u * t * c.y + t * t * m_ptAnchor.y))});
        }
        return {OverlayList::PolylineOf(std::move(curve), false), OverlayList::MarkerAt(m_ptHandle, 6),
                OverlayList::MarkerAt(m_ptMirror, 6), OverlayList::LineOf(m_ptAnchor, m_ptHandle),
                OverlayList::LineOf(m_ptAnchor, m_ptMirror)};
    }
    // The click markers of the shape under construction, then `extra`.
    void ShowOverlays(std::vector<Overlay> extra) {
        // A copy, so that the markers remain for the next call while the extra lines change with
        // each move.
        std::vector<Overlay> all = m_Markers;
        for (Overlay& e : extra) all.push_back(std::move(e));
        Owner().Input().Overlays().Set(CommandId(), std::move(all));
    }

    bool m_bClosed;
    bool m_bFilled;
    bool m_bButtonHeld = false;
    bool m_bBending = false;
    // Presses since the shape began. Bending needs 2, because the first vertex has no segment
    // before it.
    int m_nClicks = 0;
    // All in view pixels. m_ptPrevious and m_ptAnchor are the ends of the segment and m_ptDrag
    // fixes its control; the handle and the mirror serve the preview only.
    PointI m_ptHandle{}, m_ptMirror{}, m_ptAnchor{}, m_ptPrevious{}, m_ptDrag{};
    std::vector<Overlay> m_Markers;
};

// ---- freehand ----

class CFreehandTool : public CDrawTool {
public:
    CFreehandTool(int id, EditorContext& owner, std::shared_ptr<DrawToolsState> shared, bool closed, bool filled)
        : CDrawTool(id, owner, std::move(shared)), m_bClosed(closed), m_bFilled(filled) {
        m_Samples.reserve(kMaxFreehandSamples);
    }

    void OnButtonDown(unsigned flags, int x, int y) override { BeginShapeAt(flags, m_bClosed, m_bFilled, {x, y}); }

    void BeginShapeAt(unsigned, bool closed, bool filled, PointI p) override {
        EditorContext& o = Owner();
        o.Input().Gesture().origin = o.Input().Gesture().last = p;
        o.m_bMouseButtonDown = true;
        // If a shape is still being built, the press only adds a point to it and the samples go
        // on; a new shape starts its samples with the press.
        if (!Shared().building) {
            Shared().building = StartShape(closed ? 1 : 0, filled ? 1 : 0);
            if (!Shared().building) return;
            m_nMoves = 0;
            m_Samples.assign(1, p);
        }
        Shared().building->AddPoint(p, o.Stage().ViewOrigin(), o.Stage().Zoom());
    }

    void OnMouseMove(unsigned, int x, int y) override {
        if (!Shared().building) return;
        // The first move after the press is not recorded, every later one is.
        if (m_nMoves >= 1 && static_cast<int>(m_Samples.size()) < kMaxFreehandSamples) {
            // The counter is 0 after the press, so the first move only raises it to 1. From then
            // on each recorded move sets 0 and the line after this block raises it again. At
            // kMaxFreehandSamples recording stops and later moves leave the path as it is.
            m_Samples.push_back({x, y});
            m_nMoves = 0;
            Owner().Input().Gesture().last = {x, y};
            Owner().Input().Overlays().Set(CommandId(), {OverlayList::PolylineOf(m_Samples, false)});
        }
        ++m_nMoves;
    }

    void OnButtonUp(unsigned, int, int) override {
        EditorContext& o = Owner();
        if (!Shared().building || !o.m_bMouseButtonDown) return;
        o.m_bMouseButtonDown = false;
        o.Input().Overlays().Clear(CommandId());
        std::unique_ptr<NewShape> shape = std::move(Shared().building);
        const DrawOutline fitted = FitFreehandPath(m_Samples, o.Stage().ViewOrigin(), o.Stage().Zoom());
        if (!fitted.empty()) {
            // The fit returns stage units, which AddStage takes as they are; the samples in the
            // other branch are view pixels and need the view origin and zoom.
            shape->AddStage(fitted);
        } else {
            // The press point is then there twice: from the press and as sample 0.
            for (PointI s : m_Samples) shape->AddPoint(s, o.Stage().ViewOrigin(), o.Stage().Zoom());
        }
        // A click without a recorded move leaves the press and sample 0, 2 vertices, and ends in
        // the warning; one recorded move makes 3 and the shape is kept.
        if (shape->VertexCount() > 2) {
            FinishShape(std::move(shape));
            return;
        }
        shape.reset();
        ShowMinimumPoints();
    }

private:
    bool m_bClosed;
    bool m_bFilled;
    int m_nMoves = 0;
    std::vector<PointI> m_Samples;
};

}  // namespace

void AddDrawTools(ToolSet& tools, EditorContext& owner) {
    // One state for all the tools below, with the star and polygon counts and the unfinished
    // shape. A count chosen through one tool is therefore seen by the others.
    auto shared = std::make_shared<DrawToolsState>();
    const struct {
        int id;
        BoxShape shape;
    } boxes[] = {{cmd::ID_DRAW_RECTANGLE, BoxShape::Rectangle},
                 {cmd::ID_DRAW_SQUARE, BoxShape::Square},
                 {cmd::ID_DRAW_ROUNDED_RECT, BoxShape::RoundedRectangle},
                 {cmd::ID_DRAW_STAR, BoxShape::Star},
                 {cmd::ID_DRAW_POLYGON, BoxShape::Polygon}};
    for (const auto& b : boxes) tools.Add(std::make_unique<CBoxShapeTool>(b.id, owner, shared, b.shape));
    const struct {
        int id;
        RoundShape shape;
    } rounds[] = {{cmd::ID_DRAW_ELLIPSE, RoundShape::Ellipse},
                  {cmd::ID_DRAW_CIRCLE_SEGMENTS, RoundShape::LineCircle},
                  {cmd::ID_DRAW_CIRCLE, RoundShape::CurveCircle}};
    for (const auto& r : rounds) tools.Add(std::make_unique<CRoundShapeTool>(r.id, owner, shared, r.shape));
    tools.Add(std::make_unique<CDynamicTextTool>(cmd::ID_ADD_DYNAMIC_TEXT, owner, shared));
    // The last two arguments are closed and filled: first an outline that closes, then an open one
    // that still fills, then a plain line.
    tools.Add(std::make_unique<CPolylineTool>(cmd::ID_DRAW_POINT_BY_POINT, owner, shared, true, true));
    tools.Add(std::make_unique<CPolylineTool>(cmd::ID_DRAW_POINT_BY_POINT_OPEN, owner, shared, false, true));
    tools.Add(std::make_unique<CPolylineTool>(cmd::ID_DRAW_LINE, owner, shared, false, false));
    tools.Add(std::make_unique<CFreehandTool>(cmd::ID_FREEHAND_SHAPE, owner, shared, true, true));
    tools.Add(std::make_unique<CFreehandTool>(cmd::ID_FREEHAND_LINE, owner, shared, false, false));
}

}  // namespace glim::editor::draw
