#include "editor/tools/draw/point_tools.h"

#include <cstdlib>
#include <functional>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/tools/mouse_tool.h"
#include "editor/tools/tool_input.h"
#include "editor/tools/tool_set.h"
#include "kinds/vertex/vertex_shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_arrange.h"
#include "model/selection/edit_settings.h"
#include "model/selection/instance_edit.h"
#include "model/selection/point_edit.h"
#include "model/selection/point_selection.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"

namespace glim::editor::draw {

namespace {

constexpr int kCursorOverPoint = 172;
constexpr int kPointCursorMove = 195;
constexpr int kCursorOverOutline = 170;
constexpr int kPointCursorAdd = 193;
constexpr int kCursorOverDelete = 171;
constexpr int kCursorDeletePoint = 194;
constexpr int kCursorOverJoint = 4690;
constexpr int kCursorJoint = 4691;

// What the point tools share: the shapes of the current key frame, topmost first, and the
// editing settings brought up to the view.
class CPointToolBase : public CMouseTool {
public:
    using CMouseTool::CMouseTool;

protected:
    CKeyFrame* Frame() const { return Owner().CurrentKeyFrame(); }
    EditSettings& Ed() const {
        EditSettings& ed = Owner().Edit();
        ed.origin = Owner().Stage().ViewOrigin();
        ed.zoom = Owner().Stage().Zoom();
        return ed;
    }
    // The index of the first shape, topmost first, that `test` accepts; -1 for none. With a
    // selection only selected shapes are looked at.
    int FindShape(const std::function<bool(ShapeByFrame&)>& test) const {
        CKeyFrame* kf = Frame();
        if (!kf) return -1;
        const bool selectedOnly = Owner().Selection().m_bShapesSelected;
        for (int i = kf->GetShapeCount() - 1; i >= 0; --i) {
            ShapeByFrame* s = kf->GetShape(i);
            if (!s || (selectedOnly && !s->IsSelected())) continue;
            if (test(*s)) return i;
        }
        return -1;
    }
    bool OnOutline(const ShapeByFrame& s, PointI p) const {
        const VertexOutline* o = s.Outline();
        return o && o->HitTestOutlineAt(p, Owner().Stage().ViewOrigin(), Owner().Stage().Zoom()) >= 0;
    }
    void PushUndo(const char* name) const {
        if (CKeyFrame* kf = Frame(); kf && Owner().Document()) kf->PushState(0, name, 0, *Owner().Document());
    }
    void ReleaseGesture() const { Owner().m_bMouseButtonDown = false; }
    void RefreshPanes() const { platform::GetHost().RefreshPanes(platform::REFRESH_ALL); }
    // A new operation on the points: symbol instances ask again before their symbol changes.
    void BeginOperation() const { BeginInstanceEditOperation(Ed()); }
    // For a step over the key frame's shapes: while shapes are selected only they take the
    // click, as in FindShape.
    class SelectedOnlyRule {
    public:
        SelectedOnlyRule(EditSettings& ed, bool selectedOnly) : m_Ed(ed), m_bBefore(ed.onlySelectedHittable) {
            ed.onlySelectedHittable = selectedOnly;
        }
        ~SelectedOnlyRule() { m_Ed.onlySelectedHittable = m_bBefore; }
        SelectedOnlyRule(const SelectedOnlyRule&) = delete;
        SelectedOnlyRule& operator=(const SelectedOnlyRule&) = delete;

    private:
        EditSettings& m_Ed;
        bool m_bBefore;
    };
    void SetCursor(int cursor) const { Owner().m_Tools.cursor = cursor; }
};

// ---- move point ----

class CMovePointTool : public CPointToolBase {
public:
    using CPointToolBase::CPointToolBase;

    void OnButtonDown(unsigned, int x, int y) override { PickPoint({x, y}); }

    // While a point is dragged it follows the mouse; otherwise the cursor tells what a press
    // would take.
    void OnMouseMove(unsigned flags, int x, int y) override {
        const PointI p{x, y};
        if (Owner().m_bMouseButtonDown && (flags & kMkLButton) != 0)
            DragTo(p);
        else
            SetCursor(HoverCursor(p));
    }

    void OnButtonUp(unsigned flags, int x, int y) override {
        if (DoubleClickSwallowed()) return;
        EndDrag(flags, x, y);
    }

protected:
    // The press of a point drag: the first vertex, else control point, under the point.
    void PickPoint(PointI p) {
        EditorContext& o = Owner();
        GestureState& g = o.Input().Gesture();
        g.origin = g.last = p;
        o.m_bMoveStatePushed = false;
        m_pHitShape = nullptr;
        m_nHitVertex = -1;
        m_nHitKind = 0;
        m_nHitShapeIndex = -1;
        ReleaseGesture();
        EditSettings& ed = Ed();
        m_HitMembers.clear();
        // A container's points are its members': the topmost member with a point there holds it.
        m_nHitShapeIndex = FindShape([&](ShapeByFrame& s) {
            int i = -1, kind = 0;
            ShapeByFrame* hit = selection::FindPointAt(s, ed, p, &i, &kind, 1, 2);
            if (!hit || i < 0 || !frameops::MemberPathTo(s, *hit, m_HitMembers)) return false;
            m_pHitShape = hit;
            m_nHitVertex = i;
            m_nHitKind = kind;
            return true;
        });
        if (m_nHitShapeIndex >= 0) o.m_bMouseButtonDown = true;
    }

    void DragTo(PointI p) {
        EditorContext& o = Owner();
        CKeyFrame* kf = Frame();
        CFunDoc* doc = o.Document();
        if (!kf || !doc) return;
        GestureState& g = o.Input().Gesture();
        if (!o.m_bMoveStatePushed) {
            // The state pushed keeps the shapes as they were at the press; the current state
            // gets copies, which the drag moves from them.
            kf->PushState(0, kMovePointUndo, 0, *doc);
            kf->SumShapeValues(kMovePointUndo);
            o.m_bMoveStatePushed = true;
        }
        // Each move starts again from the pushed state, so rounding does not pile up.
        frameops::PointDragStep(*kf, frameops::HeldPoint{m_nHitShapeIndex, m_nHitVertex, m_nHitKind == 2, m_HitMembers},
                                p.x - g.origin.x, p.y - g.origin.y, o.Stage().Zoom());
        o.InvalidateView();
        g.last = p;
    }

    void EndDrag(unsigned, int, int) {
        EditorContext& o = Owner();
        if (!o.m_bMouseButtonDown) return;
        ReleaseGesture();
        o.InvalidateView();
        RefreshPanes();
    }

    virtual int HoverCursor(PointI p) const { return HitsPoint(p) ? kCursorOverPoint : kPointCursorMove; }

    bool HitsPoint(PointI p) const {
        // A look only: the hover leaves the settings' point-hit flag as the last press set it.
        EditSettings ed = Ed();
        return FindShape([&](ShapeByFrame& s) {
                   return selection::FindPointAt(s, ed, p, nullptr, nullptr, 1, 2) != nullptr;
               }) >= 0;
    }

    int m_nHitKind = 0;
    int m_nHitShapeIndex = -1;
    std::vector<int> m_HitMembers;  // the held point's member within the hit shape
};

// ---- insert point ----

class CInsertPointTool : public CMovePointTool {
public:
    using CMovePointTool::CMovePointTool;

    void OnButtonDown(unsigned, int x, int y) override {
        const PointI p{x, y};
        ReleaseGesture();
        PushUndo(kAddPointUndo);
        BeginOperation();
        // A plain shape's outline under the point ends the search; an instance's symbol is
        // only taken once the user agrees to change every instance.
        FindShape([&](ShapeByFrame& s) {
            if (!OnOutline(s, p)) return false;
            if (!s.Symbol()) return true;
            return ConfirmInstanceEdit(Ed(), Owner().App().m_bChangeAllInstances != 0, false);
        });
        Owner().InvalidateView();
        PickPoint(p);
        RefreshPanes();
    }
    int HoverCursor(PointI p) const override {
        return FindShape([&](ShapeByFrame& s) { return OnOutline(s, p); }) >= 0 ? kCursorOverOutline : kPointCursorAdd;
    }
};

// ---- add point (in every key frame that holds the shape) ----

class CAddPointTool : public CInsertPointTool {
public:
    using CInsertPointTool::CInsertPointTool;

    void OnButtonDown(unsigned, int x, int y) override {
        const PointI p{x, y};
        EditorContext& o = Owner();
        CKeyFrame* kf = Frame();
        CFunDoc* doc = o.Document();
        ReleaseGesture();
        EditSettings& ed = Ed();
        ed.addedShapeParent = nullptr;
        ed.addedVertexParent = nullptr;
        const int target = FindShape([&](ShapeByFrame& s) { return OnOutline(s, p); });
        if (target < 0 || !kf || !doc) return;
        PushUndo(kAddPointUndo);
        bool added = false;
        {
            SelectedOnlyRule rule(ed, o.Selection().m_bShapesSelected);
            frameops::AddPointStep(*kf, ed, p, &added);
        }
        if (!added || !ed.addedShapeParent || !ed.addedVertexParent) return;
        o.InvalidateView();
        // The same vertex in every other key frame that shows the shape.
        CFunMovie* movie = doc->GetCurrentMovie();
        for (int i = 0; movie && i < movie->GetKeyFrameCount(); ++i) {
            CKeyFrame* other = movie->GetKeyFrame(i);
            if (!other || other == kf) continue;
            auto* shape = dynamic_cast<ShapeWVByFrame*>(other->FindShapeOfParent(ed.addedShapeParent));
            if (!shape || shape->FindVertexByParent(ed.addedVertexParent)) continue;
            other->PushState(0, kAddPointUndo, 0, *doc);
            shape = dynamic_cast<ShapeWVByFrame*>(other->FindShapeOfParent(ed.addedShapeParent));
            if (shape) shape->InsertVertexForParent(ed.addedVertexParent);
        }
        PickPoint(p);
        RefreshPanes();
    }
};

// ---- add curve ----

class CAddCurveTool : public CMovePointTool {
public:
    using CMovePointTool::CMovePointTool;

    void OnButtonDown(unsigned, int x, int y) override {
        const PointI p{x, y};
        EditorContext& o = Owner();
        ReleaseGesture();
        EditSettings& ed = Ed();
        CFunMovie* movie = o.Document() ? o.Document()->GetCurrentMovie() : nullptr;
        // The segment is bent in a state of its own, so that Undo takes the curve back and
        // the frame's earlier history stays.
        const int target = FindShape([&](ShapeByFrame& s) { return StraightSegmentAt(s, p); });
        if (target >= 0 && movie) {
            PushUndo(kAddCurveUndo);
            bool bent = false;
            SelectedOnlyRule rule(ed, o.Selection().m_bShapesSelected);
            frameops::AddCurveStep(*Frame(), ed, p, movie, &bent);
            if (bent) o.InvalidateView();
        }
        PickPoint(p);
        RefreshPanes();
    }
    int HoverCursor(PointI p) const override {
        const bool over = HitsPoint(p) || FindShape([&](ShapeByFrame& s) { return StraightSegmentAt(s, p); }) >= 0;
        return over ? kCursorOverPoint : kPointCursorMove;
    }

private:
    bool StraightSegmentAt(const ShapeByFrame& s, PointI p) const {
        const VertexOutline* outline = s.Outline();
        if (!outline) return false;
        const int i = outline->HitTestOutlineAt(p, Owner().Stage().ViewOrigin(), Owner().Stage().Zoom());
        const CVertexByFrame* v = i >= 0 ? outline->GetVertex(i) : nullptr;
        return v && !v->IsSpline();
    }
};

// ---- append to line ----

class CAppendToLineTool : public CMovePointTool {
public:
    using CMovePointTool::CMovePointTool;

    void OnButtonDown(unsigned, int x, int y) override {
        const PointI p{x, y};
        ReleaseGesture();
        EditSettings& ed = Ed();
        if (FindShape([&](ShapeByFrame& s) { return selection::CanExtendFromEndPoint(s, ed); }) < 0) return;
        PushUndo(kAppendPointUndo);
        if (FindShape([&](ShapeByFrame& s) { return selection::ExtendFromEndPoint(s, ed, p) != 0; }) >= 0)
            Owner().InvalidateView();
        PickPoint(p);
        RefreshPanes();
    }
    int HoverCursor(PointI) const override { return kCursorOverOutline; }
};

// ---- delete point ----

class CDeletePointTool : public CPointToolBase {
public:
    using CPointToolBase::CPointToolBase;

    void OnButtonUp(unsigned, int x, int y) override {
        if (DoubleClickSwallowed()) return;
        const PointI p{x, y};
        EditorContext& o = Owner();
        ReleaseGesture();
        EditSettings& ed = Ed();
        CFunMovie* movie = o.Document() ? o.Document()->GetCurrentMovie() : nullptr;
        // One undo state for the click, when it reaches a point at all.
        if (FindShape([&](ShapeByFrame& s) { return VertexAt(s, p) || ControlAt(s, p); }) < 0) return;
        PushUndo(kDeletePointUndo);
        BeginOperation();
        // Both passes run: a vertex and another shape's control point at the spot both go.
        bool deleted = false;
        SelectedOnlyRule rule(ed, o.Selection().m_bShapesSelected);
        if (CKeyFrame* kf = Frame()) frameops::DeletePointStep(*kf, ed, p, movie, &deleted);
        if (deleted) o.InvalidateView();
        RefreshPanes();
    }
    void OnMouseMove(unsigned, int x, int y) override {
        const PointI p{x, y};
        SetCursor(FindShape([&](ShapeByFrame& s) { return VertexAt(s, p) || ControlAt(s, p); }) >= 0
                      ? kCursorOverDelete
                      : kCursorDeletePoint);
    }

private:
    bool VertexAt(const ShapeByFrame& s, PointI p) const {
        const VertexOutline* o = s.Outline();
        return o && o->FindVertexIndexAt(p, Owner().Stage().ViewOrigin(), Owner().Stage().Zoom(),
                                         Owner().Edit().handleSize) >= 0;
    }
    bool ControlAt(const ShapeByFrame& s, PointI p) const {
        const VertexOutline* o = s.Outline();
        return o && o->FindControlIndexAt(p, Owner().Stage().ViewOrigin(), Owner().Stage().Zoom(),
                                          Owner().Edit().handleSize) >= 0;
    }
};

// ---- rotation joints of bones ----

class CRotationJointTool : public CPointToolBase {
public:
    using CPointToolBase::CPointToolBase;

    void OnButtonDown(unsigned, int x, int y) override {
        ReleaseGesture();
        CKeyFrame* kf = Frame();
        if (!kf) return;
        bool toggled = false;
        // Every segment under the click, not only the topmost.
        for (int i = 0; i < kf->GetShapeCount(); ++i) {
            ShapeByFrame* s = kf->GetShape(i);
            const VertexOutline* outline = s ? s->Outline() : nullptr;
            if (!outline || outline->GetVertexCount() == 0) continue;
            const int segment = outline->HitTestOutlineAt({x, y}, Owner().Stage().ViewOrigin(), Owner().Stage().Zoom());
            if (segment < 0) continue;
            const int start = segment == 0 ? outline->GetVertexCount() - 1 : segment - 1;
            const CVertexByFrame* v = outline->GetVertex(start);
            CVertexParent* vp = v ? v->GetParent() : nullptr;
            if (!vp) continue;
            vp->SetRotationJoint(vp->GetRotationJoint() ? 0 : 1);
            toggled = true;
        }
        if (toggled) Owner().InvalidateView();
    }
    void OnMouseMove(unsigned, int x, int y) override {
        const bool over = FindShape([&](ShapeByFrame& s) { return OnOutline(s, {x, y}); }) >= 0;
        SetCursor(over ? kCursorOverJoint : kCursorJoint);
    }
};

}  // namespace

void AddPointTools(ToolSet& tools, EditorContext& owner) {
    tools.Add(std::make_unique<CMovePointTool>(cmd::ID_MOVE_POINT, owner));
    tools.Add(std::make_unique<CInsertPointTool>(cmd::ID_INSERT_POINT, owner));
    tools.Add(std::make_unique<CAddPointTool>(cmd::ID_ADD_POINT, owner));
    tools.Add(std::make_unique<CAddCurveTool>(cmd::ID_ADD_CURVE, owner));
    tools.Add(std::make_unique<CAppendToLineTool>(cmd::ID_APPEND_TO_LINE, owner));
    tools.Add(std::make_unique<CDeletePointTool>(cmd::ID_DELETE_POINT, owner));
    tools.Add(std::make_unique<CRotationJointTool>(kRotationJointTool, owner));
}

}  // namespace glim::editor::draw
