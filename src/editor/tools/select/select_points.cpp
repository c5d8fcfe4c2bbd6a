// The select/move points and joints tools, and Share Joints.

#include "document/fun_doc.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/tools/move_gesture.h"
#include "editor/tools/select/select_tools.h"
#include "editor/tools/tool_input.h"
#include "kinds/bones/bones_joints.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/selection/edit_settings.h"
#include "model/selection/point_selection.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/state_walk.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace glim::editor {

namespace {

// The point operations read the view's origin, zoom, scope and frame from the edit settings.
EditSettings& PointSettingsFor(EditorContext& o) {
    // This is the editor's shared settings object, not a copy, so it is refilled before each use:
    // a scroll, zoom or frame change since the last call would otherwise make the hit tests miss.
    EditSettings& ed = o.Edit();
    ed.origin = o.Stage().ViewOrigin();
    ed.zoom = o.Stage().Zoom();
    ed.selectionScope = o.GetSelectionScope();
    ed.currentKeyFrame = o.GetCurrentFrameIndex();
    return ed;
}

// Orders the corners, so a box dragged up and to the left works too: (90, 80) to (20, 30) gives
// left 20, top 30, right 90, bottom 80.
RectI BandOf(PointI a, PointI b) {
    return RectI{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The select-vertex command of a click or band in the scopes "to first" and "to last": the point
// is selected here at once, and once the click has settled the point selection of this key frame
// is carried into every key frame of the range (the other key frames lose theirs). Carrying it
// only then keeps a point the same click deselects further on from staying selected elsewhere.
class RangePointSelection : public PointEditSink {
public:
    // Keeps a reference to the movie and, after selecting, raw vertex pointers, so it is meant to
    // live no longer than the click being handled.
    RangePointSelection(CFunMovie& movie, int current, bool toFirst)
        : m_Movie(movie), m_nCurrent(current), m_bToFirst(toFirst) {}

    // Anchor and control are remembered separately, each call replacing the earlier pointer of its
    // kind; the carry later starts from these.
    bool SelectVertex(ShapeByFrame& /*state*/, CVertexByFrame& vertex, bool control) override {
        if (control) {
            vertex.SelectControl();
            m_pControl = &vertex;
        } else {
            vertex.Select();
            m_pAnchor = &vertex;
        }
        return true;
    }

    void CarryIntoRange() {
        // A click that selected nothing, for example one that only deselected, leaves the other
        // key frames alone here.
        if (!m_pAnchor && !m_pControl) return;
        // Every key frame's states down to the members of groups: those hold the points.
        std::vector<std::vector<ShapeByFrame*>> frames;
        for (int k = 0; k < m_Movie.GetKeyFrameCount(); ++k) {
            // Each key frame gets an entry, even a null one, so that an index into frames stays
            // equal to the key frame index that m_nCurrent is given in.
            std::vector<ShapeByFrame*>& states = frames.emplace_back();
            CKeyFrame* kf = m_Movie.GetKeyFrame(k);
            for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
                if (ShapeByFrame* s = kf->GetShape(i))
                    ForEachStateDeep(
                        *s, [&states](ShapeByFrame& leaf) { states.push_back(&leaf); }, true);
        }
        if (m_pAnchor) selection::SelectVertexRange(m_pAnchor, false, frames, m_nCurrent, m_bToFirst);
        if (m_pControl) selection::SelectVertexRange(m_pControl, true, frames, m_nCurrent, m_bToFirst);
    }

private:
    CFunMovie& m_Movie;
    int m_nCurrent;
    bool m_bToFirst;
    CVertexByFrame* m_pAnchor = nullptr;
    CVertexByFrame* m_pControl = nullptr;
};

// A shape the last point click hit keeps the mark while its points are dragged.
bool IsPointTarget(const EditorContext& o, const ShapeByFrame& s) {
    // Compares parents rather than states, so the target is still recognised when another key
    // frame's state of the same shape is passed.
    const std::vector<CShapeParent*>& targets = o.Input().Gesture().pointTargets;
    return std::find(targets.begin(), targets.end(), s.GetShapeParent()) != targets.end();
}

}  // namespace

// Only the starting point and flags are set here. Whether the press becomes a move, a band or a
// click is decided by the later moves and the release.
void CSelectPointsTool::OnButtonDown(unsigned, int x, int y) {
    EditorContext& o = Owner();
    GestureState& g = o.Input().Gesture();
    g.origin = g.last = g.rawDown = PointI{x, y};
    o.m_bMoveStatePushed = false;
    m_bMoveDrag = false;
    o.m_bMouseButtonDown = true;
}

// Once a move drag has begun, each further move goes straight to DragPoints. Before that, a held
// button either starts the move or stretches the band, and a free one only updates the cursor.
void CSelectPointsTool::OnMouseMove(unsigned flags, int x, int y) {
    EditorContext& o = Owner();
    GestureState& g = o.Input().Gesture();
    const PointI p{x, y};
    if (m_bMoveDrag) {
        DragPoints(flags, p);
        return;
    }
    CKeyFrame* kf = o.CurrentKeyFrame();
    if (o.m_bMouseButtonDown && (flags & kMkLButton)) {
        // A move needs both a selection of the tool's own kind and a shape in this key frame that
        // the last click hit. After a band selection pointTargets is empty, so the next drag draws
        // a new band until a click has hit a point.
        const bool selected = Joints() ? g.jointsSelected : o.Selection().m_bPointsSelected;
        bool target = false;
        for (int i = kf ? kf->GetShapeCount() - 1 : -1; selected && i >= 0 && !target; --i)
            target = kf->GetShape(i) && IsPointTarget(o, *kf->GetShape(i));
        if (target) {
            m_bMoveDrag = true;
            DragPoints(flags, p);
            return;
        }
        o.Input().Overlays().Set(CommandId(), {OverlayList::Band(g.origin, p)});
        // The release builds its band from g.last, so it has to follow the drawn band.
        g.last = p;
        return;
    }
    // The joints tool has no hover cursor; the rest is for points.
    if (Joints()) return;
    EditSettings& ed = PointSettingsFor(o);
    bool near = false;
    for (int i = kf ? kf->GetShapeCount() - 1 : -1; i >= 0 && !near; --i)
        near = kf->GetShape(i) && selection::IsPointUnderMouse(*kf->GetShape(i), ed, p);
    g.frameCursor = near ? 0 : kCursorPointTool;
}

void CSelectPointsTool::DragPoints(unsigned flags, PointI p) {
    EditorContext& o = Owner();
    GestureState& g = o.Input().Gesture();
    const bool selected = Joints() ? g.jointsSelected : o.Selection().m_bPointsSelected;
    // The conditions are checked again on each step, because the selection or the button may have
    // changed since the drag began.
    if (!selected || !o.m_bMouseButtonDown || !(flags & kMkLButton)) return;
    if (!Joints()) {
        o.m_bMouseDrag = true;
        std::fill(std::begin(g.pointWords), std::end(g.pointWords), 0);
    }
    // The offset is the whole way from the press, not from the previous move: pressed at (50, 50)
    // and now at (58, 47), it is (8, -3). That is why g.origin must stay fixed during the drag.
    MoveSelectionStep(o, PointI{p.x - g.origin.x, p.y - g.origin.y}, Joints() ? MoveTarget::Joints : MoveTarget::Points,
                      false);
    g.last = p;
}

// Finishes a move, or else treats the gesture as a click or a band. In the second case the old
// selection is saved, the other key frames are cleared, the shapes are hit-tested, the selection
// is changed and at last the flags are rebuilt. The order matters, since each step reads what the
// one before left.
void CSelectPointsTool::OnButtonUp(unsigned flags, int x, int y) {
    EditorContext& o = Owner();
    GestureState& g = o.Input().Gesture();
    if (DoubleClickSwallowed()) {
        m_bMoveDrag = false;
        return;
    }
    o.m_bMouseButtonDown = false;
    const PointI p{x, y};
    if (m_bMoveDrag) {
        m_bMoveDrag = false;
        // The last argument marks the closing step. The return below keeps the release from being
        // taken as a click, which could change the selection just moved.
        MoveSelectionStep(o, PointI{p.x - g.origin.x, p.y - g.origin.y},
                          Joints() ? MoveTarget::Joints : MoveTarget::Points, true);
        o.m_bMoveStatePushed = false;
        o.m_bMouseDrag = false;
        return;
    }
    CFunDoc* doc = o.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    CKeyFrame* kf = o.CurrentKeyFrame();
    o.Input().Overlays().Clear(CommandId());
    // Must come before the flags are cleared below: the save reads m_bPointsSelected to decide
    // whether points are marked.
    g.lastSelectionSaved = PrepareShapesForFrameEdit(o);
    // Unless the scope is all frames, the other key frames lose their point (joint) marks.
    if (movie && kf && o.GetSelectionScope() != 1) {
        for (int i = 0; i < movie->GetKeyFrameCount(); ++i) {
            CKeyFrame* other = movie->GetKeyFrame(i);
            if (!other || other == kf) continue;
            for (int k = 0; k < other->GetShapeCount(); ++k) {
                ShapeByFrame* s = other->GetShape(k);
                if (!s) continue;
                if (Joints()) {
                    bones::DeselectAllJoints(*s);
                } else if (VertexOutline* outline = s->Outline()) {
                    selection::DeselectPoints(*outline, selection::PointPart::Anchor);
                    selection::DeselectPoints(*outline, selection::PointPart::Control);
                }
            }
        }
    }
    // The flags start from false, so a key frame without shapes ends with nothing selected.
    o.Selection().m_bShapesSelected = false;
    o.Selection().m_bPointsSelected = false;
    if (Joints()) g.jointsSelected = false;
    if (kf && kf->GetShapeCount() > 0) {
        EditSettings& ed = PointSettingsFor(o);
        // Less than 3 pixels in either direction counts as a click, so a long flat drag does too:
        // from (100, 100) to (160, 102) the height is 2, and the point at (160, 102) is tested
        // instead of a band.
        const bool click = std::abs(g.origin.x - x) < 3 || std::abs(g.origin.y - y) < 3;
        const RectI band = BandOf(g.origin, g.last);
        int changed = 0, taken = 0;
        // The scopes "to first" and "to last" select through the key frames of their range.
        const int scope = o.GetSelectionScope();
        std::optional<RangePointSelection> range;
        // The previous sink is kept because ed outlives this block while range does not; leaving
        // the pointer in place would make it dangle.
        PointEditSink* const before = ed.pointEdits;
        if (!Joints() && movie && (scope == 2 || scope == 3)) {
            range.emplace(*movie, o.GetCurrentFrameIndex(), scope == 2);
            ed.pointEdits = &*range;
        }
        // Targets belong to one click, so those of the previous one go before the new hits are
        // gathered.
        g.pointTargets.clear();
        std::fill(std::begin(g.pointWords), std::end(g.pointWords), 0);
        for (int i = kf->GetShapeCount() - 1; i >= 0; --i) {
            ShapeByFrame* s = kf->GetShape(i);
            if (!s) continue;
            // Editability is set before the hit test, and for all shapes before the selecting pass
            // starts, so that pass finds each shape already prepared.
            selection::SetPointsEditable(*s, s->IsMarkedForPointEditing() ? 1 : 0);
            const bool under = Joints() ? bones::IsJointAt(*s, p, ed.origin, ed.zoom, ed.handleSize)
                                        : selection::IsPointUnderMouse(*s, ed, p);
            if (click && under) g.pointTargets.push_back(s->GetShapeParent());
        }
        // Shapes are visited from the top down, and changed and taken run through all of them, so
        // a lower shape's call can see what the upper ones did.
        for (int i = kf->GetShapeCount() - 1; i >= 0; --i) {
            ShapeByFrame* s = kf->GetShape(i);
            if (!s) continue;
            if (Joints()) {
                // The joints of the shapes' skeletons; the other frames are not asked about.
                if (click)
                    bones::SelectJointsAt(*s, flags, p, ed.origin, ed.zoom, ed.handleSize, &changed, &taken);
                else
                    bones::SelectJointsInRect(*s, flags, band, ed.origin, ed.zoom, &changed, &taken);
                continue;
            }
            if (click)
                selection::SelectPointAt(*s, ed, flags, p, &changed, &taken);
            else
                selection::SelectPointsInRect(*s, ed, flags, band, &changed, &taken);
            o.m_bAskOtherFrames = true;
        }
        // The sink is put back first, so that carrying the selection over runs with the settings
        // as they were before the click.
        ed.pointEdits = before;
        if (range) range->CarryIntoRange();
        // The selection flags follow what the shapes now hold.
        bool any = false;
        // The flag is read back from the shapes instead of being taken from the counters, because
        // a click can also remove the last selected point. The search ends at the first one found.
        for (int i = 0; i < kf->GetShapeCount() && !any; ++i) {
            const ShapeByFrame* s = kf->GetShape(i);
            if (!s) continue;
            if (Joints()) {
                any = bones::HasSelectedJoint(*s);
                continue;
            }
            // A group's points are its members'.
            ForEachStateDeep(
                *s,
                [&any](const ShapeByFrame& leaf) {
                    const VertexOutline* outline = leaf.Outline();
                    // A vertex whose control point alone is selected counts as well.
                    for (int v = 0; outline && v < outline->GetVertexCount() && !any; ++v)
                        any = outline->GetVertex(v)->IsSelected() || outline->GetVertex(v)->IsControlSelected();
                },
                true);
        }
        if (Joints())
            g.jointsSelected = any;
        else
            o.Selection().m_bPointsSelected = any;
        if (changed) o.InvalidateView();
    }
    g.origin = g.last = p;
}

// Needs a selection of the tool's own kind: selected points do not let the joints tool nudge, nor
// the other way round.
void CSelectPointsTool::OnKeyDown(unsigned key, unsigned, unsigned) {
    // Unlike the shapes' nudge, a held button does not stop it.
    if (!(Joints() ? Owner().Input().Gesture().jointsSelected : Owner().Selection().m_bPointsSelected)) return;
    NudgeWithArrow(key, Joints() ? MoveTarget::Joints : MoveTarget::Points);
}

// ---- Share Joints

CShareJointsTool::CShareJointsTool(EditorContext& owner) : CMouseTool(cmd::ID_SHARE_JOINTS, owner) {}
CShareJointsTool::~CShareJointsTool() = default;

void CShareJointsTool::OnButtonDown(unsigned, int x, int y) {
    EditorContext& o = Owner();
    o.Input().Gesture().origin = o.Input().Gesture().last = PointI{x, y};
    // Each press starts with an empty joint, so points gathered by an earlier gesture cannot slip
    // into this one.
    m_pPending = std::make_unique<CSharedJoint>();
    o.m_bMouseButtonDown = true;
}

void CShareJointsTool::OnMouseMove(unsigned flags, int x, int y) {
    EditorContext& o = Owner();
    if (!o.m_bMouseButtonDown || !(flags & kMkLButton)) return;
    o.Input().Overlays().Set(CommandId(), {OverlayList::Band(o.Input().Gesture().origin, PointI{x, y})});
    o.Input().Gesture().last = PointI{x, y};
}

// Makes one joint from the points inside the box, at most one from each shape. With fewer than two
// points, or two from the same shape, the key frame stays unchanged.
void CShareJointsTool::OnButtonUp(unsigned, int x, int y) {
    EditorContext& o = Owner();
    GestureState& g = o.Input().Gesture();
    if (DoubleClickSwallowed()) return;
    o.m_bMouseButtonDown = false;
    o.Input().Overlays().Clear(CommandId());
    CKeyFrame* kf = o.CurrentKeyFrame();
    // Taking the pending joint out of the member means a release without a new press finds none
    // and does nothing.
    std::unique_ptr<CSharedJoint> pending = std::move(m_pPending);
    // The box must be at least 3 pixels in both directions: 40 by 2 is ignored, 3 by 3 is tried.
    if (pending && kf && kf->GetShapeCount() > 0 && std::abs(g.origin.x - x) > 2 && std::abs(g.origin.y - y) > 2) {
        const RectI band = BandOf(g.origin, g.last);
        const PointI origin = o.Stage().ViewOrigin();
        const float z = o.Stage().Zoom();
        bool refused = false;
        for (int i = kf->GetShapeCount() - 1; i >= 0 && !refused; --i) {
            ShapeByFrame* s = kf->GetShape(i);
            const VertexOutline* outline = s ? s->Outline() : nullptr;
            if (!outline) continue;
            // The shape's position is scaled and rounded to a pixel, then added to the vertex's
            // own view position: at zoom 1.5 a position of 11 gives 16.5, which becomes 17.
            const int dx = static_cast<int>(s->Position().x * z + 0.5f);
            const int dy = static_cast<int>(s->Position().y * z + 0.5f);
            bool took = false;
            for (int v = 0; v < outline->GetVertexCount(); ++v) {
                CVertexByFrame* vertex = outline->GetVertex(v);
                const PointI at{vertex->GetViewX(origin, z) + dx, vertex->GetViewY(origin, z) + dy};
                if (!band.Contains(at)) continue;
                // Two points of one shape cannot share a joint.
                if (took) {
                    // The flag also ends the outer loop, so the whole box is refused: one point of
                    // shape A and two of shape B make no joint at all.
                    refused = true;
                    break;
                }
                pending->AddPoint(s, vertex);
                took = true;
            }
        }
        // As a shape gives at most one point, two points here mean two different shapes.
        if (!refused && pending->GetPointCount() >= 2) {
            // The key frame receives a clone; the pending joint itself is destroyed when this
            // method returns.
            kf->AddSharedJoint(pending->Clone());
            // The joined points come together at once, and the document has changed.
            kf->AfterShapeCommand(0);
            if (CFunDoc* doc = o.Document()) doc->SetModifiedFlag(true);
            o.InvalidateView();
        }
    }
    g.origin = g.last = PointI{x, y};
}

}  // namespace glim::editor
